// A child's long afternoon with the app, the whole app in this process: the first language
// choice, then 300 pages opened from the carousel's categories in turn (every page of every
// category, again and again), each coloured with brush strokes and fills, undone and redone a
// little, now and then saved, and left again. Memory must settle: after the first 50 pages
// the resident size, read on the carousel between visits, stays within 20 MB of where it
// stood there first after page 50. Under
// AddressSanitizer that figure says nothing, so there LeakSanitizer judges the run instead.
#include "ColouringVisit.h"
#include "ResidentMemory.h"
#include "ShellSteps.h"
#include "ShippedContent.h"
#include "colouring/DCLS.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace soak {
namespace {

constexpr int PAGES = 300;
constexpr int ACTIONS_PER_PAGE = 10; // 3,000 strokes and fills in all
constexpr int SAVE_EVERY = 10;
constexpr int SETTLED_AFTER = 50;
constexpr double MB = 1024.0 * 1024.0;
constexpr std::size_t DRIFT_LIMIT = 20 * 1024 * 1024;

// Undos and redos on a page: two and two on every third page, two and one on the others,
// 1,000 in all.
std::pair<int, int> undosAndRedos(int page)
{
    return page % 3 == 0 ? std::pair {2, 2} : std::pair {2, 1};
}

// How many pages one visit of a category opens before the child goes back to the carousel.
int pagesPerVisit(int visit)
{
    return 8 + visit % 5;
}

// The ring starts in the same place on every return to the carousel; this many swipes (the
// short way round) bring the visit's category to the front, so visits take the categories in
// turn.
int swipesFor(int visit, int categories)
{
    const int k = visit % categories;
    return k <= categories / 2 ? k : k - categories;
}

double megabytes(std::size_t bytes)
{
    return static_cast<double>(bytes) / MB;
}

// Prints a reading for the log and records it (in kB) as a property of the test.
void report(const std::string& what, const std::string& key, std::size_t bytes)
{
    std::printf("soak: %s: %.1f MB\n", what.c_str(), megabytes(bytes));
    ::testing::Test::RecordProperty(key, static_cast<int>(bytes / 1024));
}

// A resident size taken on the carousel, where no picker holds its thumbnails, so that every
// reading sees the app in the same state, whatever the size of the category last shown.
struct CarouselReading {
    int pagesSoFar;
    std::size_t bytes;
};

// Prints and records the readings after page 1, 50, 100, ... (the picker open) and the
// carousel readings; gives the carousel reading furthest from where the size settled (the
// first carousel reading after page 50), and its page.
std::pair<std::size_t, int> reportResident(
    const std::vector<std::size_t>& resident, const std::vector<CarouselReading>& carousel)
{
    for (int page = 1; page <= static_cast<int>(resident.size()); ++page) {
        if (page == 1 || page % SETTLED_AFTER == 0) {
            const std::string n = std::to_string(page);
            report("resident after page " + n, "resident_kb_after_page_" + n,
                resident[static_cast<std::size_t>(page - 1)]);
        }
    }
    const auto settled = std::find_if(carousel.begin(), carousel.end(),
        [](const CarouselReading& r) { return r.pagesSoFar >= SETTLED_AFTER; });
    if (settled == carousel.end())
        return {0, 0};
    report("settled on the carousel after page " + std::to_string(settled->pagesSoFar),
        "resident_kb_settled", settled->bytes);
    const auto [least, most] = std::minmax_element(settled, carousel.end(),
        [](const CarouselReading& a, const CarouselReading& b) { return a.bytes < b.bytes; });
    report("least on the carousel after that", "resident_kb_least_after_settling", least->bytes);
    report("most on the carousel after that", "resident_kb_most_after_settling", most->bytes);
    const auto drift = [base = settled->bytes](const CarouselReading& r) {
        return r.bytes > base ? r.bytes - base : base - r.bytes;
    };
    const auto furthest = std::max_element(settled, carousel.end(),
        [&](const CarouselReading& a, const CarouselReading& b) { return drift(a) < drift(b); });
    return {drift(*furthest), furthest->pagesSoFar};
}

TEST(Soak, ThreeHundredPagesColouredSavedAndLeft)
{
    const std::vector<ShippedCategory> categories = shippedCategories(QStringLiteral("1"));
    ASSERT_EQ(categories.size(), 8u) << "the English category list cannot be read";
    const int categoryCount = static_cast<int>(categories.size());
    qsizetype shippedPages = 0;
    for (const ShippedCategory& category : categories)
        shippedPages += category.pages.size();

    QElapsedTimer clock;
    clock.start();
    AppDriver app;
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(app, QStringLiteral("English"), categoryCount));
    QFile store(QDir(app.homeFolder()).filePath(QStringLiteral("mySO.ini")));
    ASSERT_TRUE(store.open(QIODevice::ReadOnly)) << "choosing a language stored nothing";
    EXPECT_TRUE(store.readAll().contains("clickedLid=1"));

