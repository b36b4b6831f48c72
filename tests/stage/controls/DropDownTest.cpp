/*
 * Follows a drop-down list from the tap that opens it to the choice it reports, and through the
 * ways it closes without one. The fixture places a second node over the area where the rows open,
 * so the popup has to be added above it. Row positions are computed from the open list's content,
 * which keeps them right after scrolling. The long variant repeats the setup with 300 entries to
 * test dragging, the wheel and the opening position.
 */
#include "stage/controls/DropDown.h"

#include "ControlsFixture.h"
#include "stage/controls/Popup.h"
#include "stage/controls/TouchScrollArea.h"

#include <vector>

namespace controlstest {
namespace {

using stage::DropDown;
using stage::DropDownEntry;

std::vector<DropDownEntry> entries(int count)
{
    std::vector<DropDownEntry> list;
    // Values are ten times the index, so a test can tell the two apart: entry 2 carries 20.
    for (int i = 0; i < count; ++i)
        list.push_back({QStringLiteral("Entry %1").arg(i), i * 10});
    return list;
}

class DropDownTest : public ControlsTest {
public:
    DropDownTest()
        : list(stage.make<DropDown>(QSizeF(300, 64)))
        , cover(stage.make<stage::Node>())
    {
        list->setPos(100, 200);
        list->setEntries(entries(4));
        list->onChange().connect([this](int index) { changes.push_back(index); });
        // A node added after the list, lying over the place where its rows open.
        cover->graphics().beginFill(0x00FF00);
        // The box ends at 200 + 64 = 264, which is where this node begins; it reaches down to 864.
        cover->graphics().drawRect(0, 264, 720, 600);
        cover->graphics().endFill();
        QObject::connect(cover, &stage::Node::pressed, cover, [this] { ++coverPresses; });
    }

    void openList() { tap(at(*list, {150, 32})); }
    // The stage point of row `row` of the open list, as it is scrolled now.
    QPointF row(int index) const
    {
        stage::Node* rows = list->openList()->content();
        // Aims at the middle of a row: index 2 gives 2.5 row heights. The list must be open, since
        // its content is used without a check.
        return rows->localToGlobal({100, (index + 0.5) * DropDown::ROW_HEIGHT});
    }

