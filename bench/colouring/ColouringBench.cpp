// The colouring screen end to end, with one of the app's own pages, as the window host drives
// it: from init to the ready screen, a fill-bucket tap (inside an area and on its outline), a
// brush move and a full repaint of the 720 x 1640 design area at one pixel per unit, and a save
// (flatten and PNG). The repaints also run in a 1920 x 1080 window, which shows the wide
// layout's design area scaled to its width.
#include "colouring/ColouringLayout.h"
#include "colouring/DCLS.h"
#include "stage/controls/ColorPicker.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/ModuleRegistry.h"
#include "stage/load/TestLoader.h"
#include "stage/platform/DocumentService.h"
#include "stage/text/TextBox.h"
#include "support/GuiApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString PAGE = QStringLiteral("menu/forest/forest1.png");

QImage forestPage()
{
    const QDir sources = QFileInfo(QString::fromUtf8(__FILE__)).dir();
    return QImage(sources.filePath(QStringLiteral("../../data/") + PAGE));
}

class Host : public stage::ModuleHost {
public:
    QString linkId() const override { return PAGE; }
    QString linkInfo() const override { return {}; }
};

class DroppedDocuments : public stage::DocumentService {
public:
    void createDocument(
        const QByteArray& bytes, const QString&, const QString&, QObject*, Done) override
    {
        benchmark::DoNotOptimize(bytes.constData());
    }
};

const QSize TALL_WINDOW = stage::PORTRAIT_DESIGN_SIZE.toSize();
const QSize WIDE_WINDOW(1920, 1080);

// A stage with the page ready to load, and the back buffer of a window of that size.
struct ScreenRig {
    explicit ScreenRig(QSize windowSize = TALL_WINDOW)
        : stage(stage::designSizeFor(windowSize))
        , window(windowSize, QImage::Format_ARGB32_Premultiplied)
        , pixelsPerUnit(windowSize.width() / stage.designSize().width())
    {
        bench::ensureGuiApplication();
        stage::Loader::setInstance(&loader);
        stage::DocumentService::setInstance(&documents);
        loader.addImage(PAGE, forestPage());
    }
    ~ScreenRig()
    {
        stage.removeChildren();
        stage::DocumentService::setInstance(nullptr);
        stage::Loader::setInstance(nullptr);
    }
    colouring::DCLS* open()
    {
        stage.removeChildren();
        screen = stage.addChild(std::make_unique<colouring::DCLS>());
        screen->init(host);
        loader.release(PAGE);
        return screen;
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
    // What the host does when the stage asks: paint the changed area into the back buffer.
    void repaint()
    {
        const QRegion dirty = stage.takeDirtyRegion();
        QPainter painter(&window);
        scaleToWindow(painter);
        for (const QRect& area : dirty)
            stage.paint(painter, area);
    }
    void repaintAll()
    {
        QPainter painter(&window);
        scaleToWindow(painter);
        stage.paint(painter);
    }
    // A tall window shows the design area at one pixel per unit, as the host paints it: with
    // no transform at all.
    void scaleToWindow(QPainter& painter) const
    {
        if (pixelsPerUnit != 1)
            painter.scale(pixelsPerUnit, pixelsPerUnit);
    }
    // Stage units of a canvas pixel while the canvas stands at home.
    QPointF onCanvas(double x, double y) const
    {
        const colouring::ColouringLayout& layout = screen->layout();
        return layout.canvasHome + QPointF(x, y) * layout.canvasScale;
    }

    stage::TestLoader loader;
    DroppedDocuments documents;
    Host host;
    stage::Stage stage;
    QImage window;
    double pixelsPerUnit;
    colouring::DCLS* screen = nullptr;
};

void BM_ColouringReady(benchmark::State& state)
{
    ScreenRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.stage.removeChildren();
        auto screen = std::make_unique<colouring::DCLS>();
        colouring::DCLS* placed = rig.stage.addChild(std::move(screen));
        state.ResumeTiming();
        placed->init(rig.host);
        rig.loader.release(PAGE);
        benchmark::DoNotOptimize(placed->ready());
    }
}
BENCHMARK(BM_ColouringReady)->Unit(benchmark::kMillisecond);

// Bucket taps at `at` (stage units) until the screen shows each, in two colours in turn, so
// that every tap repaints the area it fills.
void fillTaps(benchmark::State& state, QPointF at)
{
    ScreenRig rig;
    rig.open();
    rig.tap("fillbucket_tool_mc");
    rig.repaint();
    const stage::Argb colours[] = {0xFF9A3C, 0xBDE8A8};
    auto* fill = qobject_cast<stage::ColorPicker*>(
        rig.screen->childByName(QStringLiteral("fill_color_mc")));
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill->onChange()(colours[turn]); // as the child picks it
        state.ResumeTiming();
        rig.tapAt(at);
        rig.repaint();
        turn ^= 1;
    }
}

// The fox's face.
void BM_FillTapToScreen(benchmark::State& state)
{
    fillTaps(state, {360, colouring::portraitLayout().canvasHome.y() + 330});
}
BENCHMARK(BM_FillTapToScreen)->Unit(benchmark::kMillisecond);

// The line on top of the fox's head, four pixels above the face it bounds: the face is filled.
void BM_FillTapOnOutline(benchmark::State& state)
{
    fillTaps(state, {360, colouring::portraitLayout().canvasHome.y() + 191});
}
BENCHMARK(BM_FillTapOnOutline)->Unit(benchmark::kMillisecond);

void screenRepaint(benchmark::State& state, QSize windowSize)
{
    ScreenRig rig(windowSize);
    rig.open();
    for (auto _ : state) {
        rig.repaintAll();
        benchmark::DoNotOptimize(rig.window.constBits());
    }
}

void BM_ScreenRepaint(benchmark::State& state)
{
    screenRepaint(state, TALL_WINDOW);
}
BENCHMARK(BM_ScreenRepaint)->Unit(benchmark::kMillisecond);

void BM_ScreenRepaintWide(benchmark::State& state)
{
    screenRepaint(state, WIDE_WINDOW);
}
BENCHMARK(BM_ScreenRepaintWide)->Unit(benchmark::kMillisecond);

// A brush stroke of 200 moves across the canvas's middle, each move repainted as it lands.
void strokeRepaint(benchmark::State& state, QSize windowSize)
{
    ScreenRig rig(windowSize);
    rig.open();
    rig.repaint();
    constexpr int MOVES = 200;
    int next = 0;
    for (auto _ : state) {
        if (next == 0) {
            state.PauseTiming();
            rig.stage.pointerUp(rig.onCanvas(60.0 + MOVES * 3, 680));
            rig.stage.pointerDown(rig.onCanvas(60, 680));
            rig.repaint();
            state.ResumeTiming();
        }
        ++next;
        rig.stage.pointerMove(rig.onCanvas(60.0 + next * 3, 680 + (next % 20) * 4.0));
        rig.repaint();
        next %= MOVES;
    }
}

void BM_StrokeRepaint(benchmark::State& state)
{
    strokeRepaint(state, TALL_WINDOW);
}
BENCHMARK(BM_StrokeRepaint)->Unit(benchmark::kMicrosecond);

void BM_StrokeRepaintWide(benchmark::State& state)
{
    strokeRepaint(state, WIDE_WINDOW);
}
BENCHMARK(BM_StrokeRepaintWide)->Unit(benchmark::kMicrosecond);

void BM_Save(benchmark::State& state)
{
    ScreenRig rig;
    rig.open();
    for (auto _ : state)
        rig.screen->saveHandler();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

} // namespace
