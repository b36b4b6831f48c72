#include "ShellSteps.h"

#include "colouring/DCLS.h"
#include "shell/ShellLayout.h"
#include "shell/SwipeTurns.h"
#include "stage/text/TextBox.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace soak {

namespace {

// The tiles slide in for 2.5 s; the picker is tapped once they stand still.
constexpr int TILE_SLIDE_MS = 2700;
// A turn of the ring takes 24 ticks of 25 ms, and taps stay locked a little longer.
constexpr int RING_REST_MS = std::max(shell::SwipeTurns::TICKS * shell::SwipeTurns::TICK_MS,
                                 shell::SwipeTurns::TAP_LOCK_MS)
    + 100;
// A tile is tapped only with its centre this far inside the row's window.
constexpr qreal TILE_MARGIN = 20;

stage::Node* first(const std::vector<stage::Node*>& nodes)
{
    return nodes.empty() ? nullptr : nodes.front();
}

QString textOf(const stage::Node* node)
{
    const auto* box = qobject_cast<const stage::TextBox*>(node);
    return box ? box->text() : QString();
}

} // namespace

void waitForCarousel(AppDriver& app, int categories)
{
    const auto placed = [&] {
        const auto& items = app.main().imageHolders();
        return static_cast<int>(items.size()) == categories
            && std::all_of(items.begin(), items.end(), [](auto* item) { return item->visible(); });
    };
    ASSERT_TRUE(app.waitFor(placed))
        << "the carousel never placed its " << categories << " categories";
    ASSERT_FALSE(app.shown(QStringLiteral("titleField")).empty());
    app.pass(RING_REST_MS);
}

void chooseLanguage(AppDriver& app, const QString& name, int categories)
{
    ASSERT_TRUE(app.waitFor([&] { return !app.shown(QStringLiteral("langField"), name).empty(); }))
        << "the first start shows no language " << name.toStdString();
    ASSERT_EQ(textOf(first(app.shown(QStringLiteral("catF")))), QStringLiteral("Languages"));
    app.tap(*app.shown(QStringLiteral("langField"), name).front());
    ASSERT_NO_FATAL_FAILURE(waitForCarousel(app, categories));
}

void openFrontCategory(AppDriver& app, int swipes, QString& title)
{
    const QPointF right(560, 1000);
    const QPointF left(160, 1000);
    for (int i = 0; i < std::abs(swipes); ++i) {
        // A quick sideways drag, as a finger flicks the ring round.
        if (swipes > 0)
            app.drag(left, right, 6, 10);
        else
            app.drag(right, left, 6, 10);
        app.pass(RING_REST_MS);
    }
    // The ring draws its items far to near: the last picture is the one in front.
    const std::vector<stage::Node*> pictures = app.shown(QStringLiteral("picture"));
    ASSERT_FALSE(pictures.empty()) << "the carousel shows no category";
    stage::Node* front = pictures.back();
    title = textOf(shell::layout::findNamed(*front->parentNode(), QStringLiteral("titleField")));
    ASSERT_FALSE(title.isEmpty()) << "the front category has no title";
    app.tap(*front);
}

void waitForPicker(AppDriver& app, int pages)
{
    ASSERT_TRUE(app.waitFor([&] {
        return static_cast<int>(app.named(QStringLiteral("ExTile")).size()) == pages
            && app.shown(QStringLiteral("loadingMenu")).empty();
    })) << "the picker never showed its "
        << pages << " tiles";
    app.pass(TILE_SLIDE_MS);
}

void openPage(AppDriver& app, int index, colouring::DCLS*& screen)
{
    screen = nullptr;
    stage::Node* area = first(app.named(QStringLiteral("scrolling")));
    ASSERT_TRUE(area);
    for (int attempt = 0;; ++attempt) {
        const std::vector<stage::Node*> tiles = app.named(QStringLiteral("ExTile"));
        ASSERT_LT(index, static_cast<int>(tiles.size()));
        const QRectF window = area->bounds(&app.stage());
        const QPointF tile = app.centre(*tiles[static_cast<std::size_t>(index)]);
        if (window.adjusted(TILE_MARGIN, 0, -TILE_MARGIN, 0).contains(tile)) {
            app.tap(tile);
            break;
        }
        ASSERT_LT(attempt, 40) << "tile " << index << " never came into the row's window";
        // A slow drag that ends standing still: the row follows the finger and does not glide.
        const qreal shift = std::clamp(window.center().x() - tile.x(), -400.0, 400.0);
        const QPointF from(window.center().x() - shift / 2, tile.y());
        app.drag(from, from + QPointF(shift, 0), 5, 80, 150);
    }
    const auto ready = [&] {
        return app.shown(QStringLiteral("container")).size() == 1
            && app.shown(QStringLiteral("OverlayImage")).size() == 1
            && app.shown(QStringLiteral("backSubBtn")).size() == 1;
    };
    ASSERT_TRUE(app.waitFor(ready)) << "tile " << index << " opened no colouring screen";
    // The white cover fades in for 0.3 s.
    app.pass(AppDriver::TAP_GAP_MS);
    screen = qobject_cast<colouring::DCLS*>(app.main().target());
    ASSERT_TRUE(screen) << "the shell shows a module that is not the colouring screen";
}

void backToPicker(AppDriver& app, int pages)
{
    const std::vector<stage::Node*> back = app.shown(QStringLiteral("backSubBtn"));
    ASSERT_EQ(back.size(), 1u);
    app.tap(*back.front());
    // A changed picture is asked about first; the soak keeps none of its pictures.
    const std::vector<stage::Node*> discard = app.shown(QStringLiteral("leave_discard_btn"));
    if (!discard.empty())
        app.tap(*discard.front());
    ASSERT_NO_FATAL_FAILURE(waitForPicker(app, pages));
    EXPECT_EQ(app.main().target(), nullptr);
    EXPECT_TRUE(app.named(QStringLiteral("container")).empty()) << "the canvas outlived its page";
    EXPECT_TRUE(app.shown(QStringLiteral("save_btn")).empty());
}

void backToCarousel(AppDriver& app, int categories)
{
    const std::vector<stage::Node*> back = app.shown(QStringLiteral("backBtn"));
    ASSERT_EQ(back.size(), 1u);
    app.tap(*back.front());
    ASSERT_NO_FATAL_FAILURE(waitForCarousel(app, categories));
    EXPECT_TRUE(app.named(QStringLiteral("ExTile")).empty()) << "tiles outlived their picker";
}

} // namespace soak
