// Delete and the arrow keys through the stage, with time stepped by the manual clock.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/SelectionTool.h"

namespace scrivel::test {
namespace {

// Changes objects without the pointer, by shortcut keys and by documents of object data. The
// keyboard fixture selects the first of two shapes, sends keys through the stage, and reads from
// moved() how far that shape has come. Time passes only when a test steps the clock, so nudges can
// be counted without waiting. The data tests write the objects out, read a document back in, and
// compare the result with what DegrafaConverter gives for the expected objects.
class CanvasKeyboardTest : public CanvasTest {
protected:
    CanvasKeyboardTest()
    {
        canvas->setActiveTool(&tool);
        objects = addShapes({QRectF(50, 50, 10, 10), QRectF(100, 50, 10, 10)});
        canvas->objectManager().setSelection({objects[0]});
    }
    // The subtracted point must match the place where the constructor puts the first shape.
    QPointF moved() const { return objects[0]->pos() - QPointF(50, 50); }
    SelectionTool tool;
    QList<ScrivelObject*> objects;
};

TEST_F(CanvasKeyboardTest, AShortPressNudgesOnce)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPointF step;
    } cases[] = {
        {Qt::Key_Left, {}, {-1, 0}},
        {Qt::Key_Right, {}, {1, 0}},
        {Qt::Key_Up, {}, {0, -1}},
        {Qt::Key_Down, {}, {0, 1}},
        {Qt::Key_Left, Qt::ShiftModifier, {-5, 0}},
        {Qt::Key_Down, Qt::ShiftModifier, {0, 5}},
    };
    for (const auto& c : cases) {
        // The shape is not put back between cases, so each step is measured from where the last
        // one left it.
        const QPointF before = moved();
        stage.keyDown(c.key, {}, c.modifiers);
        // 490 ms is meant to stay just under the delay before nudging repeats, which leaves the
        // single nudge of the press. The 1000 ms after the release would show a timer that was
        // still running.
        clock.advance(490);
        stage.keyUp(c.key, c.modifiers);
        clock.advance(1000);
        EXPECT_EQ(moved() - before, c.step) << c.key;
    }
    EXPECT_EQ(objects[1]->pos(), QPointF(100, 50)) << "only the selection moves";
}

TEST_F(CanvasKeyboardTest, AHeldArrowNudgesAtEveryFrameAfterTheDelay)
{
    stage.keyDown(Qt::Key_Right);
    // One millisecond before the delay ends there is still only the nudge made by the press.
    clock.advance(ScrivelCanvas::NUDGE_DELAY_MS - 1);
    EXPECT_EQ(moved(), QPointF(1, 0));
    // Key repeat while nudging starts nothing more.
    stage.keyDown(Qt::Key_Right);
    EXPECT_EQ(moved(), QPointF(1, 0));
    // The 1 completes the delay and ten frames follow. The press's own nudge is taken off the
    // count, and one frame either way is allowed for how the delay falls against the frames.
    clock.advance(1 + 10 * stage::ManualClock::FRAME_MS);
    const double frames = moved().x() - 1;
    EXPECT_GE(frames, 9);
    EXPECT_LE(frames, 11);
    stage.keyUp(Qt::Key_Right);
    const QPointF stopped = moved();
    clock.advance(1000);
    EXPECT_EQ(moved(), stopped);
}

TEST_F(CanvasKeyboardTest, PerFrameNudgesFollowTheKeysHeld)
{
    stage.keyDown(Qt::Key_Left);
    stage.keyDown(Qt::Key_Right);
    clock.advance(ScrivelCanvas::NUDGE_DELAY_MS);
    const QPointF start = moved();
    EXPECT_LT(start.x(), 0) << "Left wins over Right";
    stage.keyUp(Qt::Key_Left);
    // Down joins while Right is already nudging, so it adds no nudge of its own; that would make y
    // 10 instead of 5. The next frame moves by both held keys at once, with the Shift step of 5 on
    // each axis.
    stage.keyDown(Qt::Key_Down, {}, Qt::ShiftModifier);
    clock.advance(stage::ManualClock::FRAME_MS);
    EXPECT_EQ(moved() - start, QPointF(5, 5));
    stage.keyUp(Qt::Key_Right, Qt::ShiftModifier);
    stage.keyUp(Qt::Key_Down, Qt::ShiftModifier);
    const QPointF stopped = moved();
    // With the last key up the frames go on, but the shape must stand still.
    clock.advance(100);
    EXPECT_EQ(moved(), stopped);
}

