/*
 * Checks the base display object's starting flags, the event it sends when its editing flag
 * changes, and the event class on its own. No stage is involved: a lambda on the signal notes each
 * event beside the flag's value at that moment, so the number of events and their timing can both
 * be checked once the writes are done.
 */
#include "scrivel/display/ScrivelObject.h"

#include <gtest/gtest.h>
#include <vector>

namespace scrivel {
namespace {

TEST(ScrivelObjectTest, StartsIdleAndShowingItsSelectionRectangle)
{
    const ScrivelObject object;
    EXPECT_FALSE(object.selected());
    EXPECT_FALSE(object.editing());
    EXPECT_TRUE(object.showSelectionRectangle());
    EXPECT_EQ(ScrivelObject::SELECTED_COLOR, 0xFF0000u);
    EXPECT_EQ(ScrivelObject::EDIT_COLOR, 0xFFCC00u);
}

TEST(ScrivelObjectTest, EditingSendsOneEventPerChangeBeforeStoringIt)
{
    ScrivelObject object;
    struct Seen {
        QString type;
        bool editingDuringEvent;
        QList<ScrivelObject*> objects;
    };
    std::vector<Seen> seen;
    QObject::connect(
        &object, &ScrivelObject::scrivelObjectEvent, [&](const ScrivelObjectEvent& event) {
            // Reading the flag inside the handler is what proves the order. The event goes out
            // before the new value is stored, so entering still reads false here and leaving still
            // reads true.
            seen.push_back({event.type(), object.editing(), event.scrivelObjects()});
        });
    object.setEditing(true);
    object.setEditing(true);
    EXPECT_TRUE(object.editing());
    object.setEditing(false);
    object.setEditing(false);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, ScrivelObjectEvent::ENTER_EDIT);
    EXPECT_FALSE(seen[0].editingDuringEvent);
    EXPECT_EQ(seen[0].objects, QList<ScrivelObject*> {&object});
    EXPECT_EQ(seen[1].type, ScrivelObjectEvent::EXIT_EDIT);
    EXPECT_TRUE(seen[1].editingDuringEvent);
}

TEST(ScrivelObjectTest, EventCloneKeepsListAndType)
{
    ScrivelObject a;
    ScrivelObject b;
    const ScrivelObjectEvent event({&a, &b}, ScrivelObjectEvent::MOVE);
    const ScrivelObjectEvent clone = event.clone();
    EXPECT_EQ(clone.type(), QStringLiteral("move"));
    EXPECT_EQ(clone.scrivelObjects(), (QList<ScrivelObject*> {&a, &b}));
    const QString types[] = {ScrivelObjectEvent::SELECT, ScrivelObjectEvent::DESELECT,
        ScrivelObjectEvent::DELETE, ScrivelObjectEvent::MOVE, ScrivelObjectEvent::ENTER_EDIT,
        ScrivelObjectEvent::EXIT_EDIT};
    // With j starting at i + 1 the six types give 15 pairs, so no type is compared with itself and
    // no pair twice.
    for (std::size_t i = 0; i < std::size(types); ++i)
        for (std::size_t j = i + 1; j < std::size(types); ++j)
            EXPECT_NE(types[i], types[j]);
}

} // namespace
} // namespace scrivel
