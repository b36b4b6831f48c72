// Every save keeps a work copy of the picture, and a kept picture opens again as it was saved,
// ready to be coloured on.
#include "ScreenFixture.h"
#include "colouring/PictureSaver.h"
#include "colouring/SaveFeedback.h"
#include "scrivel/display/TextObject.h"
#include "stage/controls/PushButton.h"
#include "stage/services/ReportLater.h"
#include "support/PixelAsserts.h"
#include "support/ShippedData.h"

#include <QCoreApplication>

namespace colouring::test {
namespace {

// Drives the colouring screen by taps and strokes, then compares the store's entry, or what a
// reopened screen shows, with a snapshot of the canvas taken before the save. The fixture's
// document service answers Created in a later turn of the event loop, so saving here includes
// processing events. Reopening builds a new screen with the same host, which hands it the id of
// the entry to continue. The last suite opens entries that cannot be used and expects the
// broken-page sign and no document.
const QString DEGRAFA = QStringLiteral("degrafa");
const QPointF BAND(300, 1300);

// Creates every document it is asked for, answering in a later turn of the event loop.
class CreatingDocuments : public stage::DocumentService {
public:
    // Notes the title at once and copies `done` into the lambda, because the answer runs after
    // this call has returned.
    void createDocument(const QByteArray&, const QString& title, const QString&, QObject* receiver,
        Done done) override
    {
        titles.push_back(title);
        stage::reportLater(receiver, [done] {
            done({stage::DocumentOutcome::Status::Created, QStringLiteral("/pictures/x.png")});
        });
    }
    std::vector<QString> titles;
};

// The canvas as a save leaves it, to compare with what comes back.
struct CanvasState {
    QImage paint;
    // An empty value equals no string, not even an empty one, so comparing it with a kept
    // picture's objects fails when the canvas gave no data.
    std::optional<QString> objects;
    QImage picture; // flattened, as the saved PNG shows it
};

class KeptPicture : public ScreenTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    void SetUp() override
    {
        stage::DocumentService::setInstance(&creating);
        load();
    }

    // Paint over the page and in the band below it, a half-transparent stroke, and a text.
    void colour()
    {
        stroke({200, 500}, {500, 700});
        tap("fillbucket_tool_mc");
        tap(BAND);
        typeText({150, 400}, u"Hi"_qs);
    }
    // More paint, with the brush whatever tool was chosen last.
    void paintMore()
    {
        tap("brush_tool_mc");
        stroke({100, 900}, {600, 1000});
    }
    CanvasState state()
    {
        // The explicit copy gives the snapshot its own pixels, so later strokes on the raster
        // layer cannot show up in it.
        return {canvas().rasterLayer().image().qimage().copy(), canvas().getObjectData(DEGRAFA),
            canvas().drawing().qimage()};
    }
    void save()
    {
        tap("save_btn");
        // The service's answer is still queued after the tap; this delivers it, so the tests see
        // the save after its answer.
        QCoreApplication::processEvents();
    }
    // The colouring screen opened again, as the shell opens it for a kept picture, saving at
    // `time`.
    void reopen(
        const QString& id, const QDateTime& time = QDateTime(QDate(2024, 3, 8), QTime(10, 0)))
    {
        // The stage owns the screen, so `screen` must not be used from here until it is assigned
        // again below.
        stage.removeChildren();
        host.kept = id;
        // `time` is captured by value: the screen keeps this clock after reopen() has returned,
        // when the default argument no longer exists.
        screen = stage.addChild(std::make_unique<DCLS>([time] { return time; }));
        screen->init(host);
        // The loader holds the page back until it is released; without this the screen would not
        // become ready.
        loader.releaseAll();
    }
    void expectShows(const CanvasState& expected)
    {
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(screen->ready());
        EXPECT_TRUE(
            testsupport::sameImages(expected.paint, canvas().rasterLayer().image().qimage()));
        EXPECT_EQ(expected.objects, canvas().getObjectData(DEGRAFA));
        EXPECT_TRUE(testsupport::sameImages(expected.picture, canvas().drawing().qimage()));
    }
    bool undoEnabled() const { return find<stage::PushButton>("undo_btn")->enabled(); }
    bool changed() const { return screen->unsavedWork()->hasUnsavedChanges(); }
    SaveFeedback::Showing showing() const { return screen->saveFeedback()->showing(); }

