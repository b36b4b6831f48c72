// The canvas's history through the canvas itself: strokes drawn through the stage write the
// snapshots, and undo and redo bring back the raster layer and the objects.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/display/TextObject.h"
#include "support/PixelAsserts.h"

#include <functional>

namespace scrivel::test {
namespace {

using testsupport::sameImages;

constexpr stage::Argb BLANK = 0x00FFFFFF;
constexpr stage::Argb INK = 0xFF000000; // the default brush

class CanvasUndoTest : public CanvasTest {
protected:
    explicit CanvasUndoTest(unsigned levels = 10)
        : CanvasTest(levels)
    {
        QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [this] { ++lengthChanges; });
    }
    // Stroke n is a short horizontal line in row 8 * n.
    void strokeNumber(int n) { stroke({{10.0, 8.0 * n}, {40.0, 8.0 * n}}); }
    bool strokeShown(int n) const { return pixel(25, 8 * n) == INK; }
    QString objectData() const { return canvas->getObjectData("degrafa").value_or(QString()); }

    int lengthChanges = 0;
};

class OneLevelUndoTest : public CanvasUndoTest {
protected:
    OneLevelUndoTest()
        : CanvasUndoTest(1)
    {
    }
};

class NoHistoryTest : public CanvasUndoTest {
protected:
    NoHistoryTest()
        : CanvasUndoTest(0)
    {
    }
};

TEST_F(CanvasUndoTest, TwelveStrokesKeepTheTenNewestStates)
{
    EXPECT_EQ(canvas->historyLength(), 1u);
    EXPECT_EQ(canvas->historyPosition(), 0u);
    EXPECT_EQ(canvas->maxHistoryLength(), 10u);
    for (int n = 1; n <= 12; ++n)
        strokeNumber(n);
    EXPECT_EQ(canvas->historyLength(), 10u);
    EXPECT_EQ(canvas->historyPosition(), 9u);
    EXPECT_EQ(lengthChanges, 12);

    for (int i = 0; i < 9; ++i)
        canvas->prevHistory();
    EXPECT_EQ(canvas->historyPosition(), 0u);
    // The oldest snapshot left is the one after stroke 3: the blank canvas, strokes 1 and 2
    // are gone.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(strokeShown(n), n <= 3) << n;
    canvas->prevHistory();
    EXPECT_TRUE(strokeShown(3));
    EXPECT_EQ(lengthChanges, 12) << "undo and redo send nothing";

    for (int i = 0; i < 20; ++i)
        canvas->nextHistory();
    EXPECT_EQ(canvas->historyPosition(), 9u);
    for (int n = 1; n <= 12; ++n)
        EXPECT_TRUE(strokeShown(n)) << n;
    EXPECT_EQ(lengthChanges, 12);
}

TEST_F(OneLevelUndoTest, EveryWriteReplacesTheOnlySnapshot)
{
    for (int n = 1; n <= 3; ++n) {
        strokeNumber(n);
        EXPECT_EQ(canvas->historyLength(), 1u);
        EXPECT_EQ(canvas->historyPosition(), 0u);
    }
    canvas->prevHistory();
    EXPECT_TRUE(strokeShown(3));
    EXPECT_EQ(lengthChanges, 3);
}

TEST_F(NoHistoryTest, StrokesWriteNothingAndClearsStillNotify)
{
    EXPECT_EQ(canvas->historyLength(), 0u);
    strokeNumber(1);
    canvas->prevHistory();
    EXPECT_TRUE(strokeShown(1));
    EXPECT_EQ(canvas->historyLength(), 0u);
    EXPECT_EQ(lengthChanges, 0);
    canvas->clearHistory();
    canvas->resetHistory();
    EXPECT_EQ(lengthChanges, 2);
    EXPECT_EQ(canvas->historyLength(), 0u);
}

TEST_F(CanvasUndoTest, AStrokeAfterUndoDropsTheRedoBranch)
{
    for (int n = 1; n <= 4; ++n)
        strokeNumber(n);
    canvas->prevHistory();
    canvas->prevHistory();
    EXPECT_EQ(canvas->historyPosition(), 2u);
    EXPECT_FALSE(strokeShown(3));
    strokeNumber(5);
    EXPECT_EQ(canvas->historyLength(), 4u);
    EXPECT_EQ(canvas->historyPosition(), 3u);
    canvas->nextHistory();
    EXPECT_FALSE(strokeShown(3));
    EXPECT_TRUE(strokeShown(5));
}

TEST_F(CanvasUndoTest, ClearThenUndoDoesNothingUntilTheNextWrite)
{
    strokeNumber(1);
    canvas->clearHistory();
    EXPECT_EQ(lengthChanges, 2);
    EXPECT_EQ(canvas->historyLength(), 0u);
    canvas->prevHistory();
    canvas->nextHistory();
    EXPECT_TRUE(strokeShown(1));
    EXPECT_EQ(canvas->historyPosition(), 0u);
    strokeNumber(2);
    EXPECT_EQ(canvas->historyLength(), 1u);
    EXPECT_EQ(canvas->historyPosition(), 0u);
    canvas->resetHistory();
    EXPECT_EQ(canvas->historyLength(), 1u);
    EXPECT_EQ(lengthChanges, 5);
}

TEST_F(CanvasUndoTest, UndoAfterAResizeKeepsThePresentSize)
{
    canvas->rasterLayer().image().fill(0xFF336699);
    canvas->rasterLayer().imageChanged();
    strokeNumber(1); // snapshot 1: all blue, with stroke 1, 200 x 100
    canvas->setCanvasWidth(50);
    canvas->setCanvasHeight(40);
    strokeNumber(2); // snapshot 2: 50 x 40
    canvas->prevHistory();
    // Smaller: the top-left part of the older snapshot.
    ASSERT_EQ(canvas->rasterLayer().image().size(), QSize(50, 40));
    EXPECT_TRUE(strokeShown(1));
    EXPECT_FALSE(strokeShown(2));
    EXPECT_EQ(pixel(49, 39), 0xFF336699u);

    // Larger: the snapshot bordered by transparent white.
    canvas->setCanvasWidth(300);
    canvas->nextHistory();
    ASSERT_EQ(canvas->rasterLayer().image().size(), QSize(300, 40));
    EXPECT_TRUE(strokeShown(2));
    EXPECT_EQ(pixel(49, 39), 0xFF336699u);
    EXPECT_EQ(pixel(50, 39), BLANK);
    EXPECT_EQ(pixel(299, 0), BLANK);
    canvas->prevHistory();
    EXPECT_EQ(pixel(199, 39), 0xFF336699u);
    EXPECT_EQ(pixel(200, 39), BLANK);
}

TEST_F(CanvasUndoTest, UndoRebuildsTheObjectsAndKeepsTheTextBeingEdited)
{
    addShapes({QRectF(10, 10, 20, 20)});
    canvas->resetHistory(); // snapshot 0: the first shape
    addShapes({QRectF(100, 10, 20, 20)});
    strokeNumber(5); // snapshot 1: both shapes and the stroke
    TextFormat format;
    format.size = 16;
    auto* edited = canvas->objectManager().addObject(
        std::make_unique<TextObject>(TextSettings(TextFont {}, format)));
    edited->setText(u"note"_qs);
    const auto positions = [this] {
        std::vector<double> xs;
        for (int i = 0; i < canvas->objectLayer().numChildren(); ++i)
            xs.push_back(canvas->objectLayer().childAt(i)->x());
        return xs;
    };

    edited->setEditing(true);
    canvas->prevHistory();
    EXPECT_EQ(positions(), (std::vector<double> {10, 0})) << "the text stays, on top";
    EXPECT_TRUE(edited->editing());
    EXPECT_FALSE(strokeShown(5));
    EXPECT_EQ(canvas->objectManager().selection(), QList<ScrivelObject*> {edited});

    canvas->nextHistory();
    EXPECT_EQ(positions(), (std::vector<double> {10, 100, 0}));
    EXPECT_TRUE(strokeShown(5));

    // Its edit ended, it is a step of its own, and goes and comes like any other object.
    edited->setEditing(false);
    EXPECT_EQ(canvas->historyLength(), 3u);
    canvas->prevHistory();
    EXPECT_EQ(positions(), (std::vector<double> {10, 100}));
    canvas->nextHistory();
    EXPECT_EQ(positions(), (std::vector<double> {10, 100, 0}));
}

// Every way into the raster layer, a write that bypasses the canvas among them: each state comes
// back exactly on undo and redo, and the screen shows it.
TEST_F(CanvasUndoTest, UndoAndRedoBringBackEveryStateExactly)
{
    struct State {
        stage::Image raster;
        stage::Image shown;
    };
    const auto state = [this] {
        // A copy of its own, so that the raster is not shared while the canvas writes on.
        return State {stage::Image::fromQImage(canvas->rasterLayer().image().qimage().copy()),
            canvas->drawing(true)};
    };
    const std::vector<std::function<void()>> steps = {
        [this] { strokeNumber(1); },
        [this] {
            canvas->fill({100, 50}, 0xFF3366CC);
        },
        [this] { strokeNumber(3); },
        [this] {
            canvas->rasterLayer().image().setPixel(150, 90, 0x80FF0000);
            canvas->rasterLayer().imageChanged(QRect(150, 90, 1, 1));
            strokeNumber(5);
        },
        [this] { canvas->drawToCanvas(stage::Image(30, 20, 0xFF00FF00)); },
        [this] { strokeNumber(7); },
        [this] { canvas->clearCanvas(); },
        [this] { strokeNumber(9); },
    };
    std::vector<State> states {state()};
    for (const auto& step : steps) {
        step();
        states.push_back(state());
    }
    ASSERT_EQ(canvas->historyLength(), states.size());
    EXPECT_EQ(states[4].raster.pixel(150, 90), 0x80FF0000u);

    const auto expectShows = [&](std::size_t n) {
        EXPECT_TRUE(sameImages(states[n].raster.qimage(), canvas->rasterLayer().image().qimage()))
            << n;
        EXPECT_TRUE(sameImages(states[n].shown.qimage(), canvas->drawing(true).qimage())) << n;
    };
    for (std::size_t n = states.size() - 1; n-- > 0;) {
        canvas->prevHistory();
        expectShows(n);
    }
    for (std::size_t n = 1; n < states.size(); ++n) {
        canvas->nextHistory();
        expectShows(n);
    }
    // A write behind the canvas's back after an undo is still undone by the next undo.
    canvas->prevHistory();
    canvas->rasterLayer().image().fill(0xFF000000);
    canvas->rasterLayer().imageChanged();
    canvas->nextHistory();
    expectShows(states.size() - 1);
}

TEST_F(CanvasUndoTest, MovesAndObjectDataWriteNoSnapshot)
{
    const QList<ScrivelObject*> shapes = addShapes({QRectF(10, 10, 20, 20)});
    canvas->objectManager().setSelection(shapes);
    canvas->objectManager().moveSelectedObjects(5, 5);
    canvas->setZoom(2);
    canvas->setCanvasWidth(150);
    EXPECT_EQ(canvas->historyLength(), 1u);
    EXPECT_EQ(lengthChanges, 0);
    canvas->nextHistory();
    EXPECT_EQ(canvas->objectLayer().numChildren(), 1);
}

} // namespace
} // namespace scrivel::test
