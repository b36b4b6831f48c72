// The canvas driven by long random sequences (fixed seeds) of presses, moves, releases, tool
// choices, Shift, enabling and disabling, outline switches, deletes, undos and redos. After
// every step the layers are in order, the manager knows exactly the objects on object_layer,
// nothing changes while the canvas is disabled, and every undo and redo shows what a model
// that keeps full copies of every snapshot holds.
#include "scrivel/canvas/CanvasFixture.h"
#include "scrivel/tools/BrushTool.h"
#include "scrivel/tools/FillBucketTool.h"
#include "scrivel/tools/LineTool.h"
#include "scrivel/tools/SelectionTool.h"
#include "scrivel/tools/ShapeTool.h"
#include "scrivel/values/BrushType.h"
#include "scrivel/values/LayerType.h"
#include "scrivel/values/ToolMode.h"

#include <deque>
#include <random>

namespace scrivel::test {
namespace {

// Compares the canvas with a simple model of its history while random steps are applied to both. A
// write to the canvas's history reaches written(), which stores a full copy in the model and moves
// its position. An undo or redo step moves that position first, then the canvas, and compares the
// two. After each step checkInvariants() looks at the layer order, the object list and, while the
// canvas is disabled, at a copy taken when it was switched off. The constant is the history's
// capacity, shared by canvas and model so that both drop their oldest entry at the same write.
constexpr unsigned LEVELS = 6;

struct Snapshot {
    stage::Image raster;
    QString objects;
};

class CanvasRandomTest : public CanvasTest, public ::testing::WithParamInterface<unsigned> {
protected:
    CanvasRandomTest()
        : CanvasTest(LEVELS)
    {
        canvas->setUnderlay(namedNode("paper"));
        canvas->setOverlay(namedNode("outline", true));
        // The starting state is entry 0 of the model. It is taken after the underlay and overlay
        // are in place and before the signal is connected.
        model.push_back(present());
        // The model relies on this signal for each write, even when the history is full and its
        // length stays at 6; otherwise it would fall behind.
        QObject::connect(canvas, &ScrivelCanvas::historyLengthChange, [this] { written(); });
    }

    static std::unique_ptr<stage::Node> namedNode(const char* name, bool drawn = false)
    {
        auto node = std::make_unique<stage::Node>();
        node->setObjectName(QString::fromLatin1(name));
        if (drawn) {
            node->graphics().beginFill(0x000000, 1);
            node->graphics().drawRect(0, 45, 200, 4);
        }
        return node;
    }

    Snapshot present() const
    {
        // The raster is copied so that later strokes cannot alter a stored entry.
        return {canvas->rasterLayer().image().copy(),
            canvas->getObjectData(QStringLiteral("degrafa")).value_or(QString())};
    }

    // The model's write: the redo branch goes, the oldest goes when full.
    void written()
    {
        // A length of 0 means there is no entry to mirror.
        if (canvas->historyLength() == 0)
            return;
        // Entries after the current one are cut off. After two undos from position 5, position is
        // 3, so four entries stay and the new one becomes entry 4.
        model.resize(position + 1);
        model.push_back(present());
        if (model.size() > LEVELS) {
            // At position 5 the new entry makes seven, the first is removed, and position stays 5.
            model.pop_front();
            dropped = true;
        }
        position = static_cast<unsigned>(model.size() - 1);
        ASSERT_EQ(canvas->historyPosition(), position);
    }

    void expectModelShown(const char* step)
    {
        // The position must agree before it is used as an index into the model; on a mismatch only
        // this helper returns, and the loop in the test notices the failure.
        ASSERT_EQ(canvas->historyPosition(), position) << step;
        ++comparisons;
        const Snapshot now = present();
        EXPECT_TRUE(now.raster == model[position].raster) << step << " at " << position;
        EXPECT_EQ(now.objects, model[position].objects) << step << " at " << position;
    }

    int indexOf(const stage::Node* node) const { return canvas->container().childIndex(node); }

    void checkInvariants(const std::string& step)
    {
        const stage::Node& container = canvas->container();
        const int objects = indexOf(&canvas->objectLayer());
        const int raster = indexOf(&canvas->rasterLayer());
        EXPECT_EQ(indexOf(canvas->underlay()), 0) << step;
        EXPECT_LT(indexOf(canvas->underlay()), raster) << step;
        if (canvas->overlay()) {
            EXPECT_LT(raster, indexOf(canvas->overlay())) << step;
            // The object layer sits directly above the outline, whichever place the drawing layer
            // has.
            EXPECT_EQ(indexOf(canvas->overlay()) + 1, objects) << step;
        }
        // This stays unset until an enabled canvas with a tool receives a press, since the press
        // is what places the drawing layer.
        if (drawingOnTop) {
            // For an object tool the drawing layer is the last child. For other tools it is child
            // 2, just above the underlay at 0 and the raster at 1.
            const int expected = *drawingOnTop ? container.numChildren() - 1 : 2;
            EXPECT_EQ(indexOf(&canvas->drawingLayer()), expected) << step;
        }
        QList<ScrivelObject*> children;
        for (int i = 0; i < canvas->objectLayer().numChildren(); ++i)
            children.append(qobject_cast<ScrivelObject*>(canvas->objectLayer().childAt(i)));
        // The lists are compared in order, so the manager must follow the stacking too. A child
        // that is no ScrivelObject would appear as null and fail here.
        EXPECT_EQ(canvas->objectManager().objectList(), children) << step;
        if (frozen) {
            EXPECT_TRUE(canvas->rasterLayer().image() == frozen->raster) << step;
            EXPECT_EQ(canvas->getObjectData(QStringLiteral("degrafa")), frozen->objects) << step;
            // A preview that was under way must be gone as soon as the canvas is disabled, because
            // this check follows that very step.
            EXPECT_TRUE(canvas->drawingLayer().graphics().isEmpty()) << step;
            EXPECT_EQ(canvas->historyLength(), frozenLength) << step;
        }
    }