TEST_F(CanvasKeyboardTest, DeleteActsOnTheReleaseAndOtherKeysDoNothing)
{
    stage.keyDown(Qt::Key_A, QStringLiteral("a"));
    stage.keyUp(Qt::Key_A);
    stage.keyDown(Qt::Key_Delete);
    EXPECT_EQ(canvas->objectLayer().numChildren(), 2);
    // The press of Delete must leave no effect, so the record is cleared between press and release
    // to tie the DELETE to the release.
    notes.clear();
    stage.keyUp(Qt::Key_Delete);
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
    EXPECT_EQ(canvas->objectManager().objectList(), QList<ScrivelObject*> {objects[1]});
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::DELETE)});
}

TEST_F(CanvasKeyboardTest, ADisabledCanvasIgnoresItsShortcuts)
{
    canvas->setCanvasEnabled(false);
    stage.keyDown(Qt::Key_Left);
    stage.keyUp(Qt::Key_Left);
    // The release is the part that deletes, so it is sent alone here.
    stage.keyUp(Qt::Key_Delete);
    EXPECT_EQ(moved(), QPointF(0, 0));
    EXPECT_EQ(canvas->objectLayer().numChildren(), 2);
}

TEST_F(CanvasKeyboardTest, KeysReachTheCanvasWhateverHasTheFocus)
{
    auto* field = stage.addChild(std::make_unique<stage::Node>());
    // The focused node stops the key press from travelling on, so a canvas that waited for it to
    // arrive from the focus would miss the nudge.
    QObject::connect(field, &stage::Node::keyPressed,
        [](const stage::KeyEvent& event) { event.stopPropagation(); });
    stage.setFocus(field);
    stage.keyDown(Qt::Key_Right);
    stage.keyUp(Qt::Key_Right);
    EXPECT_EQ(moved(), QPointF(1, 0));
}

class CanvasObjectDataTest : public CanvasTest { };

TEST_F(CanvasObjectDataTest, DocumentsAddObjectsBesideThoseThereAndOfferThemBack)
{
    const QList<ScrivelObject*> first = addShapes({QRectF(10, 10, 20, 20), QRectF(40, 10, 20, 20)});
    const std::optional<QString> all = canvas->getObjectData(QStringLiteral("degrafa"));
    // The document is dereferenced below, which is undefined for an empty optional, so the test
    // must stop here without one.
    ASSERT_TRUE(all.has_value());
    canvas->objectManager().setSelection(first);
    notes.clear();
    canvas->setObjectData(*all, QStringLiteral("degrafa"));
    EXPECT_EQ(canvas->objectLayer().numChildren(), 4) << "every object twice";
    EXPECT_EQ(canvas->objectManager().objectList().size(), 4);
    // Reading a document drops the old selection and does not select the objects it adds.
    EXPECT_FALSE(canvas->objectManager().areObjectsSelected());
    EXPECT_EQ(noteTypes(), std::vector<QString> {QString(ScrivelObjectEvent::DESELECT)});
    // The two copies go on top in document order, so children 2 and 3 repeat the shapes at (10,
    // 10) and (40, 10).
    EXPECT_EQ(canvas->objectLayer().childAt(3)->pos(), QPointF(40, 10));

    canvas->objectManager().setSelection({first[1]});
    EXPECT_EQ(
        canvas->getSelectedObjectData(QStringLiteral("degrafa")), DegrafaConverter::to({first[1]}));
    canvas->objectManager().deselectAll();
    // With nothing selected the answer is a document without objects, not an absent value.
    EXPECT_EQ(canvas->getSelectedObjectData(QStringLiteral("degrafa")), DegrafaConverter::to({}));
}

TEST_F(CanvasObjectDataTest, OtherFormatsGiveAndTakeNothing)
{
    addShapes({QRectF(10, 10, 20, 20)});
    const QString document = *canvas->getObjectData(QStringLiteral("degrafa"));
    canvas->setObjectData(document, QStringLiteral("svg"));
    // The text is a valid degrafa document, so it is the format name alone that keeps it from
    // being added.
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
    EXPECT_EQ(canvas->getObjectData(QStringLiteral("svg")), std::nullopt);
    EXPECT_EQ(canvas->getSelectedObjectData(QStringLiteral("")), std::nullopt);
}

TEST_F(CanvasObjectDataTest, TheDataFollowsTheStackingOrder)
{
    const QList<ScrivelObject*> objects = addShapes({QRectF(10, 10, 20, 20), QRectF(40, 10, 5, 5)});
    // The second shape goes to the bottom, which makes the layer's order differ from the order of
    // creation.
    canvas->objectLayer().setChildIndex(objects[1], 0);
    EXPECT_EQ(canvas->getObjectData(QStringLiteral("degrafa")),
        DegrafaConverter::to({objects[1], objects[0]}));
}

} // namespace
} // namespace scrivel::test
