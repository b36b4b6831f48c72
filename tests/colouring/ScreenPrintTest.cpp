// The colouring screen's print button: there only while the grown-ups allow printing and the
// platform can print; a tap asks the grown-up first, and only then is the picture, as saved,
// offered to the printer.
#include "ScreenFixture.h"
#include "stage/controls/PushButton.h"
#include "stage/services/PrintRecorder.h"

#include <QCoreApplication>
#include <QDir>

namespace colouring::test {
namespace {

// A host whose grown-up check the test answers.
class PrintingHost : public Host {
public:
    bool printingAllowed() const override { return allowed; }
    // Keeps the callback instead of running it, so a test decides when, or whether, the grown-up
    // answers. A second question replaces the first callback, while `asked` counts both.
    void askGrownUp(QObject* receiver, std::function<void()> passed) override
    {
        ++asked;
        asker = receiver;
        // The parameter hides the member of the same name, hence `this->`.
        this->passed = std::move(passed);
    }
    void answerRightly()
    {
        // Does nothing when no question is open or the asker is gone. The exchange empties the
        // member before the call, so one question is answered once and a callback that asks again
        // keeps its new question.
        if (passed && asker)
            std::exchange(passed, {})();
    }

    bool allowed = true;
    int asked = 0;
    // Becomes null by itself when the asking object is destroyed, for example with its screen.
    QPointer<QObject> asker;
    std::function<void()> passed;
};

class ScreenPrint : public ScreenTest, public ::testing::WithParamInterface<QSizeF> {
protected:
    ScreenPrint()
        : ScreenTest(pagePicture(), {}, GetParam())
    {
        stage::PrintService::setInstance(&printer);
    }
    ~ScreenPrint() override
    {
        // The stage belongs to the base class and outlives `printing` and `printer`, so the screen
        // has to go here, while the host and the printer it was given still exist.
        stage.removeChildren();
        // `printer` is destroyed right after this body, and the service must not go on pointing to
        // it.
        stage::PrintService::setInstance(nullptr);
    }

    // The screen afresh, handed over by the printing host, with its page in.
    void start(bool allowed, bool available)
    {
        startWaiting(allowed, available);
        loader.releaseAll();
        ASSERT_TRUE(screen->ready());
    }
    // Sets both conditions before the screen is built and leaves its page unreleased, so that a
    // test can look at the waiting screen.
    void startWaiting(bool allowed, bool available)
    {
        printing.allowed = allowed;
        printer.setAvailable(available);
        stage.removeChildren();
        screen = stage.addChild(
            std::make_unique<DCLS>([] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)); }));
        screen->init(printing);
    }
    stage::PushButton& button() const { return *find<stage::PushButton>(PRINT_BUTTON); }

    PrintingHost printing;
    stage::PrintRecorder printer;
};

TEST_P(ScreenPrint, TheButtonShowsOnlyWhilePrintingIsAllowedAndPossible)
{
    for (const auto& [allowed, available] :
        {std::pair {true, true}, {false, true}, {true, false}, {false, false}}) {
        SCOPED_TRACE(testing::Message() << "allowed " << allowed << ", available " << available);
        start(allowed, available);
        EXPECT_EQ(button().visible(), allowed && available);
        if (!button().visible()) {
            // A tap where the hidden button stands asks nobody.
            tap(PRINT_BUTTON);
            // The count runs on through the four rows but stays 0, because the row with a visible
            // button does not tap it.
            EXPECT_EQ(printing.asked, 0);
        }
    }
}

TEST_P(ScreenPrint, ThereIsNoButtonBeforeThePageIsInNorForAPageThatCannotBeOpened)
{
    startWaiting(true, true);
    EXPECT_FALSE(button().visible());
    // Must come before releaseAll(), which hands over the page: in the other order the page would
    // load and the screen would be ready.
    loader.setFailing(QString::fromLatin1(PAGE));
    loader.releaseAll();
    ASSERT_FALSE(screen->ready());
    EXPECT_FALSE(button().visible());
    tap(PRINT_BUTTON);
    EXPECT_EQ(printing.asked, 0);
}

TEST_P(ScreenPrint, TheGrownUpIsAskedBeforeAnythingPrints)
{
    start(true, true);
    // Makes the picture differ from the untouched page, so that printing the bare page would fail
    // the comparison below.
    stroke(home({100, 300}), home({300, 320}));
    tap(PRINT_BUTTON);
    EXPECT_EQ(printing.asked, 1);
    EXPECT_TRUE(printer.requests().empty()) << "no dialog before the grown-up has answered";

    printing.answerRightly();
    ASSERT_EQ(printer.requests().size(), 1u);
    EXPECT_EQ(printer.requests().front().picture.qimage(), canvas().drawing().qimage())
        << "the picture as it is saved";
}