    DropDown* list;
    stage::Node* cover;
    std::vector<int> changes;
    int coverPresses = 0;
};

TEST_F(DropDownTest, ATapOpensTheListOverEverythingElse)
{
    openList();
    ASSERT_TRUE(list->isOpen());
    EXPECT_NE(qobject_cast<stage::Popup*>(stage.childAt(stage.numChildren() - 1)), nullptr);
    stage::Node* target = stage.pointerTargetAt(row(1));
    // A row is made of nodes within the list, so the test asks whether the target lies inside it,
    // not whether it is the list itself.
    EXPECT_TRUE(list->openList()->contains(target));
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDownTest, ChoosingAnEntryClosesTheListAndReportsIt)
{
    openList();
    tap(row(2));
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->chosenIndex(), 2);
    EXPECT_EQ(list->chosenValue().toInt(), 20);
    EXPECT_EQ(changes, std::vector<int> {2});
    // Only the list and the cover remain, so the popup has left the stage.
    EXPECT_EQ(stage.numChildren(), 2);
}

TEST_F(DropDownTest, ChoosingTheChosenEntryAgainOnlyCloses)
{
    openList();
    // Entry 0 is already chosen after setEntries, so this is no change and nothing is reported.
    tap(row(0));
    EXPECT_FALSE(list->isOpen());
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDownTest, APressOutsideClosesWithoutAChoiceAndReachesNothingBeneath)
{
    openList();
    tap({600, 1200});
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(list->chosenIndex(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(coverPresses, 0);
    // Closed, the node beneath takes presses again.
    tap({600, 800});
    EXPECT_EQ(coverPresses, 1);
}

TEST_F(DropDownTest, ASecondTapOnTheBoxClosesTheList)
{
    openList();
    ASSERT_TRUE(list->isOpen());
    // The backdrop covers the box too: the press closes the list there.
    openList();
    EXPECT_FALSE(list->isOpen());
}

TEST_F(DropDownTest, EntriesAndChoicesSetFromCodeRunNoHandler)
{
    list->setChosenIndex(3);
    EXPECT_EQ(list->chosenIndex(), 3);
    // The valid indices are 0 to 3, so -1 and 4 lie just outside either end. They are ignored, not
    // moved to the nearest entry.
    for (int outside : {-1, 4, 100}) {
        list->setChosenIndex(outside);
        EXPECT_EQ(list->chosenIndex(), 3) << outside;
    }
    list->setEntries(entries(7));
    // Index 3 would exist among the seven new entries too, yet new entries put the choice back to
    // the first.
    EXPECT_EQ(list->chosenIndex(), 0);
    EXPECT_TRUE(changes.empty());
}

TEST_F(DropDownTest, AnEmptyListChoosesNothingAndDoesNotOpen)
{
    list->setEntries({});
    // With no entries the three getters give -1, null and an invalid value, so callers must check
    // before using the entry.
    EXPECT_EQ(list->chosenIndex(), -1);
    EXPECT_EQ(list->chosenEntry(), nullptr);
    EXPECT_FALSE(list->chosenValue().isValid());
    openList();
    EXPECT_FALSE(list->isOpen());
}

TEST_F(DropDownTest, ADisabledListDoesNotOpenAndDisablingClosesIt)
{
    list->setEnabled(false);
    openList();
    EXPECT_FALSE(list->isOpen());
    list->setEnabled(true);
    openList();
    list->setEnabled(false);
    EXPECT_FALSE(list->isOpen());
}

TEST_F(DropDownTest, NewEntriesOrLeavingTheStageCloseTheList)
{
    openList();
    list->setEntries(entries(2));
    EXPECT_FALSE(list->isOpen());
    openList();
    // The result is kept because the list is still read on the next line. The single remaining
    // child is the cover, so the popup went with the list.
    const auto taken = stage.removeChild(list);
    EXPECT_FALSE(list->isOpen());
    EXPECT_EQ(stage.numChildren(), 1);
}

// Has its own clock and stage, so that the stage can end in the inner block while the clock and
// the watching pointer live on.
TEST(DropDownTeardownTest, ATreeTornDownWithTheListOpenTakesTheListAlong)
{
    stage::ManualClock clock;
    stage::Clock::setInstance(&clock);
    QPointer<stage::Node> popup;
    {
        stage::Stage stage(QSizeF(720, 1280));
        auto* list = stage.make<DropDown>();
        list->setEntries(entries(3));
        list->open();
        // The list is child 0 and its popup child 1. QPointer turns null by itself when the object
        // it watches is destroyed, which is what the last check reads.
        popup = stage.childAt(1);
        ASSERT_NE(qobject_cast<stage::Popup*>(popup.data()), nullptr);
    }
    EXPECT_TRUE(popup.isNull());
}

class LongDropDownTest : public DropDownTest {
public:
    LongDropDownTest() { list->setEntries(entries(300)); }
};

TEST_F(LongDropDownTest, ALongListScrollsUnderTheFingerWithoutChoosing)
{
    openList();
    stage::TouchScrollArea* area = list->openList();
    EXPECT_EQ(area->window().height(), DropDown::MAX_VISIBLE_ROWS * DropDown::ROW_HEIGHT);
    EXPECT_EQ(area->maxScroll(), (300 - DropDown::MAX_VISIBLE_ROWS) * DropDown::ROW_HEIGHT);
    // Taken as a fixed stage point before the drag, because row(3) gives another point once the
    // list has scrolled.
    const QPointF start = row(3);
    // The finger rests before lifting, so no glide follows and the offset is exactly the 200 units
    // dragged.
    placedDrag(start, start - QPointF(0, 200));
    EXPECT_TRUE(list->isOpen());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(area->scrollOffset(), 200);
    // Row 6 is located with the new offset; the report of 6 shows that hits are counted in
    // scrolled content, not from the top of the window.
    tap(row(6));
    EXPECT_EQ(changes, std::vector<int> {6});
}

TEST_F(LongDropDownTest, TheWheelScrollsTheOpenList)
{
    openList();
    stage::TouchScrollArea* area = list->openList();
    // Negative wheel steps move towards the end of the list: -3 gives an offset of plus three
    // lines.
    stage.wheelAt(row(2), -3);
    EXPECT_EQ(area->scrollOffset(), 3 * stage::ScrollMotion::WHEEL_LINE);
}

TEST_F(LongDropDownTest, TheChosenEntryIsInSightWhenTheListOpens)
{
    list->setChosenIndex(250);
    openList();
    // Asked for in stage coordinates, so that it can be compared with the point from row().
    const QRectF window = list->openList()->bounds(&stage);
    EXPECT_TRUE(window.contains(row(250)));
    // The next entry is within reach as well. Only 251 is reported, since choosing 250 from code
    // ran no handler.
    tap(row(251));
    EXPECT_EQ(changes, std::vector<int> {251});
}

} // namespace
} // namespace controlstest
