// The canvas's fills, undo, redo and history memory on shipped pages rather than synthetic
// ones: the densest page of the 104 by its outline pixels (argument 0, "space19") and a typical
// one (argument 1, "farm1"); see support/ShippedPages.h. The canvas is the colouring screen's:
// 720 x 1180 pixels, ten levels, the page as overlay at (0, 0), the bucket with soft edges
// bounded by the whole picture. A fill is timed from the bucket's press to the raster layer
// painted and the snapshot written, flattening included; the turn of the event loop after it,
// which packs the snapshot, is timed on its own. BM_Memcpy is the yardstick.
#include "scrivel/ScrivelCanvas.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/FillBucketTool.h"
#include "scrivel/values/BrushType.h"
#include "stage/display/Bitmap.h"
#include "stage/display/Stage.h"
#include "support/GuiApplication.h"
#include "support/HeldBytes.h"
#include "support/ShippedPages.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr unsigned WIDTH = 720;
constexpr unsigned HEIGHT = 1180;
const stage::Argb COLOURS[] = {0xFF3366CC, 0xFFCC6633};

const QString& pageOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? bench::DENSEST_PAGE : bench::TYPICAL_PAGE;
}

struct ShippedCanvas {
    stage::Stage stage {QSizeF(WIDTH, HEIGHT)};
    scrivel::ScrivelCanvas* canvas;
    scrivel::FillBucketTool bucket {COLOURS[0], true};
    scrivel::BrushTool brush {40, 0x33AA66, 1, 0, scrivel::BrushType::ROUND};
    std::vector<bench::Area> areas;

    explicit ShippedCanvas(const QString& page)
    {
        bench::ensureCoreApplication();
        canvas = stage.addChild(std::make_unique<scrivel::ScrivelCanvas>(WIDTH, HEIGHT, 10,
            std::make_unique<stage::Bitmap>(
                stage::Image::fromQImage(bench::shippedPage(page)), true)));
        canvas->setActiveTool(&bucket);
        areas = bench::areasBySize(canvas->drawing(true, true, true, false).qimage());
    }
    QPointF largest() const { return areas.front().seed; }
    // An area of a few hundred pixels, the `n`th of them.
    QPointF small(int n) const
    {
        int found = 0;
        for (const bench::Area& area : areas)
            if (area.pixels >= 200 && area.pixels <= 2000 && found++ == n)
                return area.seed;
        return areas.back().seed;
    }
    void tapBucket(const QPointF& at, stage::Argb colour)
    {
        canvas->setActiveTool(&bucket);
        bucket.setFillColor(colour);
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    // The turn of the event loop after a tap or a stroke, as the app's would run.
    static void nextTurn() { QCoreApplication::processEvents(); }
    // A stroke of the size 40 brush across the page at height y, in moves of about 6 pixels.
    void strokeAcross(double y)
    {
        canvas->setActiveTool(&brush);
        stage.pointerDown({0, y});
        for (int x = 6; x <= 720; x += 6)
            stage.pointerMove({double(x), y + 30 * std::sin(x / 60.0)});
        stage.pointerUp({720, y});
        nextTurn();
    }
    // Ten levels: alternating fills of the largest area.
    void alternatingFills(int count)
    {
        for (int n = 0; n < count; ++n) {
            tapBucket(largest(), COLOURS[n % 2]);
            nextTurn();
        }
    }
    // Ten levels: five fills of the largest area, three strokes and two small fills, mixed.
    void mixedWork()
    {
        int fills = 0;
        int strokes = 0;
        int smalls = 0;
        for (int n = 0; n < 10; ++n) {
            if (n % 2 == 0)
                tapBucket(largest(), COLOURS[fills++ % 2]);
            else if (n % 4 == 1)
                strokeAcross(200 + 300 * strokes++);
            else
                tapBucket(small(smalls++), 0xFFEE2288);
            nextTurn();
        }
    }
    // What the history holds, images and documents: the bytes its release gives back.
    std::size_t historyHeldBytes()
    {
        const std::size_t before = bench::heldBytes();
        canvas->clearHistory();
        const std::size_t after = bench::heldBytes();
        return before > after ? before - after : 0;
    }
};

void labelPage(benchmark::State& state)
{
    state.SetLabel(pageOf(state).toStdString());
}

void BM_RealSoftFillBackground(benchmark::State& state)
{
    ShippedCanvas rig(pageOf(state));
    rig.alternatingFills(3);
    int i = 1;
    for (auto _ : state) {
        rig.tapBucket(rig.largest(), COLOURS[i++ % 2]);
        state.PauseTiming();
        ShippedCanvas::nextTurn();
        state.ResumeTiming();
    }
    labelPage(state);
}
BENCHMARK(BM_RealSoftFillBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The turn of the event loop after that fill, which run-length codes the snapshot's tiles.
void BM_RealPackFill(benchmark::State& state)
{
    ShippedCanvas rig(pageOf(state));
    rig.alternatingFills(3);
    int i = 1;
    for (auto _ : state) {
        state.PauseTiming();
        rig.tapBucket(rig.largest(), COLOURS[i++ % 2]);
        state.ResumeTiming();
        ShippedCanvas::nextTurn();
    }
    labelPage(state);
}
// A fixed count: the paused fill around each timed turn is ten times longer than the turn.
BENCHMARK(BM_RealPackFill)->Arg(0)->Arg(1)->Iterations(200)->Unit(benchmark::kMicrosecond);

// Undo and redo between two fills of the largest area in different colours.
void undoRedoFill(benchmark::State& state, bool timeUndo)
{
    ShippedCanvas rig(pageOf(state));
    rig.alternatingFills(10);
    for (auto _ : state) {
        if (!timeUndo)
            state.PauseTiming();
        rig.canvas->prevHistory();
        if (!timeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        rig.canvas->nextHistory();
        if (timeUndo)
            state.ResumeTiming();
    }
    labelPage(state);
}

void BM_RealUndoFill(benchmark::State& state)
{
    undoRedoFill(state, true);
}
BENCHMARK(BM_RealUndoFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RealRedoFill(benchmark::State& state)
{
    undoRedoFill(state, false);
}
BENCHMARK(BM_RealRedoFill)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void historyMemory(benchmark::State& state, bool mixed)
{
    std::size_t held = 0;
    std::size_t images = 0;
    for (auto _ : state) {
        ShippedCanvas rig(pageOf(state));
        if (mixed)
            rig.mixedWork();
        else
            rig.alternatingFills(10);
        images = rig.canvas->historyImageBytes();
        held = rig.historyHeldBytes();
    }
    state.counters["history_bytes"] = double(held);
    state.counters["image_bytes"] = double(images);
    labelPage(state);
}

void BM_RealHistoryMemory(benchmark::State& state)
{
    historyMemory(state, false);
}
BENCHMARK(BM_RealHistoryMemory)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_RealHistoryMemoryMixed(benchmark::State& state)
{
    historyMemory(state, true);
}
BENCHMARK(BM_RealHistoryMemoryMixed)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
