/*
 * Compares images pixel by pixel for tests and builds small ones from text. The exact comparison
 * is the tolerant one with a tolerance of 0 and no name, so both report the first differing pixel
 * in row order, and the exact one writes no file. Sizes are compared before any pixel is read,
 * because the loops take their bounds from the expected image alone.
 */
#include "support/PixelAsserts.h"

#include <cstdlib>

namespace testsupport {

namespace {

// Gives both images the one layout that the QRgb scan-line reads below depend on, with colours not
// premultiplied by alpha.
QImage asArgb(const QImage& image)
{
    return image.format() == QImage::Format_ARGB32 ? image
                                                   : image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

::testing::AssertionResult sameImages(const QImage& expected, const QImage& actual)
{
    return closeImages(expected, actual, 0, QString());
}

::testing::AssertionResult closeImages(
    const QImage& expectedIn, const QImage& actualIn, int tolerance, const QString& name)
{
    if (expectedIn.size() != actualIn.size())
        return ::testing::AssertionFailure()
            << "sizes differ: expected " << expectedIn.width() << "x" << expectedIn.height()
            << ", actual " << actualIn.width() << "x" << actualIn.height();
    const QImage expected = asArgb(expectedIn);
    const QImage actual = asArgb(actualIn);
    for (int y = 0; y < expected.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            const bool close = std::abs(qAlpha(e[x]) - qAlpha(a[x])) <= tolerance
                && std::abs(qRed(e[x]) - qRed(a[x])) <= tolerance
                && std::abs(qGreen(e[x]) - qGreen(a[x])) <= tolerance
                && std::abs(qBlue(e[x]) - qBlue(a[x])) <= tolerance;
            if (!close) {
                if (!name.isEmpty())
                    actual.save(name + QStringLiteral(".actual.png"));
                // std::hex comes after the coordinates, so they print in decimal and the pixel
                // values in hexadecimal.
                return ::testing::AssertionFailure()
                    << "first difference at (" << x << ", " << y << "): expected 0x" << std::hex
                    << e[x] << ", actual 0x" << a[x];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

QImage imageFromRows(const std::vector<std::string>& rows, const std::map<char, unsigned>& palette)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so each later row needs at least as many characters. No rows
    // give an empty image, and a character missing from the palette makes at() throw.
    const int width = height ? static_cast<int>(rows.front().size()) : 0;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, palette.at(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]));
    return image;
}

} // namespace testsupport
