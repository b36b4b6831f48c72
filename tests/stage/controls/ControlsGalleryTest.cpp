// Renders every control in each of its states into one picture, to look at after a change of
// the looks: with HUELOO_SCREENSHOT_DIR set, the picture is written there as controls.png.
// Four stages side by side: the closed controls, an open drop-down list, the fill picker's grid,
// and a grid with paddings and the typed colour field.
#include "ControlsFixture.h"
#include "stage/controls/CheckBox.h"
#include "stage/controls/ColorPicker.h"
#include "stage/controls/DropDown.h"
#include "stage/controls/ErrorBox.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/Palette.h"
#include "stage/controls/PushButton.h"
#include "stage/controls/Slider.h"
#include "stage/controls/Theme.h"
#include "stage/controls/TouchScrollArea.h"
#include "stage/text/Fonts.h"
#include "support/ShippedData.h"

#include <QDir>

namespace controlstest {
namespace {

using namespace stage;

// Turns a bare file name into the path of a shipped icon: "undo.svg" becomes ui/undo.svg within
// the shipped data. PushButton takes this path itself, while a ButtonFace is given an SvgIcon
// loaded from it.
QString icon(const char* name)
{
    return testsupport::shippedDataPath(QStringLiteral("ui/") + QString::fromLatin1(name));
}

void caption(Stage& stage, const QString& text, qreal x, qreal y)
{
    auto* label = stage.addChild(theme::makeLabel(text, 20, 0x7A7F9A, false));
    label->setPos(x, y);
}

// Builds on the plain test class rather than ControlsTest, because the picture needs four stages,
// which the test creates itself. The manual clock becomes the current one before any stage exists,
// and nothing here advances it, so the passing of real time does not change the picture.
class ControlsGalleryTest : public ::testing::Test {
public:
    // Runs once, before the first fixture is built, so the shipped fonts are registered by the
    // time labels are made.
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    ControlsGalleryTest() { Clock::setInstance(&clock); }

    // Every closed control, in each state, on one stage.
    void buildClosed(Stage& stage)
    {
        caption(stage, QStringLiteral("Push buttons: up, pressed, disabled, icons"), 24, 16);
        auto* up = stage.make<PushButton>(QStringLiteral("Save"));
        up->setPos(24, 50);
        auto* pressed = stage.make<PushButton>(QStringLiteral("Clear"));
        pressed->setPos(200, 50);
        auto* disabled = stage.make<PushButton>(QStringLiteral("Undo"));
        disabled->setPos(376, 50);
        disabled->setEnabled(false);
        auto* undo = stage.make<PushButton>(QString(), QSizeF(80, 80));
        undo->setIcon(icon("undo.svg"));
        undo->setPos(552, 42);
        auto* redo = stage.make<PushButton>(QString(), QSizeF(80, 80));
        redo->setIcon(icon("redo.svg"));
        redo->setPos(552, 130);
        redo->setEnabled(false);
        auto* labelled = stage.make<PushButton>(QStringLiteral("Zoom"), QSizeF(200, 80));
        labelled->setIcon(icon("zoom.svg"));
        labelled->setPos(24, 130);
        // No pointerUp follows, so "Clear" stays held and is drawn pressed. Nothing later in this
        // method sends another pointer event that could end the press.
        stage.pointerDown(pressed->localToGlobal({80, 30}));

        caption(stage, QStringLiteral("Button with looks: look 1, look 2"), 24, 230);
        // Both buttons get the same two icons, and setLook then shows a different one on each:
        // settings on the first, close on the second.
        for (int look = 1; look <= 2; ++look) {
            auto* button = stage.make<LookButton>();
            for (const char* file : {"settings.svg", "close.svg"}) {
                auto face = std::make_unique<ButtonFace>(QSizeF(80, 80));
                face->setIcon(SvgIcon::fromFile(icon(file), {44, 44}));
                face->setColor(look == 1 ? theme::PLATE : theme::THUMB);
                // Compares the characters, not the pointers. The close face wears the THUMB colour
                // on both buttons, whatever the line above chose.
                if (QByteArray(file) == "close.svg")
                    face->setColor(theme::THUMB);
                button->addLook(std::move(face));
            }
            button->setLook(look);
            button->setPos(24 + (look - 1) * 110, 264);
        }

        caption(stage, QStringLiteral("Sliders: horizontal, disabled, vertical 90 x 150"), 24, 370);
        auto* slider = stage.make<Slider>();
        // The value 14 lies (14 - 2) / (40 - 2), about a third, of the way along this range.
        slider->setRange(2, 40);
        slider->setValue(14);
        slider->setPos(24, 404);
        auto* off = stage.make<Slider>();
        off->setRange(0, 1);
        off->setValue(0.7);
        off->setEnabled(false);
        off->setPos(24, 480);
        // The three values 0, 10 and 20 are the start, middle and end of the range, and the last
        // slider is disabled. With a step of 110 and a width of 90, 20 units stay free between
        // them.
        for (int i = 0; i < 3; ++i) {
            auto* upright = stage.make<Slider>(ScrollDirection::Vertical);
            upright->setSize({90, 150});
            upright->setThumbSize({50, 65});
            upright->setRange(0, 20);
            upright->setValue(i * 10);
            upright->setEnabled(i != 2);
            upright->setPos(360 + i * 110, 400);
        }

        caption(stage, QStringLiteral("Check boxes: ticked, empty, disabled"), 24, 580);
        stage.make<CheckBox>(QStringLiteral("Outline"), true)->setPos(24, 612);
        stage.make<CheckBox>(QStringLiteral("Outline"), false)->setPos(250, 612);
        auto* offBox = stage.make<CheckBox>(QStringLiteral("Outline"), true);
        offBox->setPos(476, 612);
        offBox->setEnabled(false);

        caption(stage, QStringLiteral("Drop-down lists and colour pickers, enabled and disabled"),
            24, 700);
        auto* list = stage.make<DropDown>();
        list->setEntries({{QStringLiteral("Round"), 0}, {QStringLiteral("Square"), 1}});
        list->setPos(24, 734);
        // Narrower than its text needs, to show how an entry that is too long is drawn.
        auto* offList = stage.make<DropDown>(QSizeF(300, 64));
        offList->setEntries({{QStringLiteral("A very long font name that does not fit"), 0}});
        offList->setPos(24, 814);
        offList->setEnabled(false);
        const Argb colours[] = {0xFF0000, 0x00FF00, 0xFFFFFF, 0x2E2A4F};
        // The first picker has the size of the fill picker opened below, and the second is
        // disabled. A step of 88 puts the last one at 624 to 688, still within the stage's 720.
        for (int i = 0; i < 4; ++i) {
            auto* picker = stage.make<ColorPicker>(i == 0 ? QSizeF(45, 50) : QSizeF(64, 64));
            picker->setSelectedColor(colours[i]);
            picker->setPos(360 + i * 88, 740);
            picker->setEnabled(i != 1);
        }

        stage.make<ErrorBox>()->setPos(360, 1060);
    }

