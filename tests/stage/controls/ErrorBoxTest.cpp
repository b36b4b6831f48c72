/*
 * Shows an error box on a stage, taps it and checks what is drawn, what goes away and how often a
 * retry is asked for. The fixture plays the box's owner: showBox() puts up a box and wires its
 * button, a tap leads into retry(), and with failAgain set retry() calls showBox() again while
 * that tap is still being handled. A test has to call showBox() first, since box is null until
 * then.
 */
#include "stage/controls/ErrorBox.h"

#include "ControlsFixture.h"
#include "stage/display/DisplayTestSupport.h"

#include <QPointer>

namespace controlstest {
namespace {

using stage::ErrorBox;

// The shell's way with a failed load: a box at (360, 870) on top, whose Retry removes the box,
// disconnects the button and asks again; a new failure shows a new box.
class ErrorBoxTest : public ControlsTest {
public:
    void showBox()
    {
        box = stage.make<ErrorBox>();
        box->setPos(360, 870);
        box->retryBTN()->onTap().connect([this] { retry(); });
    }
    void retry()
    {
        // The button is reached through box, so this has to come before the removal, which
        // destroys the box and leaves box null.
        box->retryBTN()->onTap().disconnect();
        stage.removeChild(box);
        ++requests;
        if (failAgain)
            showBox();
    }
    QPointF retryCentre() const
    {
        // Measured in the stage's space, so the centre can be passed straight to tap().
        const QRectF button = box->retryBTN()->bounds(&stage);
        return button.center();
    }

    QPointer<ErrorBox> box;
    int requests = 0;
    bool failAgain = false;
};

TEST_F(ErrorBoxTest, RetryIsNamedForTheLayout)
{
    showBox();
    EXPECT_EQ(box->childByName(QStringLiteral("retryBTN")), box->retryBTN());
    EXPECT_EQ(box->retryBTN()->label(), QStringLiteral("Retry"));
}

TEST_F(ErrorBoxTest, RetryRemovesTheBoxAndAsksAgainOnce)
{
    showBox();
    tap(retryCentre());
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(box.isNull());
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(ErrorBoxTest, AFailedRetryShowsANewBoxThatRetriesAgain)
{
    failAgain = true;
    showBox();
    const QPointer<ErrorBox> first = box;
    tap(retryCentre());
    ASSERT_FALSE(box.isNull());
    EXPECT_NE(box, first);
    EXPECT_EQ(stage.numChildren(), 1);
    failAgain = false;
    tap(retryCentre());
    // One request for each tap; the second finds failAgain cleared, so no third box appears.
    EXPECT_EQ(requests, 2);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(ErrorBoxTest, TheBoxIsCentredOnWhereItIsPlaced)
{
    showBox();
    const QRectF drawn = box->bounds(&stage);
    // The shadow reaches a little further right and down than the box itself.
    EXPECT_NEAR(drawn.left() + ErrorBox::WIDTH / 2, 360, 0.5);
    EXPECT_NEAR(drawn.center().y(), 870, 6);
}

TEST_F(ErrorBoxTest, TheRestOfTheScreenStaysUsable)
{
    // Covers (0, 0) to (100, 100), well away from the error box, so the press at (50, 50) is lost
    // only if the box blocks the whole stage.
    auto* other = stage.addChild(displaytest::box(0, 0, 100, 100, 0));
    int presses = 0;
    QObject::connect(other, &stage::Node::pressed, other, [&] { ++presses; });
    showBox();
    tap({50, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(ErrorBoxTest, ALongMessageWrapsWithinTheBox)
{
    showBox();
    box->setMessage(
        QString(QStringLiteral("The pictures could not be read this time. ")).repeated(4));
    const QRectF drawn = box->bounds(&stage);
    EXPECT_LE(drawn.width(), ErrorBox::WIDTH + 6);
    EXPECT_GT(drawn.height(), 300);
}

} // namespace
} // namespace controlstest
