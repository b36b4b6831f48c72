#include "DisplayTestSupport.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace stage;

namespace {

// The object name is what childByName() searches for and what the logs in these tests record.
std::unique_ptr<Node> named(const QString& name)
{
    auto node = std::make_unique<Node>();
    node->setObjectName(name);
    return node;
}

QStringList childNames(const Node& parent)
{
    QStringList names;
    for (int i = 0; i < parent.numChildren(); ++i)
        names << parent.childAt(i)->objectName();
    return names;
}

} // namespace

TEST(NodeTree, KeepsChildrenInOrderThroughAddsMovesAndRemoves)
{
    Node root;
    Node* a = root.addChild(named("a"));
    Node* b = root.addChild(named("b"));
    root.addChildAt(named("c"), 1);
    root.addChildAt(named("front"), 99); // clamped to the top
    root.addChildAt(named("back"), -5); // clamped to the bottom
    EXPECT_EQ(childNames(root), QStringList({"back", "a", "c", "b", "front"}));
    EXPECT_EQ(root.numChildren(), 5);
    EXPECT_EQ(root.childIndex(b), 3);
    EXPECT_EQ(a->parentNode(), &root);

    // The index counts places after the move: taken out of five children, "a" goes back in as the
    // last one, at 4.
    root.setChildIndex(a, 4);
    EXPECT_EQ(childNames(root), QStringList({"back", "c", "b", "front", "a"}));
    root.setChildIndex(a, 0);
    EXPECT_EQ(childNames(root), QStringList({"a", "back", "c", "b", "front"}));

    std::unique_ptr<Node> taken = root.removeChild(b);
    ASSERT_EQ(taken.get(), b);
    // b may still be used because taken now owns the node.
    EXPECT_EQ(b->parentNode(), nullptr);
    EXPECT_EQ(root.childIndex(b), -1);
    EXPECT_EQ(root.removeChildAt(10), nullptr);
    // The returned owner is a temporary, so "a" is destroyed at the end of this statement and the
    // pointer a must not be used after it.
    EXPECT_EQ(root.removeChildAt(0)->objectName(), "a");
    EXPECT_EQ(childNames(root), QStringList({"back", "c", "front"}));
}

TEST(NodeTree, RefusesWhatCannotBeAChild)
{
    Node root;
    EXPECT_EQ(root.addChild(std::unique_ptr<Node>()), nullptr);
    Node other;
    Node* stranger = other.addChild(named("x"));
    EXPECT_EQ(root.removeChild(stranger), nullptr); // not its child
    EXPECT_EQ(other.numChildren(), 1);
    // Refused at run time with a null result, not by the compiler.
    EXPECT_EQ(root.addChild(std::make_unique<Stage>(QSizeF(10, 10))), nullptr);
    EXPECT_EQ(root.numChildren(), 0);
}

TEST(NodeTree, TellsOfEveryChildTakenOutWhileTheChildIsStillAlive)
{
    Node root;
    Node* a = root.addChild(named("a"));
    Node* b = root.addChild(named("b"));
    Node* c = root.addChild(named("c"));
    QStringList log;
    QObject::connect(&root, &Node::childRemoved, [&log, &root](Node* child) {
        // By the time the signal arrives the child is already unlinked from both sides, yet its
        // name can still be read.
        EXPECT_EQ(child->parentNode(), nullptr);
        EXPECT_EQ(root.childIndex(child), -1);
        log << child->objectName();
    });
    std::unique_ptr<Node> kept = root.removeChild(b);
    // Nobody keeps the returned owner, so c is destroyed right here, after its removal was
    // announced.
    c->takeFromParent();
    // addChild() returns the new node, whose parent is a, so root is asked to remove a grandchild
    // and refuses.
    root.removeChild(a->addChild(named("deep"))); // not a child: nothing taken, nothing told
    root.removeChildren();
    EXPECT_EQ(log, QStringList({"b", "c", "a"}));
    EXPECT_EQ(kept.get(), b);
}

TEST(NodeTree, FindsChildrenByNameAndKnowsItsDescendants)
{
    Node root;
    Node* layer = root.addChild(named("layer"));
    Node* deep = layer->addChild(named("deep"));
    EXPECT_EQ(root.childByName("layer"), layer);
    EXPECT_EQ(root.childByName("deep"), nullptr); // only direct children
    EXPECT_EQ(layer->childByName("deep"), deep);
    EXPECT_TRUE(root.contains(deep));
    // A node counts as containing itself.
    EXPECT_TRUE(deep->contains(deep));
    EXPECT_FALSE(deep->contains(&root));
    std::unique_ptr<Node> alone = deep->takeFromParent();
    EXPECT_FALSE(root.contains(deep));
    EXPECT_EQ(alone->takeFromParent(), nullptr);
}

