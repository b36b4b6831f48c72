// Changes of the objects as steps of the history, through the stage: a text typed and finished,
// a drag, a burst of nudges, a deletion by key and a restyle each write one snapshot, so that
// every undo of them can be redone; a text still being typed stays through undo and redo, beside
// the snapshot's objects, never doubled; an abandoned drag puts the objects back.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/TextTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/EditableParams.h"
#include "scrivel/values/ToolMode.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

#include <QPointer>
#include <functional>

namespace scrivel::test {
namespace {

// Fixture with a history of ten levels, tools ready to be made active, and a count of writes
// against which steps are measured. The helpers read the objects from the object manager's list or
// the layer, because undo and redo can replace the objects themselves.
class ObjectStepsUndoTest : public CanvasTest {
protected:
    ObjectStepsUndoTest()
        : CanvasTest(10)
    {
        // Connected once the base class has made the canvas, so the first snapshot is not counted.
        // Clears send the signal too, and a reset sends it twice; tests that reset therefore read
        // the count afterwards and compare with that.
        QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [this] { ++writes; });
    }
    // The body runs before the tools below are destroyed, so the canvas, which is given pointers
    // to them, is taken off the stage while they still exist.
    ~ObjectStepsUndoTest() override { stage.removeChildren(); }

    // A tap of the text tool on empty canvas, and the text typed into what it made.
    TextObject* typeText(const QPointF& point, const QString& text)
    {
        canvas->setActiveTool(&textTool);
        // A new object goes on top, so the old count is the index of the new text. The edit is
        // left running; the caller ends it.
        const int before = canvas->objectLayer().numChildren();
        tap(point);
        EXPECT_EQ(canvas->objectLayer().numChildren(), before + 1) << "no text was made";
        type(text);
        return qobject_cast<TextObject*>(canvas->objectLayer().childAt(before));
    }
    // A tap with the text tool beside every object: it ends the edit and deselects.
    void tapBeside() { tap({190, 90}); }
    void keyTap(int key)
    {
        stage.keyDown(key);
        stage.keyUp(key);
        clock.advance(1000);
    }

    std::vector<QString> texts() const
    {
        std::vector<QString> found;
        for (ScrivelObject* object : canvas->objectManager().objectList())
            if (const auto* text = qobject_cast<const TextObject*>(object))
                found.push_back(text->text());
        return found;
    }
    std::vector<QPointF> positions() const
    {
        std::vector<QPointF> found;
        for (ScrivelObject* object : canvas->objectManager().objectList())
            found.push_back(object->pos());
        return found;
    }
    bool strokeShown() const { return pixel(150, 20) != 0x00FFFFFF; }
    void drawStroke()
    {
        canvas->setActiveTool(&brushTool);
        stroke({{140, 20}, {160, 20}});
    }

    TextTool textTool {std::make_shared<TextSettings>(shippedTextSettings())};
    SelectionTool selectionTool;
    BrushTool brushTool {6, 0x00AA00, 1, 0, QString(BrushType::ROUND)};
    int writes = 0;
};

TEST_F(ObjectStepsUndoTest, AFinishedTextIsAStepThatUndoTakesAndRedoGivesBack)
{
    drawStroke();
    const int before = writes;
    typeText({40, 40}, u"ABC"_qs);
    EXPECT_EQ(writes, before) << "typing writes nothing while the edit lasts";
    tapBeside();
    EXPECT_EQ(writes, before + 1) << "the end of the edit is one step";

    canvas->prevHistory();
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(strokeShown()) << "only the text's step is undone";
    canvas->nextHistory();
    ASSERT_EQ(texts(), std::vector<QString> {u"ABC"_qs});

    // A text left empty, or an edit that changed nothing, is no step.
    typeText({40, 70}, {});
    tapBeside();
    canvas->setActiveTool(&textTool);
    // Redo made the text again, so it is looked up in the list. The offset puts the tap inside it,
    // and the assertion that follows makes sure that an edit really began before it ends
    // unchanged.
    tap(canvas->objectManager().objectList().front()->pos() + QPointF(4, 8));
    ASSERT_TRUE(canvas->objectManager().areObjectsBeingEdited());
    tapBeside();
    EXPECT_EQ(writes, before + 1);
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
}

TEST_F(ObjectStepsUndoTest, ATextBeingTypedStaysThroughUndoAndRedo)
{
    drawStroke();
    // A QPointer turns null if undo deletes the object, so the assertions below would fail instead
    // of using a dangling pointer.
    const QPointer<TextObject> typed = typeText({40, 40}, u"ABC"_qs);
    ASSERT_TRUE(typed && typed->editing());
    const QPointF place = typed->pos();

    // If undo first wrote the half-typed text as a step, it would land on the stroke's state and
    // the stroke would still show. It goes to the blank canvas instead.
    canvas->prevHistory();
    EXPECT_FALSE(strokeShown()) << "the step before the text is undone";
    ASSERT_TRUE(typed) << "the text being typed is kept";
    EXPECT_TRUE(typed->editing());
    EXPECT_EQ(typed->pos(), place);
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});

    canvas->nextHistory();
    EXPECT_TRUE(strokeShown()) << "and redo brings it back";
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
    type(u"D"_qs);
    tapBeside();
    canvas->prevHistory();
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(strokeShown());
    canvas->nextHistory();
    EXPECT_EQ(texts(), std::vector<QString> {u"ABCD"_qs});
}

