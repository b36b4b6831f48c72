// Text on the canvas through the stage: the text tool's presses, typing, the removal of texts
// left empty, and the rules that spare or end an edit (keys, tool choice, selection, clearing).
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/TextTool.h"
#include "scrivel/values/BrushType.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

namespace scrivel::test {
namespace {

// Held as QString so that lists of them compare directly with what noteTypes() returns.
const QString ENTER_EDIT(ScrivelObjectEvent::ENTER_EDIT);
const QString EXIT_EDIT(ScrivelObjectEvent::EXIT_EDIT);
const QString SELECT(ScrivelObjectEvent::SELECT);
const QString DESELECT(ScrivelObjectEvent::DESELECT);
const QString DELETE(ScrivelObjectEvent::DELETE);

class CanvasTextTest : public CanvasTest {
protected:
    CanvasTextTest() { canvas->setActiveTool(&textTool); }
    // The tools are members of this class and are destroyed before the stage in the base class, so
    // the canvas is taken off the stage while they still exist.
    ~CanvasTextTest() override { stage.removeChildren(); }

    // A tap with the active tool at `point`, in canvas pixels.
    // A tap of the text tool on empty canvas, with nothing selected: the new text object.
    TextObject* newText(const QPointF& point)
    {
        // With something selected, a tap on empty canvas would only deselect and make no text.
        canvas->objectManager().deselectAll();
        // Counted after the deselection, which may itself remove an empty text. The new object
        // goes on top, so the old count is its index.
        const int before = canvas->objectLayer().numChildren();
        tap(point);
        EXPECT_EQ(canvas->objectLayer().numChildren(), before + 1) << "no text was made";
        return qobject_cast<TextObject*>(canvas->objectLayer().childAt(before));
    }
    // A text with `text` typed into it, then left selected but no longer edited.
    TextObject* typedText(const QPointF& point, const QString& text)
    {
        // The text has to be non-empty, because ending the edit of an empty one takes it off the
        // canvas. The notes are cleared last, so a test sees only the events it causes itself.
        TextObject* made = newText(point);
        type(text);
        made->setEditing(false);
        notes.clear();
        return made;
    }
    // Takes every object off the canvas, edited or not.
    void removeAll()
    {
        // Edits end first because deleteSelected() spares a text that is still being edited.
        canvas->objectManager().exitEditAll();
        canvas->objectManager().selectAll();
        canvas->objectManager().deleteSelected();
    }
    // Asks both the layer and the manager's list, so a text that only one of them still knows does
    // not count. The object has to be alive; one that may be deleted is watched through a QPointer
    // instead.
    bool onCanvas(const ScrivelObject* object) const
    {
        return object->parentNode() == &canvas->objectLayer()
            && canvas->objectManager().objectList().contains(object);
    }
    // Null when nothing has the focus, and also when the focus is on something other than a text
    // box.
    const stage::TextBox* focusedLabel() const
    {
        return qobject_cast<const stage::TextBox*>(stage.focus());
    }

    TextTool textTool {std::make_shared<TextSettings>(shippedTextSettings(0x336699))};
    SelectionTool selectionTool;
};

TEST_F(CanvasTextTest, APressOnEmptyCanvasPlacesAnEditedTextThere)
{
    press({40, 50});
    ASSERT_EQ(canvas->objectLayer().numChildren(), 1);
    auto* text = qobject_cast<TextObject*>(canvas->objectLayer().childAt(0));
    ASSERT_NE(text, nullptr);
    // The press gives the vertical middle, so the top depends on the font's height: a text 24
    // pixels high would stand at y 38.
    const double height = text->bounds().height();
    EXPECT_GT(height, 0);
    EXPECT_EQ(text->pos(), QPointF(40, 50 - height / 2)) << "left edge and middle at the press";
    EXPECT_TRUE(text->editing());
    EXPECT_TRUE(text->selected());
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {text});
    // A new text enters its edit before it is selected; a press on an existing text gives the two
    // events the other way round.
    EXPECT_EQ(noteTypes(), (std::vector<QString> {ENTER_EDIT, SELECT}));
    EXPECT_EQ(focusedLabel(), &text->textLabel()) << "the caret is in the new text";
    EXPECT_EQ(text->textLabel().caretIndex(), 0);

    // The text keeps a copy of the tool's settings: later changes to the tool stay there.
    EXPECT_NE(text->textSetting(), textTool.textSettings());
    EXPECT_EQ(text->textSetting()->font(), textTool.textSettings()->font());
    // Changing the format inside the tool's settings, not replacing them, shows that the copy
    // reaches down to the format: the text stays at 20.
    textTool.textSettings()->textFormat()->size = 40;
    EXPECT_EQ(text->textSetting()->textFormat()->size, 20);

