// A kept picture coloured on again: from the colouring module being given the picture's id to
// the screen ready with the child's paint and objects restored, over one of the app's own
// pages. The picture is kept the way a save keeps it, in the desktop's picture store in a
// folder of its own, so the time includes reading and decoding the work copy from disk.
#include "colouring/DCLS.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/TestLoader.h"
#include "stage/platform/DesktopPictureStore.h"
#include "stage/platform/DocumentService.h"
#include "stage/services/ReportLater.h"
#include "support/GuiApplication.h"
#include "support/ShippedPages.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

class Host : public stage::ModuleHost {
public:
    QString linkId() const override { return bench::TYPICAL_PAGE; }
    QString linkInfo() const override { return {}; }
    QString pageList() const override { return QStringLiteral("sub1.xml"); }
    QString keptPictureId() const override { return kept; }
    QString kept;
};

// Creates every document, answering as a real service does: in a later turn of the loop.
class CreatingDocuments : public stage::DocumentService {
public:
    void createDocument(
        const QByteArray&, const QString&, const QString&, QObject* receiver, Done done) override
    {
        stage::reportLater(receiver, [done] {
            done({stage::DocumentOutcome::Status::Created, QStringLiteral("/pictures/x.png")});
        });
    }
};

struct ReopenRig {
    ReopenRig()
        : store(folder.path())
    {
        bench::ensureGuiApplication();
        bench::requireShipped(bench::TYPICAL_PAGE);
        stage::Loader::setInstance(&loader);
        stage::DocumentService::setInstance(&documents);
        stage::PictureStore::setInstance(&store);
        loader.addImage(bench::TYPICAL_PAGE, bench::shippedPage(bench::TYPICAL_PAGE));
    }
    ~ReopenRig()
    {
        stage.removeChildren();
        stage::PictureStore::setInstance(nullptr);
        stage::DocumentService::setInstance(nullptr);
        stage::Loader::setInstance(nullptr);
    }
    colouring::DCLS* open()
    {
        stage.removeChildren();
        colouring::DCLS* screen = stage.addChild(std::make_unique<colouring::DCLS>());
        screen->init(host);
        loader.releaseAll();
        return screen;
    }
    void tapAt(QPointF at)
    {
        stage.pointerDown(at);
        stage.pointerUp(at);
    }
    void strokeAcross(double y)
    {
        stage.pointerDown({40, y});
        for (int x = 60; x <= 680; x += 20)
            stage.pointerMove({static_cast<double>(x), y + (x % 80)});
        stage.pointerUp({680, y});
    }
    // A child's picture: strokes over the page, a filled area, and two texts, saved.
    QString keepPicture()
    {
        colouring::DCLS* screen = open();
        const double top = screen->layout().canvasHome.y();
        for (int i = 0; i < 12; ++i)
            strokeAcross(top + 60 + i * 90);
        tapAt(screen->childByName(QStringLiteral("fillbucket_tool_mc"))->bounds(&stage).center());
        tapAt({360, top + 330});
        tapAt(screen->childByName(QStringLiteral("text_tool_mc"))->bounds(&stage).center());
        for (double y : {top + 200, top + 900}) {
            tapAt({150, y});
            for (QChar c : QStringLiteral("Hello"))
                stage.keyDown(c.unicode(), QString(c));
            tapAt({600, top + 1100});
        }
        screen->saveHandler();
        QCoreApplication::processEvents();
        return screen->keptPictureId();
    }

    QTemporaryDir folder;
    stage::DesktopPictureStore store;
    stage::TestLoader loader;
    CreatingDocuments documents;
    Host host;
    stage::Stage stage {stage::PORTRAIT_DESIGN_SIZE};
};

void BM_PictureReopen(benchmark::State& state)
{
    ReopenRig rig;
    rig.host.kept = rig.keepPicture();
    const colouring::DCLS* first = rig.host.kept.isEmpty() ? nullptr : rig.open();
    if (!first || !first->ready() || first->drawingCanvas()->objectLayer().numChildren() != 2) {
        state.SkipWithError("the picture could not be kept");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        rig.stage.removeChildren();
        colouring::DCLS* placed = rig.stage.addChild(std::make_unique<colouring::DCLS>());
        state.ResumeTiming();
        placed->init(rig.host);
        rig.loader.releaseAll();
        benchmark::DoNotOptimize(placed->ready());
    }
}
BENCHMARK(BM_PictureReopen)->Unit(benchmark::kMillisecond);

} // namespace
