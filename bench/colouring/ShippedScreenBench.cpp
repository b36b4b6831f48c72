// The colouring screen on shipped pages read from the data folder, as the app opens them: the
// densest page of the 104 by its outline pixels (argument 0, "space19") and a typical one
// (argument 1, "farm1"); see support/ShippedPages.h. BM_PageOpen runs from the tap on a tile to
// the first painted frame; BM_ColouringMemory tells what the screen holds with a page open and
// ten levels of history. BM_Memcpy is the yardstick.
#include "colouring/ColouringLayout.h"
#include "colouring/DCLS.h"
#include "stage/controls/ColorPicker.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/FileLoader.h"
#include "stage/text/TextBox.h"
#include "support/GuiApplication.h"
#include "support/HeldBytes.h"
#include "support/ShippedPages.h"

#include <QCoreApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QString& pageOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? bench::DENSEST_PAGE : bench::TYPICAL_PAGE;
}

class Host : public stage::ModuleHost {
public:
    explicit Host(QString page)
        : _page(std::move(page))
    {
    }
    QString linkId() const override { return _page; }
    QString linkInfo() const override { return {}; }

private:
    QString _page;
};

// The stage, the app's loader over the data folder and the window's back buffer.
struct ShippedScreen {
    explicit ShippedScreen(const QString& page)
        : host(page)
        , stage(stage::PORTRAIT_DESIGN_SIZE)
        , window(stage::PORTRAIT_DESIGN_SIZE.toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        bench::requireShipped(page);
        bench::ensureGuiApplication();
        colouring::registerColouringModule(loader.modules());
        stage::Loader::setInstance(&loader);
    }
    ~ShippedScreen()
    {
        stage.removeChildren();
        stage::Loader::setInstance(nullptr);
    }
    // The tap on a tile: a fresh module, placed, handed the page; the page arrives in a later
    // turn of the event loop, and the first frame is painted.
    void open()
    {
        screen = static_cast<colouring::DCLS*>(
            stage.addChild(loader.modules().create(colouring::DCLS::MODULE_NAME)));
        screen->init(host);
        while (!screen->ready())
            QCoreApplication::processEvents();
        repaintAll();
    }
    void repaintAll()
    {
        QPainter painter(&window);
        stage.paint(painter);
        benchmark::DoNotOptimize(window.constBits());
    }
    void tapAt(QPointF at)
    {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    void tap(const char* name)
    {
        tapAt(screen->childByName(QString::fromLatin1(name))->bounds(&stage).center());
    }
    // Ten alternating fills of the page's largest area with the bucket, as a child taps them.
    void tenFills()
    {
        tap("fillbucket_tool_mc");
        auto* fill = qobject_cast<stage::ColorPicker*>(
            screen->childByName(QStringLiteral("fill_color_mc")));
        const QPoint largest
            = bench::areasBySize(screen->canvas()->drawing().qimage()).front().seed;
        const stage::Argb colours[] = {0x3366CC, 0xCC6633};
        for (int n = 0; n < 10; ++n) {
            fill->onChange()(colours[n % 2]);
            tapAt(QPointF(largest)
                + QPointF(colouring::portraitLayout().canvasHome.x(),
                    colouring::portraitLayout().canvasHome.y()));
            QCoreApplication::processEvents();
        }
        benchmark::DoNotOptimize(stage.takeDirtyRegion());
    }

    stage::FileLoader loader {bench::dataFolder()};
    Host host;
    stage::Stage stage;
    QImage window;
    colouring::DCLS* screen = nullptr;
};

void BM_PageOpen(benchmark::State& state)
{
    ShippedScreen rig(pageOf(state));
    for (auto _ : state) {
        // The screen of the round before goes untimed: the tap on a tile leaves the picker,
        // not another colouring screen.
        state.PauseTiming();
        rig.stage.removeChildren();
        state.ResumeTiming();
        rig.open();
    }
    state.SetLabel(pageOf(state).toStdString());
}
BENCHMARK(BM_PageOpen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// From before the module is made to the page open, ten levels filled and the frame painted.
void BM_ColouringMemory(benchmark::State& state)
{
    std::size_t held = 0;
    for (auto _ : state) {
        ShippedScreen rig(pageOf(state));
        const std::size_t before = bench::heldBytes();
        rig.open();
        rig.tenFills();
        rig.repaintAll();
        const std::size_t after = bench::heldBytes();
        held = after > before ? after - before : 0;
    }
    state.counters["screen_bytes"] = double(held);
    state.SetLabel(pageOf(state).toStdString());
}
BENCHMARK(BM_ColouringMemory)->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
