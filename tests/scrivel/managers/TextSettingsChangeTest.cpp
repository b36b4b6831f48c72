// The object manager with text objects on a stage: which settings a text has, how a selection of
// texts is compared, and restyling a selected text's font, size and colour.
#include "ManagerObjects.h"
#include "scrivel/display/TextObject.h"
#include "scrivel/managers/ScrivelObjectManager.h"
#include "scrivel/values/EditableParams.h"
#include "stage/display/Stage.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

#include <gtest/gtest.h>

namespace scrivel {
namespace {

// Held as QString because they serve both as keys of the settings map and as parameters in the
// comparison table.
const QString FONT(EditableParams::FONT);
const QString TEXT_SIZE(EditableParams::TEXT_SIZE);
const QString FILL_TEXT_COLOR(EditableParams::FILL_TEXT_COLOR);

// Puts the manager on a node of a real stage and makes texts with the app's own fonts, so that a
// test can compare a text's settings with what its label shows.
class TextSettingsChangeTest : public ::testing::Test {
protected:
    // The fonts must be registered before the list is read, or it would lack them.
    TextSettingsChangeTest()
    {
        testsupport::registerShippedFonts();
        fonts = stage::fontList(stage::FontSet::Embedded);
    }
    // Runs before the members are destroyed, so the container leaves the stage while the manager
    // is still alive. Members go in reverse order, which would otherwise end the manager first.
    ~TextSettingsChangeTest() override { stage.removeChildren(); }

    // The words are set once the object is on the layer. A font index beyond the list falls back
    // to a default TextFont instead of reading out of range, so tests that need two fonts assert
    // the count first.
    TextObject* text(
        const QString& words, std::size_t font = 0, double size = 20, stage::Argb color = 0x102030)
    {
        TextFormat format;
        format.size = size;
        format.color = color;
        auto* added = manager.addObject(std::make_unique<TextObject>(
            TextSettings(fonts.size() > font ? fonts[font] : TextFont {}, format)));
        added->setText(words);
        return added;
    }
    ShapeObject* shape() { return manager.addObject(managertest::shape(QRectF(0, 0, 10, 10))); }
    // Has the default text colour, 0x102030, so that a text and a brush stroke can agree on their
    // colour.
    BrushObject* brush() { return manager.addObject(managertest::brush(0x102030)); }
    // Reads the format the label uses for its first character, as opposed to the one stored in
    // textSetting().
    static TextFormat shown(const TextObject* object)
    {
        return object->textLabel().textFormatAt(0);
    }

