// The screen as a child sees it, with one of the app's own pages: coloured with every raster
// tool, then zoomed in, in a tall window and in a wide one. With HUELOO_SCREENSHOTS naming a
// folder, the pictures are also written there as colouring-coloured.png and
// colouring-zoomed.png (the README's pictures), and as colouring-landscape*.png drawn as a
// 1920 x 1080 window shows them, in English, German and Russian.
#include "ScreenFixture.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h"
#include "support/ShippedData.h"

#include <QDir>

namespace colouring::test {
namespace {

QImage forestPage()
{
    return QImage(testsupport::shippedDataPath(QStringLiteral("menu/forest/forest1.png")));
}

struct Window {
    const char* name; // of the pictures kept
    QSizeF designSize;
    const char* language;
    double pixelsPerUnit; // of the pictures kept
};

class ScreenPictures : public ScreenTest, public ::testing::WithParamInterface<Window> {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    ScreenPictures()
        : ScreenTest(forestPage(), QString::fromLatin1(GetParam().language), GetParam().designSize)
    {
    }
    QPointF home(double x, double y) const { return ScreenTest::home({x, y}); }
    void SetUp() override
    {
        ASSERT_EQ(forestPage().size(), QSize(720, 840));
        load();
        ASSERT_TRUE(screen->ready());
    }
    // A colour chosen as the child chooses one, for the active tool.
    void pick(const char* picker, stage::Argb rgb)
    {
        find<stage::ColorPicker>(picker)->onChange()(rgb);
    }
    void slide(const char* slider, double value) { find<stage::Slider>(slider)->onChange()(value); }
    void fillAt(QPointF canvasPixel) { tap(home(canvasPixel.x(), canvasPixel.y())); }
    void drag(QPointF from, QPointF to) { stroke(home(from.x(), from.y()), home(to.x(), to.y())); }
    stage::Argb shown(QPointF at) const { return stage.grab().pixel(at.toPoint()) & 0xFFFFFF; }
    // Keeps colouring-NAME.png, or the window's own name for it with `zoomed`.
    void keep(const char* name, bool zoomed) const
    {
        const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
        QString file = QString::fromLatin1(GetParam().name);
        if (file.isEmpty())
            file = QString::fromLatin1(name);
        else if (zoomed)
            file += QStringLiteral("-zoomed");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(
                stage.grab(GetParam().pixelsPerUnit)
                    .save(QDir(folder).filePath(QStringLiteral("colouring-%1.png").arg(file))));
        }
    }

    void colourThePage()
    {
        tap("fillbucket_tool_mc");
        pick("fill_color_mc", FACE);
        fillAt(FACE_AT);
        pick("fill_color_mc", WOODS);
        fillAt(WOODS_AT);
        pick("fill_color_mc", 0x9C6B3F);
        fillAt({300, 760});

        tap("brush_tool_mc");
        pick("fill_color_mc", GRASS);
        slide("slider_mc", 14);
        for (double x = 30; x < 700; x += 48)
            drag({x, 1080}, {x + 24, 1010});

        tap("line_tool_mc");
        pick("stroke_color_mc", LINE);
        slide("slider_mc", 10);
        drag({40, 1140}, {680, 1140});

        tap("rectangle_tool_mc");
        pick("stroke_color_mc", 0x2E2A4F);
        pick("fill_color_mc", BOX);
        slide("slider_mc", 6);
        drag({470, 870}, {660, 980});

        tap("oval_tool_mc");
        pick("fill_color_mc", BALL);
        drag({60, 870}, {250, 980});
    }

    static constexpr stage::Argb FACE = 0xFF9A3C, WOODS = 0xBDE8A8, GRASS = 0x2E8B57;
    static constexpr stage::Argb LINE = 0x1F78C8, BOX = 0xFFD23F, BALL = 0xFF6FA8;
    static constexpr QPointF FACE_AT {360, 330}, WOODS_AT {60, 500};
};

TEST_P(ScreenPictures, EveryToolColoursThePageAndTheScreenShowsIt)
{
    colourThePage();
    const stage::Image picture = canvas().drawing();
    const struct {
        QPointF at; // canvas pixel
        stage::Argb colour;
    } expected[] = {
        {FACE_AT, FACE}, {WOODS_AT, WOODS}, {{40, 1060}, GRASS}, {{360, 1140}, LINE},
        {{565, 925}, BOX}, {{155, 925}, BALL}, {{470, 925}, 0x2E2A4F}, // the rectangle's outline
        {{360, 1170}, 0xFFFFFF}, // the blank band below the line
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(row.at.x()).arg(row.at.y()).toStdString());
        EXPECT_EQ(picture.pixel(row.at.toPoint().x(), row.at.toPoint().y()) & 0xFFFFFF, row.colour);
        EXPECT_EQ(shown(home(row.at.x(), row.at.y())), row.colour);
    }
    // The page's lines stay over the paint: an eye is still black.
    EXPECT_EQ(shown(home(250, 415)), 0x000000u);
    keep("coloured", false);
}

TEST_P(ScreenPictures, ZoomingInEnlargesAroundTheTappedPointWithinTheClip)
{
    colourThePage();
    tap("zoom_mc");
    const QPointF face = home(FACE_AT.x(), FACE_AT.y());
    doubleTap(face);
    clock.advance(600);
    const double homeScale = screen->layout().canvasScale;
    ASSERT_EQ(canvas().scaleX(), 2 * homeScale);
    // The tapped point stays where it was; one canvas pixel is now twice as large.
    EXPECT_EQ(shown(face), FACE);
    const QPointF eye(250, 415);
    EXPECT_EQ(shown(face + 2 * homeScale * (eye - FACE_AT)), 0x000000u) << "an eye";
    // Above the clip rectangle the palette shows, not the enlarged canvas.
    const QRectF clip = screen->layout().clip;
    if (clip.top() > 4) {
        EXPECT_NE(shown({clip.center().x(), clip.top() - 4}), FACE);
        EXPECT_NE(shown({clip.center().x(), clip.top() - 4}), WOODS);
    }
    keep("zoomed", true);
}

INSTANTIATE_TEST_SUITE_P(Windows, ScreenPictures,
    ::testing::Values(Window {"", stage::PORTRAIT_DESIGN_SIZE, "", 1},
        Window {"landscape", WIDE, "", 1920 / WIDE.width()},
        Window {"landscape-german", WIDE, "3", 1920 / WIDE.width()},
        Window {"landscape-russian", WIDE, "7", 1920 / WIDE.width()}),
    [](const ::testing::TestParamInfo<Window>& info) {
        return std::string(*info.param.name ? "" : "portrait")
            + QString::fromLatin1(info.param.name).remove('-').toStdString();
    });

} // namespace
} // namespace colouring::test
