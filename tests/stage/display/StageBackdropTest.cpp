// Which screen's backdrop the stage gives its window, as screens come, go, turn visible and
// change places: the answer follows every such change, however often it was asked before.
#include "stage/display/Stage.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace stage {
namespace {

constexpr Argb SKY = 0x88CCFF, GRASS = 0x33AA33, PANEL = 0xEEEEEE, WHITE = 0xFFFFFF;

class StageBackdropTest : public ::testing::Test {
protected:
    StageBackdropTest()
    {
        home = stage.make<Node>();
        Stage::setBackdrop(*home, {{0, SKY}, {100, GRASS}});
        holder = stage.make<Node>();
        colouring = holder->make<Node>();
        Stage::setBackdrop(*colouring, {{0, PANEL}});
    }
    Stage stage {QSizeF(200, 300)};
    Node* home;
    Node* holder;
    Node* colouring;
};

TEST_F(StageBackdropTest, FollowsEveryChangeOfWhichScreenIsShownOnTop)
{
    const Backdrop homeBands = {{0, SKY}, {100, GRASS}};
    const Backdrop panel = {{0, PANEL}};
    const Backdrop plain = {{0, WHITE}};
    EXPECT_EQ(stage.backdrop(), panel);

    holder->setVisible(false); // a parent of the screen hidden
    EXPECT_EQ(stage.backdrop(), homeBands);
    holder->setVisible(true);
    EXPECT_EQ(stage.backdrop(), panel);

    stage.setChildIndex(home, 1); // the home screen now drawn over the holder
    EXPECT_EQ(stage.backdrop(), homeBands);
    stage.setChildIndex(home, 0);
    EXPECT_EQ(stage.backdrop(), panel);

    home->setPos(0, 50); // bands follow the screen where it stands
    holder->setVisible(false);
    EXPECT_EQ(stage.backdrop(), (Backdrop {{50, SKY}, {150, GRASS}}));
    home->setPos(0, 0);
    holder->setVisible(true);
    EXPECT_EQ(stage.backdrop(), panel);

    Stage::setBackdrop(*colouring, {{0, GRASS}}); // given another one while shown
    EXPECT_EQ(stage.backdrop(), (Backdrop {{0, GRASS}}));

    std::unique_ptr<Node> taken = holder->removeChild(colouring);
    EXPECT_EQ(stage.backdrop(), homeBands);
    holder->addChild(std::move(taken));
    EXPECT_EQ(stage.backdrop(), (Backdrop {{0, GRASS}}));

    stage.removeChildren();
    EXPECT_EQ(stage.backdrop(), plain);
    stage.setBackground(0x123456);
    EXPECT_EQ(stage.backdrop(), (Backdrop {{0, 0x123456}}));
}

} // namespace
} // namespace stage