    // The stage owns the container and the manager refers to it, so these three members must keep
    // this order.
    stage::Stage stage {QSizeF(400, 300)};
    stage::Node* container = stage.addChild(std::make_unique<stage::Node>());
    ScrivelObjectManager manager {*container};
    std::vector<TextFont> fonts;
};

TEST_F(TextSettingsChangeTest, RestylingGivesTheTextsFontSizeAndColourAndKeepsBold)
{
    ASSERT_GE(fonts.size(), 2u) << "the app's fonts are not registered";
    TextObject* plain = text(u"plain"_qs);
    TextObject* bold = text(u"bold"_qs);
    // Works on a copy of the format and hands it back through setTextSetting, so the two texts
    // differ only in their words and the bold flag.
    auto boldFormat = std::make_shared<TextFormat>(*bold->textSetting()->textFormat());
    boldFormat->bold = true;
    const std::shared_ptr<TextSettings> boldSettings = bold->textSetting();
    boldSettings->setTextFormat(boldFormat);
    bold->setTextSetting(boldSettings);
    ShapeObject* box = shape();
    // Measured before the restyling, for the comparison with the grown box below.
    const double plainHeight = plain->bounds().height();
    manager.setSelection({plain, bold, box});
    int notes = 0;
    // Connected after the selection is made, so its SELECT is not counted and any count would come
    // from the settings change.
    QObject::connect(&manager, &ScrivelObjectManager::scrivelObjectEvent, [&notes] { ++notes; });

    // The font travels as a TextFont value, not as its name. The size 30.7 is cut to 30, in the
    // settings and in the label alike.
    manager.changeSettingsForSelectedObjects(
        {{FONT, QVariant::fromValue(fonts[1])}, {TEXT_SIZE, 30.7}, {FILL_TEXT_COLOR, 0x00AA00}});
    for (const TextObject* object : {plain, bold}) {
        SCOPED_TRACE(object->text().toStdString());
        EXPECT_EQ(object->textSetting()->font(), fonts[1]);
        EXPECT_EQ(object->textSetting()->textFormat()->size, 30) << "whole sizes";
        EXPECT_EQ(object->textSetting()->textFormat()->color, 0x00AA00u);
        // The text shows it, not only its settings.
        EXPECT_EQ(shown(object).font, fonts[1].name);
        EXPECT_EQ(shown(object).size, 30);
        EXPECT_EQ(shown(object).color, 0x00AA00u);
    }
    EXPECT_TRUE(shown(bold).bold) << "bold survives the restyling";
    EXPECT_FALSE(shown(plain).bold);
    EXPECT_GT(plain->bounds().height(), plainHeight) << "the bigger text grows its box";
    EXPECT_EQ(box->shapeDefinition()->fillColor(), 0x00AA00) << "a shape's fill is its colour";
    EXPECT_EQ(box->shapeDefinition()->strokeColor(), 0x000000);
    EXPECT_EQ(notes, 0);
}

TEST_F(TextSettingsChangeTest, OnlySelectedTextsChangeAndBadValuesChangeNothing)
{
    ASSERT_GE(fonts.size(), 2u);
    TextObject* chosen = text(u"chosen"_qs);
    TextObject* other = text(u"other"_qs);
    manager.setSelection({chosen});

    // The font is given by name here, which is not accepted, so fonts[0] stays. The size in the
    // same map is still applied: one bad value does not reject the rest.
    manager.changeSettingsForSelectedObjects({{FONT, fonts[1].name}, {TEXT_SIZE, 12}});
    EXPECT_EQ(chosen->textSetting()->font(), fonts[0]);
    EXPECT_EQ(chosen->textSetting()->textFormat()->size, 12);
    EXPECT_EQ(other->textSetting()->textFormat()->size, 20);

    // Sizes that leave no text to see are ignored.
    for (const QVariant& size : {QVariant(0.9), QVariant(-4), QVariant(u"big"_qs)}) {
        // 0.9 would be cut to 0, -4 is negative and the word is no number, so the 12 set above has
        // to survive each of them.
        manager.changeSettingsForSelectedObjects({{TEXT_SIZE, size}});
        EXPECT_EQ(chosen->textSetting()->textFormat()->size, 12) << size.toString().toStdString();
    }
}

TEST_F(TextSettingsChangeTest, ASelectionOfTextsIsComparedOnTheTextsSettings)
{
    ASSERT_GE(fonts.size(), 2u);
    TextObject* a = text(u"a"_qs, 0, 20, 0x102030);
    // Differs from a only in its words and the fraction of its size: both sizes compare as 20. The
    // next text differs in font, size and colour at once.
    TextObject* sameButFraction = text(u"b"_qs, 0, 20.6, 0x102030);
    TextObject* otherFont = text(u"c"_qs, 1, 21, 0x405060);
    ShapeObject* box = shape();
    BrushObject* stroke = brush();
    const struct {
        const char* name;
        QList<ScrivelObject*> selection;
        QString param;
        bool multipleValues;
        bool multipleTypes;
    } cases[] = {
        {"same font", {a, sameButFraction}, FONT, false, false},
        {"fonts differ", {a, otherFont}, FONT, true, false},
        {"sizes as whole numbers", {a, sameButFraction}, TEXT_SIZE, false, false},
        {"sizes differ", {a, otherFont}, TEXT_SIZE, true, false},
        {"colours differ", {a, otherFont}, FILL_TEXT_COLOR, true, false},
        {"only the text has a font", {a, box, stroke}, FONT, false, true},
        {"a text's colour against a brush's", {a, stroke}, FILL_TEXT_COLOR, false, true},
        {"a text's colour against a shape's", {a, box}, FILL_TEXT_COLOR, true, true},
        {"texts have no stroke", {a, otherFont, box}, QString(EditableParams::STROKE_SIZE), false,
            true},
    };
    // Objects without the setting are left out of the comparison. With a, box and stroke only a
    // has a font, so there is one value and no difference. For the colour, the brush matches the
    // 0x102030 of a, while the shape's fill is 0x0000FF.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager.setSelection(c.selection);
        EXPECT_EQ(manager.areMultipleValuesInSelection(c.param), c.multipleValues);
        EXPECT_EQ(manager.areMultipleObjectTypesSelected(), c.multipleTypes);
    }
    EXPECT_FALSE(manager.areObjectsBeingEdited());
    // The last case left a selected; the answer changes through the text's own state, without
    // another call to the manager.
    a->setEditing(true);
    EXPECT_TRUE(manager.areObjectsBeingEdited());
}

} // namespace
} // namespace scrivel
