/*
 * Checks the bundle of font, format and colours that a text is set in, and the tool that carries
 * it. The point throughout is who shares what: a format written to the settings is held itself,
 * while the constructor and clone build a reduced one of their own. Null writes leave the held
 * value in place, in the settings and in the tool alike.
 */
#include "scrivel/display/TextSettings.h"

#include "scrivel/tools/TextTool.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolRenderType.h"

#include <gtest/gtest.h>

namespace scrivel {
namespace {

const TextFont embedded {QStringLiteral("Hueloo Sans"), QStringLiteral("regular"), true};
const TextFont device {QStringLiteral("DejaVu Serif"), QStringLiteral("bold"), false};

// The font name matches neither font above and bold is on, so a test can see which fields get
// replaced or dropped.
TextFormat boldFormat()
{
    TextFormat format;
    format.font = QStringLiteral("Whatever");
    format.size = 18;
    format.color = 0x336699;
    format.bold = true;
    return format;
}

TEST(TextSettingsTest, ConstructorKeepsOnlyFontNameSizeAndColour)
{
    const TextSettings settings(embedded, boldFormat());
    const TextFormat& format = *settings.textFormat();
    EXPECT_EQ(format.font, embedded.name);
    EXPECT_EQ(format.size, 18);
    EXPECT_EQ(format.color, 0x336699u);
    EXPECT_FALSE(format.bold);
    EXPECT_EQ(settings.backgroundColor(), -1);
    EXPECT_EQ(settings.borderColor(), -1);
}

TEST(TextSettingsTest, WrittenFormatIsHeldItselfAndStaysBoldButItsCloneDoesNot)
{
    TextSettings settings(device, TextFormat {}, 0x000000, 0xFF0000);
    const auto format = std::make_shared<TextFormat>(boldFormat());
    settings.setTextFormat(format);
    EXPECT_EQ(settings.textFormat(), format);
    EXPECT_TRUE(settings.textFormat()->bold);
    // Writing a format changes the caller's object: it is renamed after the settings' font, from
    // "Whatever" to "DejaVu Serif".
    EXPECT_EQ(format->font, device.name);
    format->size = 30;
    EXPECT_EQ(settings.textFormat()->size, 30);

    const auto clone = settings.clone();
    EXPECT_NE(clone->textFormat(), format);
    EXPECT_FALSE(clone->textFormat()->bold);
    // The clone takes the size as it is now, 30, and not the 18 the format had when it was
    // written.
    EXPECT_EQ(clone->textFormat()->size, 30);
    EXPECT_EQ(clone->font(), device);
    EXPECT_EQ(clone->backgroundColor(), 0x000000);
    EXPECT_EQ(clone->borderColor(), 0xFF0000);
    settings.setTextFormat(nullptr);
    EXPECT_EQ(settings.textFormat(), format);
}

TEST(TextSettingsTest, FontDecidesEmbeddingAndRenamesTheHeldFormat)
{
    TextSettings settings(device, boldFormat());
    EXPECT_FALSE(settings.embeddedFont());
    settings.setFont(embedded);
    EXPECT_TRUE(settings.embeddedFont());
    EXPECT_EQ(settings.font(), embedded);
    // Changing the font renames the held format too, so the format handed out names the font that
    // embeddedFont() speaks of.
    EXPECT_EQ(settings.textFormat()->font, embedded.name);
}

TEST(TextToolTest, CarriesItsSettingsShared)
{
    const auto settings = std::make_shared<TextSettings>(embedded, TextFormat {});
    TextTool tool(settings);
    EXPECT_EQ(tool.layerType(), LayerType::OBJECT_LAYER);
    EXPECT_EQ(tool.renderType(), ToolRenderType::SINGLE_CLICK);
    EXPECT_EQ(tool.textSettings(), settings);
    const auto other = std::make_shared<TextSettings>(device, TextFormat {});
    tool.setTextSettings(other);
    EXPECT_EQ(tool.textSettings(), other);
    tool.setTextSettings(nullptr);
    EXPECT_EQ(tool.textSettings(), other);
}

} // namespace
} // namespace scrivel
