// Turning the window from tall to wide and back while the shell shows a screen: the layout
// follows at once, and nothing else changes: the carousel's place, an open settings list and how
// far it was scrolled, an open panel and its text's scroll, the picker's row.
#include "ShellFixture.h"
#include "shell/SettingsList.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/display/DesignArea.h"
#include "stage/store/Store.h"

namespace shell::test {
namespace {

const QSizeF WIDE = stage::designSizeFor(QSizeF(1920, 1080));

class ResizeTest : public ShellTest {
protected:
    // Where each node stands in its parent and how large it is drawn.
    struct Place {
        QPointF pos;
        qreal scale;
        bool operator==(const Place&) const = default;
    };
    static std::vector<Place> places(const std::vector<stage::Node*>& nodes)
    {
        std::vector<Place> found;
        for (const stage::Node* node : nodes)
            found.push_back({node->pos(), node->scaleX()});
        return found;
    }
    QRectF onStage(const QString& name) const { return named(name)->bounds(&stage); }
    // A tall area and then a wide one, and back.
    void turnWide() { stage.setDesignSize(WIDE); }
    void turnTall() { stage.setDesignSize(stage::PORTRAIT_DESIGN_SIZE); }
};

TEST_F(ResizeTest, TheCarouselKeepsItsPlaceWhileTheHomeScreenTakesTheWidth)
{
    startOnCarousel();
    stage.keyDown(Qt::Key_Left); // a turn of the ring, as a swipe makes
    clock.advance(1000);
    const std::vector<Place> ring = places(main->imageHolders());
    const stage::Node* front = frontItem();
    const std::vector<QRectF> shown = [&] {
        std::vector<QRectF> boxes;
        for (const stage::Node* item : main->imageHolders())
            boxes.push_back(item->bounds(&stage));
        return boxes;
    }();
    const QRectF menu = onStage("tos_BTN");

    turnWide();
    EXPECT_EQ(onStage("tos_BTN").top(), onStage("rate_BTN").top()); // the menu in one row
    EXPECT_GT(onStage("settings").left(), 1400);
    EXPECT_EQ(places(main->imageHolders()), ring);
    EXPECT_EQ(frontItem(), front);

    turnTall();
    EXPECT_EQ(places(main->imageHolders()), ring);
    for (std::size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(main->imageHolders()[k]->bounds(&stage), shown[k]) << k;
    EXPECT_EQ(onStage("tos_BTN"), menu);
}

TEST_F(ResizeTest, AnOpenSettingsListStaysOpenAndScrolled)
{
    loader.addFile("lang.xml",
        "<alang>" + languageXml("1", "en") + languageXml("2", "pl") + languageXml("3", "de")
            + languageXml("4", "es") + languageXml("5", "pt") + "</alang>");
    startOnCarousel();
    tap(named("settings"));
    releaseAll();
    const std::vector<stage::Node*> buttons = main->langButtons();
    ASSERT_EQ(buttons.size(), 5u);
    stage::Node* container = named("listingLF");
    const QPointF from = centre(buttons[1]);
    stage.pointerDown(from);
    for (int step = 1; step <= 10; ++step)
        stage.pointerMove(from - QPointF(0, 15 * step));
    stage.pointerUp(from - QPointF(0, 150));
    clock.advance(2000);
    const qreal scrolled = container->y();

    turnWide();
    EXPECT_EQ(main->langButtons(), buttons);
    EXPECT_TRUE(main->langMenuClicked());
    EXPECT_EQ(text("catF"), "en languages");
    EXPECT_GT(onStage("LangBtns").left(), 400); // in the middle of the width
    turnTall();
    EXPECT_EQ(main->langButtons(), buttons);
    EXPECT_EQ(container->y(), scrolled);
    EXPECT_EQ(named("LangBtns")->pos(), QPointF(0, 542));

    tap(main->langButtons()[2]); // it still chooses, where the scroll has brought it
    EXPECT_EQ(main->record().clickedLid, "3");
}

TEST_F(ResizeTest, AnOpenPanelStaysOpenWithItsTextWhereItWas)
{
    storeChoice("1", "long");
    {
        stage::Store store(QStringLiteral("mySO"));
        store.setValue("clickedTosTXT", QString("line\n").repeated(200));
        ASSERT_TRUE(store.flush());
    }
    start();
    releaseAll();
    tap(named("tos_BTN"));
    stage::Node* panel = named("TermsMC");
    ASSERT_TRUE(panel);
    const QPointF at = centre(panel);
    stage.pointerDown(at);
    for (int i = 1; i <= 10; ++i)
        stage.pointerMove(at - QPointF(0, 40 * i));
    stage.pointerUp(at - QPointF(0, 400));
    clock.advance(2000);
    const qreal scrolled = named("tosHolder")->y();
    ASSERT_LT(scrolled, -100);

    turnWide();
    EXPECT_EQ(named("TermsMC"), panel);
    EXPECT_TRUE(QRectF(QPointF(), WIDE).contains(panel->bounds(&stage)));
    turnTall();
    EXPECT_EQ(named("TermsMC"), panel);
    EXPECT_EQ(panel->pos(), QPointF(34, 312));
    EXPECT_EQ(named("tosHolder")->y(), scrolled);
    tap(layout::findNamed(*panel, "closeInfo"));
    EXPECT_EQ(named("TermsMC"), nullptr);
}

TEST_F(ResizeTest, ThePickersRowStaysWhereTheChildLeftIt)
{
    loader.addFile("sub2.xml", pageXml(20));
    openPickerAtRest();
    auto* row = layout::find<stage::TouchScrollArea>(*main, "scrolling");
    row->setScrollOffset(900);
    const std::vector<stage::Node*> tiles = main->tiles();

    turnWide();
    EXPECT_GT(row->window().width(), 1400); // a row as wide as the window
    EXPECT_EQ(main->tiles(), tiles);
    EXPECT_EQ(row->scrollOffset(), 900);
    turnTall();
    EXPECT_EQ(row->window(), QRectF(24, 250, 696, 620));
    EXPECT_EQ(row->scrollOffset(), 900);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i]->pos(), QPointF(220.0 * i, 250)) << i;
}

} // namespace
} // namespace shell::test
