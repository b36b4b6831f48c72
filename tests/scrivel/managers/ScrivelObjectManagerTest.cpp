/*
 * Drives the object manager with shapes, a brush stroke and a line on a bare node, and checks
 * registration, listing, selection, moving, deletion and settings. The fixture stores the type and
 * object list of every event the manager sends, so a test compares which events came, in what
 * order, and in what order each one names its objects. Tests clear these notes after a setup step,
 * so that the next comparison sees only what follows.
 */
#include "scrivel/managers/ScrivelObjectManager.h"

#include "ManagerObjects.h"
#include "scrivel/converters/QtPrinters.h"
#include "scrivel/values/EditableParams.h"

#include <QPointer>
#include <cmath>
#include <gtest/gtest.h>

namespace scrivel {
namespace {

using managertest::brush;
using managertest::line;
using managertest::shape;

class ObjectManagerTest : public ::testing::Test {
protected:
    // Connected before a test adds its first object, so an event sent by registration would be
    // caught too.
    ObjectManagerTest()
    {
        QObject::connect(&manager, &ScrivelObjectManager::scrivelObjectEvent,
            [this](
                const ScrivelObjectEvent& e) { notes.emplace_back(e.type(), e.scrivelObjects()); });
    }
    // Gives back the concrete type, so a test can read shapeDefinition() or brushDefinition()
    // without a cast. The pointer does not own the object.
    template <class T> T* add(std::unique_ptr<T> object)
    {
        return manager.addObject(std::move(object));
    }
    // Boxes 10 wide with gaps of 10: a spans x 0 to 10, b 20 to 30 and c 40 to 50. The rectangle
    // test relies on these gaps.
    void addBoxes()
    {
        a = add(shape(QRectF(0, 0, 10, 10)));
        b = add(shape(QRectF(20, 0, 10, 10)));
        c = add(shape(QRectF(40, 0, 10, 10)));
    }

