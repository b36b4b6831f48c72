// Makes every picture and list the app shows from the emoji sources and tools/catalogue.json.
// Usage: hueloo_artwork PACKAGE CATALOGUE DATA_DIR DOCS_DIR
// PACKAGE is the unpacked emoji package (with color/svg and black/svg); DATA_DIR receives the
// lists and menu/ pictures, DOCS_DIR the contact sheets for review.
#include "Catalogue.h"
#include "EmojiArt.h"
#include "Lists.h"
#include "Sheets.h"

#include <QDir>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

namespace {

const QSize pageSize(720, 840);
const QSize thumbnailSize(1080, 1260); // the picker shows it at 0.18
const QSize sheetCell(180, 210);
constexpr int sheetColumns = 13;

struct Sheets {
    std::vector<QImage> pages;
    std::vector<QImage> thumbnails;
    QStringList labels;
};

bool fail(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    return false;
}

bool saveBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QImage renderSvg(const QByteArray& svg, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// Clears the category's folder first, so that a page dropped from the catalogue leaves nothing.
bool makeCategory(
    const Category& category, const QString& package, const QString& data, Sheets& sheets)
{
    QDir folder(data + "/menu/" + category.folder);
    if (folder.exists() && !folder.removeRecursively())
        return fail("cannot clear " + folder.path());
    if (!folder.mkpath("."))
        return fail("cannot make " + folder.path());
    for (int i = 0; i < int(category.pages.size()); ++i) {
        const PageEntry& entry = category.pages[size_t(i)];
        const auto art = EmojiArt::load(package, entry.emoji);
        if (!art)
            return fail("cannot read emoji " + entry.emoji);
        const QRectF frame = art->frame(pageSize, figureBox(pageSize));
        const QImage page = art->page(pageSize, frame, category.scene);
        if (!page.save(data + "/" + category.pagePath(i)))
            return fail("cannot write " + category.pagePath(i));
        const QByteArray thumbnail = art->thumbnailSvg(thumbnailSize, frame);
        if (!saveBytes(data + "/" + category.thumbnailPath(i), thumbnail))
            return fail("cannot write " + category.thumbnailPath(i));
        sheets.pages.push_back(page);
        sheets.thumbnails.push_back(renderSvg(thumbnail, sheetCell));
        sheets.labels << QFileInfo(category.pagePath(i)).baseName() + " " + entry.titles.first();
    }
    const auto cover = EmojiArt::load(package, category.cover);
    if (!cover)
        return fail("cannot read emoji " + category.cover);
    if (!categoryPicture(*cover, category.tint).save(data + "/" + category.picture))
        return fail("cannot write " + category.picture);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts for the captions need a QGuiApplication; it never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QDomDocument writes attributes in hash order; a fixed seed makes the thumbnails the same
    // from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fprintf(stderr, "usage: hueloo_artwork PACKAGE CATALOGUE DATA_DIR DOCS_DIR\n");
        return 2;
    }
    const QString package = args[1], data = args[3], docs = args[4];
    const auto catalogue = readCatalogue(args[2]);
    if (!catalogue)
        return 1;
    Sheets sheets;
    for (const Category& category : catalogue->categories) {
        if (!makeCategory(category, package, data, sheets))
            return 1;
    }
    if (!writeLists(*catalogue, data))
        return 1;
    QDir().mkpath(docs);
    const bool sheetsWritten = contactSheet(sheets.pages, sheets.labels, sheetCell, sheetColumns)
                                   .save(docs + "/pages.png")
        && contactSheet(sheets.thumbnails, sheets.labels, sheetCell, sheetColumns)
               .save(docs + "/thumbnails.png");
    if (!sheetsWritten)
        return fail("cannot write the contact sheets"), 1;
    return 0;
}
