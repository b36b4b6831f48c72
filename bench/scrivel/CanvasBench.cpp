// A 200-move brush stroke of size 40 driven through the stage into a 720 x 1180 canvas, as a
// finger draws it: the cost of one handled move (the stroke grows on drawing_layer, or the
// eraser clears the raster under it) and of the release that commits the stroke.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/ToolMode.h"
#include "stage/display/Stage.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int MOVES = 200;

// A wavy stroke across the picture, in moves of about 6 pixels like a finger's.
std::vector<QPointF> strokePoints()
{
    std::vector<QPointF> points;
    for (int i = 0; i <= MOVES; ++i)
        points.emplace_back(60 + i * 3.0, 590 + 250 * std::sin(i / 20.0));
    return points;
}

struct CanvasRig {
    explicit CanvasRig(bool erase)
        : tool(40, 0x3366CC, 1, 0, scrivel::BrushType::ROUND,
            erase ? QString(scrivel::ToolMode::ERASE) : QString())
    {
        canvas = stage.addChild(std::make_unique<scrivel::ScrivelCanvas>(720, 1180));
        canvas->setActiveTool(&tool);
        canvas->rasterLayer().image().fill(0xFF808080);
        canvas->rasterLayer().imageChanged();
    }
    // The host repaints what each step changed; its region is handed over here.
    void repaint() { benchmark::DoNotOptimize(stage.takeDirtyRegion()); }

    stage::Stage stage {QSizeF(720, 1180)};
    scrivel::BrushTool tool;
    scrivel::ScrivelCanvas* canvas = nullptr;
    const std::vector<QPointF> points = strokePoints();
};

void BM_CanvasStrokeMove(benchmark::State& state)
{
    CanvasRig rig(state.range(0) != 0);
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == 0) {
            state.PauseTiming();
            rig.stage.pointerDown(rig.points.front());
            rig.repaint();
            next = 1;
            state.ResumeTiming();
        }
        rig.stage.pointerMove(rig.points[next]);
        rig.repaint();
        if (++next == rig.points.size()) {
            state.PauseTiming();
            rig.stage.pointerUp(rig.points.back());
            rig.repaint();
            next = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_CanvasStrokeMove)->ArgName("erase")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_CanvasStrokeRelease(benchmark::State& state)
{
    CanvasRig rig(state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        rig.stage.pointerDown(rig.points.front());
        for (std::size_t i = 1; i < rig.points.size(); ++i)
            rig.stage.pointerMove(rig.points[i]);
        rig.repaint();
        state.ResumeTiming();
        rig.stage.pointerUp(rig.points.back());
        rig.repaint();
    }
}
// Each release costs a whole paused stroke to set up, so a fixed number of them is timed.
BENCHMARK(BM_CanvasStrokeRelease)
    ->ArgName("erase")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(60)
    ->Unit(benchmark::kMicrosecond);

} // namespace
