/*
 * Builds a small stack of stage nodes the way a canvas does, flattens it into one image and
 * samples pixels where the contribution of a particular layer can be told. The raster and drawing
 * layer reach the result only through the container, while overlay, underlay and objects are also
 * passed by pointer so that switches can leave them out. The checks cover the white and the
 * transparent background, the premultiplied form, layer visibility after the call, independence
 * from zoom and pan, and null layers.
 */
#include "scrivel/CanvasFlatten.h"

#include "scrivel/fill/LineArt.h"
#include "stage/display/Bitmap.h"
#include "stage/pixels/Premultiply.h"
#include "support/PixelAsserts.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using scrivel::CanvasLayers;
using scrivel::flattenCanvas;
using scrivel::FlattenSwitches;
using stage::Argb;
using stage::Image;
using testsupport::sameImages;

// Transparent white, the value an Image created without a colour holds; comparisons take all 32
// bits, so the colour under zero alpha counts too.
constexpr Argb blank = 0x00FFFFFF;

// A canvas's container as the canvas stacks it: underlay, raster layer, drawing layer,
// overlay (the line art), object layer with one drawn square.
struct Layers {
    // Takes its children as unique_ptr, so the pointers below are plain views that hold only while
    // the container lives.
    stage::Node container;
    stage::Bitmap* underlay;
    stage::Bitmap* raster;
    stage::Node* drawingLayer;
    stage::Bitmap* overlay;
    stage::Node* objectLayer;

    // Children are added bottom to top, and that order alone decides what covers what. The painted
    // spots are kept apart so that a sampled pixel has a predictable source.
    Layers()
    {
        Image under(testsupport::lineArtWidth, testsupport::lineArtHeight);
        under.fillRect(QRect(0, 80, 10, 10), 0xFF00FF00);
        underlay = container.addChild(std::make_unique<stage::Bitmap>(under));
        Image paint(testsupport::lineArtWidth, testsupport::lineArtHeight);
        paint.fillRect(QRect(20, 20, 20, 20), 0x80FF0000);
        paint.fillRect(QRect(0, 0, 4, 4), 0xFF0000FF);
        raster = container.addChild(std::make_unique<stage::Bitmap>(paint));
        drawingLayer = container.make<stage::Node>();
        overlay = container.addChild(std::make_unique<stage::Bitmap>(testsupport::lineArt()));
        objectLayer = container.make<stage::Node>();
        stage::Node* object = objectLayer->make<stage::Node>();
        object->graphics().beginFill(0xFFCC00);
        object->graphics().drawRect(0, 0, 10, 10);
        object->setPos(100, 70);
    }

    // The raster is not handed over itself: it supplies only the picture's size and is drawn as a
    // child of the container.
    CanvasLayers canvas()
    {
        return {&container, overlay, underlay, objectLayer, raster->image().size()};
    }
};

// Half red over white: alpha 0x80 keeps red at 255 and lets 255 * 127 / 255 = 0x7F of the white's
// green and blue through, hence 0xFFFF7F7F.
TEST(CanvasFlatten, DefaultsGiveAnOpaquePictureOfEveryLayer)
{
    Layers layers;
    const Image picture = flattenCanvas(layers.canvas());
    ASSERT_EQ(picture.size(), QSize(testsupport::lineArtWidth, testsupport::lineArtHeight));
    EXPECT_TRUE(picture.opaque());
    EXPECT_EQ(picture.pixel(60, 5), 0xFFFFFFFFu); // transparent raster comes out white
    EXPECT_EQ(picture.pixel(2, 2), 0xFF0000FFu); // raster
    EXPECT_EQ(picture.pixel(25, 25), 0xFFFF7F7Fu); // half red over white
    EXPECT_EQ(picture.pixel(2, 85), 0xFF00FF00u); // underlay
    EXPECT_EQ(picture.pixel(30, 10), 0xFF000000u); // the ring's outline, over the raster
    EXPECT_EQ(picture.pixel(105, 75), 0xFFFFCC00u); // object
}

TEST(CanvasFlatten, TransparentBackgroundKeepsTheRasterAsItIs)
{
    Layers layers;
    const Image picture = flattenCanvas(layers.canvas(), {.transparentBg = true});
    EXPECT_FALSE(picture.opaque());
    EXPECT_EQ(picture.pixel(60, 5), blank);
    EXPECT_EQ(picture.pixel(25, 25), 0x80FF0000u);
    EXPECT_EQ(picture.pixel(2, 2), 0xFF0000FFu);
}

