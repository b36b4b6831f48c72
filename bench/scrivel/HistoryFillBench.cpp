// The canvas's whole-picture work on the colouring screen's canvas: 720 x 1180 pixels, ten
// levels of history, a 720 x 840 page of line art over the raster layer. Each fill is timed
// from the call to the raster layer updated and the snapshot written; strokes go through the
// stage as a finger's would. BM_Memcpy in the same program is the yardstick.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/values/BrushType.h"
#include "stage/display/Bitmap.h"
#include "stage/display/RenderToImage.h"
#include "stage/display/Stage.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr unsigned WIDTH = 720;
constexpr unsigned HEIGHT = 1180;
// A point on the open page, and one inside the big ring (about 70,000 pixels).
const QPointF BACKGROUND(20, 1000);
const QPointF RING(360, 300);

// The page: a big ring, two squares with rings inside them, and a row of small rings.
stage::Image pageArt()
{
    stage::Node art;
    stage::Graphics& g = art.graphics();
    g.lineStyle(4, 0x000000, 1);
    g.drawCircle(360, 300, 152);
    g.drawRect(60, 520, 260, 260);
    g.drawCircle(190, 650, 90);
    g.drawRect(400, 520, 260, 260);
    g.drawCircle(530, 650, 90);
    for (int i = 0; i < 6; ++i)
        g.drawCircle(80 + i * 112, 80, 40);
    stage::Image image(720, 840);
    stage::renderInto(image, art);
    return image;
}

struct Page {
    stage::Stage stage {QSizeF(WIDTH, HEIGHT)};
    scrivel::ScrivelCanvas* canvas;
    scrivel::BrushTool brush {10, 0x3366CC, 1, 0, scrivel::BrushType::ROUND};

    Page()
    {
        canvas = stage.addChild(std::make_unique<scrivel::ScrivelCanvas>(
            WIDTH, HEIGHT, 10, std::make_unique<stage::Bitmap>(pageArt())));
        canvas->setActiveTool(&brush);
    }
    // A stroke across the page at height y, in moves of about 6 pixels.
    void strokeAcross(double y)
    {
        stage.pointerDown({0, y});
        for (int x = 6; x <= 720; x += 6)
            stage.pointerMove({double(x), y + 20 * std::sin(x / 60.0)});
        stage.pointerUp({720, y});
    }
    void smallStrokeDown(double x, double y)
    {
        stage.pointerDown({x, y});
        for (int i = 1; i <= 5; ++i)
            stage.pointerMove({x + i * 6, y});
    }
    void smallStrokeUp(double x, double y) { stage.pointerUp({x + 30, y}); }
    // Colours some of the page, as a child would before the measured work.
    void colourSome()
    {
        canvas->fill({190, 650}, 0xFFCC3333, true);
        canvas->fill({530, 650}, 0xFF33CC33, true);
        canvas->fill({80, 80}, 0xFFCCCC33, true);
    }
};

void fillEach(benchmark::State& state, const QPointF& point)
{
    Page page;
    page.colourSome();
    const stage::Argb colours[] = {0xFF3366CC, 0xFFCC6633};
    int i = 0;
    for (auto _ : state)
        page.canvas->fill(point, colours[i++ % 2], true);
}

void BM_SoftFillBackground(benchmark::State& state)
{
    fillEach(state, BACKGROUND);
}
BENCHMARK(BM_SoftFillBackground)->Unit(benchmark::kMicrosecond);

void BM_SoftFillArea(benchmark::State& state)
{
    fillEach(state, RING);
}
BENCHMARK(BM_SoftFillArea)->Unit(benchmark::kMicrosecond);

// The release of a small stroke: the stroke goes into the raster and the snapshot is written.
void BM_HistoryWrite(benchmark::State& state)
{
    Page page;
    page.colourSome();
    int i = 0;
    for (auto _ : state) {
        const double x = 100 + (i % 50) * 10;
        const double y = 900 + (i++ % 7) * 30;
        state.PauseTiming();
        page.smallStrokeDown(x, y);
        state.ResumeTiming();
        page.smallStrokeUp(x, y);
    }
}
BENCHMARK(BM_HistoryWrite)->Unit(benchmark::kMicrosecond);

void undoRedo(benchmark::State& state, bool timeUndo)
{
    Page page;
    page.colourSome();
    for (int n = 0; n < 9; ++n)
        page.strokeAcross(150 + n * 110);
    for (auto _ : state) {
        if (!timeUndo)
            state.PauseTiming();
        page.canvas->prevHistory();
        if (!timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        page.canvas->nextHistory();
        if (timeUndo)
            state.ResumeTiming();
    }
}

void BM_Undo(benchmark::State& state)
{
    undoRedo(state, true);
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMicrosecond);

void BM_Redo(benchmark::State& state)
{
    undoRedo(state, false);
}
BENCHMARK(BM_Redo)->Unit(benchmark::kMicrosecond);

void BM_Drawing(benchmark::State& state)
{
    Page page;
    page.colourSome();
    page.strokeAcross(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(page.canvas->drawing());
}
BENCHMARK(BM_Drawing)->Unit(benchmark::kMicrosecond);

// Image bytes the full history holds: after ten brush strokes of size 10 across the page
// (argument 0), or after ten fills of the page's areas and background (argument 1).
void BM_HistoryMemory(benchmark::State& state)
{
    const bool fills = state.range(0) == 1;
    std::size_t bytes = 0;
    for (auto _ : state) {
        Page page;
        const QPointF areas[] = {RING, BACKGROUND, {190, 650}, {530, 650}, {80, 80}};
        for (int n = 0; n < 10; ++n) {
            if (fills)
                page.canvas->fill(areas[n % 5], 0xFF000000u | (0x251F17u * (n + 1)), true);
            else
                page.strokeAcross(80 + n * 110);
        }
        bytes = page.canvas->historyImageBytes();
    }
    state.counters["history_bytes"] = double(bytes);
    state.SetLabel(fills ? "ten fills" : "ten strokes of size 10");
}
BENCHMARK(BM_HistoryMemory)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
