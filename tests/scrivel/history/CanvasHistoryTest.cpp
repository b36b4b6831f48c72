/*
 * Runs CanvasHistory against a fake canvas, with no stage, so that each test calls write, prev,
 * next, clear and reset directly. A write has the fake make a snapshot of its raster and objects
 * as they stand; prev and next hand an older or newer snapshot back, which the fake copies into
 * its own raster and objects. The tests compare length, position and the fake's call counts with
 * what a limit of zero, one, three or ten levels allows. Where a stroke's state is expected, it is
 * drawn anew from its number, not read from the history.
 */
#include "scrivel/CanvasHistory.h"

#include "support/PixelAsserts.h"

#include <gtest/gtest.h>

namespace {

using scrivel::CanvasHistory;
using scrivel::CanvasHistoryPoint;
using stage::Image;
using testsupport::sameImages;

// A canvas as far as its history sees it: a raster, a document of objects, and counts of what
// the history asked of it. Stroke n leaves pixel n of the raster at the value n and names n in
// the document, so every state can be told apart.
struct FakeCanvas : CanvasHistory::Host, CanvasHistory::Raster {
    Image raster {16, 12};
    QString objects;
    int notifications = 0;
    int snapshots = 0;
    int shown = 0;
    CanvasHistory history {*this};

    explicit FakeCanvas(unsigned levels)
    {
        // The raster has to be set before init, because with one level or more init takes the
        // first snapshot at once: a new FakeCanvas(10) already has length 1 and one notification.
        history.setRaster(this);
        history.init(levels);
    }

    std::unique_ptr<CanvasHistoryPoint> takeSnapshot(const Image& image,
        const CanvasHistoryPoint* previous, const std::optional<QRect>& changed) override
    {
        ++snapshots;
        return std::make_unique<CanvasHistoryPoint>(image, objects, previous, changed);
    }
    QString showSnapshot(const CanvasHistoryPoint& snapshot) override
    {
        ++shown;
        objects = snapshot.objectData();
        return objects;
    }
    const Image& image() const override { return raster; }
    std::optional<QRect> changedSinceSnapshot() const override { return std::nullopt; }
    void inStepWithSnapshot() override { }
    // Pixels and objects come back through two overloads. This one restores the pixels and is not
    // counted in shown; the one with a single parameter restores the objects and is.
    void showSnapshot(const CanvasHistoryPoint& snapshot, const CanvasHistoryPoint*) override
    {
        snapshot.restoreInto(raster);
    }
    QString objectData() const override { return objects; }
    void historyLengthChanged() override { ++notifications; }