    // Declared before the manager, which takes it by reference and so must be built after it and
    // destroyed before it.
    stage::Node container;
    ScrivelObjectManager manager {container};
    // Events in order of arrival, each with its objects in the order the event gave them.
    std::vector<std::pair<QString, QList<ScrivelObject*>>> notes;
    ScrivelObject* a = nullptr;
    ScrivelObject* b = nullptr;
    ScrivelObject* c = nullptr;
};

using Notes = std::vector<std::pair<QString, QList<ScrivelObject*>>>;
const QString SELECT(ScrivelObjectEvent::SELECT);
const QString DESELECT(ScrivelObjectEvent::DESELECT);
const QString DELETE(ScrivelObjectEvent::DELETE);
const QString MOVE(ScrivelObjectEvent::MOVE);

TEST_F(ObjectManagerTest, RegistrationSelectsAndSendsNothingAndDetachmentForgets)
{
    // Set before the boxes exist, so the check on a shows that a newly added object takes over the
    // manager's setting.
    manager.setShowSelectionRectangle(false);
    addBoxes();
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(a->selected());
    EXPECT_FALSE(a->showSelectionRectangle());
    manager.setSelection({a, b});
    // Taken off the node directly, not through the manager, which must still drop b from both its
    // list and its selection.
    container.removeChild(b); // dropped at once
    EXPECT_EQ(manager.objectList(), (QList<ScrivelObject*> {a, c}));
    EXPECT_EQ(manager.selection(), QList<ScrivelObject*> {a});
    // c is not selected here, so the setting reaches registered objects outside the selection as
    // well.
    manager.setShowSelectionRectangle(true);
    EXPECT_TRUE(c->showSelectionRectangle());
}

TEST_F(ObjectManagerTest, TheListFollowsTheDisplayOrder)
{
    addBoxes();
    // Only the node is told of the new order; the manager's list follows the child index, not the
    // order of adding.
    container.setChildIndex(c, 0);
    EXPECT_EQ(manager.objectList(), (QList<ScrivelObject*> {c, a, b}));
}

TEST_F(ObjectManagerTest, SetSelectionReplacesSilentlyAndAnnouncesWhatItSelects)
{
    addBoxes();
    // The event keeps the order of the call, b before a, although a lies lower on the node.
    manager.setSelection({b, a});
    EXPECT_EQ(notes, (Notes {{SELECT, {b, a}}}));
    notes.clear();
    manager.setSelection({c});
    EXPECT_FALSE(a->selected());
    EXPECT_TRUE(c->selected());
    EXPECT_EQ(notes, (Notes {{SELECT, {c}}})) << "the dropped ones get no DESELECT";
    notes.clear();
    // An empty selection drops c without a DESELECT and without a SELECT holding an empty list.
    manager.setSelection({});
    EXPECT_FALSE(c->selected());
    EXPECT_TRUE(notes.empty());
}

TEST_F(ObjectManagerTest, TheRectangleDeselectsWhatLiesOutsideAndSelectsWhatLiesInside)
{
    addBoxes();
    manager.setSelection({a});
    notes.clear();
    // Covers x 15 to 55, so b and c lie wholly inside and a outside. DESELECT comes first, and the
    // selected objects are named topmost first.
    manager.setSelectionByRectangle(QRectF(15, -5, 40, 20));
    EXPECT_EQ(notes, (Notes {{DESELECT, {a}}, {SELECT, {c, b}}}));
    notes.clear();
    // Covers x 25 to 65 and cuts through b, which is dropped because it is only partly inside. c
    // stays selected and is not announced again.
    manager.setSelectionByRectangle(QRectF(25, -5, 40, 20));
    EXPECT_EQ(notes, (Notes {{DESELECT, {b}}}));
    notes.clear();
    // With true, touching is enough: x 5 to 25 cuts a and b and contains neither, yet both are
    // selected.
    manager.setSelectionByRectangle(QRectF(5, 5, 20, 2), true);
    EXPECT_EQ(notes, (Notes {{DESELECT, {c}}, {SELECT, {b, a}}}));
}

TEST_F(ObjectManagerTest, OneByOneChangesAnnounceOnlyRealChanges)
{
    addBoxes();
    manager.addToSelection(a);
    // Adding a twice or removing the unselected b sends nothing. SELECT names the whole selection
    // after the change, here a and c, while DESELECT names only what was dropped.
    manager.addToSelection(a);
    manager.addToSelection(c);
    manager.removeFromSelection(b);
    manager.removeFromSelection(a);
    EXPECT_EQ(notes, (Notes {{SELECT, {a}}, {SELECT, {a, c}}, {DESELECT, {a}}}));
    notes.clear();
    manager.deselectAll();
    manager.deselectAll();
    EXPECT_EQ(notes, (Notes {{DESELECT, {c}}}));
    notes.clear();
    manager.selectAll();
    EXPECT_EQ(notes, (Notes {{SELECT, {a, b, c}}}));
}

TEST_F(ObjectManagerTest, DeleteAndMoveAskAboutTheSelectionOnly)
{
    addBoxes();
    // With nothing selected, neither call sends an event.
    manager.deleteSelected();
    manager.moveSelectedObjects(3, 4);
    EXPECT_TRUE(notes.empty());
    manager.setSelection({a, c});
    manager.moveSelectedObjects(3, -4);
    EXPECT_EQ(a->pos(), QPointF(3, -4));
    EXPECT_EQ(c->pos(), QPointF(43, -4));
    EXPECT_EQ(b->pos(), QPointF(20, 0));
    // One bad coordinate rejects the whole move: the valid 1 beside it is not applied either.
    manager.moveSelectedObjects(std::nan(""), 1);
    manager.moveSelectedObjects(1, INFINITY);
    EXPECT_EQ(a->pos(), QPointF(3, -4)) << "offsets that are not finite are ignored";
    notes.clear();
    // Stays 0 if no event arrives, so the 3 expected below also proves that the handler ran.
    int onLayerDuringDelete = 0;
    QObject::connect(&manager, &ScrivelObjectManager::scrivelObjectEvent,
        [&](const ScrivelObjectEvent&) { onLayerDuringDelete = container.numChildren(); });
    // Turns null when the object is destroyed, so the check does not have to touch the dead object
    // through a.
    const QPointer<ScrivelObject> watchedA(a);
    manager.deleteSelected();
    EXPECT_EQ(notes, (Notes {{DELETE, {c, a}}})) << "last selected first";
    EXPECT_EQ(onLayerDuringDelete, 3) << "the objects are there while DELETE is sent";
    EXPECT_EQ(container.numChildren(), 1) << "then the manager removes them itself";
    EXPECT_TRUE(watchedA.isNull());
    EXPECT_EQ(manager.objectList(), QList<ScrivelObject*> {b});
    EXPECT_TRUE(manager.selection().isEmpty());
}

TEST_F(ObjectManagerTest, QuestionsAboutTheSelection)
{
    ScrivelObject* s1 = add(shape(QRectF(0, 0, 5, 5), 0x0000FF));
    ScrivelObject* s2 = add(shape(QRectF(0, 0, 5, 5), 0x00FF00));
    // The same colour as the fill of s1, so these two agree on FILL_TEXT_COLOR. The stroke of s1
    // is 0x000000, yet STROKE_COLOR shows no difference, since the brush's colour does not count
    // as a stroke colour.
    ScrivelObject* br = add(brush(0x0000FF));
    EXPECT_FALSE(manager.areObjectsSelected());
    EXPECT_FALSE(manager.areMultipleValuesInSelection(QString(EditableParams::FILL_TEXT_COLOR)));
    const struct {
        QList<ScrivelObject*> selection;
        QLatin1StringView param;
        bool multipleValues;
        bool multipleTypes;
    } cases[] = {
        {{br, s1}, EditableParams::STROKE_COLOR, false, true},
        {{br, s1}, EditableParams::FILL_TEXT_COLOR, false, true},
        {{s1, s2}, EditableParams::FILL_TEXT_COLOR, true, false},
        {{s1, s2}, EditableParams::STROKE_COLOR, false, false},
        {{s1, br, s2}, EditableParams::FILL_TEXT_COLOR, true, true},
        {{s1, s2}, EditableParams::FONT, false, false},
        {{s1}, EditableParams::FILL_ALPHA, false, false},
    };
    // Each case replaces the selection of the one before. In the case s1, br, s2 only the last
    // object differs, so comparing the first two would not be enough.
    for (const auto& c : cases) {
        manager.setSelection(c.selection);
        EXPECT_EQ(manager.areMultipleValuesInSelection(QString(c.param)), c.multipleValues)
            << QString(c.param).toStdString() << " " << c.selection.size();
        EXPECT_EQ(manager.areMultipleObjectTypesSelected(), c.multipleTypes);
        EXPECT_EQ(manager.numberSelectedObjects(), c.selection.size());
        EXPECT_EQ(manager.areMultipleObjectsSelected(), c.selection.size() > 1);
    }
    EXPECT_FALSE(manager.areMultipleValuesInSelection(QStringLiteral("NoSuchSetting")));
    EXPECT_FALSE(manager.areObjectsBeingEdited());
}

TEST_F(ObjectManagerTest, SettingsReachTheKindsThatHaveThem)
{
    auto* s = add(shape(QRectF(0, 0, 5, 5)));
    auto* br = add(brush());
    auto* ln = add(line());
    manager.setSelection({s, br, ln});
    notes.clear();
    // One map for three kinds: each object takes the settings it has and skips the others. Stroke
    // size 2.7 loses its fraction and becomes 2 for the line and the shape, and the fill alpha
    // becomes the brush's own alpha.
    manager.changeSettingsForSelectedObjects(
        {{QString(EditableParams::FILL_ALPHA), 0.5}, {QString(EditableParams::STROKE_SIZE), 2.7},
            {QString(EditableParams::FILL_TEXT_COLOR), 0x123456}});
    EXPECT_EQ(s->shapeDefinition()->fillAlpha(), 0.5);
    EXPECT_EQ(br->brushDefinition()->alpha(), 0.5);
    EXPECT_EQ(ln->lineDefinition()->strokeSize(), 2);
    EXPECT_EQ(s->shapeDefinition()->strokeSize(), 2);
    EXPECT_EQ(s->shapeDefinition()->fillColor(), 0x123456);
    EXPECT_EQ(br->brushDefinition()->color(), 0x123456u);
    EXPECT_EQ(ln->lineDefinition()->strokeColor(), 0xFF0000) << "a line has no fill colour";
    EXPECT_EQ(br->brushDefinition()->size(), 4) << "a brush has no stroke size";
    EXPECT_TRUE(notes.empty());
}

} // namespace
} // namespace scrivel