    Tally tally;
    std::vector<std::size_t> resident;
    std::vector<CarouselReading> carousel;
    QSet<QString> opened;
    std::map<QString, int> nextTile; // by category title
    for (int visit = 0, page = 0; page < PAGES; ++visit) {
        QString title;
        ASSERT_NO_FATAL_FAILURE(openFrontCategory(app, swipesFor(visit, categoryCount), title));
        const auto category = std::find_if(categories.begin(), categories.end(),
            [&](const ShippedCategory& c) { return c.title == title; });
        ASSERT_NE(category, categories.end()) << "no category " << title.toStdString();
        const int tiles = static_cast<int>(category->pages.size());
        ASSERT_NO_FATAL_FAILURE(waitForPicker(app, tiles));
        EXPECT_EQ(app.shown(QStringLiteral("titleTF"), title).size(), 1u);

        for (int k = 0; k < pagesPerVisit(visit) && page < PAGES; ++k, ++page) {
            const int index = nextTile[title]++ % tiles;
            SCOPED_TRACE(QStringLiteral("page %1: %2, tile %3 of %4")
                             .arg(page + 1)
                             .arg(category->pages[index])
                             .arg(index)
                             .arg(title)
                             .toStdString());
            colouring::DCLS* screen = nullptr;
            ASSERT_NO_FATAL_FAILURE(openPage(app, index, screen));
            ASSERT_EQ(screen->fileXML(), category->pages[index]);
            opened.insert(screen->fileXML());

            ColouringVisit colouring(app, page, tally);
            ASSERT_NO_FATAL_FAILURE(colouring.findCanvas());
            ASSERT_NO_FATAL_FAILURE(colouring.chooseFillColour());
            ASSERT_NO_FATAL_FAILURE(colouring.colour(ACTIONS_PER_PAGE));
            const auto [undos, redos] = undosAndRedos(page);
            ASSERT_NO_FATAL_FAILURE(colouring.undoAndRedo(undos, redos));
            if ((page + 1) % SAVE_EVERY == 0) {
                ASSERT_NO_FATAL_FAILURE(colouring.save());
            }

            ASSERT_NO_FATAL_FAILURE(backToPicker(app, tiles));
            resident.push_back(residentBytes());
        }
        ASSERT_NO_FATAL_FAILURE(backToCarousel(app, categoryCount));
        carousel.push_back({page, residentBytes()});
    }

    std::printf("soak: %d pages, %d strokes, %d fills, %d undos, %d redos, %d saves in %.1f s\n",
        PAGES, tally.strokes, tally.fills, tally.undos, tally.redos, tally.saves,
        static_cast<double>(clock.elapsed()) / 1000);
    EXPECT_EQ(tally.strokes + tally.fills, PAGES * ACTIONS_PER_PAGE);
    EXPECT_EQ(tally.undos + tally.redos, 1000);
    EXPECT_EQ(tally.saves, PAGES / SAVE_EVERY);
    EXPECT_EQ(opened.size(), shippedPages) << "some pages were never opened";

    ASSERT_EQ(resident.size(), static_cast<std::size_t>(PAGES));
    ASSERT_GT(resident.front(), 0u) << "the system tells no resident size";
    ASSERT_GT(carousel.back().pagesSoFar, SETTLED_AFTER);
    const auto [drift, page] = reportResident(resident, carousel);
    if (ADDRESS_SANITIZED) {
        std::printf("soak: AddressSanitizer holds freed memory; the resident size is not judged\n");
        return;
    }
    EXPECT_LE(drift, DRIFT_LIMIT) << "after page " << page << " the resident size stood "
                                  << megabytes(drift) << " MB away from where it settled";
}

} // namespace
} // namespace soak
