// Rendering helpers for the scrivel tests: a node rendered into a blank canvas-like image, and
// reads of its coverage. Set HUELOO_TEST_PNG_DIR to keep each rendered image as a PNG there,
// so the looks can be checked by eye.
#pragma once

#include "stage/display/Node.h"
#include "stage/pixels/Image.h"

#include <QPointF>
#include <QString>
#include <vector>

namespace scrivel::testing {

// `node` rendered at its own position into a transparent white image of `width` x `height`.
stage::Image render(
    const stage::Node& node, int width = 200, int height = 200, const QString& pngName = {});

int alphaAt(const stage::Image& image, int x, int y);
// Covered at least half.
bool inked(const stage::Image& image, int x, int y);
// Pixels covered at least half.
int inkedCount(const stage::Image& image);
// The largest difference of alpha between two images of one size, and where it is.
struct AlphaDifference {
    int largest = 0;
    int x = -1;
    int y = -1;
};
AlphaDifference alphaDifference(const stage::Image& a, const stage::Image& b);
// The box of the pixels covered at least half; null when none is.
QRect inkedBox(const stage::Image& image);

} // namespace scrivel::testing