    void stroke(int n)
    {
        // Pixel and document change first, since write keeps the canvas as it is at the call.
        // Stroke 12 lands at (12, 0) and stroke 17 would land at (1, 1); n has to stay below 192
        // to fit the 16 x 12 raster.
        raster.setPixel(n % 16, n / 16, 0xFF000000u | static_cast<unsigned>(n));
        objects = QString::number(n);
        history.write();
    }
    // The state that strokes 1 to n leave, as the raster shows it.
    static Image stateAfter(int n)
    {
        Image image(16, 12);
        for (int i = 1; i <= n; ++i)
            image.setPixel(i % 16, i / 16, 0xFF000000u | static_cast<unsigned>(i));
        return image;
    }
    bool shows(int n) const
    {
        return raster == stateAfter(n) && objects == (n == 0 ? QString() : QString::number(n));
    }
};

TEST(CanvasHistory, OffKeepsNothingAndOnlyClearsNotify)
{
    FakeCanvas canvas(0);
    EXPECT_FALSE(canvas.history.on());
    canvas.stroke(1);
    canvas.history.prev();
    canvas.history.next();
    EXPECT_EQ(canvas.history.length(), 0u);
    EXPECT_EQ(canvas.history.maxLength(), 0u);
    EXPECT_EQ(canvas.history.position(), 0u);
    EXPECT_EQ(canvas.snapshots, 0);
    EXPECT_EQ(canvas.shown, 0);
    EXPECT_EQ(canvas.notifications, 0);
    canvas.history.clear();
    EXPECT_EQ(canvas.notifications, 1);
    // A reset is a clear followed by a write, and with no levels the write does nothing: one
    // notification here, against two when the history is on.
    canvas.history.reset();
    EXPECT_EQ(canvas.notifications, 2);
    EXPECT_EQ(canvas.snapshots, 0);
    EXPECT_EQ(canvas.history.length(), 0u);
}

TEST(CanvasHistory, TenLevelsKeepTheTenNewestStates)
{
    FakeCanvas canvas(10);
    EXPECT_EQ(canvas.history.length(), 1u);
    EXPECT_EQ(canvas.history.position(), 0u);
    EXPECT_EQ(canvas.notifications, 1);
    // The blank canvas and twelve strokes make 13 states, three more than fit. Each of the 13
    // writes notifies, even the last three, which leave the length at 10.
    for (int n = 1; n <= 12; ++n)
        canvas.stroke(n);
    EXPECT_EQ(canvas.history.length(), 10u);
    EXPECT_EQ(canvas.history.maxLength(), 10u);
    EXPECT_EQ(canvas.history.position(), 9u);
    EXPECT_EQ(canvas.notifications, 13);

    // Undo walks back to the state after stroke 3: the blank canvas and strokes 1 and 2 are
    // gone. Undo and redo send no notification.
    for (int n = 11; n >= 3; --n) {
        canvas.history.prev();
        EXPECT_TRUE(canvas.shows(n)) << n;
        EXPECT_EQ(canvas.history.position(), static_cast<unsigned>(n - 3));
    }
    canvas.history.prev();
    EXPECT_EQ(canvas.history.position(), 0u);
    EXPECT_TRUE(canvas.shows(3));
    for (int n = 4; n <= 12; ++n) {
        canvas.history.next();
        EXPECT_TRUE(canvas.shows(n)) << n;
    }
    const int shown = canvas.shown;
    // At the newest state a redo must not even show the current snapshot again, which the count
    // would give away.
    canvas.history.next();
    EXPECT_EQ(canvas.shown, shown);
    EXPECT_EQ(canvas.history.position(), 9u);
    EXPECT_EQ(canvas.notifications, 13);
}

TEST(CanvasHistory, OneLevelReplacesTheOnlySnapshot)
{
    FakeCanvas canvas(1);
    for (int n = 1; n <= 3; ++n) {
        canvas.stroke(n);
        EXPECT_EQ(canvas.history.length(), 1u);
        EXPECT_EQ(canvas.history.position(), 0u);
    }
    canvas.history.prev();
    canvas.history.next();
    EXPECT_EQ(canvas.shown, 0);
    EXPECT_TRUE(canvas.shows(3));
    EXPECT_TRUE(
        sameImages(FakeCanvas::stateAfter(3).qimage(), canvas.history.current()->image().qimage()));
}

TEST(CanvasHistory, AWriteAfterUndoDropsTheRedoBranch)
{
    FakeCanvas canvas(10);
    for (int n = 1; n <= 4; ++n)
        canvas.stroke(n);
    ASSERT_EQ(canvas.history.length(), 5u);
    canvas.history.prev();
    canvas.history.prev();
    EXPECT_EQ(canvas.history.position(), 2u);
    EXPECT_TRUE(canvas.shows(2));

    canvas.objects = "other";
    canvas.raster.setPixel(15, 11, 0xFF00FF00);
    // The write at position 2 drops the snapshots at 3 and 4 and adds the new one at 3: three kept
    // and one new make 4. Strokes 1 to 4 leave pixel (15, 11) alone, so shows(2) after the undo
    // also proves that it was taken back.
    canvas.history.write();
    EXPECT_EQ(canvas.history.length(), 4u);
    EXPECT_EQ(canvas.history.position(), 3u);
    canvas.history.next();
    EXPECT_EQ(canvas.history.position(), 3u);
    canvas.history.prev();
    EXPECT_TRUE(canvas.shows(2));
    canvas.history.next();
    EXPECT_EQ(canvas.objects, "other");
    EXPECT_EQ(canvas.raster.pixel(15, 11), 0xFF00FF00u);
}

TEST(CanvasHistory, ClearEmptiesUntilTheNextWrite)
{
    FakeCanvas canvas(10);
    canvas.stroke(1);
    canvas.stroke(2);
    const int notifications = canvas.notifications;
    canvas.history.clear();
    EXPECT_EQ(canvas.notifications, notifications + 1);
    EXPECT_EQ(canvas.history.length(), 0u);
    EXPECT_EQ(canvas.history.position(), 0u);
    EXPECT_EQ(canvas.history.current(), nullptr);
    EXPECT_EQ(canvas.history.imageBytes(), 0u);
    canvas.history.prev();
    canvas.history.next();
    EXPECT_EQ(canvas.shown, 0);
    EXPECT_TRUE(canvas.shows(2));

    canvas.stroke(3);
    EXPECT_EQ(canvas.history.length(), 1u);
    EXPECT_EQ(canvas.history.position(), 0u);
}

TEST(CanvasHistory, ResetKeepsOnlyThePresentCanvas)
{
    FakeCanvas canvas(10);
    canvas.stroke(1);
    canvas.stroke(2);
    canvas.history.prev();
    // Drawn past the history after an undo: the reset has to keep this pixel, which no snapshot
    // holds yet, and drop the redo of stroke 2.
    canvas.raster.setPixel(0, 11, 0xFFABCDEF);
    const int notifications = canvas.notifications;
    canvas.history.reset();
    EXPECT_EQ(canvas.notifications, notifications + 2); // the clear's and the write's
    EXPECT_EQ(canvas.history.length(), 1u);
    EXPECT_EQ(canvas.history.position(), 0u);
    EXPECT_TRUE(sameImages(canvas.raster.qimage(), canvas.history.current()->image().qimage()));
}

TEST(CanvasHistory, UndoAcrossAResizeKeepsThePresentSize)
{
    FakeCanvas canvas(10);
    canvas.raster.fill(0xFF336699);
    // The black corner lies outside 8 x 6, so it must be missing when this snapshot is cut to the
    // smaller raster.
    canvas.raster.setPixel(15, 11, 0xFF000000);
    canvas.history.write();

    // Smaller: the older snapshot's top-left part.
    Image smaller(8, 6, 0xFF00FF00);
    canvas.raster = smaller;
    canvas.stroke(1);
    canvas.history.prev();
    EXPECT_TRUE(sameImages(Image(8, 6, 0xFF336699).qimage(), canvas.raster.qimage()));

    // Larger: the snapshot, bordered by transparent white.
    canvas.raster = Image(20, 14, 0xFF00FF00);
    canvas.history.next();
    Image expected(20, 14);
    expected.fillRect(QRect(0, 0, 8, 6), 0xFF00FF00);
    expected.setPixel(1, 0, 0xFF000001);
    EXPECT_TRUE(sameImages(expected.qimage(), canvas.raster.qimage()));
}

TEST(CanvasHistory, SnapshotsShareTheTilesThatDidNotChange)
{
    FakeCanvas canvas(3);
    canvas.raster = Image(200, 130, 0xFF808080);
    canvas.history.reset();
    const std::size_t one = canvas.history.imageBytes();
    for (int n = 1; n <= 2; ++n) {
        // The rectangle covers x 70 to 74 and y 10 to 14, inside the tile of x 64 to 127 and y 0
        // to 63, so each write adds one tile of 16384 bytes.
        canvas.raster.fillRect(QRect(70, 10, 5, 5), 0xFF000000 | static_cast<unsigned>(n));
        canvas.history.write();
    }
    // Each stroke made one tile its own; the rest is the first snapshot's.
    constexpr std::size_t tile = 64 * 64 * 4;
    EXPECT_EQ(canvas.history.imageBytes(), one + 2 * tile);
    // The first snapshot goes; its tiles that the others share stay held.
    canvas.raster.fillRect(QRect(0, 100, 5, 5), 0xFF000000);
    canvas.history.write();
    EXPECT_EQ(canvas.history.length(), 3u);
    // Three writes have added a tile each. With the first snapshot goes its plain grey version of
    // the tile around (70, 10), which no other snapshot uses and which counts as a single pixel.
    // The last write touches another tile and shares that one with the write before it.
    EXPECT_EQ(canvas.history.imageBytes(), one - sizeof(stage::Argb) + 3 * tile);
}

} // namespace