TEST_F(ObjectStepsUndoTest, ASnapshotsOwnCopyOfTheTextBeingTypedIsLeftOut)
{
    addShapes({QRectF(100, 60, 10, 10)});
    typeText({40, 40}, u"AB"_qs);
    tapBeside(); // a snapshot with the shape below the text "AB"
    // The stroke's snapshot holds the shape and "AB" as well, so both the undo and the redo below
    // meet an older copy of the text being typed.
    drawStroke();

    // Typing on in the same text, then undoing the stroke: the text stays with what was typed,
    // and the snapshot's "AB" does not come beside it.
    canvas->setActiveTool(&textTool);
    auto* text = qobject_cast<TextObject*>(canvas->objectManager().objectList().back());
    ASSERT_NE(text, nullptr);
    tap(text->pos() + QPointF(4, 8));
    ASSERT_TRUE(text->editing());
    // The tap may leave the cursor anywhere in the text; Ctrl+End moves it behind "AB", so that
    // typing C gives "ABC".
    stage.keyDown(Qt::Key_End, {}, Qt::ControlModifier);
    type(u"C"_qs);
    canvas->prevHistory();
    EXPECT_FALSE(strokeShown());
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
    EXPECT_EQ(canvas->objectManager().objectList().size(), 2);
    EXPECT_EQ(canvas->objectManager().objectList().back(), text) << "in the copy's place";
    canvas->nextHistory();
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
    EXPECT_EQ(canvas->objectManager().objectList().size(), 2);
}

TEST_F(ObjectStepsUndoTest, MovesDeletionsAndRestylesAreStepsThatRedoRepeats)
{
    enum class Change { Drag, NudgeBurst, DeleteKey, Restyle };
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"a drag of several moves", Change::Drag},
        {"a burst of nudges", Change::NudgeBurst},
        {"Delete", Change::DeleteKey},
        {"a restyle", Change::Restyle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from one shape and one snapshot: what the case before left is deleted,
        // and the reset drops any step this made. The write count is read after the reset, which
        // notifies too.
        canvas->objectManager().selectAll();
        canvas->objectManager().deleteSelected();
        const QList<ScrivelObject*> shapes = addShapes({QRectF(40, 40, 20, 20)});
        canvas->resetHistory();
        canvas->setActiveTool(&selectionTool);
        canvas->objectManager().setSelection(shapes);
        const QString before = canvas->getObjectData(u"degrafa"_qs).value_or(QString());
        const int written = writes;

        switch (c.change) {
        case Change::Drag:
            // Gripped at the shape's centre and moved three times, 20 right and 10 down in all; a
            // write for each move would count 3.
            stroke({{50, 50}, {55, 52}, {60, 54}, {70, 60}});
            break;
        case Change::NudgeBurst:
            stage.keyDown(Qt::Key_Right);
            // The key stays down past the delay and for ten more frames, yet after the release the
            // count may have risen by one only.
            clock.advance(ScrivelCanvas::NUDGE_DELAY_MS + 10 * stage::ManualClock::FRAME_MS);
            stage.keyUp(Qt::Key_Right);
            break;
        case Change::DeleteKey:
            keyTap(Qt::Key_Delete);
            break;
        case Change::Restyle:
            canvas->objectManager().changeSettingsForSelectedObjects(
                {{QString(EditableParams::FILL_TEXT_COLOR), 0xFF0000}});
            break;
        }
        const QString after = canvas->getObjectData(u"degrafa"_qs).value_or(QString());
        ASSERT_NE(after, before);
        EXPECT_EQ(writes, written + 1) << "one snapshot for the whole change";

        canvas->prevHistory();
        EXPECT_EQ(canvas->getObjectData(u"degrafa"_qs), before);
        canvas->nextHistory();
        EXPECT_EQ(canvas->getObjectData(u"degrafa"_qs), after);
    }
}

