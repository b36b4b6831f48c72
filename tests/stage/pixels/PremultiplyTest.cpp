#include "stage/pixels/Premultiply.h"

#include <QColor>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using stage::Argb;

struct Case {
    const char* name;
    Argb from;
    Argb expected;
};

Argb premultiplyOne(Argb pixel)
{
    Argb out = 0;
    stage::premultiplyRow(&pixel, &out, 1);
    return out;
}

Argb unpremultiplyOne(Argb pixel)
{
    Argb out = 0;
    stage::unpremultiplyRow(&pixel, &out, 1);
    return out;
}

TEST(Premultiply, StraightPixelsAtTheEdgesOfTheRange)
{
    const Case cases[] = {
        {"opaque stays as it is", 0xFF123456, 0xFF123456},
        {"transparent white becomes zero", 0x00FFFFFF, 0x00000000},
        {"any transparent colour becomes zero", 0x00123456, 0x00000000},
        {"half red", 0x80FF0000, 0x80800000},
        {"the faintest white", 0x01FFFFFF, 0x01010101},
        {"a product just above a half rounds up", 0x80010101, 0x80010101},
        {"a product just below a half rounds down", 0x7F010101, 0x7F000000},
        {"152 x 229 / 255 = 136.502 rounds down", 0xE5989898, 0xE5888888},
        {"nearly opaque: 128 x 254 / 255 = 127.5 rounds down", 0xFE0080FF, 0xFE007FFE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(premultiplyOne(c.from), c.expected) << c.name;
}

TEST(Premultiply, PremultipliedPixelsAtTheEdgesOfTheRange)
{
    const Case cases[] = {
        {"opaque stays as it is", 0xFF123456, 0xFF123456},
        {"zero becomes transparent white", 0x00000000, 0x00FFFFFF},
        {"any transparent pixel becomes transparent white", 0x00123456, 0x00FFFFFF},
        {"half red", 0x80800000, 0x80FF0000},
        {"the faintest white", 0x01010101, 0x01FFFFFF},
        {"127.5 rounds up", 0x02010000, 0x02800000},
        {"191.25 rounds down", 0x04030000, 0x04BF0000},
        {"nearly opaque: 127 x 255 / 254 = 127.5 rounds up", 0xFE007FFE, 0xFE0080FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unpremultiplyOne(c.from), c.expected) << c.name;
        EXPECT_EQ(stage::unpremultiplied(c.from), c.expected) << c.name;
    }
}

// The kernels stand in for Qt's conversions wherever QPainter draws, so they must agree with
// them for every channel value and alpha (apart from the transparent white of the blank pixel).
TEST(Premultiply, AgreesWithQtForEveryChannelAndAlpha)
{
    std::vector<Argb> straight, premultiplied;
    for (Argb a = 0; a < 256; ++a) {
        for (Argb c = 0; c < 256; ++c) {
            // Each channel takes the value in another position, so mixed-up channels show.
            straight.push_back(a << 24 | c << 16 | (255 - c) << 8 | (c ^ 0x5A));
            premultiplied.push_back(a << 24 | (c * a / 255) << 16 | ((255 - c) * a / 255) << 8
                | ((c ^ 0x5A) * a / 255));
        }
    }
    std::vector<Argb> converted(straight.size());
    stage::premultiplyRow(straight.data(), converted.data(), static_cast<int>(straight.size()));
    for (std::size_t i = 0; i < straight.size(); ++i)
        ASSERT_EQ(converted[i], qPremultiply(straight[i])) << std::hex << straight[i];

    stage::unpremultiplyRow(
        premultiplied.data(), converted.data(), static_cast<int>(premultiplied.size()));
    for (std::size_t i = 0; i < premultiplied.size(); ++i) {
        const Argb p = premultiplied[i];
        ASSERT_EQ(converted[i], p >> 24 == 0 ? 0x00FFFFFFu : qUnpremultiply(p)) << std::hex << p;
    }
}

// Painted rows are runs of blank paper and opaque paint with a soft pixel here and there; the
// kernels take runs of such pixels together, so blocks of every mix, runs that start and end
// anywhere, and rows of every length against Qt's conversion of each pixel, into another row
// and in place.
TEST(Premultiply, PaintedRowsAgreeWithQtPixelByPixel)
{
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const int count = static_cast<int>(random() % 70);
        std::vector<Argb> row(static_cast<std::size_t>(count));
        Argb alpha = 0;
        for (Argb& p : row) {
            if (random() % 6 == 0) {
                const Argb kinds[] = {0, 255, static_cast<Argb>(1 + random() % 254)};
                alpha = kinds[random() % 3];
            }
            p = alpha << 24 | (static_cast<Argb>(random()) & 0x00FFFFFF);
        }
        std::vector<Argb> premultiplied(row.size());
        stage::premultiplyRow(row.data(), premultiplied.data(), count);
        std::vector<Argb> straight(row.size());
        stage::unpremultiplyRow(premultiplied.data(), straight.data(), count);
        for (std::size_t i = 0; i < row.size(); ++i) {
            ASSERT_EQ(premultiplied[i], qPremultiply(row[i])) << "round " << round << " at " << i;
            const Argb p = premultiplied[i];
            ASSERT_EQ(straight[i], p >> 24 == 0 ? 0x00FFFFFFu : qUnpremultiply(p))
                << "round " << round << " at " << i;
        }
        std::vector<Argb> inPlace = row;
        stage::premultiplyRow(inPlace.data(), inPlace.data(), count);
        ASSERT_EQ(inPlace, premultiplied) << "round " << round;
        stage::unpremultiplyRow(inPlace.data(), inPlace.data(), count);
        ASSERT_EQ(inPlace, straight) << "round " << round;
    }
}

TEST(Premultiply, RowsConvertInPlaceAndTouchNothingBeyondTheirCount)
{
    // A tiny image of two rows; the middle three pixels of each are converted in place.
    Argb image[2][5] = {
        {0x00FFFFFF, 0x80FF0000, 0x00FFFFFF, 0xFF0000FF, 0x80FF0000},
        {0x80800000, 0x80800000, 0x00000000, 0x01010101, 0x80800000},
    };
    stage::premultiplyRow(image[0] + 1, image[0] + 1, 3);
    stage::unpremultiplyRow(image[1] + 1, image[1] + 1, 3);
    stage::premultiplyRow(image[0], image[0], 0);
    stage::unpremultiplyRow(image[1], image[1], 0);

    const Argb expected[2][5] = {
        {0x00FFFFFF, 0x80800000, 0x00000000, 0xFF0000FF, 0x80FF0000},
        {0x80800000, 0x80FF0000, 0x00FFFFFF, 0x01FFFFFF, 0x80800000},
    };
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(image[y][x], expected[y][x]) << x << "," << y;
}

} // namespace
