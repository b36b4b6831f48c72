// One shipped SVG thumbnail loaded as the page picker keeps it: at twice the size its tile
// shows it (0.18 of the artwork's size, so 0.36), through the app's loader over the data
// folder, from the request to the picture's arrival. Argument 0 is the densest page's thumbnail
// ("space19"), 1 a typical one ("farm1"); see support/ShippedPages.h. BM_Memcpy is the
// yardstick.
#include "stage/load/FileLoader.h"
#include "support/GuiApplication.h"
#include "support/ShippedPages.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr qreal KEPT_SCALE = 0.18 * 2;

QString thumbnailOf(const benchmark::State& state)
{
    QString page = state.range(0) == 0 ? bench::DENSEST_PAGE : bench::TYPICAL_PAGE;
    return page.replace(QStringLiteral(".png"), QStringLiteral(".svg"));
}

void BM_ThumbnailLoad(benchmark::State& state)
{
    bench::ensureGuiApplication();
    stage::FileLoader loader(bench::dataFolder());
    QObject receiver;
    const QString path = thumbnailOf(state);
    bench::requireShipped(path);
    QSize kept;
    for (auto _ : state) {
        bool arrived = false;
        loader.loadImage(
            path, &receiver,
            [&](stage::Image image) {
                kept = image.size();
                arrived = true;
            },
            [](const stage::LoadError& error) {
                qFatal("%s did not load", qPrintable(error.path));
            },
            KEPT_SCALE);
        while (!arrived)
            QCoreApplication::processEvents();
    }
    state.SetLabel(path.toStdString() + " at " + std::to_string(kept.width()) + " x "
        + std::to_string(kept.height()));
}
BENCHMARK(BM_ThumbnailLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
