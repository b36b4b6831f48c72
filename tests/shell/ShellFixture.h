// Drives Main through a stage, as the window would: a manual clock, a test loader holding small
// fixture catalogues, a store in a temporary folder (HUELOO_HOME), and share sheet, link opener
// and colouring module stand-ins that record what the shell hands them.
#pragma once

#include "shell/Main.h"
#include "shell/Screen.h"
#include "shell/ShellLayout.h"
#include "stage/controls/ErrorBox.h"
#include "stage/controls/PushButton.h"
#include "stage/display/Stage.h"
#include "stage/load/TestLoader.h"
#include "stage/platform/LinkOpener.h"
#include "stage/platform/ShareSheet.h"
#include "stage/services/ReportLater.h"
#include "stage/text/TextBox.h"
#include "stage/time/ClockFixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QUrl>

namespace shell::test {

// Records every share; as a desktop's stand-in (`copies`) it reports each one completed.
class RecordingShareSheet : public stage::ShareSheet {
public:
    void share(const std::vector<stage::ShareItem>& items, QObject*, Done done) override
    {
        shares.push_back(items);
        if (copies && done)
            done(stage::ShareOutcome::Completed);
    }
    bool copiesToClipboard() const override { return copies; }
    std::vector<std::vector<stage::ShareItem>> shares;
    bool copies = false;
};

class FakeDrawing : public stage::DrawingSource {
public:
    stage::Image drawing() override { return stage::Image(4, 3, 0xFF123456); }
};

// The colouring module's stand-in: remembers the page it was handed.
class FakeModule : public stage::Module {
public:
    explicit FakeModule(std::vector<FakeModule*>& made) { made.push_back(this); }
    void init(stage::ModuleHost& host) override
    {
        ++inits;
        linkId = host.linkId();
        linkInfo = host.linkInfo();
        pageList = host.pageList();
        language = host.languageId();
    }
    stage::DrawingSource* canvas() const override { return &drawing; }
    int inits = 0;
    QString linkId, linkInfo, pageList, language;
    mutable FakeDrawing drawing;
};

// A module with work to lose: whether it has changed, and a save that succeeds or fails as
// the test says, reported in a later turn of the event loop.
class WorkingModule : public stage::Module, public stage::UnsavedWork {
public:
    void init(stage::ModuleHost&) override { }
    stage::DrawingSource* canvas() const override { return nullptr; }
    stage::UnsavedWork* unsavedWork() override { return this; }
    bool hasUnsavedChanges() const override { return changed; }
    void saveChanges(QObject* receiver, Saved done) override
    {
        ++*saves;
        const bool stored = saveWorks;
        stage::reportLater(receiver, [this, done, stored] {
            changed = changed && !stored;
            done(stored);
        });
    }
    bool changed = true;
    bool saveWorks = true;
    // Counted by the test, which outlives the module that the shell drops on leaving.
    int* saves = nullptr;
};

// A language entry of the fixture catalogue, its values prefixed by `tag`.
QByteArray languageXml(const QString& lid, const QString& tag);
// A category list of `n` categories named c0, c1, ... with pictures pic0.png, ... and page lists
// sub0.xml, ...
QByteArray categoryXml(int n, const QString& prefix = QStringLiteral("c"));
// A page list of `n` pages p0.png, ... with thumbnails t0.png, ...
QByteArray pageXml(int n);

class ShellTest : public stage::test::ManualClockTest {
protected:
    ShellTest();
    // Reads the data files from `dataFolder` (such as the shipped data) instead of the fixture
    // data.
    explicit ShellTest(const QString& dataFolder);
    ~ShellTest() override;

    // Fixture data: lang.xml with languages 1 ("en") and 3 ("de"); menu1.xml and menu3.xml with
    // three categories; sub0..sub7.xml with three pages each; every picture a 400 x 400 square.
    void addFixtureData();
    // Writes a language choice into the store, as an earlier run would have.
    void storeChoice(const QString& lid, const QString& tag);

    Main& start();
    // A first start that chooses the first language; its category list is still held.
    void chooseFirstLanguage();
    // A first start through to the carousel of the first language, every load released.
    Main& startOnCarousel();
    // From the carousel, opens the frontmost category and releases its loads.
    void openFrontCategory();
    // startOnCarousel and openFrontCategory, then the time for the picker's tiles to slide in
    // and come to rest.
    void openPickerAtRest();

    // Answers the open grown-up's check rightly or wrongly.
    void answerGate(bool right);
    void passGate() { answerGate(true); }

    void tap(QPointF at);
    void tap(const stage::Node* node);
    // A press, a vertical drag by `dy` in steps, and a release, all at the node's centre x.
    void dragTap(const stage::Node* node, qreal dy);
    QPointF centre(const stage::Node* node) const;

    stage::Node* named(const QString& name) const { return layout::findNamed(*main, name); }
    QString text(const QString& name) const
    {
        return layout::find<stage::TextBox>(*main, name)->text();
    }
    bool shown(const QString& name) const;
    std::vector<stage::ErrorBox*> errorBoxes() const;
    // The carousel item standing in front (the last in depth order).
    stage::Node* frontItem() const;
    void releaseAll() { loader.releaseAll(); }

    QTemporaryDir home;
    stage::TestLoader loader;
    RecordingShareSheet shareSheet;
    std::vector<QUrl> opened; // what the system took
    bool marketOpens = true; // whether a store app takes market: links
    stage::LinkOpener links {[this](const QUrl& url) {
        if (url.scheme() == "market" && !marketOpens)
            return false;
        opened.push_back(url);
        return true;
    }};
    std::vector<FakeModule*> modules;
    stage::Stage stage {stage::PORTRAIT_DESIGN_SIZE};
    Main* main = nullptr;

private:
    QString _dataRoot; // the one before the test's
};

} // namespace shell::test
