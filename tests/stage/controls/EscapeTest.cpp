/*
 * Checks which popup an Escape closes and when the key goes through as an ordinary one. The stage
 * keeps the registered popups in order, the latest on top; an Escape is used up by the topmost,
 * and once none is left it arrives as keyPressed on the stage, where the fixture counts it in
 * escapesReached. The changes counter shows whether closing a control also made a choice. Several
 * tests register plain QObjects with callbacks, which makes order, removal and lifetime visible
 * without a real control.
 */
#include "ControlsFixture.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/text/TextBox.h"

#include <QString>
#include <memory>
#include <vector>

namespace controlstest {
namespace {

// A drop-down and a colour picker side by side, and a record of every Escape that reached the
// stage as an ordinary key.
class EscapeTest : public ControlsTest {
public:
    EscapeTest()
        : list(stage.make<stage::DropDown>(QSizeF(300, 64)))
        , picker(stage.make<stage::ColorPicker>(QSizeF(64, 64)))
    {
        list->setPos(40, 100);
        list->setEntries({{QStringLiteral("one"), 1}, {QStringLiteral("two"), 2}});
        list->onChange().connect([this](int) { ++changes; });
        picker->setPos(500, 100);
        picker->onChange().connect([this](stage::Argb) { ++changes; });
        QObject::connect(
            &stage, &stage::Node::keyPressed, &stage, [this](const stage::KeyEvent& e) {
                if (e.key == Qt::Key_Escape)
                    ++escapesReached;
            });
    }

    void escape() { stage.keyDown(Qt::Key_Escape); }

    stage::DropDown* list;
    stage::ColorPicker* picker;
    int changes = 0;
    int escapesReached = 0;
};

TEST_F(EscapeTest, EscapeClosesAnOpenControlWithoutAChoiceAndReachesNothingElse)
{
    const struct {
        const char* name;
        std::function<void(EscapeTest&)> open;
        std::function<bool(EscapeTest&)> isOpen;
    } cases[] = {
        {"drop-down", [](EscapeTest& t) { t.list->open(); },
            [](EscapeTest& t) { return t.list->isOpen(); }},
        {"colour grid", [](EscapeTest& t) { t.picker->open(); },
            [](EscapeTest& t) { return t.picker->isOpen(); }},
    };
    // Both controls share one fixture and its counters, so each round has to leave its control
    // closed and escapesReached at 0 for the next.
    for (const auto& c : cases) {
        c.open(*this);
        ASSERT_TRUE(c.isOpen(*this)) << c.name;
        escape();
        EXPECT_FALSE(c.isOpen(*this)) << c.name;
        EXPECT_EQ(escapesReached, 0) << c.name;
    }
    EXPECT_EQ(changes, 0);
    escape(); // nothing open: an ordinary key
    EXPECT_EQ(escapesReached, 1);
}

TEST_F(EscapeTest, EscapeClosesOnePopupAtATimeTheTopmostFirst)
{
    std::vector<QString> closed;
    QObject panel;
    stage.addDismissable(&panel, [&] {
        closed.push_back(QStringLiteral("panel"));
        // The callback unregisters its own popup while the stage is still handling the Escape, so
        // the stage has to allow its list to change at that point.
        stage.removeDismissable(&panel);
    });
    // Opened after the panel was registered, so the list is on top and takes the first Escape; the
    // panel takes the second and the third is an ordinary key.
    list->open();
    escape();
    EXPECT_FALSE(list->isOpen());
    EXPECT_TRUE(closed.empty());
    escape();
    EXPECT_EQ(closed, std::vector<QString> {QStringLiteral("panel")});
    escape();
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_EQ(escapesReached, 1);
}

TEST_F(EscapeTest, APopupClosedAnotherWayOrDestroyedIsNoLongerClosedByEscape)
{
    int dismissed = 0;
    auto gone = std::make_unique<QObject>();
    stage.addDismissable(gone.get(), [&] { ++dismissed; });
    QObject removed;
    stage.addDismissable(&removed, [&] { ++dismissed; });
    stage.removeDismissable(&removed);
    // Destroyed while still registered, with no call to removeDismissable(): the stage has to drop
    // the entry by itself.
    gone.reset();
    list->open();
    tap({700, 1200}); // a press outside closes the list
    ASSERT_FALSE(list->isOpen());
    escape();
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(escapesReached, 1);
}

TEST_F(EscapeTest, RegisteringAgainMovesAPopupToTheTop)
{
    std::vector<int> closed;
    QObject first, second;
    stage.addDismissable(&first, [&] { closed.push_back(1); });
    stage.addDismissable(&second, [&] { closed.push_back(2); });
    // Moves the existing entry instead of adding another: the order becomes second, first, so the
    // Escapes give 1, then 2, and the third finds nothing to close.
    stage.addDismissable(&first, [&] { closed.push_back(1); });
    escape();
    escape();
    escape();
    EXPECT_EQ(closed, (std::vector<int> {1, 2}));
    EXPECT_EQ(escapesReached, 1);
}

// A panel that unregisters itself when it goes, as the shell's panels do when they close.
class SelfClosingPanel : public stage::Node {
public:
    ~SelfClosingPanel() override
    {
        // A panel that is not on a stage has nothing to unregister from, and stage() is then null.
        if (stage::Stage* onStage = stage())
            onStage->removeDismissable(this);
    }
};

TEST_F(EscapeTest, AStageCanGoWithPopupsStillOpen)
{
    auto other = std::make_unique<stage::Stage>(QSizeF(720, 1280));
    auto* panel = other->make<SelfClosingPanel>();
    other->addDismissable(panel, [] {});
    auto* otherList = other->make<stage::DropDown>(QSizeF(300, 64));
    otherList->setEntries({{QStringLiteral("one"), 1}});
    otherList->open();
    ASSERT_TRUE(otherList->isOpen());
    other.reset(); // the panel and the open list unregister from a stage that is still whole
    // There is no value left to compare; the test passes when the teardown above runs to its end.
    SUCCEED();
}

} // namespace
} // namespace controlstest
