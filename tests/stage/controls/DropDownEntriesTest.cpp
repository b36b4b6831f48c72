// How a drop-down list shows its entries: a picture beside the word, a word that takes a
// smaller size or a second line rather than being cut, a closed box that shows the picture
// alone where its word cannot stand whole beside it, and an open list as wide as its longest
// word needs, within the stage.
#include "ControlsFixture.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/text/Fonts.h"
#include "stage/text/LabelFit.h"
#include "support/ShippedData.h"

namespace controlstest {
namespace {

using stage::DropDown;
using stage::DropDownEntry;

stage::Graphics dot()
{
    stage::Graphics picture;
    picture.beginFill(0x000000);
    picture.drawCircle(24, 24, 16);
    picture.endFill();
    return picture;
}

class DropDownEntriesTest : public ControlsTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    DropDownEntriesTest()
        : list(stage.make<DropDown>(QSizeF(300, 72)))
    {
        list->setPos(300, 300);
    }
    stage::ListRows* openRows()
    {
        tap(list->bounds(&stage).center());
        return list->isOpen() ? qobject_cast<stage::ListRows*>(list->openList()->content())
                              : nullptr;
    }
    DropDown* list;
};

struct FaceCase {
    const char* label;
    bool picture;
    int faceLines; // 0: the closed box shows the picture alone
};

TEST_F(DropDownEntriesTest, TheClosedBoxShowsTheWordWholeOrThePictureAlone)
{
    const FaceCase cases[] = {
        {"Rund", true, 1},
        {"Durchgehend", true, 0},
        {"Горизонталь", true, 0},
        {"Okay", false, 1},
        // Without a picture a long name takes a second line at the readable size.
        {"A Rather Wide Font Name", false, 2},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.label);
        list->setEntries({{QString::fromUtf8(c.label), 1, c.picture ? dot() : stage::Graphics()}});
        const stage::EntryLayout face = list->face()->rowLayout(0);
        EXPECT_FALSE(face.cut);
        EXPECT_EQ(face.lines.size(), c.faceLines);
        EXPECT_EQ(face.picture.isEmpty(), !c.picture);
        EXPECT_GE(face.font.pixelSize(), stage::MIN_READABLE_SIZE);
        if (c.faceLines == 1) {
            EXPECT_EQ(face.lines.front(), QString::fromUtf8(c.label));
        }
        // Open, every word stands whole on one line beside its picture.
        stage::ListRows* rows = openRows();
        ASSERT_TRUE(rows);
        const stage::EntryLayout row = rows->rowLayout(0);
        EXPECT_FALSE(row.cut);
        EXPECT_EQ(row.lines, QStringList {QString::fromUtf8(c.label)});
        EXPECT_EQ(row.picture.isEmpty(), !c.picture);
        EXPECT_LE(QFontMetricsF(row.font).horizontalAdvance(row.lines.front()), row.text.width());
        list->close();
    }
}

TEST_F(DropDownEntriesTest, TheOpenListGrowsForItsLongestWordWithinTheStage)
{
    list->setEntries({{"Rund", 0, dot()}, {"Ein ziemlich langer Eintrag", 1, dot()}});
    stage::ListRows* rows = openRows();
    ASSERT_TRUE(rows);
    EXPECT_GT(rows->bounds(rows).width(), list->size().width());
    for (int i = 0; i < rows->rowCount(); ++i) {
        EXPECT_EQ(rows->rowLayout(i).lines.size(), 1);
        EXPECT_FALSE(rows->rowLayout(i).cut);
    }
    const QRectF window = list->openList()->globalTransform().mapRect(list->openList()->window());
    EXPECT_TRUE(QRectF(QPointF(), stage.designSize()).contains(window));
    list->close();

    // A name longer than the stage is wide is the one thing shortened.
    list->setEntries({{QString(80, u'W'), 0}});
    rows = openRows();
    ASSERT_TRUE(rows);
    EXPECT_LE(list->openList()->globalTransform().mapRect(list->openList()->window()).width(),
        stage.designSize().width());
    EXPECT_TRUE(rows->rowLayout(0).cut);
}

TEST_F(DropDownEntriesTest, AFontEntryIsDrawnInItsOwnTypeface)
{
    list->setEntries({{"Comic Neue", 0, {}, "Comic Neue"}, {"Plain", 1}});
    stage::ListRows* rows = openRows();
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->rowLayout(0).font.family(), "Comic Neue");
    EXPECT_FALSE(rows->rowLayout(0).font.bold());
    EXPECT_EQ(rows->rowLayout(1).font.family(), stage::embeddedFamilyFor("Comfortaa"));
    EXPECT_TRUE(rows->rowLayout(1).font.bold());
}

} // namespace
} // namespace controlstest
