// Rendering and hit testing of the display tree: a scene of 200 vector nodes (fills, outlines,
// curves, some translucent) over a 720 x 1180 picture, as the colouring screen's layers are.
#include "stage/display/RenderToImage.h"
#include "stage/display/Stage.h"
#include "support/GuiApplication.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1180;
constexpr int NODES = 200;

// The generator starts from a fixed seed, so repeated runs of one build measure the same scene.
// Nodes are placed by their origin, so a shape near an edge can reach past the picture.
std::unique_ptr<stage::Stage> makeScene()
{
    auto scene = std::make_unique<stage::Stage>(QSizeF(WIDTH, HEIGHT));
    std::mt19937 random(7);
    std::uniform_real_distribution<qreal> x(0, WIDTH), y(0, HEIGHT), size(10, 80);
    for (int i = 0; i < NODES; ++i) {
        stage::Node* node = scene->make<stage::Node>();
        node->setPos(x(random), y(random));
        stage::Graphics& g = node->graphics();
        const stage::Argb colour = random() & 0xFFFFFF;
        // With 200 nodes, i % 4 gives 50 of each kind.
        switch (i % 4) {
        case 0:
            g.beginFill(colour);
            g.drawCircle(0, 0, size(random) / 2);
            g.endFill();
            break;
        case 1:
            g.lineStyle(3, 0x000000);
            g.beginFill(colour, 0.6);
            g.drawRect(0, 0, size(random), size(random));
            g.endFill();
            break;
        case 2:
            g.lineStyle(8, colour, 1, false, stage::CapsStyle::Round);
            g.moveTo(0, 0);
            // Six chained curves, each starting where the last one ended.
            for (int k = 0; k < 6; ++k)
                g.curveTo(size(random), size(random), size(random), size(random));
            break;
        default:
            g.beginFill(colour);
            g.drawRoundRect(0, 0, size(random), size(random), 8);
            g.endFill();
            // This alpha is set on the node, unlike the 0.6 above, which belongs to one fill.
            node->setAlpha(0.5);
            break;
        }
    }
    return scene;
}

// Application, scene and target are made before the timed loop, so their cost stays out of the
// figure. The same target is drawn into on each pass.
void BM_RenderScene(benchmark::State& state)
{
    bench::ensureGuiApplication();
    const auto scene = makeScene();
    stage::Image target(WIDTH, HEIGHT, 0x00FFFFFF);
    for (auto _ : state) {
        const QRect written = stage::renderInto(target, *scene);
        benchmark::DoNotOptimize(written);
        benchmark::DoNotOptimize(target.scanLine(0));
    }
}
BENCHMARK(BM_RenderScene)->Unit(benchmark::kMillisecond);

void BM_HitTest(benchmark::State& state)
{
    bench::ensureGuiApplication();
    const auto scene = makeScene();
    // A seed other than the scene's 7 keeps the points from replaying the sequence that placed the
    // nodes.
    std::mt19937 random(11);
    std::uniform_real_distribution<qreal> x(0, WIDTH), y(0, HEIGHT);
    std::vector<QPointF> points;
    for (int i = 0; i < 10000; ++i)
        points.emplace_back(x(random), y(random));
    for (auto _ : state) {
        // Counts the points whose target is something other than the stage itself. One iteration
        // covers all 10,000 points, so the reported time is for the whole batch.
        int onShapes = 0;
        for (const QPointF& p : points)
            onShapes += scene->pointerTargetAt(p) != scene.get();
        benchmark::DoNotOptimize(onShapes);
    }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMillisecond);

} // namespace