TEST(NodeTree, TellsEveryNodeOfASubtreeWhenItJoinsAndLeavesTheStage)
{
    Stage stage({100, 100});
    auto branch = named("branch");
    // The leaf joins the branch before the branch joins the stage, so a single addChild() on the
    // stage has to tell both, parent first.
    Node* leaf = branch->addChild(named("leaf"));
    QStringList log;
    for (Node* n : {branch.get(), leaf}) {
        QObject::connect(n, &Node::addedToStage, [&log, n] { log << "+" + n->objectName(); });
        QObject::connect(n, &Node::removedFromStage, [&log, n, &stage] {
            // The stage is still known while the node leaves it.
            log << "-" + n->objectName() + (n->stage() == &stage ? "@stage" : "");
        });
    }
    EXPECT_EQ(leaf->stage(), nullptr);
    Node* onStage = stage.addChild(std::move(branch));
    EXPECT_EQ(log, QStringList({"+branch", "+leaf"}));
    EXPECT_EQ(leaf->stage(), &stage);

    log.clear();
    std::unique_ptr<Node> off = stage.removeChild(onStage);
    EXPECT_EQ(log, QStringList({"-branch@stage", "-leaf@stage"}));
    EXPECT_EQ(leaf->stage(), nullptr);

    // Moving a node within an off-stage tree tells nothing.
    log.clear();
    Node holder;
    holder.addChild(std::move(off));
    EXPECT_TRUE(log.isEmpty());
}

TEST(NodeTree, ANodeLeavingTheStageGivesUpTheKeyboardFocus)
{
    Stage stage({100, 100});
    Node* field = stage.make<Node>();
    stage.setFocus(field);
    std::vector<std::pair<Node*, Node*>> changes;
    QObject::connect(&stage, &Stage::focusChanged,
        [&](Node* previous, Node* current) { changes.emplace_back(previous, current); });
    // Keeping the owner leaves the node alive for the comparison below and for the attempt to
    // focus it again.
    auto off = stage.removeChild(field);
    EXPECT_EQ(stage.focus(), nullptr);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0], std::make_pair(field, static_cast<Node*>(nullptr)));
    // A node off the stage cannot take the focus.
    stage.setFocus(off.get());
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST(NodeTree, ChangesOnlyAskForARepaintAndUnchangedValuesAskForNone)
{
    Stage stage({200, 200});
    Node* node = stage.addChild(displaytest::box(10, 10, 20, 20));
    // Delivers any signal still waiting from the setup, and the next line empties the region, so
    // the counts below start from nothing.
    QCoreApplication::processEvents();
    stage.takeDirtyRegion();
    int repaints = 0;
    QObject::connect(&stage, &Stage::repaintNeeded, [&] { ++repaints; });

    node->setPos(10, 10);
    node->setAlpha(1);
    node->setVisible(true);
    node->setScale(1);
    // NaN is unequal even to itself, so a plain comparison of old and new would take it for a
    // change each time. It has to be ignored instead.
    node->setPos(qQNaN(), qQNaN());
    EXPECT_TRUE(stage.dirtyRegion().isEmpty());

    // The square is 20 wide, so it leaves x = 10 to 30 and arrives at x = 100 to 120. The point at
    // x = 60 lies between the two and must stay clean.
    node->setX(100);
    node->setAlpha(0.5);
    // The old and the new place are both repainted, nothing else.
    const QRegion dirty = stage.dirtyRegion();
    EXPECT_TRUE(dirty.contains(QPoint(15, 15)));
    EXPECT_TRUE(dirty.contains(QPoint(115, 15)));
    EXPECT_FALSE(dirty.contains(QPoint(60, 15)));
    EXPECT_FALSE(dirty.contains(QPoint(15, 100)));
    // The signal comes later, once for all changes.
    EXPECT_EQ(repaints, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints, 1);
    // The dirty region has not been taken since the last signal, so a further change adds to it
    // without a second signal. Only after takeDirtyRegion() does a change signal again.
    node->setY(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints, 1);
    stage.takeDirtyRegion();
    node->setY(60);
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints, 2);
}

