/*
 * Sorts the transparent pixels of a page into numbered regions with a flood fill, and separately
 * shrinks a picture's opaque area to the pixels well inside its edge. The two functions share no
 * state. Both convert to ARGB32 first, so that scan lines can be read as QRgb, and both return
 * row-major arrays indexed by y * width + x.
 */
#include "PageRegions.h"

#include <algorithm>

namespace content {

Regions openRegions(const QImage& page)
{
    const QImage image = page.convertToFormat(QImage::Format_ARGB32);
    Regions r;
    r.width = image.width();
    r.height = image.height();
    r.label.assign(size_t(r.width) * r.height, -2);
    for (int y = 0; y < r.height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < r.width; ++x) {
            if (qAlpha(line[x]) != 0)
                r.label[size_t(y) * r.width + x] = -1;
        }
    }
    // Pending pixels sit on an explicit stack, so a region as large as the page costs heap memory,
    // not call depth.
    std::vector<size_t> stack;
    for (size_t start = 0; start < r.label.size(); ++start) {
        if (r.label[start] != -2)
            continue;
        // The id is the index that the count pushed after the fill will get in size.
        const int id = int(r.size.size());
        int count = 0;
        r.label[start] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const size_t i = stack.back();
            stack.pop_back();
            ++count;
            const int x = int(i % r.width);
            const int y = int(i / r.width);
            auto visit = [&](int nx, int ny) {
                if (nx < 0 || ny < 0 || nx >= r.width || ny >= r.height)
                    return;
                const size_t n = size_t(ny) * r.width + nx;
                if (r.label[n] == -2) {
                    // Labelled when pushed, not when popped; otherwise two neighbours could push
                    // the same pixel and it would be counted twice.
                    r.label[n] = id;
                    stack.push_back(n);
                }
            };
            visit(x - 1, y);
            visit(x + 1, y);
            visit(x, y - 1);
            visit(x, y + 1);
        }
        r.size.push_back(count);
    }
    return r;
}

std::vector<bool> solidInside(const QImage& picture, int inset)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    // Separable erosion: a pixel stays solid when its row run and then its column run of
    // 2 * inset + 1 pixels are all solid.
    std::vector<bool> solid(size_t(w) * h), rows(size_t(w) * h), out(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            solid[size_t(y) * w + x] = qAlpha(line[x]) > 127;
    }
    auto erode = [&](const std::vector<bool>& in, std::vector<bool>& result, bool alongRows) {
        const int length = alongRows ? w : h;
        const int lines = alongRows ? h : w;
        for (int l = 0; l < lines; ++l) {
            auto index = [&](int k) { return alongRows ? size_t(l) * w + k : size_t(k) * w + l; };
            int run = 0; // solid pixels in a row ending at k
            std::vector<int> runs(static_cast<size_t>(length));
            for (int k = 0; k < length; ++k) {
                run = in[index(k)] ? run + 1 : 0;
                runs[size_t(k)] = run;
            }
            for (int k = 0; k < length; ++k) {
                // The clamp keeps the index in range; the comparison below then rejects windows
                // that cross the border. With inset 1 and five solid pixels, k = 1 to 3 pass,
                // while 0 and 4 fail.
                const int end = std::min(length - 1, k + inset);
                result[index(k)]
                    = k - inset >= 0 && end == k + inset && runs[size_t(end)] >= 2 * inset + 1;
            }
        }
    };
    erode(solid, rows, true);
    erode(rows, out, false);
    return out;
}

} // namespace content