// A slider moved step by step gives a run of restyles of one selection: its first value and its
// last are steps, what lies between is not, so that one run cannot push every older step out.
TEST_F(ObjectStepsUndoTest, ARunOfRestylesOfOneSelectionIsTwoStepsAtMost)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(40, 40, 20, 20), QRectF(100, 40, 5, 5)});
    canvas->resetHistory();
    const auto restyle = [this](double alpha) {
        canvas->objectManager().changeSettingsForSelectedObjects(
            {{QString(EditableParams::FILL_ALPHA), alpha}});
    };
    const auto alphas = [this] {
        std::vector<double> found;
        for (ScrivelObject* object : canvas->objectManager().objectList())
            found.push_back(qobject_cast<ShapeObject*>(object)->shapeDefinition()->fillAlpha());
        return found;
    };
    canvas->objectManager().setSelection({shapes[0]});
    // 0.75 is written at once, 0.5 is passed over, and 0.25 waits until the selection changes. The
    // history then holds the alphas {1, 1}, {0.75, 1} and {0.25, 1}.
    for (double alpha : {0.75, 0.5, 0.25})
        restyle(alpha);
    EXPECT_EQ(canvas->historyLength(), 2u) << "the first value at once";
    canvas->objectManager().setSelection({shapes[1]});
    EXPECT_EQ(canvas->historyLength(), 3u) << "the last when the selection changes";
    // 0.5 starts a new run and is written; 0.375 still waits when the undo comes.
    restyle(0.5);
    restyle(0.375);
    EXPECT_EQ(canvas->historyLength(), 4u);

    const std::vector<std::vector<double>> shown = {
        {0.25, 0.5}, // the run's head; the undo first wrote its last value
        {0.25, 1},
        {0.75, 1},
        {1, 1},
    };
    for (const auto& expected : shown) {
        // The first undo writes the waiting {0.25, 0.375} as the fifth snapshot, at position 4,
        // and then steps back to 3; without that write no redo could bring the last value back.
        canvas->prevHistory();
        EXPECT_EQ(alphas(), expected);
    }
    EXPECT_EQ(canvas->historyLength(), 5u);
    for (int i = 0; i < 4; ++i)
        canvas->nextHistory();
    EXPECT_EQ(alphas(), (std::vector<double> {0.25, 0.375}));
}

TEST_F(ObjectStepsUndoTest, EachShortNudgeIsAStepAndAnEmptySelectionMakesNone)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(40, 40, 20, 20)});
    canvas->resetHistory();
    canvas->setActiveTool(&selectionTool);
    const int written = writes;
    // Nothing is selected yet, so these two taps write nothing; the two after the selection write
    // one step each.
    keyTap(Qt::Key_Left);
    keyTap(Qt::Key_Left);
    canvas->objectManager().setSelection(shapes);
    keyTap(Qt::Key_Left);
    keyTap(Qt::Key_Left);
    EXPECT_EQ(writes, written + 2);
    canvas->prevHistory();
    // Two taps took the shape from 40 to 39 and then 38, and one undo gives back 39.
    EXPECT_EQ(positions(), std::vector<QPointF> {QPointF(39, 40)});
}

TEST_F(ObjectStepsUndoTest, ObjectsTakenByAStrokeOrAClearAreInThatStepAlone)
{
    addShapes({QRectF(40, 40, 20, 20), QRectF(100, 40, 20, 20)});
    canvas->resetHistory();
    const int written = writes;
    BrushTool eraser {6, 0x000000, 1, 0, QString(BrushType::ROUND), QString(ToolMode::ERASE)};
    canvas->setActiveTool(&eraser);
    // Passes through the shape at 40 to 60 and takes it off the canvas. The stroke and the clear
    // add one write each; a separate one for the lost objects would bring the sum above 2.
    stroke({{45, 45}, {50, 50}, {55, 55}});
    EXPECT_EQ(positions(), std::vector<QPointF> {QPointF(100, 40)});
    canvas->clearCanvas();
    EXPECT_EQ(writes, written + 2);
    canvas->prevHistory();
    EXPECT_EQ(positions(), std::vector<QPointF> {QPointF(100, 40)});
}

TEST_F(ObjectStepsUndoTest, AnAbandonedDragPutsTheObjectsBack)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(40, 40, 20, 20), QRectF(100, 40, 5, 5)});
    canvas->setActiveTool(&selectionTool);
    canvas->objectManager().setSelection(shapes);
    const int written = writes;

    const struct {
        const char* name;
        std::function<void()> abandon;
    } ends[] = {
        {"the canvas disabled", [this] { canvas->setCanvasEnabled(false); }},
        {"another tool", [this] { canvas->setActiveTool(&brushTool); }},
        {"a second finger",
            [this] {
                stage.pointerDown(onStage({10, 10}), 1);
            }},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.name);
        // Each round sets up again what an earlier ending changed, the disabled canvas or the
        // other tool. The shapes stay the same objects throughout, as an abandoned drag moves them
        // back and does not rebuild them.
        canvas->setCanvasEnabled(true);
        canvas->setActiveTool(&selectionTool);
        canvas->objectManager().setSelection(shapes);
        press({50, 50});
        move({60, 55});
        move({80, 70});
        // The pointer has gone 30 right and 20 down from the press, which takes the first shape
        // from (40, 40) to (70, 60): the drag is really under way before it is broken off.
        ASSERT_EQ(shapes[0]->pos(), QPointF(70, 60));
        end.abandon();
        EXPECT_EQ(positions(), (std::vector<QPointF> {{40, 40}, {100, 40}}));
        // The second finger, down in the third case alone, goes up first, then the one that
        // dragged. That late release must not finish the drag, or the shapes would move again.
        stage.pointerUp(onStage({10, 10}), 1);
        release({80, 70});
        EXPECT_EQ(positions(), (std::vector<QPointF> {{40, 40}, {100, 40}}));
    }
    EXPECT_EQ(writes, written) << "nothing changed, so nothing is written";
}

} // namespace
} // namespace scrivel::test