    CreatingDocuments creating;
};

TEST_F(KeptPicture, ASaveKeepsThePaintTheObjectsThePageAndAThumbnail)
{
    colour();
    const CanvasState saved = state();
    save();

    const std::vector<stage::KeptPictureEntry> entries = pictures.list();
    ASSERT_EQ(1u, entries.size());
    EXPECT_EQ(entries[0].id, screen->keptPictureId());
    const std::optional<stage::KeptPicture> kept = pictures.read(entries[0].id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(testsupport::sameImages(saved.paint, kept->paint.qimage()));
    EXPECT_EQ(saved.objects, kept->objects);
    EXPECT_TRUE(kept->objects.contains(u"Hi"_qs));
    EXPECT_EQ(QString::fromLatin1(PAGE), kept->info.page);
    EXPECT_EQ(u"sub1.xml"_qs, kept->info.pageList);
    // The name is built from the time of the save without leading zeros: 7 March 2024, 09:05:02
    // becomes 2024_3_7_9_5_2.
    EXPECT_EQ(u"HU_img_2024_3_7_9_5_2.png"_qs, kept->info.savedName);
    EXPECT_EQ(creating.titles.back(), kept->info.savedName);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 2)), kept->info.time);
    EXPECT_EQ(stage::KeptPicture::THUMBNAIL_SIZE, kept->thumbnail.size());
    EXPECT_FALSE(changed());
}

TEST_F(KeptPicture, ASecondSaveOfANewPictureReplacesItsOwnEntry)
{
    colour();
    save();
    // The first save gives the new picture its id; the second must find and reuse it, or the list
    // would hold two entries.
    const QString id = screen->keptPictureId();
    paintMore();
    const CanvasState later = state();
    save();

    ASSERT_EQ(1u, pictures.list().size());
    EXPECT_EQ(id, pictures.list()[0].id);
    EXPECT_TRUE(testsupport::sameImages(later.paint, pictures.read(id)->paint.qimage()));
}

