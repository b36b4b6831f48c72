/*
 * Renders a node into a new image and measures the result by alpha alone. The pixel readers build
 * on one another: alphaAt() feeds inked(), which inkedCount() and inkedBox() use to scan an image,
 * while alphaDifference() compares two images directly.
 */
#include "scrivel/display/MarkRendering.h"

#include "stage/display/RenderToImage.h"

#include <QDir>
#include <cstdlib>

namespace scrivel::testing {

// A PNG is written only if both the directory variable and a name are given. A failed save does
// not affect the returned image.
stage::Image render(const stage::Node& node, int width, int height, const QString& pngName)
{
    stage::Image image(width, height);
    stage::renderInto(image, node);
    const QString dir = qEnvironmentVariable("HUELOO_TEST_PNG_DIR");
    if (!dir.isEmpty() && !pngName.isEmpty()) {
        QDir().mkpath(dir);
        image.qimage().save(QDir(dir).filePath(pngName + QStringLiteral(".png")));
    }
    return image;
}

int alphaAt(const stage::Image& image, int x, int y)
{
    return static_cast<int>(image.pixel(x, y) >> 24);
}

bool inked(const stage::Image& image, int x, int y)
{
    return alphaAt(image, x, y) >= 128;
}

int inkedCount(const stage::Image& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += inked(image, x, y) ? 1 : 0;
    return count;
}

// The loops use the size of a, so b must be at least as large. Ties keep the first pixel in row
// order; equal images give 0 at (-1, -1).
AlphaDifference alphaDifference(const stage::Image& a, const stage::Image& b)
{
    AlphaDifference result;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const int difference = std::abs(alphaAt(a, x, y) - alphaAt(b, x, y));
            if (difference > result.largest)
                result = {difference, x, y};
        }
    }
    return result;
}

QRect inkedBox(const stage::Image& image)
{
    // Uniting a null QRect with a pixel gives that pixel's box, so the first hit needs no special
    // case.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (inked(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace scrivel::testing
