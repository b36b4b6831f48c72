// The pixel kernels on a 720 x 1180 image, the canvas's size; read each against BM_Memcpy of
// the same run.
#include "stage/pixels/Blur.h"
#include "stage/pixels/Composite.h"
#include "stage/pixels/FloodFill.h"
#include "stage/pixels/Glow.h"
#include "stage/pixels/TiledImage.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

using stage::Argb;
using stage::Image;
using stage::Mask;

constexpr int width = 720;
constexpr int height = 1180;
const QPoint centre(width / 2, height / 2);

// A blank page with a closed black ring of radius 150 around the centre.
Image ringPage()
{
    QImage page(width, height, QImage::Format_ARGB32);
    page.fill(0x00FFFFFF);
    QPainter painter(&page);
    painter.setPen(QPen(Qt::black, 3));
    painter.drawEllipse(QPointF(centre), 150, 150);
    painter.end();
    return Image::fromQImage(page);
}

// Fills the same region each time by swapping between two colours.
void fillAlternately(benchmark::State& state, Image image)
{
    const Argb colours[] = {0xFFFF0000, 0xFF0000FF};
    int i = 0;
    std::int64_t pixels = 0;
    for (auto _ : state) {
        const QRect bounds = stage::floodFill(image, centre, colours[i ^= 1]);
        benchmark::DoNotOptimize(bounds);
        pixels = static_cast<std::int64_t>(bounds.width()) * bounds.height();
    }
    state.counters["bounds_pixels"] = static_cast<double>(pixels);
}

void BM_FloodFillWhole(benchmark::State& state)
{
    fillAlternately(state, Image(width, height));
}
BENCHMARK(BM_FloodFillWhole);

void BM_FloodFillRing(benchmark::State& state)
{
    fillAlternately(state, ringPage());
}
BENCHMARK(BM_FloodFillRing);

// The ring's inside as a mask, as the fill hands it to the blur.
Mask ringMask()
{
    Mask region;
    stage::floodRegion(ringPage(), centre, region);
    return region;
}

// Arg: the blur's width (2 is the soft fill's; 5 reaches 2 pixels each side per pass).
void BM_BlurWhole(benchmark::State& state)
{
    Mask mask = ringMask();
    const auto blurWidth = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        stage::blur(mask, blurWidth, blurWidth, 3);
        benchmark::DoNotOptimize(mask.row(0));
    }
}
BENCHMARK(BM_BlurWhole)->Arg(2)->Arg(5);

void BM_BlurBox(benchmark::State& state)
{
    Mask mask = ringMask();
    const auto blurWidth = static_cast<qreal>(state.range(0));
    const QRect box(centre.x() - 160, centre.y() - 160, 321, 321);
    for (auto _ : state) {
        stage::blur(mask, blurWidth, blurWidth, 3, box);
        benchmark::DoNotOptimize(mask.row(0));
    }
}
BENCHMARK(BM_BlurBox)->Arg(2)->Arg(5);

// The soft fill's kernels inside the ring: region with its change mask, knocked-out glow, and
// the paint through its own alpha into the layer.
void BM_SoftFillRingKernels(benchmark::State& state)
{
    const Image page = ringPage();
    Image layer(width, height);
    const stage::Gradient gradient({{0xFF0000, 0, 0}, {0xFF0000, 1, 255}});
    stage::GlowSettings settings;
    settings.strength = 8;
    for (auto _ : state) {
        Image source = page;
        Mask changes;
        const QRect region = stage::floodFill(source, centre, 0xFFFF0000, &changes);
        const auto glow = stage::gradientGlow(changes, region, gradient, settings);
        stage::copyThroughMask(
            layer, glow.paint, Mask::alphaOf(glow.paint.qimage()), glow.at, Image::Blend::Over);
        benchmark::DoNotOptimize(layer.scanLine(0));
    }
}
BENCHMARK(BM_SoftFillRingKernels);

// A brush stroke 10 pixels high across the page, at row y.
void stroke(Image& image, int y, Argb colour)
{
    image.fillRect({0, y, width, 10}, colour);
}

// A snapshot after one stroke, sharing the rest with the one before; Arg 1: the caller names
// the changed rectangle, Arg 0: every tile is compared.
void BM_SnapshotWrite(benchmark::State& state)
{
    Image canvas = ringPage();
    const stage::TiledImage before(canvas);
    stroke(canvas, 300, 0xFF00FF00);
    const QRect changed = state.range(0) ? QRect(0, 300, width, 10) : QRect();
    for (auto _ : state) {
        stage::TiledImage after(canvas, &before, changed);
        benchmark::DoNotOptimize(after);
    }
}
BENCHMARK(BM_SnapshotWrite)->Arg(0)->Arg(1);

void BM_SnapshotRestore(benchmark::State& state)
{
    Image canvas = ringPage();
    const stage::TiledImage snapshot(canvas);
    for (auto _ : state) {
        snapshot.copyInto(canvas);
        benchmark::DoNotOptimize(canvas.scanLine(0));
    }
}
BENCHMARK(BM_SnapshotRestore);

// Image data held by ten levels of snapshots: ten strokes across the page, or ten fills of
// rings' insides.
void BM_SnapshotMemory(benchmark::State& state)
{
    std::size_t held = 0;
    for (auto _ : state) {
        Image canvas(width, height);
        std::vector<stage::TiledImage> levels;
        levels.emplace_back(canvas);
        for (int i = 0; i < 10; ++i) {
            const Argb colour = 0xFF000000u | static_cast<Argb>(0x1F3F5F * (i + 1));
            if (state.range(0) == 0) {
                stroke(canvas, 60 + 110 * i, colour);
            } else {
                Image page = ringPage();
                Mask changes;
                const QRect region = stage::floodFill(page, centre, colour, &changes);
                canvas.copyPixels(page, region, region.topLeft());
            }
            levels.emplace_back(canvas, &levels.back());
        }
        levels.erase(levels.begin());
        std::vector<const stage::TiledImage*> all;
        for (const auto& level : levels)
            all.push_back(&level);
        held = stage::TiledImage::bytesHeld(all);
    }
    state.counters["history_bytes"] = static_cast<double>(held);
}
BENCHMARK(BM_SnapshotMemory)->Arg(0)->Arg(1)->Iterations(1);

} // namespace