TEST_F(KeptPicture, AKeptPictureOpensAsItWasSavedAndUndoStopsThere)
{
    colour();
    const CanvasState saved = state();
    save();
    const QString id = screen->keptPictureId();

    reopen(id);
    expectShows(saved);
    // The opened picture is the only snapshot in the history, so there is nothing earlier for undo
    // to go to.
    EXPECT_EQ(1u, canvas().historyLength());
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(changed());
    // The text is a text again, with its settings.
    const auto* text = qobject_cast<const scrivel::TextObject*>(canvas().objectLayer().childAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(u"Hi"_qs, text->text());

    paintMore();
    EXPECT_TRUE(changed());
    // paintMore() adds a single stroke, so one undo lands on the snapshot the picture opened with.
    // That is also the saved one, which is why the changed state goes off together with undo.
    tap("undo_btn");
    expectShows(saved);
    EXPECT_FALSE(undoEnabled());
    EXPECT_FALSE(changed());
}

TEST_F(KeptPicture, AContinuedPictureSavedAgainReplacesItsEntryUnderANewName)
{
    colour();
    save();
    const QString id = screen->keptPictureId();
    // This entry, from 20:00, is newer than the first, from 09:05:02 on the same day. Finding the
    // first entry at the front after the next save therefore shows that its time was renewed.
    pictures.write({{u"sub2.xml"_qs, u"menu/other/O1.png"_qs, u"HU_img_2024_3_7_20_0_0.png"_qs,
                        QDateTime(QDate(2024, 3, 7), QTime(20, 0))},
        stage::Image(720, 1180), QString(), stage::Image(180, 295)});
    ASSERT_EQ(2u, pictures.list().size());

    reopen(id);
    paintMore();
    const CanvasState continued = state();
    save();

    const std::vector<stage::KeptPictureEntry> entries = pictures.list();
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(id, entries[0].id) << "the continued picture is the newest";
    const std::optional<stage::KeptPicture> kept = pictures.read(id);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(testsupport::sameImages(continued.paint, kept->paint.qimage()));
    EXPECT_EQ(continued.objects, kept->objects);
    EXPECT_EQ(QDateTime(QDate(2024, 3, 8), QTime(10, 0)), kept->info.time);
    EXPECT_EQ(u"HU_img_2024_3_8_10_0_0.png"_qs, kept->info.savedName);
    EXPECT_EQ(QString::fromLatin1(PAGE), kept->info.page);
    // The work copy is replaced, but the document is not: each of the two saves creates one, the
    // second under the name made from the new time.
    ASSERT_EQ(2u, creating.titles.size());
    EXPECT_EQ(u"HU_img_2024_3_8_10_0_0.png"_qs, creating.titles[1]);
    EXPECT_EQ(id, screen->keptPictureId());
}

TEST_F(KeptPicture, AFullStoreShowsTheCrossAndLeavesTheEarlierWorkCopyWhole)
{
    colour();
    const CanvasState first = state();
    save();
    const QString id = screen->keptPictureId();
    const stage::KeptPictureInfo firstInfo = pictures.read(id)->info;
    clock.advance(3000); // the first answer has gone
    paintMore();
    // Set only after the first save, so that an earlier work copy exists for the failing write to
    // spoil.
    pictures.setFull(true);
    save();

    // The document service here answers nothing but Created, so the cross comes from the store's
    // refusal.
    EXPECT_EQ(SaveFeedback::Showing::Cross, showing());
    EXPECT_TRUE(changed());
    ASSERT_EQ(1u, pictures.list().size());
    const std::optional<stage::KeptPicture> kept = pictures.read(id);
    ASSERT_TRUE(kept);
    // Paint, objects and info are each compared with the first save, since a write broken off
    // halfway could leave old and new mixed.
    EXPECT_TRUE(testsupport::sameImages(first.paint, kept->paint.qimage()));
    EXPECT_EQ(first.objects, kept->objects);
    EXPECT_EQ(firstInfo, kept->info);
}

TEST_F(KeptPicture, AFullStoreFailsTheFirstSaveOfANewPictureWithNothingKept)
{
    colour();
    pictures.setFull(true);
    save();
    EXPECT_EQ(SaveFeedback::Showing::Cross, showing());
    EXPECT_TRUE(pictures.list().empty());
    // A failed first save must leave no id behind, as it would name an entry that does not exist.
    EXPECT_TRUE(screen->keptPictureId().isEmpty());
    EXPECT_TRUE(changed());
}

enum class Broken { Damaged, Missing, CutDocument, PageGone };

class BrokenKeptPicture : public KeptPicture, public ::testing::WithParamInterface<Broken> {
protected:
    // Starts from an entry whose only fault is its unclosed object document. CutDocument stores it
    // as it is, while PageGone makes the document whole and names an absent page, so each has one
    // fault. Damaged and Missing return without using `kept`.
    QString brokenEntry()
    {
        stage::KeptPicture kept {{u"sub1.xml"_qs, QString::fromLatin1(PAGE), u"HU_img_1.png"_qs,
                                     QDateTime(QDate(2024, 1, 1), QTime(8, 0))},
            stage::Image(720, 1180), QStringLiteral("<degrafa><g>"), stage::Image(180, 295)};
        switch (GetParam()) {
        case Broken::Damaged:
            return pictures.addDamaged(QDateTime(QDate(2024, 1, 1), QTime(8, 0)));
        case Broken::Missing:
            return u"gone"_qs;
        case Broken::CutDocument:
            break;
        case Broken::PageGone:
            kept.objects = QStringLiteral("<degrafa/>");
            kept.info.page = u"menu/gone/G1.png"_qs;
            break;
        }
        return *pictures.write(kept);
    }
};

TEST_P(BrokenKeptPicture, ShowsTheBrokenPageSignAndNothingElse)
{
    reopen(brokenEntry());
    EXPECT_FALSE(screen->ready());
    EXPECT_NE(nullptr, screen->childByName(DCLS::BROKEN_PAGE_NAME));
    tap("save_btn");
    tap(BAND);
    // Runs queued work before the check, so that a save put off to a later turn would be caught
    // too.
    QCoreApplication::processEvents();
    EXPECT_TRUE(creating.titles.empty());
}

// A value added to Broken is tested only once it is listed here as well.
INSTANTIATE_TEST_SUITE_P(Entries, BrokenKeptPicture,
    ::testing::Values(Broken::Damaged, Broken::Missing, Broken::CutDocument, Broken::PageGone));

} // namespace
} // namespace colouring::test
