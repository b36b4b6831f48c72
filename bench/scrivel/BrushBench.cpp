// A brush stroke as the canvas makes it: a dab and 200 pieces drawn on the drawing surface,
// then the surface rendered into the 720 x 1180 raster layer, as at the release.
#include "scrivel/tools/BrushTool.h"
#include "scrivel/values/BrushType.h"
#include "stage/display/RenderToImage.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

// A wavy stroke across the picture, in moves of about 6 pixels like a finger's.
std::vector<QPointF> strokePoints()
{
    std::vector<QPointF> points;
    for (int i = 0; i <= 200; ++i)
        points.emplace_back(60 + i * 3.0, 590 + 250 * std::sin(i / 20.0));
    return points;
}

void brushStroke(benchmark::State& state, const QString& type)
{
    const std::vector<QPointF> points = strokePoints();
    stage::Image raster(720, 1180);
    for (auto _ : state) {
        scrivel::BrushTool tool(40, 0x3366CC, 1, 0, type);
        stage::Node surface;
        tool.apply(surface, points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            tool.apply(surface, points[i - 1], points[i]);
        benchmark::DoNotOptimize(stage::renderInto(raster, surface));
    }
}

void BM_BrushStrokeRound(benchmark::State& state)
{
    brushStroke(state, scrivel::BrushType::ROUND);
}
BENCHMARK(BM_BrushStrokeRound)->Unit(benchmark::kMicrosecond);

void BM_BrushStrokeDiamond(benchmark::State& state)
{
    brushStroke(state, scrivel::BrushType::DIAMOND);
}
BENCHMARK(BM_BrushStrokeDiamond)->Unit(benchmark::kMicrosecond);

} // namespace
