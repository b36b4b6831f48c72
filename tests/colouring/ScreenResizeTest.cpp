// The colouring screen follows its stage's design area from a tall window to a wide one and
// back: only the layout changes. The picture, the history, zoom and pan, the tool and its
// settings, a text being typed, a selection and an open list stay as they were; a stroke being
// drawn is dropped, as when a second finger comes down.
#include "ScreenFixture.h"
#include "scrivel/display/TextObject.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/controls/TouchScrollArea.h"
#include "support/ShippedData.h"

namespace colouring::test {
namespace {

class ScreenResize : public ScreenTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override { load(); }

    // To the wide area and back, with `check` run in each.
    void turn(const std::function<void()>& check = [] {})
    {
        for (const QSizeF size : {WIDE, stage::PORTRAIT_DESIGN_SIZE}) {
            SCOPED_TRACE(stage::isLandscape(size) ? "wide" : "tall again");
            stage.setDesignSize(size);
            EXPECT_EQ(screen->layout().designSize, size);
            check();
        }
    }
    const stage::Image& raster() const { return canvas().rasterLayer().image(); }
    // The canvas's zoom-mode view, relative to its home: scale and offset in canvas pixels.
    std::pair<double, QPointF> view() const
    {
        const ColouringLayout& layout = screen->layout();
        return {canvas().scaleX() / layout.canvasScale,
            (canvas().pos() - layout.canvasHome) / layout.canvasScale};
    }
    scrivel::TextObject* onlyText() const
    {
        stage::Node& layer = canvas().objectLayer();
        return layer.numChildren() == 1 ? qobject_cast<scrivel::TextObject*>(layer.childAt(0))
                                        : nullptr;
    }
};

TEST_F(ScreenResize, ThePictureHistoryZoomAndToolStayAndTheScreenLooksAsBefore)
{
    stroke(home({100, 900}), home({400, 1000}));
    stroke(home({100, 1000}), home({400, 1100}));
    tap("undo_btn");
    tap("rectangle_tool_mc");
    find<stage::Slider>("slider_mc")->onChange()(12);
    stage.wheelAt(home({360, 600}), 3);
    tap("zoom_mc");
    doubleTap(home({300, 400}));
    clock.advance(600);
    stage.pointerDown(home({300, 400}));
    stage.pointerMove(home({300, 400}) + QPointF(60, -40));
    stage.pointerUp(home({300, 400}) + QPointF(60, -40));
    clock.advance(400);

    const QImage shown = stage.grab();
    const stage::Image picture = raster();
    const unsigned length = canvas().historyLength();
    const unsigned position = canvas().historyPosition();
    const PaletteView palette = screen->palette()->view();
    const auto zoomed = view();
    const double contentZoom = canvas().zoom();
    ASSERT_EQ(zoomed.first, 2);
    turn([&] {
        EXPECT_EQ(raster(), picture);
        EXPECT_EQ(canvas().historyLength(), length);
        EXPECT_EQ(canvas().historyPosition(), position);
        EXPECT_TRUE(find<stage::PushButton>("undo_btn")->enabled());
        EXPECT_TRUE(find<stage::PushButton>("redo_btn")->enabled());
        EXPECT_EQ(screen->palette()->view(), palette);
        EXPECT_EQ(screen->palette()->activeTool(), ToolKind::Rectangle);
        EXPECT_EQ(canvas().activeTool(), &screen->tools()->shape);
        EXPECT_TRUE(screen->zoomMode());
        EXPECT_DOUBLE_EQ(view().first, zoomed.first);
        EXPECT_NEAR(view().second.x(), zoomed.second.x(), 1e-9);
        EXPECT_NEAR(view().second.y(), zoomed.second.y(), 1e-9);
        EXPECT_EQ(canvas().zoom(), contentZoom);
        EXPECT_EQ(find<stage::Slider>("zoom_slider_mc")->value(), contentZoom);
    });
    EXPECT_EQ(stage.grab(), shown);
    // Zoom mode still works at the old place: pinching down brings the canvas home.
    tap("zoom_mc");
    EXPECT_FALSE(screen->zoomMode());
}

TEST_F(ScreenResize, ATextBeingTypedGoesOnInTheOtherLayout)
{
    tap("text_tool_mc");
    tap(home({200, 600}));
    stage.keyDown(Qt::Key_A, QStringLiteral("A"));
    stage.keyDown(Qt::Key_B, QStringLiteral("B"));
    ASSERT_NE(onlyText(), nullptr);
    turn([this] {
        EXPECT_TRUE(canvas().objectManager().areObjectsBeingEdited());
        stage.keyDown(Qt::Key_C, QStringLiteral("C"));
    });
    ASSERT_NE(onlyText(), nullptr);
    EXPECT_EQ(onlyText()->text(), "ABCC");
    EXPECT_EQ(screen->palette()->activeTool(), ToolKind::Text);
    clock.advance(1200);
}

TEST_F(ScreenResize, ASelectionStaysSelected)
{
    tap("text_tool_mc");
    tap(home({200, 600}));
    stage.keyDown(Qt::Key_A, QStringLiteral("A"));
    tap("selection_tool_mc");
    ASSERT_NE(onlyText(), nullptr);
    tap(onlyText()->bounds(&stage).center());
    ASSERT_TRUE(canvas().objectManager().areObjectsSelected());
    const QPointF at = onlyText()->pos();
    turn([this, at] {
        EXPECT_TRUE(canvas().objectManager().areObjectsSelected());
        EXPECT_EQ(onlyText()->pos(), at);
    });
    clock.advance(1200);
}

TEST_F(ScreenResize, AnOpenListStaysOpenBesideItsBoxAndPicks)
{
    auto* combo = find<stage::DropDown>("combo_list");
    tap("combo_list");
    ASSERT_TRUE(combo->isOpen());
    turn([this, combo] {
        ASSERT_TRUE(combo->isOpen());
        EXPECT_EQ(combo->chosenIndex(), 0);
        // The list's panel, which draws its frame around the rows it shows.
        const QRectF list = combo->openList()->parentNode()->bounds(&stage);
        EXPECT_TRUE(QRectF(QPointF(), stage.designSize()).contains(list));
        EXPECT_TRUE(list.intersects(combo->bounds(&stage).adjusted(0, -8, 0, 8)))
            << "the list opens at its box";
    });
    // The list's second entry, one row below the first.
    const QRectF rows = combo->openList()->bounds(&stage);
    tap(QPointF(rows.center().x(), rows.top() + 1.5 * stage::DropDown::ROW_HEIGHT));
    EXPECT_FALSE(combo->isOpen());
    EXPECT_EQ(combo->chosenIndex(), 1);
    EXPECT_EQ(screen->palette()->settings()._brushShapeIndex, 1);
}

TEST_F(ScreenResize, AStrokeBeingDrawnIsDroppedAndTheNextOneDraws)
{
    int snapshots = 0;
    QObject::connect(
        &canvas(), &scrivel::ScrivelCanvas::historyLengthChange, [&snapshots] { ++snapshots; });
    const stage::Image blank = raster();
    stage.pointerDown(home({100, 900}));
    stage.pointerMove(home({200, 950}));
    stage.pointerMove(home({300, 1000}));
    stage.setDesignSize(WIDE);
    stage.pointerMove(home({400, 1000}));
    stage.pointerUp(home({400, 1000}));
    clock.advance(400);
    EXPECT_EQ(raster(), blank);
    EXPECT_EQ(snapshots, 0);
    stroke(home({100, 900}), home({400, 1000}));
    EXPECT_NE(raster(), blank);
    EXPECT_EQ(snapshots, 1);
}

// The window turns while the page is still on its way.
using ScreenResizeBeforeThePage = ScreenTest;

TEST_F(ScreenResizeBeforeThePage, APageArrivingAfterATurnTakesTheNewLayout)
{
    stage.setDesignSize(WIDE);
    load();
    const ColouringLayout& layout = screen->layout();
    EXPECT_EQ(layout.designSize, WIDE);
    EXPECT_EQ(canvas().pos(), layout.canvasHome);
    EXPECT_EQ(canvas().scaleX(), layout.canvasScale);
    EXPECT_EQ(find<stage::Node>("save_btn")->pos(), layout.item("save_btn")->rect.topLeft());
}

} // namespace
} // namespace colouring::test
