// A picture whose only change since it was saved is in its objects (a text typed, moved or
// deleted) counts as changed on the colouring screen, so that Back and closing the window ask
// before it is lost; undo back to the picture saved makes it unchanged again. Undo while a text
// is being typed loses nothing.
#include "ScreenFixture.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/display/TextObject.h"
#include "stage/controls/Slider.h"
#include "stage/services/ReportLater.h"
#include "support/ShippedData.h"

#include <QCoreApplication>

namespace colouring::test {
namespace {

// A document service that stores every picture, answering in a later turn as a real one does.
class StoringDocuments : public stage::DocumentService {
public:
    void createDocument(
        const QByteArray&, const QString&, const QString&, QObject* receiver, Done done) override
    {
        const stage::DocumentOutcome outcome {
            stage::DocumentOutcome::Status::Created, QStringLiteral("/pictures/x.png")};
        if (done)
            stage::reportLater(receiver, [done, outcome] { done(outcome); });
    }
};

enum class Change { TextTyped, TextMoved, TextDeleted };

class ScreenObjectChanges : public ScreenTest, public ::testing::WithParamInterface<Change> {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override
    {
        stage::DocumentService::setInstance(&storing);
        load();
    }

    bool changed() const { return screen->unsavedWork()->hasUnsavedChanges(); }
    void save()
    {
        tap("save_btn");
        QCoreApplication::processEvents();
    }

    StoringDocuments storing;
};

TEST_P(ScreenObjectChanges, OnlyATextChangedStillAsksBeforeLeaving)
{
    typeText({200, 500}, u"Hello"_qs);
    save();
    ASSERT_FALSE(changed());
    const QString saved = canvas().getObjectData(u"degrafa"_qs).value_or(QString());
    const QPointF text = canvas().objectLayer().childAt(0)->bounds(&stage).center();

    switch (GetParam()) {
    case Change::TextTyped:
        typeText({200, 800}, u"ABC"_qs);
        break;
    case Change::TextMoved:
        tap("selection_tool_mc");
        stroke(text, text + QPointF(80, 40));
        break;
    case Change::TextDeleted:
        tap("selection_tool_mc");
        tap(text);
        stage.keyDown(Qt::Key_Delete);
        stage.keyUp(Qt::Key_Delete);
        break;
    }
    ASSERT_NE(canvas().getObjectData(u"degrafa"_qs), saved);
    EXPECT_TRUE(changed());

    tap("undo_btn");
    EXPECT_EQ(canvas().getObjectData(u"degrafa"_qs), saved);
    EXPECT_FALSE(changed()) << "undone, the picture is the one saved";
    tap("redo_btn");
    EXPECT_TRUE(changed());
}

INSTANTIATE_TEST_SUITE_P(EveryObjectChange, ScreenObjectChanges,
    ::testing::Values(Change::TextTyped, Change::TextMoved, Change::TextDeleted));

class ScreenTextUndo : public ScreenTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override { load(); }
    std::vector<QString> texts() const
    {
        std::vector<QString> found;
        for (scrivel::ScrivelObject* object : canvas().objectManager().objectList())
            if (const auto* text = qobject_cast<const scrivel::TextObject*>(object))
                found.push_back(text->text());
        return found;
    }
    bool strokeShown() const
    {
        return canvas().rasterLayer().image().pixel(150, 1080) != 0x00FFFFFF;
    }
};

// Undo tapped while a text is being typed undoes one step, and redo brings it back: nothing
// typed is lost either way.
TEST_F(ScreenTextUndo, UndoWhileTypingLosesNothing)
{
    stroke({100, 1300}, {200, 1300});
    ASSERT_TRUE(strokeShown());
    tap("text_tool_mc");
    tap(QPointF(200, 500));
    for (QChar c : u"ABC"_qs)
        stage.keyDown(c.unicode(), QString(c));

    tap("undo_btn");
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
    EXPECT_FALSE(strokeShown());
    tap("redo_btn");
    EXPECT_EQ(texts(), std::vector<QString> {u"ABC"_qs});
    EXPECT_TRUE(strokeShown());
}

// A drag of the size slider over a selected text gives the text every size on the way; the
// history keeps its first and its last, and the steps before it stay.
TEST_F(ScreenTextUndo, ASliderDragOverASelectedTextIsTwoStepsAtMost)
{
    stroke({100, 1300}, {200, 1300});
    scrivel::TextFormat format;
    format.size = 30;
    scrivel::TextObject written(
        scrivel::TextSettings(screen->palette()->lists().fonts.front(), format));
    written.setText(u"Hello"_qs);
    written.setPos(100, 600);
    canvas().setObjectData(scrivel::DegrafaConverter::to({&written}), u"degrafa"_qs);
    tap("selection_tool_mc");
    tap(canvas().objectLayer().childAt(0)->bounds(&stage).center());
    auto* text = qobject_cast<scrivel::TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_TRUE(text && text->selected());
    // A nudge makes the text, which came as object data, a step of the history.
    stage.keyDown(Qt::Key_Right);
    stage.keyUp(Qt::Key_Right);
    const unsigned before = canvas().historyLength();

    // The slider stands upright, its smallest value at the bottom.
    const QRectF slider = find<stage::Slider>("slider_mc")->bounds(&stage);
    const double x = slider.center().x();
    stage.pointerDown({x, slider.bottom() - 4});
    for (int step = 1; step <= 10; ++step)
        stage.pointerMove({x, slider.bottom() - 4 - step * (slider.height() - 8) / 10});
    stage.pointerUp({x, slider.top() + 4});
    const double last = text->textSetting()->textFormat()->size;
    tap(QPointF(600, 1300)); // beside the text: the selection ends, and so does the run
    EXPECT_LE(canvas().historyLength(), before + 2);

    for (int i = 0; i < 2; ++i)
        tap("undo_btn");
    auto* undone = qobject_cast<scrivel::TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_NE(undone, nullptr);
    EXPECT_EQ(undone->textSetting()->textFormat()->size, 30);
    EXPECT_TRUE(strokeShown()) << "the step before the drag is kept";
    for (int i = 0; i < 2; ++i)
        tap("redo_btn");
    auto* redone = qobject_cast<scrivel::TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_NE(redone, nullptr);
    EXPECT_EQ(redone->textSetting()->textFormat()->size, last);
}

} // namespace
} // namespace colouring::test
