// Printing as the dialog's "print" does, into a PDF file, read back through poppler's
// pdftoppm (a test dependency): one page, the picture whole, centred, its pixels kept.
#include "stage/platform/DesktopPrintService.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace stage {
namespace {

constexpr int COLUMNS = 12;
constexpr int ROWS = 20;
constexpr int DPI = 100;

QRgb blockColour(int column, int row)
{
    return qRgb(20 + column * 17, 10 + row * 11, 200 - (column * 7 + row * 5) % 180);
}

// A picture of the saved size made of blocks of distinct colours, none near white.
Image blocks()
{
    Image picture(720, 1180, 0xFFFFFFFF, Image::Alpha::Opaque);
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            picture.fillRect(QRect(column * 60, row * 59, 60, 59), blockColour(column, row));
        }
    }
    return picture;
}

// pdftoppm's renders of every page of `pdf`, in order; empty if it could not run.
std::vector<QImage> renderPages(const QString& pdf, const QString& folder)
{
    QProcess pdftoppm;
    pdftoppm.start(
        "pdftoppm", {"-r", QString::number(DPI), "-png", pdf, QDir(folder).filePath("page")});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm (poppler-utils, installed by scripts/install-deps) did not run: "
                      << pdftoppm.errorString().toStdString();
        return {};
    }
    std::vector<QImage> pages;
    for (const QString& name : QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        pages.push_back(QImage(QDir(folder).filePath(name)).convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

// The smallest rectangle holding every pixel that is not white.
QRect inkBounds(const QImage& page)
{
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (qRed(pixel) < 245 || qGreen(pixel) < 245 || qBlue(pixel) < 245) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

struct PageCase {
    const char* name;
    QPageSize::PageSizeId size;
    QMarginsF margins; // millimetres: left, top, right, bottom
};

void PrintTo(const PageCase& c, std::ostream* out)
{
    *out << c.name;
}

class PrintToPdf : public ::testing::TestWithParam<PageCase> { };

TEST_P(PrintToPdf, PrintsThePictureWholeAndCentredOnOnePage)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath("printed.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(QPageSize(GetParam().size));
    printer.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(printer.setPageMargins(GetParam().margins, QPageLayout::Millimeter));
    ASSERT_TRUE(DesktopPrintService::printFitted(printer, blocks()));

    const auto pages = renderPages(pdf, folder.path());
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    const QSizeF paperPoints = QPageSize(GetParam().size).size(QPageSize::Point);
    EXPECT_NEAR(page.width(), paperPoints.width() * DPI / 72, 1.5);

    // As large as the narrower side of the printable area (as the printer holds the margins)
    // allows around the paper's centre.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const QPointF centre = QRectF(QPointF(), paperPoints).center();
    const qreal halfWidth = std::min(centre.x() - printable.left(), printable.right() - centre.x());
    const qreal halfHeight
        = std::min(centre.y() - printable.top(), printable.bottom() - centre.y());
    const QSizeF expected
        = QSizeF(720, 1180).scaled(2 * halfWidth, 2 * halfHeight, Qt::KeepAspectRatio)
        * (DPI / 72.0);
    const QRect ink = inkBounds(page);
    EXPECT_NEAR(ink.width(), expected.width(), 2.0);
    EXPECT_NEAR(ink.height(), expected.height(), 2.0);
    EXPECT_NEAR(ink.left(), page.width() - 1 - ink.right(), 2.0);
    EXPECT_NEAR(ink.top(), page.height() - 1 - ink.bottom(), 2.0);

    // Each block's middle holds its colour: nothing of the picture is cut, shifted or mixed.
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            const int x = ink.left() + int((column + 0.5) * ink.width() / COLUMNS);
            const int y = ink.top() + int((row + 0.5) * ink.height() / ROWS);
            const QRgb seen = page.pixel(x, y);
            const QRgb wanted = blockColour(column, row);
            EXPECT_LE(std::abs(qRed(seen) - qRed(wanted)), 2) << column << ", " << row;
            EXPECT_LE(std::abs(qGreen(seen) - qGreen(wanted)), 2) << column << ", " << row;
            EXPECT_LE(std::abs(qBlue(seen) - qBlue(wanted)), 2) << column << ", " << row;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintToPdf,
    ::testing::Values(PageCase {"A4", QPageSize::A4, {10, 10, 10, 10}},
        PageCase {"LetterWithUnevenMargins", QPageSize::Letter, {5, 12, 30, 40}},
        PageCase {"A5WithoutMargins", QPageSize::A5, {0, 0, 0, 0}}));

TEST(PrintToPdfOnly, AnEmptyPictureIsNotPrinted)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("empty.pdf"));
    EXPECT_FALSE(DesktopPrintService::printFitted(printer, Image()));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("empty.pdf")));
}

// The tests run in a QGuiApplication, where Qt's print dialog cannot be shown.
TEST(DesktopPrintService, WithoutAWidgetApplicationPrintingIsNotAvailableAndFailsLater)
{
    DesktopPrintService printing;
    EXPECT_FALSE(printing.available());
    QObject receiver;
    std::vector<PrintOutcome> outcomes;
    printing.print(blocks(), "Hueloo", &receiver, [&](PrintOutcome o) { outcomes.push_back(o); });
    EXPECT_TRUE(outcomes.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(outcomes, std::vector {PrintOutcome::Failed});
}

} // namespace
} // namespace stage
