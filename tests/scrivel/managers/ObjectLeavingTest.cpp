// What the object manager keeps of an object once it has let it go, and how far it moves one:
// a removed object reaches no one, an empty text that ends its own edit leaves the layer at once
// and is destroyed on the stage's clock, and a move that would take the selection beyond the
// display's range is not made.
#include "ManagerObjects.h"
#include "scrivel/converters/QtPrinters.h"
#include "scrivel/display/FigurePath.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "stage/time/Clock.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace scrivel {
namespace {

class ObjectLeavingTest : public ::testing::Test {
protected:
    ObjectLeavingTest()
    {
        stage::Clock::setInstance(&clock);
        QObject::connect(&manager, &ScrivelObjectManager::scrivelObjectEvent,
            [this](const ScrivelObjectEvent& e) { notes.push_back(e.type()); });
        QObject::connect(&manager, &ScrivelObjectManager::objectsChanged, [this] { ++changes; });
    }
    TextObject* text(const QString& content)
    {
        TextFormat format;
        format.size = 16;
        auto* added
            = manager.addObject(std::make_unique<TextObject>(TextSettings(TextFont {}, format)));
        added->setText(content);
        return added;
    }

    stage::ManualClock clock;
    stage::Node layer;
    ScrivelObjectManager manager {layer};
    std::vector<QString> notes;
    int changes = 0;
};

TEST_F(ObjectLeavingTest, ARemovedObjectKeptAliveReachesNoOne)
{
    TextObject* kept = text(u"kept"_qs);
    const std::unique_ptr<stage::Node> taken = manager.removeObject(kept);
    ASSERT_EQ(taken.get(), kept);
    kept->setEditing(true);
    kept->setEditing(false);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(manager.objectList().isEmpty());
}

TEST_F(ObjectLeavingTest, AnEmptyTextEndingItsOwnEditGoesOnTheStagesClock)
{
    const QPointer<TextObject> empty = text({});
    empty->setEditing(true);
    empty->setEditing(false);
    ASSERT_TRUE(empty) << "not destroyed inside its own call";
    EXPECT_EQ(empty->parentNode(), nullptr);
    EXPECT_TRUE(manager.objectList().isEmpty());
    EXPECT_EQ(changes, 1);
    clock.advance(1);
    EXPECT_FALSE(empty);
}

TEST_F(ObjectLeavingTest, AMoveBeyondTheRangeMovesNoneOfTheSelection)
{
    ScrivelObject* near = manager.addObject(managertest::shape(QRectF(0, 0, 10, 10)));
    ScrivelObject* edge
        = manager.addObject(managertest::shape(QRectF(MAX_COORDINATE - 20, 0, 10, 10)));
    manager.setSelection({near, edge});
    notes.clear();
    EXPECT_FALSE(manager.moveSelectedObjects(30, 0));
    EXPECT_FALSE(manager.moveSelectedObjects(1e21, 0));
    EXPECT_EQ(near->pos(), QPointF(0, 0));
    EXPECT_EQ(edge->pos(), QPointF(MAX_COORDINATE - 20, 0));
    EXPECT_TRUE(manager.moveSelectedObjects(20, -5));
    EXPECT_EQ(edge->pos(), QPointF(MAX_COORDINATE, -5));
    EXPECT_EQ(notes, std::vector<QString> {QString(ScrivelObjectEvent::MOVE)});
    manager.finishMove();
    manager.finishMove();
    EXPECT_EQ(changes, 1) << "one change for the move, none for a finish without a move";
}

} // namespace
} // namespace scrivel