    release({40, 50});
    EXPECT_TRUE(text->editing()) << "the release does nothing";
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
}

TEST_F(CanvasTextTest, TypingGoesIntoTheNewTextAndGrowsIt)
{
    TextObject* text = newText({40, 50});
    ASSERT_NE(text, nullptr);
    // Measured before typing, since an empty text already has a width of its own.
    const double emptyWidth = text->bounds().width();
    type(u"Hi!"_qs);
    EXPECT_EQ(text->text(), u"Hi!"_qs);
    EXPECT_GT(text->bounds().width(), emptyWidth);
    EXPECT_EQ(text->textLabel().textFormatAt(0).size, 20) << "typed in the tool's format";
    EXPECT_EQ(text->textLabel().textFormatAt(0).color, 0x336699u);
    EXPECT_TRUE(text->editing());
}

TEST_F(CanvasTextTest, APressBesideASelectionOnlyDeselects)
{
    TextObject* text = typedText({40, 50}, u"ab"_qs);
    // typedText() leaves the text selected but not edited, so the edit is opened again to have the
    // tap end both.
    text->setEditing(true);
    notes.clear();

    tap({150, 80});
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1) << "no new text while one was selected";
    EXPECT_FALSE(text->selected());
    EXPECT_FALSE(text->editing());
    EXPECT_EQ(noteTypes(), (std::vector<QString> {EXIT_EDIT, DESELECT}));

    // The same point now yields a text, which shows that it was the selection, not the place, that
    // kept the first tap from making one.
    TextObject* second = newText({150, 80});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->editing());
}

TEST_F(CanvasTextTest, APressOnATextEditsItAloneAndOtherObjectsAreLeftAlone)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(120, 10, 30, 30)});
    TextObject* text = typedText({20, 50}, u"hello"_qs);
    // Making the text deselected the shape, so both are selected again here, for the tap to narrow
    // the selection to the text.
    canvas->objectManager().setSelection({shapes[0], text});
    notes.clear();

    // Bounds are taken relative to the canvas container because tap() expects canvas pixels.
    const QPointF onText = text->bounds(&canvas->container()).center();
    tap(onText);
    EXPECT_TRUE(text->editing());
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {text});
    EXPECT_FALSE(shapes[0]->selected());
    EXPECT_EQ(noteTypes(), (std::vector<QString> {SELECT, ENTER_EDIT}));
    EXPECT_EQ(focusedLabel(), &text->textLabel());

    // A press into the text being edited is the text's own (it moves the caret).
    notes.clear();
    tap(onText);
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(text->editing());

    // A press on a shape changes nothing, and makes no text either.
    tap({135, 25});
    EXPECT_TRUE(notes.empty());
    EXPECT_TRUE(text->editing());
    EXPECT_FALSE(shapes[0]->selected());
    EXPECT_EQ(canvas->objectLayer().numChildren(), 2);
}

TEST_F(CanvasTextTest, AnEmptyTextVanishesWhenDeselectedFirst)
{
    TextObject* empty = newText({40, 20});
    ASSERT_NE(empty, nullptr);
    // The tap deletes the object, which leaves the plain pointer dangling; the guarded one turns
    // null and can be asked afterwards.
    const QPointer<TextObject> watched(empty);
    notes.clear();
    tap({150, 80});
    EXPECT_TRUE(watched.isNull()) << "the empty text is gone";
    EXPECT_EQ(canvas->objectLayer().numChildren(), 0);
    EXPECT_TRUE(canvas->objectManager().objectList().isEmpty());
    EXPECT_EQ(noteTypes(), (std::vector<QString> {EXIT_EDIT})) << "no DESELECT is passed on";
}

TEST_F(CanvasTextTest, AnEmptyTextGoesWhereverItStandsInTheDeselection)
{
    const struct {
        const char* name;
        bool emptyFirst;
    } cases[] = {
        {"empty text first", true},
        {"empty text behind another", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TextObject* full = typedText({20, 20}, u"kept"_qs);
        // Placed well below the first text, as a tap on that one would edit it instead of making
        // another.
        TextObject* empty = newText({20, 70});
        const QPointer<TextObject> watched(empty);
        // The empty text leaves the selection while that is being worked through, so both orders
        // are tried: neither may skip the other text or touch the deleted one.
        canvas->objectManager().setSelection(c.emptyFirst ? QList<ScrivelObject*> {empty, full}
                                                          : QList<ScrivelObject*> {full, empty});
        notes.clear();

        canvas->objectManager().deselectAll();
        EXPECT_TRUE(watched.isNull());
        EXPECT_TRUE(onCanvas(full));
        // The one EXIT_EDIT comes from the empty text, whose edit was still open; the edit of the
        // full one had ended in typedText().
        EXPECT_EQ(noteTypes(), (std::vector<QString> {EXIT_EDIT, DESELECT}));
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes.back().objects, QList<ScrivelObject*> {full})
            << "the DESELECT lists the kept one only";
        removeAll();
    }
}

