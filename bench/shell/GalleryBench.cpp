// Opening My pictures with 500 kept pictures on the device's store: from the tap to the first
// frame painted with the visible tiles' thumbnails (the store listed, every tile made, the
// thumbnails in view read and decoded), and what the open gallery holds. The entries are kept
// through the desktop store, each with a thumbnail as the colouring screen makes it (a
// shipped page flattened on white, at the work copy's thumbnail size) and a small paint (the
// gallery never reads the paint); the store is then opened afresh on them, as the app opens
// it at its start (BM_PictureStoreOpen measures that). BM_Memcpy is the yardstick.
#include "shell/Gallery.h"
#include "shell/Navigator.h"
#include "shell/ParentalGate.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/load/FileLoader.h"
#include "stage/platform/DesktopPictureStore.h"
#include "support/GuiApplication.h"
#include "support/HeldBytes.h"
#include "support/ShippedPages.h"

#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int KEPT = 500;

// The gallery's way out and its grown-up's check; nothing else is asked of it here.
class StillNavigator : public shell::Navigator {
public:
    const shell::LanguageRecord& record() const override { return _record; }
    void languageChosen(const shell::LanguageRecord&) override { }
    void settingsShown(bool) override { }
    void categoryChosen(const shell::Category&) override { }
    void backToCarousel() override { }
    void pageChosen(const shell::Page&, qreal) override { }
    void backToPicker() override { }
    void galleryChosen() override { }
    void backFromGallery() override { }
    void keptPictureChosen(const shell::Page&, const QString&) override { }
    shell::ParentalGate& gate() override { return _gate; }
    void share(const std::vector<stage::ShareItem>&) override { }
    void showErrorBox(stage::Node&, std::function<void()>) override { }
    void parentsClicked() override { }

private:
    shell::LanguageRecord _record;
    stage::Node _gateHost;
    shell::ParentalGate _gate {_gateHost};
};

// KEPT pictures in a store folder, made once for the whole run, and the store opened on them.
class KeptStore {
public:
    KeptStore()
    {
        stage::DesktopPictureStore writer(_folder.path());
        const QImage page = bench::shippedPage(bench::TYPICAL_PAGE);
        QImage flattened(page.size(), QImage::Format_ARGB32_Premultiplied);
        flattened.fill(Qt::white);
        QPainter(&flattened).drawImage(0, 0, page);
        stage::KeptPicture picture;
        picture.paint = stage::Image::fromQImage(page.scaled(72, 118));
        picture.objects = QStringLiteral("<degrafa/>");
        picture.thumbnail = stage::Image::fromQImage(flattened.scaled(
            stage::KeptPicture::THUMBNAIL_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture.info = {QStringLiteral("sub3.xml"), bench::TYPICAL_PAGE,
            QStringLiteral("HU_img.png"), QDateTime(QDate(2024, 3, 7), QTime(9, 0))};
        for (int k = 0; k < KEPT; ++k) {
            picture.info.time = picture.info.time.addSecs(60);
            if (!writer.write(picture))
                qFatal("could not keep picture %d", k);
        }
        _store = std::make_unique<stage::DesktopPictureStore>(_folder.path());
        if (_store->list().size() != KEPT)
            qFatal("the store does not list every kept picture");
    }
    stage::PictureStore& store() { return *_store; }

private:
    QTemporaryDir _folder;
    std::unique_ptr<stage::DesktopPictureStore> _store;
};

KeptStore& keptStore()
{
    static KeptStore kept;
    return kept;
}

struct GalleryRig {
    GalleryRig()
        : stage(stage::PORTRAIT_DESIGN_SIZE)
        , window(stage::PORTRAIT_DESIGN_SIZE.toSize(), QImage::Format_ARGB32_Premultiplied)
    {
        bench::ensureGuiApplication();
        stage::Loader::setInstance(&loader);
        stage::PictureStore::setInstance(&keptStore().store());
    }
    ~GalleryRig()
    {
        stage.removeChildren();
        stage::PictureStore::setInstance(nullptr);
        stage::Loader::setInstance(nullptr);
    }
    // The tap on the picture button: the gallery made and placed, and its first frame painted.
    void open()
    {
        gallery = stage.addChild(std::make_unique<shell::Gallery>(navigator));
        QPainter painter(&window);
        stage.paint(painter);
        benchmark::DoNotOptimize(window.constBits());
    }

    stage::FileLoader loader {bench::dataFolder()};
    StillNavigator navigator;
    stage::Stage stage;
    QImage window;
    shell::Gallery* gallery = nullptr;
};

void BM_GalleryOpen(benchmark::State& state)
{
    GalleryRig rig;
    for (auto _ : state) {
        state.PauseTiming();
        rig.stage.removeChildren();
        state.ResumeTiming();
        rig.open();
    }
    state.counters["tiles"] = double(rig.gallery->tiles().size());
    state.counters["thumbnails_read"] = double(rig.gallery->thumbnailsRead());
}
BENCHMARK(BM_GalleryOpen)->Unit(benchmark::kMillisecond);

// What the open gallery holds with its first frame painted: it stands in the place of the home
// screen, so this is at most what it holds above the home screen.
void BM_GalleryMemory(benchmark::State& state)
{
    std::size_t held = 0;
    keptStore();
    for (auto _ : state) {
        GalleryRig rig;
        const std::size_t before = bench::heldBytes();
        rig.open();
        const std::size_t after = bench::heldBytes();
        held = after > before ? after - before : 0;
    }
    state.counters["gallery_bytes"] = double(held);
}
BENCHMARK(BM_GalleryMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