TEST_P(ScreenPrint, AGrownUpWhoDoesNotAnswerPrintsNothing)
{
    start(true, true);
    tap(PRINT_BUTTON);
    tap(PRINT_BUTTON);
    // An unanswered question does not block the button: the second tap asks again.
    EXPECT_EQ(printing.asked, 2);
    EXPECT_TRUE(printer.requests().empty());
}

TEST_P(ScreenPrint, ACancelledDialogChangesNothing)
{
    start(true, true);
    // Gives the picture paint and a step of history, so that losing either after the cancelled
    // dialog would show.
    stroke(home({100, 300}), home({300, 320}));
    const QImage before = canvas().drawing().qimage();
    const unsigned history = canvas().historyLength();
    const bool unsaved = screen->unsavedWork()->hasUnsavedChanges();
    printer.setAnswer(stage::PrintOutcome::Cancelled);
    tap(PRINT_BUTTON);
    printing.answerRightly();
    // Lets an answer that comes in a later turn take effect before the state is compared.
    QCoreApplication::processEvents();
    EXPECT_EQ(printer.requests().size(), 1u);
    EXPECT_EQ(canvas().drawing().qimage(), before);
    EXPECT_EQ(canvas().historyLength(), history);
    EXPECT_EQ(screen->unsavedWork()->hasUnsavedChanges(), unsaved);
    EXPECT_EQ(screen->palette()->activeTool(), ToolKind::Brush);
    EXPECT_TRUE(button().visible());
}

TEST_P(ScreenPrint, TheButtonStandsClearOfEverythingElse)
{
    start(true, true);
    const ColouringLayout& layout = screen->layout();
    const QRectF place = layout.item(QString::fromLatin1(PRINT_BUTTON))->rect;
    EXPECT_GE(place.width(), MIN_TOUCH);
    EXPECT_GE(place.height(), MIN_TOUCH);
    EXPECT_TRUE(QRectF(QPointF(), layout.designSize).contains(place));
    EXPECT_FALSE(place.intersects(SHELL_CORNER));
    EXPECT_FALSE(place.intersects(layout.clip));
    for (const LayoutItem& item : layout.items) {
        // The button's own entry is in the list too and would intersect itself.
        if (item.name != PRINT_BUTTON) {
            EXPECT_FALSE(place.intersects(item.rect)) << item.name.toStdString();
        }
    }
    // The checks above concern only the planned rectangle; this one ties it to where the button
    // really stands.
    EXPECT_TRUE(button().bounds(&stage).intersects(place));
}

// With HUELOO_SCREENSHOTS naming a folder, the screen with its print button is kept there as
// colouring-print-WxH.png.
TEST_P(ScreenPrint, TheButtonShowsAPrinterWhereTheLayoutPutsIt)
{
    // Grabs the stage anew on each call and reads the place through `screen`, so it follows the
    // screen that start() has just built. Only exact matches count; blended edge pixels do not.
    const auto printerPixels = [this] {
        const QRect place = screen->layout().item(QString::fromLatin1(PRINT_BUTTON))->rect.toRect();
        const QImage shown = stage.grab().copy(place);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += (shown.pixel(x, y) & 0xFFFFFF) == 0x2A9D8F; // the printer's body
        return count;
    };
    start(false, true);
    // Zero without the button shows that nothing else in this place has the colour, so the later
    // count is the printer's own.
    EXPECT_EQ(printerPixels(), 0);
    start(true, true);
    stroke(home({100, 300}), home({300, 320}));
    EXPECT_GT(printerPixels(), 60);
    const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
    if (!folder.isEmpty()) {
        const QString name = QStringLiteral("colouring-print-%1x%2.png")
                                 .arg(int(GetParam().width()))
                                 .arg(int(GetParam().height()));
        EXPECT_TRUE(stage.grab().save(QDir(folder).filePath(name)));
    }
}

// The sizes, cut to whole units, name the tests, and names within a suite must differ: two sizes
// with equal whole parts would clash.
INSTANTIATE_TEST_SUITE_P(Layouts, ScreenPrint,
    ::testing::Values(stage::PORTRAIT_DESIGN_SIZE, WIDE, WIDEST, SQUAREST),
    [](const ::testing::TestParamInfo<QSizeF>& info) {
        return std::to_string(int(info.param.width())) + "x"
            + std::to_string(int(info.param.height()));
    });

} // namespace
} // namespace colouring::test
