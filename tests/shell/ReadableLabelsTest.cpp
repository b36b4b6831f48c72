// The shell on its shipped data, in each of the seven languages: every label of the home
// screen, the settings list, the text panels, the pages screen and the information box is
// drawn at a readable size and inside the face of the button it sits on; and in a tall and in
// wide areas every screen and overlay is laid out inside the area, its controls large enough
// to tap and apart, its labels clear of each other.
#include "ShellFixture.h"
#include "shell/ColouringHolder.h"
#include "shell/Gallery.h"
#include "shell/InfoBox.h"
#include "shell/LanguageChooser.h"
#include "shell/LeaveDialog.h"
#include "shell/ParentsPanel.h"
#include "shell/SettingsList.h"
#include "stage/display/DesignArea.h"
#include "stage/services/MemoryPictureStore.h"
#include "stage/store/Store.h"
#include "stage/text/LabelFit.h"
#include "support/ShippedData.h"
#include "support/ShownLabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPainter>
#include <QTimeZone>

namespace shell::test {
namespace {

using testsupport::describe;
using testsupport::ShownLabel;

// Starts the shell once per language, walks it through its screens by tapping, and hands each
// screen to a checker from testsupport. ReadableLabels measures the drawn text, while
// ScreenLayouts crosses the languages with window shapes and checks how controls and labels are
// placed. Most walks begin with startIn, which stores a language record before Main starts; the
// first-run tests put the catalogue in the loader instead and meet the language chooser. A walk is
// one sequence of taps, so each step relies on the screen the step before it left behind.
QByteArray shippedCatalogue()
{
    QFile file(testsupport::shippedDataPath(QStringLiteral("lang.xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shell on the shipped data and fonts.
class ShippedShell : public ShellTest {
protected:
    // Registered once, before the first test of the suite, since sizes measured in a substitute
    // font would say nothing about the shipped labels.
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    ShippedShell()
        : ShellTest(testsupport::shippedDataPath({}))
    {
    }

    // Starts as a returning visit in the catalogue's language at `index`.
    void startIn(int index) { startIn(index, stage.designSize()); }
    void startIn(int index, QSizeF area)
    {
        const auto entries = readLanguageCatalogue(shippedCatalogue());
        ASSERT_TRUE(entries && index < static_cast<int>(entries->size()));
        // The record goes into the store before Main exists, so the shell finds a language already
        // chosen and opens on the carousel instead of the chooser.
        stage::Store store(QStringLiteral("mySO"));
        const QHash<QString, QString> values = entries->at(index).record.toKeyValues();
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
        // Flushed before start(), so that a store opened from then on finds the whole record.
        ASSERT_TRUE(store.flush());
        // Set before start(), so the first layout is already made for this area and not reached by
        // a resize.
        stage.setDesignSize(area);
        start();
        releaseAll();
    }

    // A label on a button face keeps within the face; any other within the screen's width.
    QRectF placeOf(const ShownLabel& shown) const
    {
        const QVariant width = shown.label->property("faceWidth");
        // The row and height are the label's own, so such a label can only fail by running out to
        // the left or right.
        if (!width.isValid())
            return QRectF(0, shown.drawn.y(), layout::DESIGN_WIDTH, shown.drawn.height());
        // The face starts at the origin of the label's parent and is mapped from there to the
        // stage. A face of 200 by 60 under an unscaled parent at (100, 300) gives the box from
        // (100, 300) to (300, 360).
        const QRectF face(0, 0, width.toReal(), shown.label->property("faceHeight").toReal());
        return shown.label->parentNode()->globalTransform().mapRect(face);
    }

    void expectReadable(const stage::Node& screen, const char* when)
    {
        SCOPED_TRACE(when);
        const std::vector<ShownLabel> labels = testsupport::shownLabels(screen);
        // Without this a screen that drew no labels would pass, as the loop below would have
        // nothing to check.
        EXPECT_FALSE(labels.empty());
        for (const ShownLabel& shown : labels) {
            testsupport::expectReadable(shown, placeOf(shown));
        }
    }

    void openAndClosePanel(const char* button, const char* when)
    {
        tap(named(QString::fromLatin1(button)));
        stage::Node* panel = named(QStringLiteral("TermsMC"));
        ASSERT_TRUE(panel) << when;
        expectReadable(main->screen(), when);
        tap(layout::findNamed(*panel, QStringLiteral("closeInfo")));
        // Both text panels go by the name TermsMC, so a closed one must be gone before the next is
        // looked up, or the lookup could find the old panel.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

class ReadableLabels : public ShippedShell, public ::testing::WithParamInterface<int> { };

TEST_P(ReadableLabels, EveryScreenOfTheShellIsReadable)
{
    startIn(GetParam());
    expectReadable(main->screen(), "carousel and bottom menu");

    tap(named(QStringLiteral("settings")));
    releaseAll();
    ASSERT_FALSE(main->langButtons().empty());
    expectReadable(main->screen(), "settings list");
    // The same button closes the list again, which the next taps on the bottom menu rely on.
    tap(named(QStringLiteral("settings")));
    releaseAll();

    openAndClosePanel("tos_BTN", "terms");
    openAndClosePanel("rate_BTN", "privacy");

    tap(named(QStringLiteral("parents_btn")));
    passGate();
    ASSERT_TRUE(main->parentsPanel());
    // Only the panel is checked here, because the home screen still lies covered beneath it.
    expectReadable(*main->parentsPanel(), "parents corner");
    tap(layout::findNamed(*main->parentsPanel(), QStringLiteral("closeParents")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    tap(frontItem());
    releaseAll();
    clock.advance(3000);
    ASSERT_FALSE(main->tiles().empty());
    expectReadable(main->screen(), "page picker");

    tap(main->tiles().front());
    releaseAll();
    tap(named(QStringLiteral("infoBtn")));
    ASSERT_TRUE(shown(QStringLiteral("infoBox")));
    expectReadable(main->screen(), "information");
    tap(named(QStringLiteral("parentsMoreBTN")));
    expectReadable(main->screen(), "for parents");
}

// A language and a design area: the portrait one, or the wide one of a window's shape.
class ScreenLayouts : public ShippedShell,
                      public ::testing::WithParamInterface<std::tuple<int, QSize>> {
protected:
    int language() const { return std::get<0>(GetParam()); }
    // The parameter is a window size; the stage gets the design area worked out from that shape,
    // so the checks run in design units and not in window pixels.
    QSizeF area() const { return stage::designSizeFor(std::get<1>(GetParam())); }
    // Checks the layout of `root` and, with HUELOO_SCREENSHOTS naming a folder, writes what the
    // stage shows there as shell-<when>-<window>.png (English only).
    void expectLaidOut(const stage::Node& root, const char* when,
        const std::vector<const stage::Node*>& skipped = {}, const stage::Node* stacked = nullptr,
        double target = 64)
    {
        SCOPED_TRACE(when);
        const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
        // The file name carries no language, so the seven languages would overwrite one another's
        // pictures if more than one of them wrote.
        if (!folder.isEmpty() && language() == 0) {
            const QSize window = std::get<1>(GetParam());
            // For example, "settings list" in a 1280 by 800 window becomes
            // shell-settings-list-1280x800.png.
            const QString file = QStringLiteral("%1/shell-%2-%3x%4.png")
                                     .arg(folder, QString::fromLatin1(when).replace(' ', '-'))
                                     .arg(window.width())
                                     .arg(window.height());
            stage.grab().save(file);
        }
        testsupport::expectLaidOut(root, stage.designSize(), skipped, stacked, target);
    }
};

TEST_P(ScreenLayouts, EveryScreenAndOverlayFitsItsArea)
{
    startIn(language(), area());
    ASSERT_EQ(stage.designSize(), area());
    HomeScreen* home = main->homeScreen();
    ASSERT_TRUE(home);
    ASSERT_FALSE(main->imageHolders().empty());
    expectLaidOut(*home, "carousel and bottom menu", {}, &home->carousel());

    tap(named(QStringLiteral("settings")));
    releaseAll();
    ASSERT_FALSE(main->langButtons().empty());
    expectLaidOut(*home, "settings list");
    tap(named(QStringLiteral("settings")));
    releaseAll();

    for (const char* button : {"tos_BTN", "rate_BTN"}) {
        tap(named(QString::fromLatin1(button)));
        stage::Node* panel = named(QStringLiteral("panelShade"));
        ASSERT_TRUE(panel) << button;
        expectLaidOut(*panel, button);
        tap(layout::findNamed(*panel, QStringLiteral("closeInfo")));
    }

    tap(named(QStringLiteral("parents_btn")));
    passGate();
    ASSERT_TRUE(main->parentsPanel());
    // Asks for a target of 96 instead of the usual 64, as the leave question does further down.
    expectLaidOut(*main->parentsPanel(), "parents corner", {}, nullptr, 96);
    tap(layout::findNamed(*main->parentsPanel(), QStringLiteral("closeParents")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    tap(frontItem());
    releaseAll();
    clock.advance(3000);
    ASSERT_FALSE(main->tiles().empty());
    expectLaidOut(main->screen(), "page picker");

    tap(main->tiles().front());
    releaseAll();
    ASSERT_TRUE(main->colouringHolder());
    expectLaidOut(main->screen(), "over the colouring module");
    // The same corner of 276 by 100 units holds for each area, tall or wide: these buttons must
    // not move or grow with the width.
    for (const char* name : {"backSubBtn", "infoBtn", "share_mc"}) // the colouring's corner
        EXPECT_TRUE(
            QRectF(0, 0, 276, 100).contains(named(QString::fromLatin1(name))->bounds(&stage)))
            << name;
    tap(named(QStringLiteral("infoBtn")));
    InfoBox* info = main->colouringHolder()->infoBox();
    ASSERT_TRUE(info);
    expectLaidOut(*info, "information");
    // This turns the open box to its other text without replacing it, so `info` is still the box
    // to check.
    tap(named(QStringLiteral("parentsMoreBTN")));
    expectLaidOut(*info, "for parents");
}

TEST_P(ScreenLayouts, TheLanguageChooserAndTheLeaveQuestionFitTheirArea)
{
    // Nothing is stored here, so start() stops at the language chooser, which needs the catalogue
    // from the loader. The language parameter matters only for the screenshots; the area is what
    // varies.
    loader.addFile("lang.xml", shippedCatalogue());
    stage.setDesignSize(area());
    start();
    releaseAll();
    ASSERT_EQ(main->langButtons().size(), 7u);
    expectLaidOut(main->screen(), "language chooser");

    // Put straight on the stage with a handler that ignores the answer, which spares the test a
    // changed picture to leave. The stage owns the dialog from here on.
    auto* question = stage.addChild(std::make_unique<LeaveDialog>([](LeaveDialog::Answer) {}));
    expectLaidOut(*question, "leave question", {}, nullptr, 96);
}

// A child's picture of a shipped page, kept as the colouring screen keeps it: a few strokes of
// colour on the page, flattened on white.
stage::KeptPicture keptPicture(int k)
{
    // The shipped page lists' folders and base names, in list order.
    const QStringList folders {
        "wild", "underwater", "farm", "bugs", "fruit", "space", "forest", "christmas"};
    // Runs in step with `folders`, so both must keep the same order and length. For k = 9 the
    // index is 1 and the number 9 % 2 + 1 = 2, which gives menu/underwater/Sea2.png.
    const QStringList bases {"W", "Sea", "farm", "insect", "fruit", "space", "forest", "christmas"};
    const QString page
        = QStringLiteral("menu/%1/%2%3.png").arg(folders[k % 8], bases[k % 8]).arg(k % 2 + 1);
    const QSize size = stage::KeptPicture::THUMBNAIL_SIZE;
    QImage thumbnail(size, QImage::Format_RGB32);
    thumbnail.fill(Qt::white);
    QPainter painter(&thumbnail);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {0xFF6F91, 0x37C16A, 0x3FA9F5, 0xFFC21A, 0x8E6CEF};
    for (int i = 0; i < 3; ++i) {
        // Each picture starts one colour further along and wraps after five: k = 4 takes the
        // colours at 4, 0 and 1.
        painter.setPen(QPen(colours[(k + i) % 5], 20, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(30 + 30 * i, 180 - 40 * i, 150 - 15 * i, 40 + 45 * i);
    }
    // The page stands at the top of the canvas, a quarter of its size here.
    const QImage outline(testsupport::shippedDataPath(page));
    // Drawn after the strokes, so the page's lines lie over the colour.
    painter.drawImage(QRect(QPoint(), outline.size() / 4), outline);
    // The painter must let go of the image before its pixels are read for the kept picture.
    painter.end();
    stage::KeptPicture picture;
    // The page list and the time both follow k: k = 3 gives sub4.xml at 10:03. As k is used as the
    // minute, it must stay below 60, and each picture gets a time of its own.
    picture.info = {QStringLiteral("sub%1.xml").arg(k % 8 + 1), page, QStringLiteral("saved.png"),
        QDateTime(QDate(2026, 12, 1), QTime(10, k), QTimeZone::utc())};
    picture.paint = stage::Image(8, 8, 0);
    picture.thumbnail = stage::Image::fromQImage(thumbnail, stage::Image::Alpha::Opaque);
    return picture;
}

TEST_P(ScreenLayouts, MyPicturesFitsItsArea)
{
    stage::MemoryPictureStore store;
    // Installed before the shell starts, so the gallery and the picker both work on this store in
    // memory.
    stage::PictureStore::setInstance(&store);
    startIn(language(), area());
    tap(named(QStringLiteral("gallery_btn")));
    releaseAll();
    ASSERT_TRUE(main->gallery());
    expectLaidOut(main->screen(), "my pictures empty");

    tap(named(QStringLiteral("galleryBack_btn")));
    releaseAll();
    for (int k = 0; k < 8; ++k) // one of each page list
        store.write(keptPicture(k));
    // Dated 9:00, an hour before the first of the kept pictures, so its time clashes with none of
    // them.
    store.addDamaged(QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc()));
    // The gallery is opened afresh after the writes, so its tiles are made from the filled store.
    tap(named(QStringLiteral("gallery_btn")));
    releaseAll();
    Gallery* gallery = main->gallery();
    ASSERT_TRUE(gallery);
    // Eight kept pictures and the damaged one: a picture that cannot be read still takes up a
    // tile.
    ASSERT_EQ(gallery->tiles().size(), 9u);
    const stage::Node* grid = layout::findNamed(*gallery, QStringLiteral("galleryScroll"));
    expectLaidOut(*gallery, "my pictures", {}, grid);

    tap(named(QStringLiteral("galleryBin_btn")));
    // Removing lies behind the grown-up's check, so the gate has to be passed before the gallery
    // changes its state.
    passGate();
    ASSERT_TRUE(gallery->removing());
    expectLaidOut(*gallery, "my pictures removing", {}, grid);

    // The picker of the front category, one of whose pages has a picture kept.
    tap(named(QStringLiteral("galleryBack_btn")));
    releaseAll();
    tap(frontItem());
    releaseAll();
    clock.advance(3000);
    ASSERT_FALSE(main->tiles().empty());
    EXPECT_TRUE(named(QStringLiteral("keptCorner")));
    expectLaidOut(main->screen(), "page picker with kept pictures");
    // The store is a local of this test while Main lives on in the fixture, so the pointer is
    // withdrawn before the store goes out of scope.
    stage::PictureStore::setInstance(nullptr);
}

const QSize WINDOWS[] = {{720, 1640}, {1920, 1080}, {1280, 800}, {1024, 768}, {2560, 1080}};

// Range leaves out its end, so the indices are 0 to 6. With five windows that makes 35 runs of
// each ScreenLayouts test.
INSTANTIATE_TEST_SUITE_P(LanguagesAndAreas, ScreenLayouts,
    ::testing::Combine(::testing::Range(0, 7), ::testing::ValuesIn(WINDOWS)),
    [](const ::testing::TestParamInfo<std::tuple<int, QSize>>& info) {
        // The name counts languages from 1 although the index starts at 0: index 1 in a 1280 by
        // 800 window is lid2_1280x800.
        const QSize window = std::get<1>(info.param);
        return "lid" + std::to_string(std::get<0>(info.param) + 1) + "_"
            + std::to_string(window.width()) + "x" + std::to_string(window.height());
    });

INSTANTIATE_TEST_SUITE_P(Languages, ReadableLabels, ::testing::Range(0, 7),
    [](const ::testing::TestParamInfo<int>& info) {
        return "lid" + std::to_string(info.param + 1);
    });

TEST_F(ShellTest, TheFirstRunListIsReadable)
{
    loader.addFile("lang.xml", shippedCatalogue());
    // This test stands on ShellTest itself, so the suite set-up of ShippedShell does not run for
    // it and the fonts have to be registered here, before anything is drawn.
    testsupport::registerShippedFonts();
    start();
    releaseAll();
    ASSERT_EQ(main->langButtons().size(), 7u);
    for (const ShownLabel& shown : testsupport::shownLabels(main->screen())) {
        SCOPED_TRACE(describe(shown));
        // Only the size is judged here; whether the labels keep to their places is left to the
        // chooser's layout test above.
        EXPECT_GE(shown.smallestSize, stage::MIN_READABLE_SIZE);
    }
}

} // namespace
} // namespace shell::test