TEST_F(CanvasTextTest, DeleteSparesTheTextBeingEdited)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(120, 10, 30, 30)});
    TextObject* text = typedText({20, 50}, u"mine"_qs);
    text->setEditing(true);
    // Added after the text was made, because newText() clears the selection first.
    canvas->objectManager().addToSelection(shapes[0]);
    const QPointer<ScrivelObject> shape(shapes[0]);
    notes.clear();

    stage.keyDown(Qt::Key_Delete);
    stage.keyUp(Qt::Key_Delete);
    EXPECT_TRUE(shape.isNull());
    EXPECT_TRUE(onCanvas(text));
    EXPECT_TRUE(text->editing());
    EXPECT_EQ(text->text(), u"mine"_qs);
    // Only the shape's deletion is announced: the edited text neither leaves its edit nor is
    // deselected.
    EXPECT_EQ(noteTypes(), (std::vector<QString> {DELETE}));

    // With only the edited text selected, Delete does nothing at all.
    notes.clear();
    stage.keyUp(Qt::Key_Delete);
    EXPECT_TRUE(onCanvas(text));
    EXPECT_TRUE(notes.empty());
}

TEST_F(CanvasTextTest, ArrowKeysMoveTheTextBeingEdited)
{
    TextObject* text = typedText({20, 50}, u"go"_qs);
    text->setEditing(true);
    const QPointF start = text->pos();
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QPointF step;
    } cases[] = {
        {Qt::Key_Right, {}, {1, 0}},
        {Qt::Key_Up, {}, {0, -1}},
        {Qt::Key_Left, Qt::ShiftModifier, {-5, 0}},
    };
    // The steps add up from the start: one pixel right gives (1, 0), one up (1, -1), and five left
    // with Shift (-4, -1).
    QPointF expected = start;
    for (const auto& c : cases) {
        stage.keyDown(c.key, {}, c.modifiers);
        stage.keyUp(c.key, c.modifiers);
        expected += c.step;
        EXPECT_EQ(text->pos(), expected) << c.key;
    }
    EXPECT_TRUE(text->editing());
    EXPECT_EQ(focusedLabel(), &text->textLabel());
}

TEST_F(CanvasTextTest, ChoosingATool)
{
    BrushTool brush(10, 0x000000, 1, 0, BrushType::ROUND);
    const struct {
        const char* name;
        ITool* tool;
        bool staysSelected;
    } cases[] = {
        {"the selection tool ends the edit and keeps the selection", &selectionTool, true},
        {"a drawing tool ends the edit and deselects", &brush, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before left another tool active, and typedText() needs the text tool for its
        // tap.
        canvas->setActiveTool(&textTool);
        TextObject* text = typedText({20, 50}, u"words"_qs);
        text->setEditing(true);
        notes.clear();

        canvas->setActiveTool(c.tool);
        EXPECT_FALSE(text->editing());
        EXPECT_EQ(text->selected(), c.staysSelected);
        EXPECT_EQ(stage.focus(), nullptr) << "the caret has left the text";
        ASSERT_FALSE(notes.empty());
        // Only the first event is compared, since the cases differ in what may follow: one keeps
        // the selection and the other drops it.
        EXPECT_EQ(notes.front().type, EXIT_EDIT);
        EXPECT_TRUE(onCanvas(text));
        removeAll();
    }
}

TEST_F(CanvasTextTest, SetSelectionTakesTheOthersOutOfEditMode)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(120, 10, 30, 30)});
    TextObject* text = typedText({20, 50}, u"edit"_qs);
    text->setEditing(true);
    notes.clear();

    // The text is already selected, yet this call still sends a SELECT, the first of the three
    // events listed at the end. The second call adds the EXIT_EDIT and the other SELECT.
    canvas->objectManager().setSelection({text});
    EXPECT_TRUE(text->editing()) << "staying selected keeps the edit";

    canvas->objectManager().setSelection({shapes[0]});
    EXPECT_FALSE(text->editing());
    EXPECT_FALSE(text->selected());
    EXPECT_TRUE(onCanvas(text));
    EXPECT_EQ(noteTypes(), (std::vector<QString> {SELECT, EXIT_EDIT, SELECT}))
        << "no DESELECT for the text";
}

TEST_F(CanvasTextTest, ClearingSparesTheTextBeingEdited)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(120, 10, 30, 30)});
    const QPointer<ScrivelObject> shape(shapes[0]);
    // Making the second text deselects this one, which stays on the layer because it has content.
    // It is therefore neither selected nor edited when the canvas is cleared.
    TextObject* idle = typedText({20, 20}, u"idle"_qs);
    TextObject* edited = typedText({20, 70}, u"edited"_qs);
    edited->setEditing(true);
    const QPointer<TextObject> idleWatch(idle);

    canvas->clearCanvas();
    EXPECT_TRUE(shape.isNull());
    EXPECT_TRUE(idleWatch.isNull());
    EXPECT_TRUE(onCanvas(edited));
    EXPECT_EQ(canvas->objectManager().objectList(), QList<ScrivelObject*> {edited});
    EXPECT_TRUE(edited->editing());
    EXPECT_EQ(edited->text(), u"edited"_qs);
}

} // namespace
} // namespace scrivel::test
