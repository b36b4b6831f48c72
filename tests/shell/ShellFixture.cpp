/*
 * Sets up what Main needs to run in a test and offers short steps for driving it. The constructor
 * points the process-wide loader, share sheet, link opener, data root and HUELOO_HOME at the
 * fixture's own objects, and the destructor withdraws them once the shell has left the stage.
 * Loads wait in the test loader until releaseAll, so start, chooseFirstLanguage, startOnCarousel
 * and openFrontCategory each build on the state the step before leaves. Input enters the stage as
 * pointer events, at points worked out from the nodes' bounds.
 */
#include "ShellFixture.h"

#include "stage/load/DataRoot.h"
#include "stage/store/Store.h"
#include "support/ShippedData.h"

#include <QCoreApplication>
#include <QEvent>

namespace shell::test {

// Both values go in with one arg call, which replaces the markers in a single pass, so a percent
// sign in `tag` is not taken for a marker. With tag "de" the name reads "de name" and the terms
// title "de terms", which lets a test tell where a text came from.
QByteArray languageXml(const QString& lid, const QString& tag)
{
    return QStringLiteral(
        "<lcategory><lid>%1</lid><lname>%2 name</lname>"
        "<aboveMenu>%2 categories</aboveMenu>"
        "<settingsMenu>%2 languages</settingsMenu><btnParents>%2 more</btnParents>"
        "<terms><tHeader>%2 terms</tHeader><tBody>%2 terms text</tBody></terms>"
        "<about><btnName>%2 share</btnName><btnString>%2 about</btnString></about>"
        "<rate><btnName>%2 rate</btnName>"
        "<btnStringAndroid>market://details?id=%2</btnStringAndroid>"
        "<btnStringiOS>https://ios/%2</btnStringiOS></rate>"
        "<policy><btnName>%2 privacy</btnName><btnString>%2 privacy text</btnString>"
        "</policy></lcategory>")
        .arg(lid, tag)
        .toUtf8();
}

// The prefix changes the titles alone: prefix "k" and index 2 give the title k2, but still
// pic2.png and sub2.xml. With `n` at 0 the result is an empty menu.
QByteArray categoryXml(int n, const QString& prefix)
{
    QString xml = QStringLiteral("<menu>");
    for (int k = 0; k < n; ++k)
        xml += QStringLiteral("<image><iurl>pic%1.png</iurl><ilink>sub%1.xml</ilink>"
                              "<ititle>%2%1</ititle><iblurb>blurb %1</iblurb></image>")
                   .arg(QString::number(k), prefix);
    return (xml + QStringLiteral("</menu>")).toUtf8();
}

QByteArray pageXml(int n)
{
    QString xml = QStringLiteral("<menu>");
    for (int i = 0; i < n; ++i)
        xml += QStringLiteral("<element><ico>t%1.png</ico><img>p%1.png</img><title>x</title>"
                              "<info>info %1</info><parents>parents %1</parents></element>")
                   .arg(i);
    return (xml + QStringLiteral("</menu>")).toUtf8();
}

ShellTest::ShellTest()
    : ShellTest(QString())
{
    // The delegated constructor has finished by now, so the loader is built and installed before
    // the files go into it.
    addFixtureData();
}

ShellTest::ShellTest(const QString& dataFolder)
    : loader(dataFolder)
    , _dataRoot(stage::dataRoot())
{
    // The initialiser above has already read the old data root, which the destructor needs to
    // restore it.
    qputenv("HUELOO_HOME", home.path().toUtf8());
    // The shell's own pictograms come from the data root, the shipped data folder here.
    stage::setDataRoot(testsupport::shippedDataPath({}));
    stage::Loader::setInstance(&loader);
    stage::ShareSheet::setInstance(&shareSheet);
    stage::LinkOpener::setInstance(&links);
    loader.modules().add(
        Main::MODULE_NAME(), [this] { return std::make_unique<FakeModule>(modules); });
}

ShellTest::~ShellTest()
{
    // A test that never called start leaves `main` null. Otherwise the shell goes first, while the
    // services it ran with are still installed.
    if (main)
        stage.removeChild(main);
    // Nodes the shell released for the next turn go now, while the clock still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stage::Loader::setInstance(nullptr);
    stage::ShareSheet::setInstance(nullptr);
    stage::LinkOpener::setInstance(nullptr);
    stage::setDataRoot(_dataRoot);
    qunsetenv("HUELOO_HOME");
}

void ShellTest::addFixtureData()
{
    loader.addFile(
        "lang.xml", "<alang>" + languageXml("1", "en") + languageXml("3", "de") + "</alang>");
    loader.addFile("menu1.xml", categoryXml(3));
    loader.addFile("menu3.xml", categoryXml(3, "k"));
    // Category pictures as large as the shipped ones, so that an item's middle is its picture.
    QImage square(400, 400, QImage::Format_ARGB32);
    square.fill(0xFF3366CC);
    // Eight of each, though the fixture menus list three, so that a test can swap in a longer
    // menu1.xml, as the sound tests do with categoryXml(8).
    for (int k = 0; k < 8; ++k) {
        loader.addImage(QStringLiteral("pic%1.png").arg(k), square);
        loader.addImage(QStringLiteral("t%1.png").arg(k), square);
        loader.addFile(QStringLiteral("sub%1.xml").arg(k), pageXml(3));
    }
}

void ShellTest::storeChoice(const QString& lid, const QString& tag)
{
    // Going through the shell's own reader and record gives the store the same keys as a real
    // choice. This has to happen before start, because Main looks for a stored choice as it comes
    // up.
    const auto entries = readLanguageCatalogue("<alang>" + languageXml(lid, tag) + "</alang>");
    stage::Store store(QStringLiteral("mySO"));
    const QHash<QString, QString> values = entries->front().record.toKeyValues();
    for (auto it = values.begin(); it != values.end(); ++it)
        store.setValue(it.key(), it.value());
    ASSERT_TRUE(store.flush());
}

Main& ShellTest::start()
{
    main = stage.make<Main>();
    // A fixed seed makes the gate's questions the same in every run. The sound tests rely on it:
    // they expect one plain tap and then the verdict, so the answer must have two digits, and
    // still two when one is added.
    main->gate().seed(18);
    return *main;
}

void ShellTest::answerGate(bool right)
{
    ASSERT_TRUE(main->gate().isOpen());
    // Read before the first key, because the last digit settles the question. For a product of 24
    // the right answer taps 2 and 4, the wrong one 2 and 5.
    const int product = main->gate().question()->rightAnswer();
    for (const QChar digit : QString::number(right ? product : product + 1))
        tap(layout::findNamed(*main->gate().panel(), QStringLiteral("gateKey") + digit));
}

void ShellTest::chooseFirstLanguage()
{
    // Needs a store without a choice, since a returning start shows no language buttons to tap.
    start();
    releaseAll();
    tap(main->langButtons().at(0));
}

Main& ShellTest::startOnCarousel()
{
    chooseFirstLanguage();
    releaseAll();
    return *main;
}

void ShellTest::openFrontCategory()
{
    tap(frontItem());
    releaseAll();
}

void ShellTest::openPickerAtRest()
{
    startOnCarousel();
    openFrontCategory();
    clock.advance(3000);
}

QPointF ShellTest::centre(const stage::Node* node) const
{
    return node->bounds(&stage).center();
}

void ShellTest::tap(QPointF at)
{
    stage.pointerDown(at);
    stage.pointerUp(at);
}

void ShellTest::tap(const stage::Node* node)
{
    // The assertion ends this helper alone; the calling test runs on with the failure recorded.
    ASSERT_TRUE(node);
    tap(centre(node));
}

// With `dy` at 40 the pointer moves to 20, to 40 and back to 0 before the release. Press and
// release share one point, so the moves between them are all that sets this apart from a tap.
void ShellTest::dragTap(const stage::Node* node, qreal dy)
{
    const QPointF at = centre(node);
    stage.pointerDown(at);
    stage.pointerMove(at + QPointF(0, dy / 2));
    stage.pointerMove(at + QPointF(0, dy));
    stage.pointerMove(at);
    stage.pointerUp(at);
}

bool ShellTest::shown(const QString& name) const
{
    // One hidden ancestor hides the node, so the walk climbs to the top. Position is not looked
    // at: a visible node outside the stage's area still counts.
    for (const stage::Node* node = named(name); node; node = node->parentNode())
        if (!node->visible())
            return false;
    // An unknown name skips the loop and must not pass for shown.
    return named(name) != nullptr;
}

std::vector<stage::ErrorBox*> ShellTest::errorBoxes() const
{
    std::vector<stage::ErrorBox*> boxes;
    for (int i = 0; i < main->numChildren(); ++i)
        if (auto* box = qobject_cast<stage::ErrorBox*>(main->childAt(i)))
            boxes.push_back(box);
    return boxes;
}

stage::Node* ShellTest::frontItem() const
{
    // A higher child index is drawn later and so stands in front. Without items the result stays
    // null, which tap reports as a failure.
    stage::Node* front = nullptr;
    for (stage::Node* item : main->imageHolders())
        if (!front
            || main->homeScreen()->carousel().childIndex(item)
                > main->homeScreen()->carousel().childIndex(front))
            front = item;
    return front;
}

} // namespace shell::test
