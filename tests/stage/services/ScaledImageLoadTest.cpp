// Pictures loaded at a scale: they arrive at that many times their own size, and a vector
// picture is drawn at that size, so that its edges stay sharp instead of being stretched.
#include "stage/load/FileLoader.h"
#include "stage/services/LoaderFixture.h"

namespace stage {
namespace {

class ScaledImageLoadTest : public test::LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        // A 100 x 50 drawing: one black bar, one unit wide, at x 10.
        write("menu/bar.svg",
            "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='50' viewBox='0 0 100 50'>"
            "<rect x='10' y='0' width='1' height='50' fill='#000000'/></svg>");
        loader.emplace(root.path());
    }
    Image loadScaled(const QString& path, qreal scale)
    {
        loader->loadImage(
            path, &receiver, [this](Image i) { images.push_back(std::move(i)); }, {}, scale);
        turn();
        return images.empty() ? Image() : images.back();
    }
    std::optional<FileLoader> loader;
};

TEST_F(ScaledImageLoadTest, PicturesArriveAtTheScaleAskedFor)
{
    struct Case {
        const char* path;
        qreal scale;
        QSize size;
    };
    const Case cases[] = {
        {"menu/bar.svg", 1, {100, 50}}, {"menu/bar.svg", 0.36, {36, 18}},
        {"menu/bar.svg", 4, {400, 200}}, {"menu/pic.png", 2, {6, 4}},
        {"menu/pic.png", 0.01, {1, 1}}, // never smaller than one pixel
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadScaled(c.path, c.scale).size(), c.size) << c.path << " at " << c.scale;
}

TEST_F(ScaledImageLoadTest, AVectorPictureIsDrawnAtTheScaleNotStretched)
{
    const Image image = loadScaled("menu/bar.svg", 4);
    ASSERT_EQ(image.size(), QSize(400, 200));
    for (int x = 40; x < 44; ++x)
        EXPECT_EQ(image.pixel(x, 100), 0xFF000000u) << x;
    EXPECT_EQ(image.pixel(39, 100) >> 24, 0u);
    EXPECT_EQ(image.pixel(44, 100) >> 24, 0u);
}

TEST_F(ScaledImageLoadTest, AScaledPictureKeepsItsColours)
{
    const Image image = loadScaled("menu/pic.png", 2);
    ASSERT_EQ(image.size(), QSize(6, 4));
    EXPECT_EQ(image.pixel(3, 2), 0x80FF0000u);
}

} // namespace
} // namespace stage
