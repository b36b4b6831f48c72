// The colouring screen for a child's hands: fonts a child can use with their names whole, a
// zoom slider that zooms, and a sign instead of a page that cannot be opened.
#include "ScreenFixture.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/Slider.h"
#include "stage/controls/Theme.h"
#include "stage/text/Fonts.h"
#include "stage/text/TextBox.h"
#include "support/ShippedData.h"

#include <QFontMetricsF>
#include <cmath>

namespace colouring::test {
namespace {

class ChildFirst : public ScreenTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
};

TEST_F(ChildFirst, TheFontsStartWithTheAppsOwnAndShowTheirNamesWhole)
{
    load();
    const std::vector<scrivel::TextFont>& fonts = screen->palette()->lists().fonts;
    const std::vector<stage::Font> embedded = stage::fontList(stage::FontSet::Embedded);
    ASSERT_GE(fonts.size(), embedded.size() + 1) << "the test machine has device fonts";
    for (std::size_t i = 0; i < embedded.size(); ++i) {
        EXPECT_EQ(fonts[i].name, embedded[i].name);
        EXPECT_TRUE(fonts[i].embedded);
    }
    EXPECT_EQ(screen->tools()->text.textSettings()->font().name, fonts[0].name);
    EXPECT_EQ(fonts[0].name, "Comfortaa");
    QStringList device;
    for (std::size_t i = embedded.size(); i < fonts.size(); ++i) {
        EXPECT_FALSE(fonts[i].embedded);
        EXPECT_FALSE(fonts[i].name.contains(u'[')) << fonts[i].name.toStdString();
        device.append(fonts[i].name);
    }
    QStringList sorted = device;
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(device, sorted);
    EXPECT_EQ(device.removeDuplicates(), 0);

    // Every name fits the closed list beside its arrow, in the lists' own lettering.
    for (const char* tool : {"text_tool_mc", "selection_tool_mc"}) {
        SCOPED_TRACE(tool);
        tap(tool);
        auto* combo = find<stage::DropDown>("combo_list");
        const double room = combo->size().width() - combo->size().height() - 16;
        QFont lettering(stage::embeddedFamilyFor(stage::theme::labelFont()));
        lettering.setPixelSize(qRound(stage::theme::LABEL_SIZE));
        lettering.setBold(true);
        const QFontMetricsF metrics(lettering);
        for (const scrivel::TextFont& font : fonts)
            EXPECT_LE(metrics.horizontalAdvance(font.name), room) << font.name.toStdString();
        EXPECT_LE(combo->bounds(&stage).right(), find<stage::Slider>("zoom_slider_mc")->x());
    }
    // Every other list stands at its own place and size again.
    tap("brush_tool_mc");
    EXPECT_EQ(find<stage::DropDown>("combo_list")->bounds(&stage),
        portraitLayout().item("combo_list")->rect);
}

TEST_F(ChildFirst, TheZoomSliderSetsTheWheelZoom)
{
    load();
    auto* slider = find<stage::Slider>("zoom_slider_mc");
    auto* hint = find<stage::TextBox>("click_message_txt");
    stage::Node* magnifier = screen->childByName(QStringLiteral("zoom_slider_icon"));
    ASSERT_NE(magnifier, nullptr);
    EXPECT_TRUE(magnifier->visible());
    EXPECT_EQ(hint->alpha(), 0);

    const QRectF track = slider->bounds(&stage);
    const QPointF thumb(track.center().x(), track.bottom() - 20);
    stage.pointerDown(thumb);
    for (int dy = 10; dy <= 50; dy += 10)
        stage.pointerMove(thumb - QPointF(0, dy));
    stage.pointerUp(thumb - QPointF(0, 50));
    const double zoom = canvas().zoom();
    EXPECT_GT(zoom, 1);
    EXPECT_EQ(slider->value(), zoom);
    EXPECT_NEAR((zoom - 1) * 3, std::round((zoom - 1) * 3), 1e-9) << "the wheel's steps";
    EXPECT_EQ(hint->alpha(), 1);
    EXPECT_FALSE(magnifier->visible()) << "the hint stands in the magnifier's place";

    // The wheel goes on from there, and the slider follows it.
    stage.wheelAt(QPointF(300, 1300), 3);
    EXPECT_NEAR(canvas().zoom(), zoom + 1, 1e-9);
    EXPECT_EQ(slider->value(), canvas().zoom());

    // All the way down: zoom 1, the hint gone and the magnifier back.
    stage.pointerDown(thumb - QPointF(0, 50));
    stage.pointerMove(track.bottomLeft() + QPointF(track.width() / 2, 200));
    stage.pointerUp(track.bottomLeft() + QPointF(track.width() / 2, 200));
    EXPECT_EQ(canvas().zoom(), 1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(hint->alpha(), 0);
    EXPECT_TRUE(magnifier->visible());
}

class BrokenPage : public ScreenTest {
protected:
    BrokenPage()
        : ScreenTest(QImage())
    {
    }
    stage::Node* sign() const { return screen->childByName(DCLS::BROKEN_PAGE_NAME); }
};

TEST_F(BrokenPage, APageThatCannotBeOpenedShowsABrokenPictureSign)
{
    const struct {
        const char* name;
        bool fails; // the read fails, or the data is no picture
    } cases[] = {{"unreadable", true}, {"not a picture", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(sign(), nullptr);
        const QImage before = stage.grab();
        if (c.fails)
            ASSERT_TRUE(loader.fail(QString::fromLatin1(PAGE)));
        else
            load();
        EXPECT_FALSE(screen->ready());
        ASSERT_NE(sign(), nullptr);
        EXPECT_TRUE(sign()->visible());
        const QRectF place = sign()->bounds(&stage);
        const QRectF page(portraitLayout().canvasHome.x(), portraitLayout().canvasHome.y(),
            PICTURE_SIZE.width(), PICTURE_SIZE.height());
        EXPECT_TRUE(page.contains(place));
        EXPECT_GE(place.width(), 200);
        // The sign is drawn where the page would be; else only the wheel zoom's hint goes.
        const QRectF hint = portraitLayout().item("click_message_txt")->rect;
        EXPECT_EQ(find<stage::TextBox>("click_message_txt")->alpha(), 0);
        const QImage after = stage.grab();
        int changed = 0;
        for (int y = 0; y < after.height(); y += 4)
            for (int x = 0; x < after.width(); x += 4) {
                if (after.pixel(x, y) != before.pixel(x, y) && !hint.contains(QPointF(x, y))) {
                    ++changed;
                    EXPECT_TRUE(place.contains(QPointF(x, y))) << x << "," << y;
                }
            }
        EXPECT_GT(changed, 100);
        tap("brush_tool_mc");
        tap("save_btn");
        EXPECT_TRUE(documents.documents.empty());
        EXPECT_EQ(screen->unsavedWork(), nullptr) << "the shell's Back leaves at once";

        // In a wide window the sign stands where the page would be there, and back.
        for (const QSizeF size : {WIDE, stage::PORTRAIT_DESIGN_SIZE}) {
            stage.setDesignSize(size);
            EXPECT_TRUE(screen->layout().pictureRect().contains(sign()->bounds(&stage)));
            EXPECT_EQ(sign()->bounds(&stage).center(), screen->layout().pictureRect().center());
        }
        EXPECT_EQ(sign()->bounds(&stage), place);

        // A fresh screen for the next case.
        stage.removeChildren();
        screen = stage.addChild(std::make_unique<DCLS>());
        screen->init(host);
    }
}

} // namespace
} // namespace colouring::test
