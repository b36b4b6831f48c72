// The category lists and page lists: the carousel's table of categories in every language, the
// page counts, folders and base names, and that every file a list names is there.
#include "ContentData.h"
#include "support/ShippedData.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Checks the shipped XML lists against two hand-written tables. The category table drives the
// comparison of the seven language menus and the check of the category pictures; the page table
// drives the structure check of each page list and the search for repeated texts. The duplicate
// picture check takes its pages from the shared content reader instead, and the size check walks
// the folder itself. Each test reads its files afresh and shares only the constant tables, so the
// tests can run in any order.
struct CategoryRow {
    const char* picture;
    const char* list;
    QStringList titles; // languages "1" to "7"
};

// Row order matters: entry k of each menu file is compared with row k. Each row needs seven
// titles, because they are indexed by language number minus one.
const std::vector<CategoryRow> carousel = {
    {"menu/menu4.png", "sub4.xml",
        {"Bugs", "Robaczki", "Krabbeltiere", "Bichos", "Bichinhos", "Petites bêtes", "Букашки"}},
    {"menu/menu5.png", "sub5.xml",
        {"Fruit", "Owoce", "Obst", "Frutas", "Frutas", "Fruits", "Фрукты"}},
    {"menu/menu2.png", "sub2.xml",
        {"Underwater", "Pod wodą", "Im Meer", "Bajo el agua", "No fundo do mar", "Sous l'eau",
            "Под водой"}},
    {"menu/menu3.png", "sub3.xml",
        {"Farm", "Na wsi", "Bauernhof", "Granja", "Fazenda", "Ferme", "Ферма"}},
    {"menu/menu1.png", "sub1.xml",
        {"Wild", "Dzikie zwierzęta", "Wilde Tiere", "Animales salvajes", "Animais selvagens",
            "Animaux sauvages", "Дикие звери"}},
    {"menu/menu6.png", "sub6.xml",
        {"Space", "Kosmos", "Weltraum", "Espacio", "Espaço", "Espace", "Космос"}},
    {"menu/menu7.png", "sub7.xml", {"Forest", "Las", "Wald", "Bosque", "Floresta", "Forêt", "Лес"}},
    {"menu/menu8.png", "sub8.xml",
        {"Christmas", "Święta", "Weihnachten", "Navidad", "Natal", "Noël", "Рождество"}},
};

// `pages` is both the expected count and the last picture number, since numbering starts at 1 and
// follows list order.
struct PageListRow {
    const char* list;
    const char* folder;
    const char* base;
    int pages;
};

const PageListRow pageLists[] = {
    {"sub1.xml", "wild", "W", 11},
    {"sub2.xml", "underwater", "Sea", 10},
    {"sub3.xml", "farm", "farm", 12},
    {"sub4.xml", "bugs", "insect", 10},
    {"sub5.xml", "fruit", "fruit", 10},
    {"sub6.xml", "space", "space", 20},
    {"sub7.xml", "forest", "forest", 20},
    {"sub8.xml", "christmas", "christmas", 11},
};

bool exists(const QString& relative)
{
    // isFile() is false for a folder as well as for a missing path, so a link that names only a
    // directory fails too.
    return QFileInfo(testsupport::shippedDataPath(relative)).isFile();
}

TEST(CategoryLists, EveryLanguageListsTheEightCategoriesOfTheCarousel)
{
    for (int lang = 1; lang <= 7; ++lang) {
        const QString name = QStringLiteral("menu%1.xml").arg(lang);
        const QDomDocument doc = content::readDocument(name);
        ASSERT_FALSE(doc.isNull()) << name.toStdString();
        EXPECT_EQ(doc.documentElement().tagName(), "menu");
        const QStringList urls = content::texts(doc, "iurl");
        const QStringList links = content::texts(doc, "ilink");
        const QStringList titles = content::texts(doc, "ititle");
        const QStringList blurbs = content::texts(doc, "iblurb");
        // The four text lists are matched by position alone, so their sizes must agree before the
        // loop indexes them and the table with the same k.
        ASSERT_EQ(urls.size(), int(carousel.size())) << name.toStdString();
        ASSERT_EQ(doc.elementsByTagName("image").count(), urls.size());
        ASSERT_EQ(links.size(), urls.size());
        ASSERT_EQ(titles.size(), urls.size());
        ASSERT_EQ(blurbs.size(), urls.size());
        for (int k = 0; k < urls.size(); ++k) {
            const CategoryRow& row = carousel[size_t(k)];
            EXPECT_EQ(urls[k], row.picture) << name.toStdString() << " #" << k + 1;
            // English keeps the page lists at the top; every other language has its own folder.
            const QString list
                = lang == 1 ? QString(row.list) : QStringLiteral("%1/%2").arg(lang).arg(row.list);
            // For the first row, language 1 expects "sub4.xml" and language 3 expects
            // "3/sub4.xml".
            EXPECT_EQ(links[k], list) << name.toStdString() << " #" << k + 1;
            EXPECT_EQ(titles[k], row.titles[lang - 1]) << name.toStdString() << " #" << k + 1;
            EXPECT_FALSE(blurbs[k].isEmpty());
            // The texts arrive trimmed, so a newline found here lies inside the blurb.
            EXPECT_FALSE(blurbs[k].contains('\n')) << "a blurb is one line";
            EXPECT_TRUE(exists(urls[k])) << urls[k].toStdString();
            EXPECT_TRUE(exists(links[k])) << links[k].toStdString();
        }
    }
}

