/*
 * Turns the places where a flat picture changes colour into a soft-edged alpha mask.
 * colourBoundaries seeds a grid with zeros at those places, and distanceTransform then replaces
 * each cell with its squared distance to the nearest seed. It runs distanceLine down the columns
 * first and feeds the result through the rows, which adds the horizontal part.
 */
#include "Outline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Must stay finite: with infinity, meet() would subtract infinity from infinity and give NaN
// between two unseeded samples.
constexpr double far = 1e20;
constexpr double inf = std::numeric_limits<double>::infinity();

// One line of the exact squared Euclidean distance transform: the lower envelope of the
// parabolas rooted at every sample (Felzenszwalb and Huttenlocher).
void distanceLine(const std::vector<double>& f, std::vector<double>& d, std::vector<int>& v,
    std::vector<double>& z, int n)
{
    auto meet = [&](int q, int p) {
        return ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        double s = meet(q, v[k]);
        // Drops parabolas the new one hides; z[0] is minus infinity, so the first always stays.
        // For samples 0, far, far, 0 the last meets the first at 9 / 6 = 1.5, giving 0, 1, 1, 0.
        while (s <= z[k]) {
            --k;
            s = meet(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q)
            ++k;
        const double dq = q - v[k];
        d[q] = dq * dq + f[v[k]];
    }
}

// Squared distance of every pixel to the nearest seed (seeds hold 0, every other pixel `far`).
void distanceTransform(std::vector<double>& grid, int w, int h)
{
    const int n = std::max(w, h);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y)
            f[y] = grid[size_t(y) * w + x];
        distanceLine(f, d, v, z, h);
        for (int y = 0; y < h; ++y)
            grid[size_t(y) * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        std::copy(grid.begin() + size_t(y) * w, grid.begin() + size_t(y + 1) * w, f.begin());
        distanceLine(f, d, v, z, w);
        std::copy(d.begin(), d.begin() + w, grid.begin() + size_t(y) * w);
    }
}

} // namespace

QImage colourBoundaries(const QImage& flat, double halfWidth)
{
    const QImage src = flat.convertToFormat(QImage::Format_ARGB32);
    const int w = src.width();
    const int h = src.height();
    std::vector<double> grid(size_t(w) * h, far);
    auto pixel = [&](int x, int y) {
        const QRgb p = reinterpret_cast<const QRgb*>(src.constScanLine(y))[x];
        // Faint pixels share one key and the others lose their alpha, so opaque black still
        // differs from transparent.
        return qAlpha(p) < 128 ? QRgb(0) : (p | 0xFF000000u);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = pixel(x, y);
            // Seeds one side of each change, the left or upper pixel; the picture's edge is no
            // boundary.
            if ((x + 1 < w && pixel(x + 1, y) != p) || (y + 1 < h && pixel(x, y + 1) != p))
                grid[size_t(y) * w + x] = 0;
        }
    }
    distanceTransform(grid, w, h);
    QImage mask(w, h, QImage::Format_Alpha8);
    for (int y = 0; y < h; ++y) {
        uchar* line = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // With halfWidth 2, distances 1, 2 and 3 give 255, 128 and 0.
            const double cover = halfWidth + 0.5 - std::sqrt(grid[size_t(y) * w + x]);
            line[x] = uchar(std::clamp(cover, 0.0, 1.0) * 255.0 + 0.5);
        }
    }
    return mask;
}
