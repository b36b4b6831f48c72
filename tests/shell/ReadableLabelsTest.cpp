// The shell on its shipped data, in each of the seven languages: every label of the home
// screen, the settings list, the text panels, the pages screen and the information box is
// drawn at a readable size and inside the face of the button it sits on.
#include "ShellFixture.h"
#include "stage/store/Store.h"
#include "stage/text/LabelFit.h"
#include "support/ShippedData.h"
#include "support/ShownLabels.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

namespace shell::test {
namespace {

using testsupport::describe;
using testsupport::ShownLabel;

QByteArray shippedCatalogue()
{
    QFile file(testsupport::shippedDataPath(QStringLiteral("lang.xml")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReadableLabels : public ShellTest, public ::testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    ReadableLabels()
        : ShellTest(testsupport::shippedDataPath({}))
    {
    }

    // Starts as a returning visit in the catalogue's language at `index`.
    void startIn(int index)
    {
        const auto entries = readLanguageCatalogue(shippedCatalogue());
        ASSERT_TRUE(entries && index < static_cast<int>(entries->size()));
        stage::Store store(QStringLiteral("mySO"));
        const QHash<QString, QString> values = entries->at(index).record.toKeyValues();
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
        ASSERT_TRUE(store.flush());
        start();
        releaseAll();
    }

    // A label on a button face keeps within the face; any other within the screen's width.
    QRectF placeOf(const ShownLabel& shown) const
    {
        const QVariant width = shown.label->property("faceWidth");
        if (!width.isValid())
            return QRectF(0, shown.drawn.y(), layout::DESIGN_WIDTH, shown.drawn.height());
        const QRectF face(0, 0, width.toReal(), shown.label->property("faceHeight").toReal());
        return shown.label->parentNode()->globalTransform().mapRect(face);
    }

    void expectReadable(const stage::Node& screen, const char* when)
    {
        SCOPED_TRACE(when);
        const std::vector<ShownLabel> labels = testsupport::shownLabels(screen);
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(ReadableLabels, EveryScreenOfTheShellIsReadable)
{
    startIn(GetParam());
    expectReadable(main->screen(), "carousel and bottom menu");

    tap(named(QStringLiteral("settings")));
    releaseAll();
    ASSERT_FALSE(main->langButtons().empty());
    expectReadable(main->screen(), "settings list");
    tap(named(QStringLiteral("settings")));
    releaseAll();

    openAndClosePanel("tos_BTN", "terms");
    openAndClosePanel("rate_BTN", "privacy");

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

INSTANTIATE_TEST_SUITE_P(Languages, ReadableLabels, ::testing::Range(0, 7),
    [](const ::testing::TestParamInfo<int>& info) {
        return "lid" + std::to_string(info.param + 1);
    });

TEST_F(ShellTest, TheFirstRunListIsReadable)
{
    loader.addFile("lang.xml", shippedCatalogue());
    testsupport::registerShippedFonts();
    start();
    releaseAll();
    ASSERT_EQ(main->langButtons().size(), 7u);
    for (const ShownLabel& shown : testsupport::shownLabels(main->screen())) {
        SCOPED_TRACE(describe(shown));
        EXPECT_GE(shown.smallestSize, stage::MIN_READABLE_SIZE);
    }
}

} // namespace
} // namespace shell::test
