// Among transparent pixels equally near a press on the outline, the first in reading order
// seeds the fill: the earlier row, and in one row the one further left.
#include "scrivel/OutlineSeed.h"

#include <gtest/gtest.h>

namespace scrivel::test {
namespace {

TEST(OutlineFillSeedOrder, EquallyNearPixelsGiveTheFirstInReadingOrder)
{
    const QPoint pressed(20, 20);
    const struct {
        const char* name;
        QPoint first;
        QPoint second;
    } cases[] = {
        {"left and right", {17, 20}, {23, 20}},
        {"above and below", {20, 17}, {20, 23}},
        {"an earlier row to the right, a later row to the left", {21, 18}, {18, 21}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stage::Image outline(40, 40, 0xFF000000);
        outline.setPixel(c.first.x(), c.first.y(), 0x00000000);
        outline.setPixel(c.second.x(), c.second.y(), 0x00000000);
        const SourceArea area
            = [&outline](const QRect& rect) { return SourcePixels(outline.copy(rect)); };
        EXPECT_EQ(outlineFillSeed(area, pressed, outline.size()), c.first);
    }
}

} // namespace
} // namespace scrivel::test
