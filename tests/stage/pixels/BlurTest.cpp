#include "stage/pixels/Blur.h"

#include <gtest/gtest.h>
#include <numeric>
#include <random>

namespace {

using stage::Mask;

long total(const Mask& mask)
{
    long sum = 0;
    for (int y = 0; y < mask.height(); ++y)
        sum = std::accumulate(mask.row(y), mask.row(y) + mask.width(), sum);
    return sum;
}

Mask randomMask(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    Mask mask(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.setValue(x, y, static_cast<std::uint8_t>(random() % 256));
    return mask;
}

TEST(Blur, WidthsUpToOneLeaveTheMaskAlone)
{
    const Mask original = randomMask(9, 7, 1);
    for (const qreal width : {0.0, 0.5, 1.0, -3.0, std::nan("")}) {
        Mask mask = original;
        stage::blur(mask, width, width, 3);
        EXPECT_EQ(mask, original) << width;
    }
    Mask mask = original;
    stage::blur(mask, 4, 4, 0);
    EXPECT_EQ(mask, original);
}

TEST(Blur, OnePassAveragesAWindowAsWideAsTheBlur)
{
    // Weights are kept in 256ths, so thirds and fifths may round one step apart.
    struct Case {
        qreal width;
        int value;
        std::vector<int> row;
        int tolerance;
    };
    const Case cases[] = {
        {2, 200, {0, 50, 100, 50, 0}, 0}, // a window of 2 cuts its end taps in half
        {4, 200, {25, 50, 50, 50, 25}, 0}, // three whole taps and two halves
        {3, 225, {0, 75, 75, 75, 0}, 1}, // three taps of a third each
        {5, 250, {50, 50, 50, 50, 50}, 1}, // five taps, reaching the row's ends
        {60, 240, {4, 4, 4, 4, 4}, 1}, // a window far wider than the row
    };
    for (const Case& c : cases) {
        Mask mask(5, 1);
        mask.setValue(2, 0, static_cast<std::uint8_t>(c.value));
        stage::blur(mask, c.width, 0, 1);
        for (int x = 0; x < 5; ++x)
            EXPECT_NEAR(mask.value(x, 0), c.row[static_cast<std::size_t>(x)], c.tolerance)
                << "width " << c.width << " at " << x;
    }
}

TEST(Blur, IsSeparableIntoTheSameKernelVertically)
{
    Mask mask(5, 5);
    mask.setValue(2, 2, 160);
    stage::blur(mask, 2, 4, 1);
    const std::vector<int> column {5, 10, 10, 10, 5}; // 160 x 1/4 x the window of 4
    const std::vector<int> weights {0, 1, 2, 1, 0};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(mask.value(x, y),
                column[static_cast<std::size_t>(y)] * weights[static_cast<std::size_t>(x)])
                << x << "," << y;
}

TEST(Blur, GivesTheSameResultWhereverTheShapeLies)
{
    // Long rows are done sixteen values at a time and their ends one by one; both must agree.
    for (const qreal width : {2.0, 3.0, 5.0, 7.5, 40.0}) {
        Mask mask(61, 41);
        const auto dab = [&](int cx, int cy) {
            for (int y = -1; y <= 1; ++y)
                for (int x = -2; x <= 2; ++x)
                    mask.setValue(cx + x, cy + y, static_cast<std::uint8_t>(100 + 20 * x + y));
        };
        dab(8, 10);
        dab(50, 30);
        stage::blur(mask, width, width, 2, {0, 0, 61, 41});
        for (int y = -6; y <= 6; ++y)
            for (int x = -6; x <= 6; ++x)
                ASSERT_EQ(mask.value(8 + x, 10 + y), mask.value(50 + x, 30 + y))
                    << "width " << width << " at " << x << "," << y;
    }
}

TEST(Blur, WideBlursKeepTheTotalAndTheSymmetry)
{
    // Wide and many passes: the blur goes pass by pass through running sums.
    Mask mask(301, 301);
    for (int y = 140; y <= 160; ++y)
        for (int x = 140; x <= 160; ++x)
            mask.setValue(x, y, 255);
    const long before = total(mask);
    stage::blur(mask, 30, 30, 3);
    EXPECT_NEAR(total(mask), before, before / 50);
    EXPECT_EQ(mask.value(150 - 40, 150), mask.value(150 + 40, 150));
    EXPECT_EQ(mask.value(150, 150 - 40), mask.value(150 + 40, 150));
    EXPECT_GT(mask.value(150, 150), mask.value(150 + 20, 150));
    EXPECT_EQ(mask.value(150 + 56, 150), 0); // 10.5 + 3 x 15 beyond the square's edge
}

TEST(Blur, PreservesTheTotalOfAShapeInTheInterior)
{
    // A square of coverage far from the edges; only rounding may move the sum.
    Mask mask(40, 40);
    for (int y = 15; y < 25; ++y)
        for (int x = 15; x < 25; ++x)
            mask.setValue(x, y, 255);
    const long before = total(mask);
    stage::blur(mask, 2, 2, 3);
    EXPECT_NEAR(total(mask), before, before / 200);
    EXPECT_EQ(mask.value(20, 20), 255); // the middle stays full
    EXPECT_GT(mask.value(14, 20), 0); // the fringe begins just outside
    EXPECT_LT(mask.value(14, 20), 255);
    EXPECT_EQ(mask.value(11, 20), 0); // three passes of one pixel's reach each
    EXPECT_GT(mask.value(12, 20), 0);
}

TEST(Blur, ConstantInteriorStaysConstantAndEdgesFadeIntoNothing)
{
    Mask mask(30, 30, 255);
    stage::blur(mask, 5, 5, 3);
    EXPECT_EQ(mask.value(15, 15), 255);
    EXPECT_LT(mask.value(0, 15), 255); // outside the mask counts as empty
    EXPECT_LT(mask.value(0, 0), mask.value(0, 15));
}

TEST(Blur, ReachIsThePassesTimesTheWindowsHalfWidth)
{
    EXPECT_EQ(stage::blurReach(2, 3), 3);
    EXPECT_EQ(stage::blurReach(3, 1), 1);
    EXPECT_EQ(stage::blurReach(4, 2), 4);
    EXPECT_EQ(stage::blurReach(5, 3), 6);
    EXPECT_EQ(stage::blurReach(1, 3), 0);
    EXPECT_EQ(stage::blurReach(6, 0), 0);
}

TEST(Blur, WorksOnlyWithinTheAreaPlusItsReach)
{
    Mask mask(30, 20, 0);
    for (int y = 8; y < 12; ++y)
        for (int x = 10; x < 14; ++x)
            mask.setValue(x, y, 255);
    // Content outside the area: it must neither be blurred nor leak in.
    mask.setValue(1, 1, 200);
    mask.setValue(28, 18, 100);
    Mask whole = mask;
    whole.setValue(1, 1, 0);
    whole.setValue(28, 18, 0);
    stage::blur(whole, 2, 2, 3);

    const QRect area(10, 8, 4, 4);
    stage::blur(mask, 2, 2, 3, area);
    const QRect touched = area.adjusted(-3, -3, 3, 3);
    for (int y = touched.top(); y <= touched.bottom(); ++y)
        for (int x = touched.left(); x <= touched.right(); ++x)
            EXPECT_EQ(mask.value(x, y), whole.value(x, y)) << x << "," << y;
    EXPECT_EQ(mask.value(1, 1), 200);
    EXPECT_EQ(mask.value(28, 18), 100);
    long outside = total(mask) - 200 - 100;
    long inside = 0;
    for (int y = touched.top(); y <= touched.bottom(); ++y)
        for (int x = touched.left(); x <= touched.right(); ++x)
            inside += mask.value(x, y);
    EXPECT_EQ(outside, inside); // nothing was written beyond the reach
}

TEST(Blur, AreaAtTheImageEdgeIsClipped)
{
    Mask mask(8, 8);
    mask.setValue(0, 0, 255);
    Mask whole = mask;
    stage::blur(whole, 3, 3, 2);
    stage::blur(mask, 3, 3, 2, {-5, -5, 6, 6});
    EXPECT_EQ(mask, whole);
}

TEST(Blur, PremultipliedImageBlursEveryChannelLikeAMask)
{
    const Mask alpha = randomMask(23, 17, 2);
    QImage image(23, 17, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) {
            const int a = alpha.value(x, y);
            image.setPixel(x, y, qRgba(a / 2, a / 3, a, a));
        }
    Mask blurredAlpha = alpha;
    stage::blur(blurredAlpha, 4, 3, 3);
    stage::blur(image, 4, 3, 3);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_EQ(qAlpha(p), blurredAlpha.value(x, y)) << x << "," << y;
            ASSERT_EQ(qBlue(p), blurredAlpha.value(x, y)) << x << "," << y;
            ASSERT_LE(qRed(p), qAlpha(p));
        }
}

TEST(Blur, ImagesInOtherFormatsComeBackInTheirFormat)
{
    QImage image(9, 9, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(4, 4, 0xFFFF0000);
    stage::blur(image, 3, 3, 1);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(image.pixel(3, 3), 0x1CFF0000u); // a ninth of the alpha, colour unchanged
}

} // namespace
