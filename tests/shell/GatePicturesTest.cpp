// The grown-up's check and the copied sign as they look over the app's own carousel, in every
// language and in the tall and the wide design area. With HUELOO_SCREENSHOTS naming a folder,
// the pictures are also written there: shell-gate.png and shell-copied.png (English, tall),
// shell-gate-de.png and shell-gate-ru.png, and shell-gate-wide.png (the docs' pictures).
#include "ShellFixture.h"
#include "stage/display/DesignArea.h"
#include "stage/store/Store.h"
#include "support/ShippedData.h"
#include "support/ShownLabels.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace shell::test {
namespace {

constexpr QSizeF WIDE_AREA {1640, 922.5};

class GatePicturesTest : public ShellTest {
protected:
    static void SetUpTestSuite() { testsupport::registerShippedFonts(); }
    GatePicturesTest()
        : ShellTest(testsupport::shippedDataPath({}))
    {
    }

    // Starts as a returning visit in the shipped catalogue's language at `index`, on the
    // carousel with its pictures.
    void startIn(int index)
    {
        QFile file(testsupport::shippedDataPath(QStringLiteral("lang.xml")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto entries = readLanguageCatalogue(file.readAll());
        ASSERT_TRUE(entries && index < static_cast<int>(entries->size()));
        _language = entries->at(index).record.clickedLid;
        stage::Store store(QStringLiteral("mySO"));
        const QHash<QString, QString> values = entries->at(index).record.toKeyValues();
        for (auto it = values.begin(); it != values.end(); ++it)
            store.setValue(it.key(), it.value());
        ASSERT_TRUE(store.flush());
        start();
        for (int round = 0; round < 3; ++round) {
            releaseAll();
            clock.advance(1000);
        }
        ASSERT_EQ(main->imageHolders().size(), 8u);
    }
    void keep(const QImage& picture, const QString& name) const
    {
        const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(folder).filePath(name)));
        }
    }
    static QRgb at(const QImage& picture, QPointF point)
    {
        return picture.pixel(point.toPoint()) & 0xFFFFFF;
    }
    QString _language;
};

TEST_F(GatePicturesTest, TheCheckStandsOverAShadedScreenAndTheSignOverTheCarousel)
{
    startIn(0);
    shareSheet.copies = true;
    const QImage before = stage.grab();
    tap(named("about_BTN"));
    const QImage gate = stage.grab();
    keep(gate, "shell-gate.png");
    // Outside the card the screen is shaded darker; the card itself is the light cream.
    const QPointF corner(20, 200);
    EXPECT_LT(qGray(at(gate, corner)), qGray(at(before, corner)) - 40);
    const stage::Node* card = named("gateCard");
    EXPECT_EQ(at(gate, card->bounds(&stage).topLeft() + QPointF(40, 400)), 0xFFF8E7u);
    // The question is drawn in dark ink in the card's middle band.
    const QRectF sum = named("gateQuestionF")->bounds(&stage);
    int inked = 0;
    for (int x = int(sum.left()); x < int(sum.right()); ++x)
        inked += qGray(at(gate, {qreal(x), sum.center().y()})) < 100;
    EXPECT_GT(inked, 20);
    // A key is a bright blue plate with a white digit.
    const QRectF key = named("gateKey5")->bounds(&stage);
    EXPECT_GT(qBlue(at(gate, key.topLeft() + QPointF(14, 14))), 200);
    const QRect digit = named("gateKeyF5")->bounds(&stage).toAlignedRect();
    int white = 0;
    for (int y = digit.top(); y <= digit.bottom(); ++y)
        for (int x = digit.left(); x <= digit.right(); ++x)
            white += at(gate, QPointF(x, y)) == 0xFFFFFFu;
    EXPECT_GT(white, 100);

    passGate();
    clock.advance(300);
    const QImage copied = stage.grab();
    keep(copied, "shell-copied.png");
    const QRectF sign = named("copiedSign")->bounds(&stage);
    // A green plate round a white pictogram.
    const QRgb plate = at(copied, sign.center() + QPointF(0, sign.height() * 0.42));
    EXPECT_GT(qGreen(plate), 170);
    EXPECT_LT(qRed(plate), 90);
    // White, but for the first step of its fade.
    const QRgb pictogram = at(copied, sign.center() + QPointF(0, -sign.height() * 0.2));
    EXPECT_GE(std::min({qRed(pictogram), qGreen(pictogram), qBlue(pictogram)}), 250);
}

// In every language and both design areas: every label of the check is readable and inside
// the place it stands in, every key is a dialog's target, and the waiting pad shows dimmed.
class GateInEveryLanguage : public GatePicturesTest, public ::testing::WithParamInterface<int> { };

TEST_P(GateInEveryLanguage, TheCheckIsReadableAndItsKeysAreBig)
{
    startIn(GetParam());
    tap(named("about_BTN"));
    ASSERT_TRUE(main->gate().isOpen());
    tap(named("gateKey4"));
    for (const QSizeF area : {stage::PORTRAIT_DESIGN_SIZE, WIDE_AREA}) {
        const bool wide = stage::isLandscape(area);
        SCOPED_TRACE(wide ? "wide" : "tall");
        stage.setDesignSize(area);
        const std::vector<testsupport::ShownLabel> labels
            = testsupport::shownLabels(*main->gate().panel());
        EXPECT_EQ(labels.size(), 12u); // the question, one typed digit and ten keys
        for (const testsupport::ShownLabel& shown : labels) {
            const QRectF face(0, 0, shown.label->property("faceWidth").toReal(),
                shown.label->property("faceHeight").toReal());
            testsupport::expectReadable(
                shown, shown.label->parentNode()->globalTransform().mapRect(face));
        }
        for (const char* name : {"gateKey0", "gateKey9", "gateErase", "closeGate"}) {
            const QRectF box = named(name)->bounds(&stage);
            EXPECT_GE(box.width(), 96) << name;
            EXPECT_GE(box.height(), 96) << name;
        }
        const QString suffix = _language == "3" ? "-de" : _language == "7" ? "-ru" : "";
        if (wide && _language == "1")
            keep(stage.grab(), "shell-gate-wide.png");
        else if (!wide && !suffix.isEmpty())
            keep(stage.grab(), "shell-gate" + suffix + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GateInEveryLanguage, ::testing::Range(0, 7),
    [](const ::testing::TestParamInfo<int>& info) {
        return "lid" + std::to_string(info.param + 1);
    });

} // namespace
} // namespace shell::test
