#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

namespace {

std::unique_ptr<Node> disc(qreal cx, qreal cy, qreal r)
{
    auto node = std::make_unique<Node>();
    node->graphics().beginFill(0x00FF00);
    node->graphics().drawCircle(0, 0, r);
    node->graphics().endFill();
    node->setPos(cx, cy);
    return node;
}

} // namespace

TEST(HitTest, TellsTheDrawnShapeFromItsBoundingBox)
{
    Node root;
    Node* ring = root.addChild(disc(100, 100, 50));
    const QPointF corner(60, 60); // inside the box, outside the circle
    EXPECT_FALSE(ring->hitTestPoint(corner));
    EXPECT_TRUE(ring->hitTestPoint(corner, false));
    EXPECT_TRUE(ring->hitTestPoint({100, 100}));
    EXPECT_FALSE(ring->hitTestPoint({160, 100}, false));
    // Children count; scale and position are followed.
    Node* holder = root.make<Node>();
    holder->setPos(300, 0);
    holder->setScale(2);
    holder->addChild(disc(10, 10, 5));
    EXPECT_TRUE(holder->hitTestPoint({320, 20}));
    EXPECT_TRUE(holder->hitTestPoint({329, 20}));
    EXPECT_FALSE(holder->hitTestPoint({331, 20}));
}

TEST(HitTest, InvisibleNodesAreNeverHit)
{
    Node root;
    Node* parent = root.make<Node>();
    Node* child = parent->addChild(box(0, 0, 10, 10));
    parent->setVisible(false);
    EXPECT_FALSE(child->hitTestPoint({5, 5}));
    EXPECT_FALSE(parent->hitTestPoint({5, 5}, false));
    parent->setVisible(true);
    child->setVisible(false);
    EXPECT_FALSE(parent->hitTestPoint({5, 5}));
    // A node that is merely transparent is still there to be hit.
    child->setVisible(true);
    child->setAlpha(0);
    EXPECT_TRUE(parent->hitTestPoint({5, 5}));
}

TEST(HitTest, ClipRectanglesAndMasksLimitWhereANodeIsHit)
{
    Node root;
    Node* clipped = root.make<Node>();
    clipped->addChild(box(0, 0, 100, 100));
    clipped->setClipRect(QRectF(0, 0, 50, 50));
    EXPECT_TRUE(clipped->hitTestPoint({25, 25}));
    EXPECT_FALSE(clipped->hitTestPoint({75, 75}));

    Node* masked = root.make<Node>();
    masked->setPos(200, 0);
    masked->addChild(box(0, 0, 100, 100));
    Node* mask = root.addChild(disc(250, 100, 20));
    EXPECT_TRUE(root.hitTestPoint({250, 115}));
    masked->setMask(mask);
    EXPECT_TRUE(masked->hitTestPoint({250, 95}));
    EXPECT_FALSE(masked->hitTestPoint({250, 50}));
    // The mask itself is no longer hit as a node of its own.
    EXPECT_FALSE(root.hitTestPoint({250, 115}));

    // A mask outside any tree acts as if it were a child of the masked node.
    auto loose = disc(10, 10, 10);
    masked->setMask(loose.get());
    EXPECT_TRUE(masked->hitTestPoint({210, 10}));
    EXPECT_FALSE(masked->hitTestPoint({250, 50}));
}

TEST(HitTest, AMaskThatGoesAwayLeavesTheNodeUnmasked)
{
    Node root;
    Node* masked = root.addChild(box(0, 0, 100, 100));
    Node* mask = root.addChild(box(0, 0, 10, 10));
    masked->setMask(mask);
    EXPECT_FALSE(masked->hitTestPoint({50, 50}));
    // Taken out of the tree, it masks as a loose node would.
    std::unique_ptr<Node> away = root.removeChild(mask);
    EXPECT_TRUE(masked->hitTestPoint({5, 5}));
    EXPECT_FALSE(masked->hitTestPoint({50, 50}));
    away.reset(); // destroyed: no mask any more
    EXPECT_EQ(masked->mask(), nullptr);
    EXPECT_TRUE(masked->hitTestPoint({50, 50}));
    EXPECT_EQ(masked->bounds(), QRectF(0, 0, 100, 100));
}