    // Moves and releases reach beyond the canvas; presses land on it.
    QPointF randomPoint(double margin = 10)
    {
        std::uniform_real_distribution<double> x(-margin, WIDTH + margin - 1);
        std::uniform_real_distribution<double> y(-margin, HEIGHT + margin - 1);
        // Braces evaluate from left to right, so x takes its random value before y and a seed
        // gives the same points on each run.
        return {x(random), y(random)};
    }

    BrushTool brush {6, 0x3366CC, 1, 0, BrushType::ROUND};
    BrushTool eraser {12, 0, 1, 0, BrushType::ROUND, QString(ToolMode::ERASE)};
    BrushTool objectBrush {5, 0xAA3300, 1, 0, BrushType::DIAMOND, {}, true};
    LineTool line {3, 0x008800, 1, QStringLiteral("dashed")};
    LineTool objectLine {3, 0x880088, 1, QStringLiteral("solid"), {}, true};
    ShapeTool shape {2, 0, 0xFFCC00, 1, 1, QStringLiteral("oval")};
    ShapeTool objectShape {2, 0, 0x00CCFF, 1, 1, QStringLiteral("rectangle"), {}, true};
    FillBucketTool bucket {0xFFCC3333};
    SelectionTool selection;
    std::vector<ITool*> tools {&brush, &eraser, &objectBrush, &line, &objectLine, &shape,
        &objectShape, &bucket, &selection};

    // Seeded at the start of the test from its parameter, so a failing sequence can be run again.
    std::mt19937 random;
    std::deque<Snapshot> model;
    unsigned position = 0;
    std::optional<bool> drawingOnTop;
    std::optional<Snapshot> frozen; // the canvas while disabled
    unsigned frozenLength = 0;
    int comparisons = 0;
    bool dropped = false;
};

TEST_P(CanvasRandomTest, EveryStepKeepsTheCanvasConsistent)
{
    random.seed(GetParam());
    bool down = false;
    bool shift = false;
    bool enabled = true;
    bool outline = true;
    std::uniform_int_distribution<int> kind(0, 99);
    // The ranges of k are percentages: 20 for a press, 30 for a move, 15 for a release, and
    // smaller shares for the rest.
    for (int i = 0; i < 1500; ++i) {
        const int k = kind(random);
        std::string step = std::to_string(i) + ": ";
        if (k < 20) {
            step += "press";
            if (!down) {
                // The tool is read before the press, as the press restacks the layers. A disabled
                // canvas ignores the press, so the earlier expectation stays.
                if (enabled && canvas->activeTool())
                    drawingOnTop = canvas->activeTool()->layerType() == LayerType::OBJECT_LAYER;
                press(randomPoint(0));
                // The pointer counts as held even when the canvas ignores it, so strokes can
                // straddle the steps that disable and enable it.
                down = true;
            }
        } else if (k < 50) {
            step += "move";
            move(randomPoint());
        } else if (k < 65) {
            step += "release";
            if (down) {
                release(randomPoint());
                down = false;
            }
        } else if (k < 72) {
            step += "tool";
            canvas->setActiveTool(tools[random() % tools.size()]);
        } else if (k < 76) {
            step += "shift";
            shift = !shift;
            stage.setShiftDown(shift);
        } else if (k < 81) {
            step += "enable";
            enabled = !enabled;
            canvas->setCanvasEnabled(enabled);
            if (enabled) {
                frozen.reset();
            } else {
                // Taken after the canvas is disabled, so whatever the switch itself drops is
                // already part of the copy.
                frozen = present();
                frozenLength = canvas->historyLength();
            }
        } else if (k < 85) {
            step += "outline";
            outline = !outline;
            canvas->setOverlay(outline ? namedNode("outline", true) : nullptr);
        } else if (k < 89) {
            step += "delete";
            stage.keyDown(Qt::Key_Delete);
            stage.keyUp(Qt::Key_Delete);
        } else if (k < 95) {
            step += "undo";
            // At either end nothing happens, and the canvas keeps what it shows.
            if (enabled && position > 0) {
                // Nothing here waits for the pointer to be up, so an undo can also fall in the
                // middle of a stroke.
                --position;
                canvas->prevHistory();
                expectModelShown(step.c_str());
            }
        } else {
            step += "redo";
            if (enabled && position + 1 < model.size()) {
                ++position;
                canvas->nextHistory();
                expectModelShown(step.c_str());
            }
        }
        checkInvariants(step);
        // Stops at the first bad step, whose number is in the message; the steps after it would
        // repeat the same failure.
        if (HasFailure())
            return;
    }
    // These two guard against a sequence that passes because it hardly touched the history.
    EXPECT_GT(comparisons, 50) << "the sequence reached the history";
    EXPECT_TRUE(dropped) << "the history filled up";
}

// The engine's numbers are fixed by the standard but the distributions are not, so a seed may give
// another sequence with another standard library.
INSTANTIATE_TEST_SUITE_P(Seeds, CanvasRandomTest, ::testing::Values(1u, 7u, 42u, 2024u));

} // namespace
} // namespace scrivel::test
