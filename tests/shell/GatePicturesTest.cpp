// The grown-up's check and the copied sign as they look over the app's own carousel. With
// HUELOO_SCREENSHOTS naming a folder, the pictures are also written there as shell-gate.png and
// shell-copied.png (the README's and the docs' pictures).
#include "ShellFixture.h"
#include "support/ShippedData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace shell::test {
namespace {

QByteArray shipped(const QString& relative)
{
    QFile file(testsupport::shippedDataPath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class GatePicturesTest : public ShellTest {
protected:
    void SetUp() override
    {
        testsupport::registerShippedFonts();
        loader.addFile("lang.xml", shipped("lang.xml"));
        const QByteArray menu = shipped("menu1.xml");
        ASSERT_FALSE(menu.isEmpty());
        loader.addFile("menu1.xml", menu);
        static const QRegularExpression pictures(QStringLiteral("<iurl>\\s*([^<]+?)\\s*</iurl>"));
        for (const auto& match : pictures.globalMatch(QString::fromUtf8(menu)))
            loader.addImage(
                match.captured(1), QImage(testsupport::shippedDataPath(match.captured(1))));
        startOnCarousel();
        ASSERT_EQ(main->imageHolders().size(), 8u);
        shareSheet.copies = true;
    }
    void keep(const QImage& picture, const char* name) const
    {
        const QString folder = qEnvironmentVariable("HUELOO_SCREENSHOTS");
        if (!folder.isEmpty()) {
            EXPECT_TRUE(picture.save(QDir(folder).filePath(QString::fromLatin1(name))));
        }
    }
    static QRgb at(const QImage& picture, QPointF point)
    {
        return picture.pixel(point.toPoint()) & 0xFFFFFF;
    }
};

TEST_F(GatePicturesTest, TheCheckStandsOverAShadedScreenAndTheSignOverTheCarousel)
{
    const QImage before = stage.grab();
    tap(named("about_BTN"));
    const QImage gate = stage.grab();
    keep(gate, "shell-gate.png");
    // Outside the card the screen is shaded darker; the card itself is the light cream.
    const QPointF corner(20, 200);
    EXPECT_LT(qGray(at(gate, corner)), qGray(at(before, corner)) - 40);
    const stage::Node* card = named("gateCard");
    EXPECT_EQ(at(gate, card->bounds(&stage).topLeft() + QPointF(300, 200)), 0xFFF8E7u);
    // The question is drawn in dark ink in the card's middle band.
    const QRectF sum = named("gateQuestionF")->bounds(&stage);
    int inked = 0;
    for (int x = int(sum.left()); x < int(sum.right()); ++x)
        inked += qGray(at(gate, {qreal(x), sum.center().y()})) < 100;
    EXPECT_GT(inked, 20);

    passGate();
    clock.advance(300);
    const QImage copied = stage.grab();
    keep(copied, "shell-copied.png");
    const QRectF sign = named("copiedSign")->bounds(&stage);
    // A green plate round a white pictogram.
    const QRgb plate = at(copied, sign.center() + QPointF(0, sign.height() * 0.42));
    EXPECT_GT(qGreen(plate), 170);
    EXPECT_LT(qRed(plate), 90);
    EXPECT_EQ(at(copied, sign.center() + QPointF(0, -sign.height() * 0.2)), 0xFFFFFFu);
}

} // namespace
} // namespace shell::test