    ManualClock clock;
};

TEST_F(ControlsGalleryTest, EveryControlInEveryState)
{
    Stage closed(QSizeF(720, 1280));
    buildClosed(closed);

    Stage withList(QSizeF(720, 1280));
    auto* list = withList.make<DropDown>();
    std::vector<DropDownEntry> fonts;
    for (const Font& font : fontList())
        fonts.push_back({font.name, font.name});
    // Adds 40 more rows, so the list is long, and index 2 exists, however many fonts are
    // registered.
    for (int i = 0; i < 40; ++i)
        fonts.push_back({QStringLiteral("Font number %1").arg(i + 1), i});
    list->setEntries(fonts);
    list->setChosenIndex(2);
    list->setPos(24, 200);
    list->open();

    Stage withGrid(QSizeF(720, 1280));
    auto* fill = withGrid.make<ColorPicker>(QSizeF(45, 50));
    fill->setSelectedColor(0xFF0000);
    fill->setShowTextField(false);
    fill->setEditable(false);
    // Only the first element names std::pair. The element type is deduced from it, and the other
    // braces are converted to that type.
    for (const auto& [name, value] : {std::pair {"swatchHeight", 50}, {"swatchWidth", 50},
             {"columnCount", 12}, {"rowCount", 10}, {"backgroundPadding", 0}, {"swatchPadding", 0}})
        fill->setStyle(QString::fromLatin1(name), value);
    fill->setPos(300, 200);
    fill->open();

    Stage withField(QSizeF(720, 1280));
    auto* stroke = withField.make<ColorPicker>();
    stroke->setSelectedColor(0x00FF00);
    stroke->setPos(300, 200);
    stroke->open();

    const std::vector<const Stage*> stages = {&closed, &withList, &withGrid, &withField};
    for (const Stage* stage : stages)
        ASSERT_NE(stage->childAt(stage->numChildren() - 1), nullptr);
    // These stop the test rather than just record a failure, since the code below uses the open
    // list and the open grid without checking for null.
    ASSERT_TRUE(list->isOpen());
    ASSERT_TRUE(fill->isOpen());
    ASSERT_TRUE(stroke->isOpen());

    // Four stages and three gaps of 8 make 2904 pixels. Stage i starts at i * 728, so the last
    // covers 2184 to 2904, and the fill colour shows through in the gaps.
    QImage sheet(720 * 4 + 3 * 8, 1280, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0x55, 0x55, 0x66));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < stages.size(); ++i)
        painter.drawImage(QPointF(i * (720 + 8), 0), stages[i]->grab());
    // The painter has to let go of the sheet before the image is saved.
    painter.end();

    // The open list and the grid are drawn over the rest: the chosen row wears its highlight,
    // and a swatch shows its colour.
    const QImage rows = withList.grab();
    // Given in the coordinates of the scrolled content, so the mapping to the stage takes account
    // of any scrolling.
    const QPointF chosen = list->openList()->content()->localToGlobal({10, 160}); // row 2
    EXPECT_EQ(rows.pixelColor(chosen.toPoint()), QColor::fromRgb(theme::HIGHLIGHT));
    const QImage grid = withGrid.grab();
    // With 50-unit swatches and no padding, (125, 225) is the middle of column 2, row 4, and 4 *
    // 12 + 2 gives palette index 50.
    const QPointF swatch = fill->openGrid()->localToGlobal({125, 225}); // row 4, column 2
    // rgb() carries the alpha in its top byte, which palette colours lack, so it is masked off.
    EXPECT_EQ(grid.pixelColor(swatch.toPoint()).rgb() & 0xFFFFFF, childPalette()[50]);

    // An unset variable reads as empty: the checks above still run, but no file is written.
    const QByteArray folder = qgetenv("HUELOO_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        // Saving does not create missing folders, so the whole path is made first.
        QDir().mkpath(QString::fromLocal8Bit(folder));
        const QString path = QDir(QString::fromLocal8Bit(folder)).filePath("controls.png");
        EXPECT_TRUE(sheet.save(path)) << path.toStdString();
    }
}

} // namespace
} // namespace controlstest