TEST(CategoryLists, CategoryPicturesAreTheSameSizeAndNotTiny)
{
    QSize first;
    for (const CategoryRow& row : carousel) {
        const QImage picture(testsupport::shippedDataPath(row.picture));
        ASSERT_FALSE(picture.isNull()) << row.picture;
        // A default QSize counts as empty, so the first picture sets the size that the later ones
        // must match.
        if (first.isEmpty())
            first = picture.size();
        EXPECT_EQ(picture.size(), first) << row.picture;
        EXPECT_GE(picture.width(), 200) << row.picture;
    }
}

TEST(PageLists, HoldTheirPagesInTheirFoldersUnderTheirBaseNames)
{
    // These names carry no language folder, so the English lists are the ones opened here; the
    // other languages' lists are only checked for existence, through the menu links.
    for (const PageListRow& row : pageLists) {
        const QDomDocument doc = content::readDocument(row.list);
        ASSERT_FALSE(doc.isNull()) << row.list;
        EXPECT_EQ(doc.documentElement().tagName(), "menu");
        const QDomNodeList elements = doc.elementsByTagName("element");
        ASSERT_EQ(elements.count(), row.pages) << row.list;
        for (int i = 0; i < elements.count(); ++i) {
            const QDomElement e = elements.at(i).toElement();
            const std::string where = std::string(row.list) + " #" + std::to_string(i + 1);
            for (const char* tag : {"ico", "img", "title", "info", "parents"}) {
                // This counts the tag at any depth, while the next check reads a direct child
                // only. Together they require exactly one, placed directly under the element.
                EXPECT_EQ(e.elementsByTagName(tag).count(), 1) << where << " " << tag;
                EXPECT_FALSE(e.firstChildElement(tag).text().trimmed().isEmpty())
                    << where << " " << tag;
            }
            const QString img = e.firstChildElement("img").text().trimmed();
            const QString ico = e.firstChildElement("ico").text().trimmed();
            // The first page of sub2.xml must be "menu/underwater/Sea1.png".
            EXPECT_EQ(img, QStringLiteral("menu/%1/%2%3.png").arg(row.folder, row.base).arg(i + 1))
                << where;
            // QFileInfo only splits the paths here; exists() looks at the disk below.
            const QFileInfo page(img), thumb(ico);
            EXPECT_EQ(thumb.path(), page.path()) << where;
            EXPECT_EQ(thumb.completeBaseName(), page.completeBaseName()) << where;
            // Folder and base name already agree, so the two names can differ only in their
            // suffix.
            EXPECT_NE(ico, img) << where;
            EXPECT_TRUE(exists(img)) << img.toStdString();
            EXPECT_TRUE(exists(ico)) << ico.toStdString();
        }
    }
}

TEST(PageLists, NoTwoPagesShareATitleOrAText)
{
    for (const char* tag : {"title", "info", "parents"}) {
        // One set per tag, kept across all the lists: a title may equal an info text, but not a
        // title in another list.
        QSet<QString> seen;
        for (const PageListRow& row : pageLists) {
            for (const QString& t : content::texts(content::readDocument(row.list), tag)) {
                EXPECT_FALSE(seen.contains(t)) << tag << " repeated: " << t.toStdString();
                seen.insert(t);
            }
        }
    }
}

TEST(PageLists, NoTwoPagesAreTheSamePicture)
{
    QSet<QByteArray> seen;
    for (const content::Page& page : content::allPages()) {
        QFile file(testsupport::shippedDataPath(page.picture));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.picture.toStdString();
        const QByteArray bytes = file.readAll();
        // Whole files are compared byte for byte, not decoded pixels.
        EXPECT_FALSE(seen.contains(bytes)) << page.picture.toStdString();
        seen.insert(bytes);
    }
}

TEST(DataFolder, StaysUnderTwentyFiveMegabytes)
{
    qint64 total = 0;
    QDirIterator it(testsupport::shippedDataPath("."), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        total += QFileInfo(it.next()).size();
    // The limit is 26,214,400 bytes, and a total of exactly that fails.
    EXPECT_LT(total, 25LL * 1024 * 1024);
}

} // namespace
