// Starting and ending the edit of a text object: its notifications, keyboard focus, the caret,
// double clicks, and the settings it keeps.
#include "TextObjectFixture.h"

#include <vector>

namespace scrivel::testing {
namespace {

// The editing flag is copied during delivery; read later, it could not tell whether the event came
// before or after the change.
struct Heard {
    QString type;
    bool editingDuringEvent;
};

// Records the events of one text object in order of arrival, and checks on delivery that each
// names exactly that object.
class Events {
public:
    explicit Events(TextObject& object)
    {
        QObject::connect(&object, &ScrivelObject::scrivelObjectEvent,
            [this, &object](const ScrivelObjectEvent& event) {
                EXPECT_EQ(event.scrivelObjects(), QList<ScrivelObject*> {&object});
                heard.push_back({event.type(), object.editing()});
            });
    }
    QStringList types() const
    {
        QStringList list;
        for (const Heard& h : heard)
            list << h.type;
        return list;
    }
    std::vector<Heard> heard;
};

TEST_F(TextObjectTest, TwoWritesOfTrueSendOneEnterEdit)
{
    TextObject& text = add(QStringLiteral("Twice"));
    Events events(text);
    text.setEditing(true);
    text.setEditing(true);
    EXPECT_TRUE(text.editing());
    text.setEditing(false);
    text.setEditing(false);
    EXPECT_EQ(events.types(),
        QStringList({ScrivelObjectEvent::ENTER_EDIT, ScrivelObjectEvent::EXIT_EDIT}));
    // Receivers still read the old value.
    EXPECT_FALSE(events.heard[0].editingDuringEvent);
    EXPECT_TRUE(events.heard[1].editingDuringEvent);
}

TEST_F(TextObjectTest, EditingTakesFocusPointerInputAndTextSelection)
{
    TextObject& text = add(QStringLiteral("Focus"));
    const stage::TextBox& box = text.textLabel();
    const QPointF inside = box.localToGlobal({5, 5});
    EXPECT_FALSE(box.selectable());
    EXPECT_TRUE(box.editable());
    EXPECT_EQ(stage.pointerTargetAt(inside), &text) << "idle: the object takes the pointer";

    text.setEditing(true);
    EXPECT_EQ(stage.focus(), &box);
    EXPECT_TRUE(box.selectable());
    EXPECT_EQ(stage.pointerTargetAt(inside), &box);
    // The character lands behind the last letter, which also shows that this edit began with the
    // caret at the end of the text.
    stage.keyDown(Qt::Key_unknown, QStringLiteral("!"));
    EXPECT_EQ(text.text(), QStringLiteral("Focus!"));

    // Selecting all six characters first gives the zero indexes below a meaning: ending the edit
    // has to collapse a real selection.
    label(text).selectAll();
    text.setEditing(false);
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(box.selectable());
    EXPECT_EQ(box.selectionBeginIndex(), 0);
    EXPECT_EQ(box.selectionEndIndex(), 0);
    EXPECT_EQ(stage.pointerTargetAt(inside), &text);
    // With the focus gone the key reaches no text box, so the text must stay as it is.
    stage.keyDown(Qt::Key_unknown, QStringLiteral("?"));
    EXPECT_EQ(text.text(), QStringLiteral("Focus!"));

    // Ending an edit clears the focus whichever node held it.
    text.setEditing(true);
    stage::Node* other = stage.make<stage::Node>();
    text.setEditing(false);
    stage.setFocus(other);
    // Editing is already false here, so this write changes no state, yet it still takes the focus
    // away from an unrelated node.
    text.setEditing(false);
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(TextObjectTest, LosingFocusEndsTheEditAndLeavesTheFocusWhereItWent)
{
    TextObject& first = add(QStringLiteral("First"));
    TextObject& second = add(QStringLiteral("Second"));
    Events firstEvents(first);
    first.setEditing(true);
    stage::Node* elsewhere = stage.make<stage::Node>();
    // The focus change alone ends the edit. A direct setEditing(false) clears the focus, but this
    // path must leave it on the node that received it, or moving to another control would take the
    // focus away from that control too.
    stage.setFocus(elsewhere);
    EXPECT_FALSE(first.editing());
    EXPECT_EQ(firstEvents.types(),
        QStringList({ScrivelObjectEvent::ENTER_EDIT, ScrivelObjectEvent::EXIT_EDIT}));
    EXPECT_EQ(stage.focus(), elsewhere);

    // One text beginning its edit ends the other's and keeps the focus.
    first.setEditing(true);
    // The second text takes the focus, and that ends the first one's edit. If this ending cleared
    // the focus, the second text would lose it and drop out of its own edit at once.
    second.setEditing(true);
    EXPECT_FALSE(first.editing());
    EXPECT_TRUE(second.editing());
    EXPECT_EQ(stage.focus(), &second.textLabel());
    // Both texts stand at (30, 30), but look renders one object alone, so neither disturbs the
    // pixels read for the other.
    EXPECT_STREQ(lookName(look(first)), lookName(Look::Nothing));
    EXPECT_STREQ(lookName(look(second)), lookName(Look::AmberGlow));
}

TEST_F(TextObjectTest, ADoubleClickStartsTheEditWithTheCaretUnderThePointer)
{
    TextObject& text = add(QStringLiteral("WWWWWW"));
    Events events(text);
    // Index 4 and then 1 show that the caret follows the pointer on each edit: a caret that kept
    // its old place, or went to the end at 6, would fail.
    for (const int index : {4, 1}) {
        const QPointF at = overCharacter(text, index);
        // Guards the helper's geometry. If the point were not over the wanted character, the caret
        // check below would prove nothing.
        ASSERT_EQ(text.textLabel().charIndexAtPoint(text.textLabel().globalToLocal(at)), index);
        tap(at);
        EXPECT_FALSE(text.editing()) << "one tap is not enough";
        tap(at);
        EXPECT_TRUE(text.editing());
        EXPECT_EQ(text.textLabel().caretIndex(), index);
        EXPECT_EQ(text.textLabel().selectedText(), QString());
        EXPECT_EQ(stage.focus(), &text.textLabel());
        text.setEditing(false);
        // tap moves the clock by only 50, so without this pause the first tap of the next round
        // could pair up with the last tap of this one.
        clock.advance(1000);
    }
    EXPECT_EQ(events.types(),
        QStringList({ScrivelObjectEvent::ENTER_EDIT, ScrivelObjectEvent::EXIT_EDIT,
            ScrivelObjectEvent::ENTER_EDIT, ScrivelObjectEvent::EXIT_EDIT}));

    // A double click while editing is the text box's own: no second ENTER_EDIT.
    tap(overCharacter(text, 2));
    tap(overCharacter(text, 2));
    ASSERT_TRUE(text.editing());
    clock.advance(1000);
    tap(overCharacter(text, 2));
    tap(overCharacter(text, 2));
    // The two rounds of the loop and the first double click after it make three; the double click
    // made during the edit adds none.
    EXPECT_EQ(events.types().count(ScrivelObjectEvent::ENTER_EDIT), 3);
}

TEST_F(TextObjectTest, TheCaretGoesWhereThePointerIsWhenTheEditBegins)
{
    TextObject& text = add(QStringLiteral("WWWWW"));
    // The pointer is moved but not pressed, so the caret's place can come only from where the
    // pointer rests when setEditing starts the edit.
    stage.pointerMove(overCharacter(text, 3));
    text.setEditing(true);
    EXPECT_EQ(text.textLabel().caretIndex(), 3);
    text.setEditing(false);
    // Ending the edit puts the caret back to 0, so the 5 checked below must come from the next
    // edit and not from this one.
    EXPECT_EQ(text.textLabel().caretIndex(), 0);

    // Over no character the caret goes to the end of the text, where typing continues.
    stage.pointerMove({390, 290});
    text.setEditing(true);
    EXPECT_EQ(text.textLabel().caretIndex(), 5);
    stage.keyDown(Qt::Key_unknown, QStringLiteral("!"));
    EXPECT_EQ(text.text(), QStringLiteral("WWWWW!"));
}

TEST_F(TextObjectTest, KeepsACloneOfTheGivenSettingsAndSharesWrittenOnes)
{
    TextSettings tool = settings();
    TextObject& text = add(QStringLiteral("Shared"), tool);
    EXPECT_NE(text.textSetting().get(), &tool);
    // This change comes after the object took its clone, so the text must stay at size 20 although
    // the original now says 40.
    tool.textFormat()->size = 40;
    EXPECT_EQ(text.textSetting()->textFormat()->size, 20);
    EXPECT_EQ(text.textLabel().textFormatAt(0).size, 20);

    const auto written = std::make_shared<TextSettings>(settings(-1, -1));
    // The bold flag has to come in through setTextFormat, because the TextSettings constructor
    // drops it and the bold check below would fail.
    written->setTextFormat(std::make_shared<TextFormat>(TextFormat {{}, 30, 0xFF0000, true}));
    text.setTextSetting(written);
    EXPECT_EQ(text.textSetting(), written);
    EXPECT_EQ(text.textLabel().textFormatAt(0).size, 30);
    EXPECT_TRUE(text.textLabel().textFormatAt(0).bold);
    EXPECT_EQ(text.textLabel().defaultTextFormat(), *written->textFormat());
    // The larger font makes the label taller, so writing settings must also redraw the background
    // to the label's new height.
    EXPECT_EQ(text.background().bounds(&text).height(), text.textLabel().height());

    // Later changes to the shared settings reach the text at the next write.
    written->textFormat()->size = 12;
    written->setBackgroundColor(0x00FF00);
    EXPECT_EQ(text.textLabel().textFormatAt(0).size, 30);
    text.setTextSetting(written);
    EXPECT_EQ(text.textLabel().textFormatAt(0).size, 12);
    EXPECT_TRUE(text.textLabel().background());
    EXPECT_EQ(text.textLabel().backgroundColor(), 0x00FF00u);
    EXPECT_EQ(text.background().bounds(&text).height(), text.textLabel().height());

    // Null settings are ignored, and the ones written last stay in force.
    text.setTextSetting(nullptr);
    EXPECT_EQ(text.textSetting(), written);
}

TEST_F(TextObjectTest, RendersWithEmbeddedFontsExactlyWhenTheSettingsSaySo)
{
    TextObject& embedded = add(QStringLiteral("Embedded"));
    EXPECT_TRUE(embedded.textLabel().embedFonts());
    EXPECT_EQ(embedded.textLabel().antiAliasType(), stage::AntiAliasType::Advanced);
    EXPECT_EQ(embedded.textLabel().gridFitType(), stage::GridFitType::Pixel);
    EXPECT_TRUE(embedded.textLabel().autoSize());
    EXPECT_TRUE(embedded.textLabel().multiline());
    EXPECT_FALSE(embedded.textLabel().wordWrap());
    // The false in the font marks it as not embedded, and that flag is what turns embedFonts off
    // on the label.
    const auto device = std::make_shared<TextSettings>(
        TextFont {QStringLiteral("Device Sans"), {}, false}, TextFormat {});
    embedded.setTextSetting(device);
    EXPECT_FALSE(embedded.textLabel().embedFonts());
}

TEST_F(TextObjectTest, OffTheStageItStopsListeningAndOnItListensAgain)
{
    TextObject& text = add(QStringLiteral("a"));
    stage::TextBox& box = label(text);
    // The returned pointer owns the object while it is off the stage, which keeps `text` and `box`
    // valid until addChild takes the ownership over again.
    std::unique_ptr<stage::Node> taken = text.takeFromParent();
    const qreal width = text.background().bounds(&text).width();
    box.setText(QStringLiteral("a much longer text than before"));
    EXPECT_EQ(text.background().bounds(&text).width(), width) << "the box is not redrawn";

    stage.addChild(std::move(taken));
    box.setText(QStringLiteral("a longer text"));
    EXPECT_GT(text.background().bounds(&text).width(), width + 20);
    EXPECT_EQ(text.background().bounds(&text).width(), box.width());
    // The double click and the focus loss after it show that the object's pointer and focus
    // handling came back with the stage, not just the redrawing of its box.
    tap(text.textLabel().localToGlobal({4, 4}));
    tap(text.textLabel().localToGlobal({4, 4}));
    EXPECT_TRUE(text.editing());
    stage.setFocus(nullptr);
    EXPECT_FALSE(text.editing());
}

} // namespace
} // namespace scrivel::testing
