/*
 * Sets up the stage, clock and fonts for the text object tests and gives them their helpers. The
 * constructor installs the manual clock as the shared instance before a test runs, so time moves
 * only when a test or tap advances it. Tests then place objects with add, act on them through the
 * stage, and let look sort the result into a Look by two sampled pixels.
 */
#include "TextObjectFixture.h"

#include "scrivel/display/MarkRendering.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

namespace scrivel::testing {

const char* lookName(Look look)
{
    switch (look) {
    case Look::Nothing:
        return "nothing";
    case Look::RedGlow:
        return "red glow";
    case Look::AmberGlow:
        return "amber glow";
    case Look::WhiteBox:
        return "white box";
    case Look::Other:
        break;
    }
    return "other";
}

TextObjectTest::TextObjectTest()
{
    stage::Clock::setInstance(&clock);
    testsupport::registerShippedFonts();
}

TextObjectTest::~TextObjectTest()
{
    // The objects must go while the manual clock is still installed. The stage member is destroyed
    // only after this body, when the shared clock has already been reset.
    stage.removeChildren();
    stage::Clock::setInstance(nullptr);
}

TextSettings TextObjectTest::settings(std::int32_t background, std::int32_t border)
{
    const std::vector<stage::Font> fonts = stage::fontList(stage::FontSet::Embedded);
    EXPECT_FALSE(fonts.empty()) << "the app's fonts are not registered";
    TextFormat format;
    format.size = 20;
    format.color = 0x102060;
    // Without fonts the expectation above has already failed the test; the empty font merely
    // avoids calling front() on an empty list.
    return TextSettings(fonts.empty() ? TextFont {} : fonts.front(), format, background, border);
}

TextObject& TextObjectTest::add(const QString& text, const TextSettings& textSettings)
{
    auto* object = stage.addChild(std::make_unique<TextObject>(textSettings));
    object->setText(text);
    object->setPos(30, 30);
    return *object;
}

Look TextObjectTest::look(const TextObject& object, const QString& pngName)
{
    const stage::Image image = render(object, 400, 150, pngName);
    const QRectF box = object.textLabel().bounds(&object).translated(object.pos());
    // Just outside the left edge, where a glow shows, and just inside the top-left corner,
    // where no glyph reaches and the white box shows unless it is knocked out.
    const int middle = qRound(box.center().y());
    const stage::Argb outside = image.pixel(qRound(box.left()) - 2, middle);
    const stage::Argb inside = image.pixel(qRound(box.left()) + 1, qRound(box.top()) + 1);
    const int outsideAlpha = static_cast<int>(outside >> 24);
    if (inside >> 24 == 0) {
        if (outsideAlpha == 0)
            return Look::Nothing;
        // A glow needs its exact colour and an alpha above 60. Alpha from 1 to 60 falls through to
        // Other, so a glow that is too faint passes neither as a glow nor as nothing.
        if (outsideAlpha > 60 && (outside & 0xFFFFFF) == ScrivelObject::SELECTED_COLOR)
            return Look::RedGlow;
        if (outsideAlpha > 60 && (outside & 0xFFFFFF) == ScrivelObject::EDIT_COLOR)
            return Look::AmberGlow;
    } else if (inside == 0xFFFFFFFF && outsideAlpha == 0) {
        return Look::WhiteBox;
    }
    return Look::Other;
}

QPointF TextObjectTest::overCharacter(const TextObject& object, int index)
{
    const stage::TextBox& box = object.textLabel();
    // Equal characters share the text width evenly, so with characters 10 wide index 3 gives x = 2
    // + 3.5 * 10 = 37. The text must not be empty, as its length is the divisor.
    const qreal width = box.textWidth() / box.length();
    return box.localToGlobal({2 + (index + 0.5) * width, box.height() / 2});
}

void TextObjectTest::tap(const QPointF& at)
{
    stage.pointerDown(at);
    stage.pointerUp(at);
    // Advancing after the release puts two successive taps 50 apart, close enough to count as a
    // double click.
    clock.advance(50);
}

stage::TextBox& TextObjectTest::label(TextObject& object)
{
    return *qobject_cast<stage::TextBox*>(object.childByName(QStringLiteral("text_label")));
}

} // namespace scrivel::testing
