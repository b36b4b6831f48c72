/*
 * Checks how nodes map points and measure their bounds through a tree of positions and scales. A
 * point is first scaled by its node and then shifted by the node's position, parent by parent up
 * to the root; mapping into another node undoes that node's own steps. Bounds go through the same
 * mapping, widened by outlines and cut by clip rectangles and masks. Each root stays at the origin
 * unscaled, so its space is also the global one.
 */
#include "DisplayTestSupport.h"

#include <gtest/gtest.h>

using namespace stage;
using displaytest::box;

namespace {

void expectNear(const QPointF& expected, const QPointF& actual)
{
    EXPECT_NEAR(expected.x(), actual.x(), 1e-9);
    EXPECT_NEAR(expected.y(), actual.y(), 1e-9);
}

void expectNear(const QRectF& expected, const QRectF& actual, qreal tolerance = 1e-9)
{
    EXPECT_NEAR(expected.left(), actual.left(), tolerance);
    EXPECT_NEAR(expected.top(), actual.top(), tolerance);
    EXPECT_NEAR(expected.width(), actual.width(), tolerance);
    EXPECT_NEAR(expected.height(), actual.height(), tolerance);
}

} // namespace

TEST(Geometry, MapsPointsBetweenNodesThroughPositionsAndScales)
{
    Node root;
    Node* canvas = root.make<Node>();
    canvas->setPos(0, 220);
    Node* container = canvas->make<Node>();
    container->setScale(2);
    container->setPos(-360, -590);
    Node* other = root.make<Node>();
    other->setPos(100, 0);
    other->setScaleY(0.5);

    // The container's scale comes first, (10, 30) to (20, 60), then its own position and last the
    // canvas's 220 downwards.
    expectNear({-360 + 20, 220 - 590 + 60}, container->localToGlobal({10, 30}));
    expectNear({10, 30}, container->globalToLocal(container->localToGlobal({10, 30})));
    // container (10, 30) is global (-340, -310): in `other` that is (-440, -620).
    expectNear({-440, -620}, container->mapTo(other, {10, 30}));
    // A null target stands for global space.
    expectNear({-340, -310}, container->mapTo(nullptr, {10, 30}));
}

TEST(Geometry, FollowsAParentThatMovesAfterTheChildWasMeasured)
{
    Node root;
    Node* parent = root.make<Node>();
    Node* child = parent->make<Node>();
    child->setPos(5, 5);
    // Measured before the parent moves, so that a remembered global place would show up as stale
    // below.
    expectNear({5, 5}, child->localToGlobal({0, 0}));
    parent->setPos(100, 0);
    expectNear({105, 5}, child->localToGlobal({0, 0}));
    parent->setScaleX(3);
    // The parent's scale also stretches the child's offset: 100 + 3 * 5.
    expectNear({115, 5}, child->localToGlobal({0, 0}));
    // Moving the child to another parent changes its global place too.
    Node* elsewhere = root.make<Node>();
    elsewhere->setPos(0, 50);
    // The removed child is handed over with its own position (5, 5) unchanged, while the old
    // parent's scale of 3 no longer applies.
    elsewhere->addChild(parent->removeChild(child));
    expectNear({5, 55}, child->localToGlobal({0, 0}));
}

TEST(Geometry, BoundsCoverChildrenAndOutlinesInAnyNodesSpace)
{
    Node root;
    Node* group = root.make<Node>();
    group->setPos(50, 50);
    group->setScale(2);
    group->addChild(box(0, 0, 10, 10));
    group->addChild(box(20, 5, 10, 10));
    expectNear({0, 0, 30, 15}, group->bounds());
    // The group's 30 by 15 doubles to 60 by 30 and starts at its position.
    expectNear({50, 50, 60, 30}, group->bounds(&root));
    Node* other = root.make<Node>();
    other->setPos(50, 0);
    expectNear({0, 50, 60, 30}, group->bounds(other));

    // An outline reaches half its width beyond the path.
    Node* outlined = root.make<Node>();
    outlined->graphics().lineStyle(4, 0, 1, false, CapsStyle::Square, JointStyle::Miter);
    outlined->graphics().drawRect(0, 0, 10, 10);
    expectNear({-2, -2, 14, 14}, outlined->bounds(), 1e-6);

    // Invisible children and empty nodes add nothing.
    Node* hidden = group->addChild(box(100, 100, 10, 10));
    hidden->setVisible(false);
    expectNear({0, 0, 30, 15}, group->bounds());
    EXPECT_TRUE(Node().bounds().isNull());
}

TEST(Geometry, ClipRectanglesAndMasksCutTheBounds)
{
    Node root;
    Node* clipped = root.make<Node>();
    clipped->addChild(box(0, 0, 100, 100));
    clipped->setClipRect(QRectF(10, 20, 30, 40));
    expectNear({10, 20, 30, 40}, clipped->bounds());
    clipped->setClipRect(std::nullopt);
    expectNear({0, 0, 100, 100}, clipped->bounds());

    Node* masked = root.make<Node>();
    masked->setPos(100, 0);
    masked->addChild(box(0, 0, 100, 100));
    Node* mask = root.addChild(box(150, 50, 200, 200)); // in the tree: acts where it stands
    masked->setMask(mask);
    // In the masked node's space the mask starts at (150 - 100, 50), and the box ends at 100,
    // which leaves 50 by 50.
    expectNear({50, 50, 50, 50}, masked->bounds());
    masked->setMask(nullptr);
    expectNear({0, 0, 100, 100}, masked->bounds());
}