TEST(NodeTree, DrawingIntoAHiddenBranchAsksForNoRepaint)
{
    Stage stage({200, 200});
    Node* branch = stage.make<Node>();
    Node* leaf = branch->make<Node>();
    branch->setVisible(false);
    stage.takeDirtyRegion();
    leaf->graphics().beginFill(0x00FF00);
    leaf->graphics().drawRect(0, 0, 50, 50);
    EXPECT_TRUE(stage.dirtyRegion().isEmpty());
    // Showing the branch has to mark what was drawn while it was hidden, since nothing was marked
    // at that time.
    branch->setVisible(true);
    EXPECT_TRUE(stage.dirtyRegion().contains(QPoint(25, 25)));
}

TEST(NodeTree, DrawingAsksForARepaintOfTheNewSegmentOnly)
{
    Stage stage({400, 400});
    Node* layer = stage.make<Node>();
    layer->graphics().lineStyle(4, 0x000000);
    layer->graphics().moveTo(10, 10);
    layer->graphics().lineTo(300, 10);
    // Forgets the first segment, so that whatever is dirty afterwards comes from the second
    // lineTo() alone.
    stage.takeDirtyRegion();
    layer->graphics().lineTo(300, 300);
    const QRegion dirty = stage.dirtyRegion();
    EXPECT_TRUE(dirty.contains(QPoint(300, 150)));
    EXPECT_FALSE(dirty.contains(QPoint(100, 10)));
}

// A node that moves many times before the stage repaints needs only the place it was painted
// at and the place it will be painted at: the places it passed through were never shown.
TEST(NodeTree, ManyChangesBeforeARepaintAskForTheFirstAndLastPlaceOnly)
{
    Stage stage({400, 200});
    Node* node = stage.addChild(displaytest::box(10, 10, 20, 20));
    QCoreApplication::processEvents();
    stage.takeDirtyRegion();
    int repaints = 0;
    QObject::connect(&stage, &Stage::repaintNeeded, [&] { ++repaints; });

    for (int x = 20; x <= 300; x += 10)
        node->setPos(x, 10);
    node->setScale(2);
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints, 1);
    const QRegion dirty = stage.takeDirtyRegion();
    EXPECT_TRUE(dirty.contains(QPoint(15, 15))); // where it was painted
    EXPECT_TRUE(dirty.contains(QPoint(335, 45))); // where it ends, at twice the size
    EXPECT_FALSE(dirty.contains(QPoint(150, 15))); // a place it only passed through
    EXPECT_FALSE(dirty.contains(QPoint(200, 100)));

    // Moved, then taken off before the repaint: where it was painted is repainted.
    node->setPos(100, 100);
    std::unique_ptr<Node> taken = stage.removeChild(node);
    const QRegion afterRemoval = stage.takeDirtyRegion();
    EXPECT_TRUE(afterRemoval.contains(QPoint(305, 15)));
    // Shown again elsewhere and hidden before any repaint: nothing of it was ever shown there.
    Node* back = stage.addChild(std::move(taken));
    back->setVisible(false);
    QCoreApplication::processEvents();
    EXPECT_TRUE(stage.takeDirtyRegion().isEmpty());
    // Changes that cover nothing send no repaint, and the next real change still sends one.
    EXPECT_EQ(repaints, 1);
    back->setVisible(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(repaints, 2);
    EXPECT_TRUE(stage.takeDirtyRegion().contains(QPoint(110, 110)));
}

// Areas far outside the stage, or not numbers at all, are cut to it or dropped, and never
// overflow the stage's whole-pixel rectangles.
TEST(NodeTree, AreasFarOutOfRangeAreCutToTheStage)
{
    Stage stage({200, 200});
    stage.takeDirtyRegion();
    stage.invalidateArea(QRectF(0, 1e21, 10, 10));
    stage.invalidateArea(QRectF(-3e9, -3e9, 1, 1));
    stage.invalidateArea(QRectF(qQNaN(), 0, 10, 10));
    EXPECT_TRUE(stage.takeDirtyRegion().isEmpty());
    stage.invalidateArea(QRectF(-1e21, 50, 2e21, 1));
    EXPECT_EQ(stage.takeDirtyRegion().boundingRect(), QRect(0, 49, 200, 3));
    stage.invalidateArea(QRectF(50, 50, 0, 10)); // a hairline still needs its pixels
    EXPECT_FALSE(stage.takeDirtyRegion().isEmpty());
}
