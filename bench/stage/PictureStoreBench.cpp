// Opening a store of 500 kept pictures, as the app does at its start (BM_PictureStoreOpen: the
// leftovers cleared and every entry's pointer and description read and its files' sizes
// checked, no picture decoded), and listing them then, as My pictures
// and the page picker do when they open (BM_PictureStoreList: the listing checked against the
// folder's names). The entries are one
// picture kept through the store (a typical page's paint at the canvas's size and a gallery
// thumbnail), copied under 499 more ids with times a minute apart. Beside it, what a save of a
// continued picture costs the event thread (BM_PictureStoreReplace: the PNGs encoded, five
// files written and synced, the pointer switched) and what reopening one costs
// (BM_PictureStoreRead: the paint and thumbnail decoded). BM_Memcpy is the yardstick.
#include "stage/platform/DesktopPictureStore.h"
#include "stage/platform/WorkCopyInfo.h"
#include "support/GuiApplication.h"
#include "support/ShippedPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int KEPT = 500;

void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& item :
        QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(item.fileName());
        if (item.isDir())
            copyFolder(item.filePath(), target);
        else if (!QFile::copy(item.filePath(), target))
            qFatal("could not copy %s", qPrintable(item.filePath()));
    }
}

void putFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
}

// A folder of KEPT entries, made once for the whole run.
stage::KeptPicture typicalPicture()
{
    const QImage page = bench::shippedPage(bench::TYPICAL_PAGE);
    stage::KeptPicture picture;
    picture.paint = stage::Image::fromQImage(page.scaled(720, 1180));
    picture.objects = QStringLiteral("<degrafa/>");
    picture.thumbnail = stage::Image::fromQImage(page.scaled(stage::KeptPicture::THUMBNAIL_SIZE));
    picture.info = {QStringLiteral("sub3.xml"), bench::TYPICAL_PAGE,
        QStringLiteral("HU_img_2024_3_7_9_5_2.png"), QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2))};
    return picture;
}

class KeptFolder {
public:
    KeptFolder()
    {
        const stage::KeptPicture picture = typicalPicture();
        const auto first = stage::DesktopPictureStore(_root.path()).write(picture);
        if (!first)
            qFatal("could not keep the first picture");
        const QDir root(_root.path());
        const QString generation = root.filePath(*first + QStringLiteral("/g1"));
        auto description = stage::decodeWorkCopyInfo([&] {
            QFile file(generation + QStringLiteral("/info.json"));
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }());
        if (!description)
            qFatal("the first picture's description does not read back");
        for (int copy = 1; copy < KEPT; ++copy) {
            const QString id = QStringLiteral("%1").arg(copy, 32, 16, QLatin1Char('0'));
            copyFolder(root.filePath(*first), root.filePath(id));
            description->info.time = picture.info.time.addSecs(60 * copy);
            putFile(root.filePath(id + QStringLiteral("/g1/info.json")),
                stage::encodeWorkCopyInfo(*description));
        }
    }
    QString path() const { return _root.path(); }

private:
    QTemporaryDir _root;
};

void BM_PictureStoreOpen(benchmark::State& state)
{
    bench::ensureCoreApplication();
    static const KeptFolder folder;
    std::size_t listed = 0;
    for (auto _ : state) {
        const stage::DesktopPictureStore store(folder.path());
        listed = store.list().size();
    }
    if (listed != KEPT)
        qFatal("listed %zu of %d entries", listed, KEPT);
}
BENCHMARK(BM_PictureStoreOpen)->Unit(benchmark::kMillisecond);

void BM_PictureStoreList(benchmark::State& state)
{
    bench::ensureCoreApplication();
    static const KeptFolder folder;
    const stage::DesktopPictureStore store(folder.path());
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto entries = store.list();
        listed = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    if (listed != KEPT)
        qFatal("listed %zu of %d entries", listed, KEPT);
    state.SetLabel(std::to_string(listed) + " entries");
}
BENCHMARK(BM_PictureStoreList)->Unit(benchmark::kMillisecond);

void BM_PictureStoreReplace(benchmark::State& state)
{
    bench::ensureCoreApplication();
    const QTemporaryDir root;
    stage::DesktopPictureStore store(root.path());
    const stage::KeptPicture picture = typicalPicture();
    const auto id = store.write(picture);
    if (!id)
        qFatal("could not keep the picture");
    for (auto _ : state) {
        if (!store.replace(*id, picture))
            qFatal("could not replace the picture");
    }
}
BENCHMARK(BM_PictureStoreReplace)->Unit(benchmark::kMillisecond);

void BM_PictureStoreRead(benchmark::State& state)
{
    bench::ensureCoreApplication();
    const QTemporaryDir root;
    stage::DesktopPictureStore store(root.path());
    const auto id = store.write(typicalPicture());
    if (!id)
        qFatal("could not keep the picture");
    for (auto _ : state) {
        const auto picture = store.read(*id);
        if (!picture)
            qFatal("the picture did not read back");
        benchmark::DoNotOptimize(picture->paint.scanLine(0));
    }
}
BENCHMARK(BM_PictureStoreRead)->Unit(benchmark::kMillisecond);

} // namespace
