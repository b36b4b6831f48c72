// The colouring screen's looks and input where a child's hands and a desktop's keys meet: the
// dimmed undo and redo, a pinch that must not drag, and the shortcuts while a text is typed.
#include "ScreenFixture.h"
#include "stage/controls/PushButton.h"

#include <cstdlib>

namespace colouring::test {
namespace {

// With the canvas at (0, 220), stage (300, 1300) is canvas pixel (300, 1080), below the page's 840
// rows.
const QPointF BAND(300, 1300);
const QPoint BAND_PIXEL(300, 1080);

class ScreenMends : public ScreenTest {
protected:
    void SetUp() override { load(); }
    // Grabs the whole stage, so the colour is the one seen after controls and backdrop are
    // blended, at a stage position rather than a canvas pixel.
    QRgb shownAt(QPointF at) const { return stage.grab().pixel(at.toPoint()); }
};

// Shifts 0, 8 and 16 pick blue, green and red. The result is signed so that the difference of two
// channels can be negative.
int channel(QRgb rgb, int shift)
{
    return static_cast<int>((rgb >> shift) & 0xFF);
}

// Samples each button's spot three times: disabled, enabled and hidden. At half opacity the
// disabled colour must be the mean of the other two.
TEST_F(ScreenMends, DisabledUndoAndRedoShowAtHalfOpacity)
{
    // The middle of each plate, beside the icon.
    const auto spot = [this](const char* name) {
        const QRectF face = find<stage::PushButton>(name)->bounds(&stage);
        return QPointF(face.center().x(), face.top() + face.height() * 0.12);
    };
    const char* const names[2] = {"undo_btn", "redo_btn"};
    QRgb disabled[2], enabled[2], behind[2];
    // Must come before the first stroke, while the history has nothing to undo or redo and both
    // buttons are disabled.
    for (int i = 0; i < 2; ++i)
        disabled[i] = shownAt(spot(names[i]));
    stroke(BAND, BAND + QPointF(100, 0));
    enabled[0] = shownAt(spot(names[0]));
    // Undoing the single stroke is what enables redo.
    tap("undo_btn");
    enabled[1] = shownAt(spot(names[1]));
    for (int i = 0; i < 2; ++i) {
        find<stage::PushButton>(names[i])->setVisible(false);
        behind[i] = shownAt(spot(names[i]));
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        bool differs = false;
        for (int shift : {0, 8, 16}) {
            const int on = channel(enabled[i], shift);
            const int off = channel(behind[i], shift);
            // A plate coloured like its backdrop would match at any opacity. A gap above 40 in one
            // channel puts the half-way value more than 20 from either end, far outside the
            // tolerance of 3.
            differs = differs || std::abs(on - off) > 40;
            // For example, 200 enabled over 100 behind must show about 150 when disabled; a plate
            // that was not dimmed would show 200 and fail.
            EXPECT_NEAR(channel(disabled[i], shift), (on + off) / 2, 3) << "bit " << shift;
        }
        EXPECT_TRUE(differs) << "the plate must stand out from the backdrop to tell";
    }
}

TEST_F(ScreenMends, APinchAtTheLargestScaleLeavesTheCanvasWhereItWas)
{
    tap("zoom_mc");
    const QPointF onCanvas(360, 700);
    doubleTap(onCanvas);
    clock.advance(1200);
    ASSERT_EQ(canvas().scaleX(), 2);
    const QPointF before = canvas().pos();

    // The first finger comes down, then the second, and both spread apart.
    stage.pointerDown(onCanvas - QPointF(50, 0), 0);
    stage.pointerDown(onCanvas + QPointF(50, 0), 1);
    // The fingers start 100 apart and end at (-200, -50) and (200, 50) from the middle, about 412
    // apart. The scale must stay at 2, and neither finger's movement may count as a drag.
    for (int step = 1; step <= 5; ++step) {
        stage.pointerMove(onCanvas - QPointF(50 + 30 * step, 10 * step), 0);
        stage.pointerMove(onCanvas + QPointF(50 + 30 * step, 10 * step), 1);
    }
    EXPECT_EQ(canvas().scaleX(), 2);
    EXPECT_EQ(canvas().pos(), before);
    stage.pointerUp(onCanvas + QPointF(200, 50), 1);
    // The first finger is briefly alone on the stage after the second lifts, and that must not
    // shift the canvas either.
    stage.pointerUp(onCanvas - QPointF(200, 50), 0);
    EXPECT_EQ(canvas().pos(), before);

    // One finger alone still drags.
    stage.pointerDown(onCanvas);
    stage.pointerMove(onCanvas + QPointF(100, 0));
    stage.pointerUp(onCanvas + QPointF(100, 0));
    // Dragging runs at half the finger's speed, so 100 across moves the canvas by 50.
    EXPECT_EQ(canvas().pos(), before + QPointF(50, 0));
}

TEST_F(ScreenMends, ShortcutsLeaveTheStrokesAloneWhileATextIsTyped)
{
    stroke(BAND, BAND + QPointF(100, 0));
    const stage::Argb painted = canvas().drawing().pixel(BAND_PIXEL.x(), BAND_PIXEL.y());
    // Makes sure the stroke left a mark; otherwise the later comparison would hold on blank white.
    ASSERT_NE(painted, 0xFFFFFFFFu);
    tap("text_tool_mc");
    tap(QPointF(200, 600));
    ASSERT_TRUE(canvas().objectManager().areObjectsBeingEdited());
    stage.keyDown(Qt::Key_H, QStringLiteral("H"));
    stage.keyDown(Qt::Key_I, QStringLiteral("i"));
    // Read after the typing, so the checks below measure the shortcuts alone.
    const unsigned position = canvas().historyPosition();
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
    } shortcuts[] = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier},
    };
    for (const auto& shortcut : shortcuts) {
        SCOPED_TRACE(shortcut.name);
        stage.keyDown(shortcut.key, {}, shortcut.modifiers);
        EXPECT_EQ(canvas().historyPosition(), position);
        EXPECT_TRUE(canvas().objectManager().areObjectsBeingEdited());
    }
    canvas().objectManager().exitEditAll();
    EXPECT_EQ(canvas().drawing().pixel(BAND_PIXEL.x(), BAND_PIXEL.y()), painted);

    // Once the typing is over, Ctrl+Z undoes again.
    const unsigned after = canvas().historyPosition();
    // The position is unsigned, so at 0 the subtraction below would wrap round. It is read afresh
    // because ending the edit may have changed it.
    ASSERT_GT(after, 0u);
    stage.keyDown(Qt::Key_Z, {}, Qt::ControlModifier);
    EXPECT_EQ(canvas().historyPosition(), after - 1);
}

} // namespace
} // namespace colouring::test
