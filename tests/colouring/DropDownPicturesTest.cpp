// The colouring screen's drop-down list in each of the seven languages: each brush shape and
// line style shows a picture of what it draws beside its word, each font its name in its own
// typeface, and no word is cut short, neither in the closed box nor in the open list. With
// HUELOO_SCREENSHOTS naming a folder, the open lists are written there as
// colouring-dropdown-{brush,line,font}[-de|-ru].png (the docs' pictures).
#include "ScreenFixture.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/text/LabelFit.h"
#include "support/ShippedData.h"

#include <QDir>

namespace colouring::test {
namespace {

struct ListTool {
    const char* button;
    const char* shot;
    bool pictures;
};

constexpr ListTool LIST_TOOLS[] = {
    {"brush_tool_mc", "brush", true},
    {"line_tool_mc", "line", true},
    {"text_tool_mc", "font", false},
};

class DropDownPictures : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    DropDownPictures()
        : ScreenTest(pagePicture(), QString::fromLatin1(GetParam()))
    {
    }
    void SetUp() override { load(); }

    stage::DropDown* combo() const { return find<stage::DropDown>("combo_list"); }

    // The word shown whole, at a readable size, inside its row.
    static void expectWhole(const stage::DropDownEntry& entry, const stage::EntryLayout& layout,
        qreal rowWidth, const char* where)
    {
        SCOPED_TRACE(where);
        SCOPED_TRACE(entry.label.toStdString());
        EXPECT_FALSE(layout.cut);
        EXPECT_GE(layout.font.pixelSize(), stage::MIN_READABLE_SIZE);
        EXPECT_LE(layout.text.right(), rowWidth);
        const QFontMetricsF metrics(layout.font);
        for (const QString& line : layout.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), layout.text.width()) << line.toStdString();
        if (!layout.lines.isEmpty()) {
            EXPECT_EQ(layout.lines.join(QString()).remove(u'-').remove(u' '),
                QString(entry.label).remove(stage::SOFT_HYPHEN).remove(u'-').remove(u' '));
        }
    }

    void keep(const QImage& picture, const char* list) const
    {
        const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
        const QString language = QString::fromLatin1(GetParam());
        const QString suffix = language == "1" ? ""
            : language == "3"                  ? "-de"
            : language == "7"                  ? "-ru"
                                               : "skip";
        if (!folder.isEmpty() && suffix != "skip") {
            EXPECT_TRUE(
                picture.save(QDir(folder).filePath(QStringLiteral("colouring-dropdown-%1%2.png")
                                                       .arg(QString::fromLatin1(list), suffix))));
        }
    }
};

TEST_P(DropDownPictures, EveryEntryShowsItsPictureAndItsWordWhole)
{
    for (const ListTool& tool : LIST_TOOLS) {
        SCOPED_TRACE(tool.button);
        tap(tool.button);
        stage::DropDown* list = combo();
        const std::vector<stage::DropDownEntry> entries = list->entries();
        ASSERT_FALSE(entries.empty());

        // Closed: each entry in turn, its picture and, where it fits whole, its word.
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            list->setChosenIndex(i);
            const stage::EntryLayout face = list->face()->rowLayout(0);
            expectWhole(entries[static_cast<std::size_t>(i)], face,
                list->face()->bounds(list->face()).width(), "closed");
            EXPECT_EQ(!face.picture.isEmpty(), tool.pictures);
            if (!tool.pictures) {
                EXPECT_FALSE(face.lines.isEmpty());
            }
        }
        list->setChosenIndex(0);

        tap(list->bounds(&stage).center());
        ASSERT_TRUE(list->isOpen());
        auto* rows = qobject_cast<stage::ListRows*>(list->openList()->content());
        ASSERT_TRUE(rows);
        const stage::TouchScrollArea* area = list->openList();
        EXPECT_TRUE(QRectF(QPointF(), stage.designSize())
                        .contains(area->globalTransform().mapRect(area->window())));
        const QImage shown = stage.grab();
        keep(shown, tool.shot);
        std::vector<QImage> pictures;
        const qreal rowWidth = rows->bounds(rows).width();
        for (int i = 0; i < rows->rowCount(); ++i) {
            const stage::DropDownEntry& entry = entries[static_cast<std::size_t>(i)];
            const stage::EntryLayout row = rows->rowLayout(i);
            expectWhole(entry, row, rowWidth, "open");
            EXPECT_FALSE(row.lines.isEmpty()) << entry.label.toStdString();
            if (!tool.pictures) {
                EXPECT_EQ(row.font.family(), entry.font);
                EXPECT_FALSE(row.font.bold());
                continue;
            }
            // The picture is drawn in ink where the row shows it.
            const QRect place
                = QRectF(rows->localToGlobal(row.picture.topLeft()), row.picture.size())
                      .toAlignedRect();
            const QImage picture = shown.copy(place);
            int inked = 0;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    inked += qGray(picture.pixel(x, y)) < 100;
            EXPECT_GT(inked, 40) << entry.label.toStdString();
            for (const QImage& other : pictures)
                EXPECT_NE(other, picture) << entry.label.toStdString();
            pictures.push_back(picture);
        }
        stage.keyDown(Qt::Key_Escape);
        ASSERT_FALSE(list->isOpen());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DropDownPictures,
    ::testing::Values("1", "2", "3", "4", "5", "6", "7"),
    [](const ::testing::TestParamInfo<const char*>& info) {
        return std::string("lid") + info.param;
    });

} // namespace
} // namespace colouring::test
