// Each screen as its layout builds it, in a window much wider than the design area: the bars
// beside it carry on the colour that the screen shows at its edge, row by row.
#include "colouring/DCLS.h"
#include "shell/ShellLayout.h"
#include "stage/window/StageWindow.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

enum class Screen { Home, Pages, Colouring };

std::unique_ptr<stage::Node> build(Screen screen)
{
    if (screen == Screen::Colouring)
        return std::make_unique<colouring::DCLS>();
    auto node = std::make_unique<stage::Node>();
    if (screen == Screen::Home)
        shell::layout::buildHomeScreen(*node);
    else
        shell::layout::buildPagesScreen(*node);
    return node;
}

} // namespace

TEST(ScreenBars, CarryOnTheColourAtTheScreensEdge)
{
    // Rows (design units) where the screen's edge shows its plain background.
    const struct {
        const char* name;
        Screen screen;
        std::vector<int> rows;
    } cases[] = {
        {"home: sky, ground and crayon box", Screen::Home, {20, 600, 900, 1300, 1500, 1620}},
        {"pages: sky and paper", Screen::Pages, {150, 280, 400, 1500}},
        {"colouring: the panel", Screen::Colouring, {110, 1500, 1630}},
    };
    for (const auto& c : cases) {
        stage::Stage stage(QSizeF(shell::layout::DESIGN_WIDTH, shell::layout::DESIGN_HEIGHT));
        stage.addChild(build(c.screen));
        stage::StageWindow window(stage);
        window.resize(1000, 1000); // a portrait area about 440 wide, in the middle
        const QImage shot
            = window.grabContent().convertToFormat(QImage::Format_ARGB32).scaled(window.size());
        const QRectF design = window.stageToWindow().mapRect(QRectF(QPointF(), stage.designSize()));
        for (const int row : c.rows) {
            const int y = qRound(window.stageToWindow().map(QPointF(0, row)).y());
            const QRgb edge = shot.pixel(qCeil(design.left()) + 2, y);
            EXPECT_EQ(shot.pixel(qFloor(design.left()) - 20, y), edge) << c.name << ", row " << row;
            EXPECT_EQ(shot.pixel(qCeil(design.right()) + 20, y),
                shot.pixel(qFloor(design.right()) - 3, y))
                << c.name << ", row " << row;
        }
    }
}
