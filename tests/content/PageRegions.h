// Region analysis of a colouring page as the fill bucket sees it: the bucket fills 4-connected
// pixels of exactly one value, and on the flattened page every fully transparent pixel has the
// same value while any trace of line art differs from it.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace content {

// One label per pixel: -1 on line art (alpha above 0), otherwise the index of its open region.
struct Regions {
    int width = 0;
    int height = 0;
    std::vector<int> label;
    std::vector<int> size; // pixels per region

    int at(QPoint p) const { return label[size_t(p.y()) * width + p.x()]; }
};

Regions openRegions(const QImage& page);

// Pixels where `picture` is opaque (alpha above half) all through the square of `inset` pixels
// around them: the inside of the figure, less a seam along its edge.
std::vector<bool> solidInside(const QImage& picture, int inset);

} // namespace content