// The fill's source: left premultiplied, each pixel made straight is the straight picture's, and
// two pixels are equal exactly when they are equal there, so both give the same regions.
TEST(CanvasFlatten, ThePremultipliedAreaIsTheTransparentPictureBeforeItIsMadeStraight)
{
    Layers layers;
    // Positional switches: transparent background, overlay and underlay in, object layer out.
    const FlattenSwitches withoutObjects {true, true, true, false};
    const QRect area(5, 3, 100, 80);
    const Image straight = scrivel::flattenArea(layers.canvas(), withoutObjects, area);
    // Hidden on purpose: the second call must still draw the overlay to match the first, and must
    // leave both it and the omitted object layer visible.
    layers.overlay->setVisible(false);
    const Image premultiplied
        = scrivel::flattenAreaPremultiplied(layers.canvas(), withoutObjects, area);
    EXPECT_TRUE(layers.overlay->visible() && layers.objectLayer->visible());
    ASSERT_EQ(premultiplied.size(), straight.size());
    // The maps prove the pairing is one to one: emplace keeps the first partner seen for a colour,
    // so a later pixel with another partner fails the comparison.
    std::map<Argb, Argb> straightOf;
    std::map<Argb, Argb> premultipliedOf;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const Argb p = premultiplied.pixel(x, y);
            const Argb s = straight.pixel(x, y);
            ASSERT_EQ(stage::unpremultiplied(p), s) << x << "," << y;
            ASSERT_EQ(straightOf.emplace(p, s).first->second, s);
            ASSERT_EQ(premultipliedOf.emplace(s, p).first->second, p);
        }
    EXPECT_GT(straightOf.size(), 3u) << "the picture has half-transparent pixels to tell apart";
    // Area pixel (20, 22) is canvas pixel (25, 25), as the area starts at (5, 3); red becomes 255
    // * 128 / 255 = 0x80.
    EXPECT_EQ(premultiplied.pixel(20, 22), 0x80800000u); // half red, premultiplied
}

TEST(CanvasFlatten, SwitchesLeaveLayersOutAndEveryLayerIsShownAfterwards)
{
    struct Case {
        const char* what;
        FlattenSwitches switches;
        // Expected colours at (30, 10), (2, 85) and (105, 75); white means that the layer is
        // missing and the background shows through the transparent raster.
        Argb ring, under, object;
    };
    constexpr Argb white = 0xFFFFFFFF;
    const Case cases[] = {
        {"no overlay", {.includeOverlay = false}, white, 0xFF00FF00, 0xFFFFCC00},
        {"no underlay", {.includeUnderlay = false}, 0xFF000000, white, 0xFFFFCC00},
        {"no objects", {.includeObjectLayer = false}, 0xFF000000, 0xFF00FF00, white},
        {"none of them", {false, false, false, false}, white, white, white},
    };
    for (const Case& c : cases) {
        Layers layers;
        layers.overlay->setVisible(false); // hidden before: shown after all the same
        // A layer that is switched off starts out hidden here, so the last check shows that
        // flattening makes it visible rather than restoring its earlier state.
        layers.objectLayer->setVisible(c.switches.includeObjectLayer);
        const Image picture = flattenCanvas(layers.canvas(), c.switches);
        EXPECT_EQ(picture.pixel(30, 10), c.ring) << c.what;
        EXPECT_EQ(picture.pixel(2, 85), c.under) << c.what;
        EXPECT_EQ(picture.pixel(105, 75), c.object) << c.what;
        EXPECT_TRUE(layers.overlay->visible()) << c.what;
        EXPECT_TRUE(layers.underlay->visible()) << c.what;
        EXPECT_TRUE(layers.objectLayer->visible()) << c.what;
    }
}

TEST(CanvasFlatten, ZoomAndPanDoNotChangeThePicture)
{
    Layers layers;
    const Image atOne = flattenCanvas(layers.canvas(), {.transparentBg = true});
    for (const qreal zoom : {4.0, 3.0, 1.7}) {
        layers.container.setScale(zoom);
        // The fractional offset would shift and blur the anti-aliased outlines if the container's
        // own transform reached the picture, and the exact comparison would fail.
        layers.container.setPos(-100.5, -37.25);
        const Image zoomed = flattenCanvas(layers.canvas(), {.transparentBg = true});
        EXPECT_TRUE(sameImages(atOne.qimage(), zoomed.qimage())) << zoom;
    }
}

TEST(CanvasFlatten, AbsentLayersAreFine)
{
    stage::Node container;
    Image paint(6, 5, 0xFF112233);
    container.addChild(std::make_unique<stage::Bitmap>(paint));
    // The size is two columns wider than the bitmap, so x = 7 has only background to show.
    const Image picture = flattenCanvas({&container, nullptr, nullptr, nullptr, QSize(8, 5)});
    EXPECT_EQ(picture.pixel(3, 3), 0xFF112233u);
    EXPECT_EQ(picture.pixel(7, 3), 0xFFFFFFFFu);

    const Image empty
        = flattenCanvas({nullptr, nullptr, nullptr, nullptr, QSize(3, 2)}, {.transparentBg = true});
    EXPECT_TRUE(sameImages(Image(3, 2).qimage(), empty.qimage()));
}

} // namespace
