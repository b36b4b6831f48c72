/*
 * Renders small node trees into images and compares single pixels, covering alpha, visibility,
 * clipping, masks, filters, bitmaps and the stage itself. Most tests go through rendered(), which
 * draws a tree without a stage, while the last ones use the stage's grab() and paint(). Sample
 * points are chosen well inside or just beyond an edge, so that exact values can be expected where
 * coverage is full and tolerances are kept for blended pixels.
 */
#include "DisplayTestSupport.h"
#include "stage/display/Bitmap.h"

#include <gtest/gtest.h>

using namespace stage;
using displaytest::alphaAt;
using displaytest::box;
using displaytest::rendered;
using displaytest::rgbAt;

TEST(Render, AlphaMultipliesDownTheTreeAndEachChildBlendsOnItsOwn)
{
    Node root;
    Node* parent = root.make<Node>();
    parent->setAlpha(0.5);
    Node* child = parent->addChild(box(0, 0, 20, 20));
    child->setAlpha(0.5);
    parent->addChild(box(10, 0, 20, 20))->setAlpha(0.5);
    const QImage image = rendered(root, {40, 20});
    // 0.5 * 0.5 of 255 is about 64.
    EXPECT_NEAR(alphaAt(image, 5, 5), 64, 1);
    // Where the two children overlap each adds its own quarter: 1 - 0.75 * 0.75.
    EXPECT_NEAR(alphaAt(image, 15, 5), 112, 2);
    EXPECT_EQ(rgbAt(image, 5, 5), 0xFF0000u);
}

TEST(Render, HiddenNodesAndTheirChildrenAreNotDrawn)
{
    Node root;
    Node* parent = root.make<Node>();
    parent->addChild(box(0, 0, 10, 10));
    parent->setVisible(false);
    EXPECT_EQ(alphaAt(rendered(root, {10, 10}), 5, 5), 0);
    parent->setVisible(true);
    EXPECT_EQ(alphaAt(rendered(root, {10, 10}), 5, 5), 255);
}

TEST(Render, ClipRectangleCutsTheNodeAndItsChildren)
{
    Node root;
    Node* clipped = root.make<Node>();
    clipped->setPos(10, 10);
    clipped->addChild(box(0, 0, 40, 40));
    // The rectangle is in the node's own coordinates. With the node at (10, 10) it covers 10 to 30
    // in the image, so 25 is inside and 35 is cut off.
    clipped->setClipRect(QRectF(0, 0, 20, 20));
    const QImage image = rendered(root, {60, 60});
    EXPECT_EQ(alphaAt(image, 25, 25), 255);
    EXPECT_EQ(alphaAt(image, 35, 25), 0);
    EXPECT_EQ(alphaAt(image, 25, 35), 0);
}

TEST(Render, AMaskShowsTheNodeOnlyWhereTheMaskDrawsAndIsNotDrawnItself)
{
    Node root;
    Node* picture = root.addChild(box(0, 0, 60, 60, 0x0000FF));
    Node* mask = root.addChild(box(20, 20, 20, 20, 0x00FF00));
    picture->setMask(mask);
    const QImage image = rendered(root, {60, 60});
    EXPECT_EQ(image.pixel(30, 30), 0xFF0000FFu); // the picture, not the mask's green
    EXPECT_EQ(alphaAt(image, 10, 10), 0);
    // A scaled and moved mask parent is followed.
    auto holder = std::make_unique<Node>();
    holder->setScale(0.5);
    Node* scaledMask = holder->addChild(box(0, 0, 40, 40));
    root.addChild(std::move(holder));
    picture->setMask(scaledMask);
    const QImage scaled = rendered(root, {60, 60});
    // The mask is 40 wide at half scale, so it now covers 0 to 20 in the root.
    EXPECT_EQ(scaled.pixel(15, 15), 0xFF0000FFu);
    EXPECT_EQ(alphaAt(scaled, 45, 45), 0);
    // The old mask shows as itself again.
    EXPECT_EQ(rgbAt(scaled, 30, 30), 0x00FF00u);

    // A round mask cuts a round hole into the picture's corners.
    Node* disc = root.make<Node>();
    // The colour does not matter for a mask, only where it draws.
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(30, 30, 30);
    picture->setMask(disc);
    const QImage round = rendered(root, {60, 60});
    EXPECT_EQ(round.pixel(30, 5), 0xFF0000FFu);
    // This pixel is about 37 units from the circle's centre, beyond its radius of 30, while (30,
    // 5) is only about 25 away.
    EXPECT_EQ(alphaAt(round, 56, 3), 0);
    EXPECT_EQ(alphaAt(round, 56, 56), 0);
}

namespace {

// A red 20 x 20 square at (20, 20) with the given filter, rendered into 60 x 60.
QImage filtered(const Filter& filter)
{
    Node root;
    root.addChild(box(20, 20, 20, 20))->setFilters({filter});
    return rendered(root, {60, 60});
}

GlowFilter blueGlow(bool inner, bool knockout)
{
    GlowFilter glow;
    glow.color = 0x0000FF;
    glow.blurX = glow.blurY = 6;
    glow.strength = 2;
    glow.quality = 2;
    glow.inner = inner;
    glow.knockout = knockout;
    return glow;
}

} // namespace

TEST(Render, AnOuterGlowLiesBehindTheShapeAndKnockoutLeavesOnlyTheGlow)
{
    const QImage glow = filtered(blueGlow(false, false));
    EXPECT_EQ(glow.pixel(30, 30), 0xFFFF0000u); // the shape itself, untouched
    // The square begins at x = 20, so pixel 18 is just outside it and pixel 2 is far beyond the
    // glow's reach.
    EXPECT_GT(alphaAt(glow, 18, 30), 60); // glow just outside
    // Tests that red and green are zero and leaves the exact blue open.
    EXPECT_EQ(rgbAt(glow, 18, 30) & 0xFFFF00u, 0u); // and blue
    EXPECT_EQ(alphaAt(glow, 2, 30), 0); // not reaching far

    const QImage knockout = filtered(blueGlow(false, true));
    EXPECT_EQ(alphaAt(knockout, 30, 30), 0); // the shape is cut out
    // Cutting out the shape must not change the glow around it, so both renderings agree here to
    // the last bit.
    EXPECT_EQ(alphaAt(knockout, 18, 30), alphaAt(glow, 18, 30));
    EXPECT_EQ(knockout.pixel(18, 30), glow.pixel(18, 30));
}

TEST(Render, AnInnerGlowLiesInsideTheShapeOnly)
{
    const QImage inner = filtered(blueGlow(true, false));
    EXPECT_EQ(alphaAt(inner, 18, 30), 0); // nothing outside
    EXPECT_EQ(alphaAt(inner, 21, 30), 255); // the shape stays opaque
    EXPECT_GT(qBlue(inner.pixel(21, 30)), 100); // tinted at its edge
    EXPECT_EQ(inner.pixel(30, 30), 0xFFFF0000u); // untouched in the middle

    const QImage knockout = filtered(blueGlow(true, true));
    EXPECT_EQ(alphaAt(knockout, 30, 30), 0); // only the glow is left, at the edges
    EXPECT_GT(alphaAt(knockout, 21, 30), 100);
    // Pure blue means that the red of the shape is gone, not merely covered by the glow.
    EXPECT_EQ(rgbAt(knockout, 21, 30), 0x0000FFu);
    EXPECT_EQ(alphaAt(knockout, 18, 30), 0);
}

TEST(Render, ABlurFilterSoftensTheEdges)
{
    BlurFilter soft;
    soft.blurX = soft.blurY = 8;
    soft.quality = 2;
    const QImage image = filtered(soft);
    EXPECT_GT(alphaAt(image, 18, 30), 10);
    EXPECT_LT(alphaAt(image, 21, 30), 250);
    // The middle is 10 units from every edge, too far for the blur to thin it out.
    EXPECT_EQ(alphaAt(image, 30, 30), 255);
    EXPECT_EQ(alphaAt(image, 2, 30), 0);
}

TEST(Render, AFilteredNodeKeepsItsAlpha)
{
    Node root;
    Node* node = root.addChild(box(20, 20, 20, 20));
    node->setFilters({blueGlow(false, false)});
    node->setAlpha(0.5);
    // The alpha applies once to the finished picture of shape and glow. Fading each on its own and
    // then blending them would let the glow show through the shape and add up to more than 128.
    EXPECT_NEAR(alphaAt(rendered(root, {60, 60}), 30, 30), 128, 1);
}

TEST(Render, BitmapsScaleWithOrWithoutSmoothing)
{
    Image image(2, 1);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0xFF0000FF);
    for (const bool smooth : {false, true}) {
        Node root;
        Bitmap* bitmap = root.make<Bitmap>(image, smooth);
        // Each image pixel becomes 10 wide, so the seam between red and blue is at x = 10.
        bitmap->setScale(10);
        const QImage shown = rendered(root, {20, 10});
        EXPECT_EQ(shown.pixel(1, 5), 0xFFFF0000u);
        EXPECT_EQ(shown.pixel(18, 5), 0xFF0000FFu);
        // The last pixel left of the seam: without smoothing it is plain red, with smoothing it
        // takes in some of the blue.
        const QRgb middle = shown.pixel(9, 5);
        if (smooth) {
            EXPECT_TRUE(qRed(middle) > 40 && qBlue(middle) > 40) << std::hex << middle;
        } else {
            EXPECT_EQ(middle, 0xFFFF0000u);
        }
    }
}

TEST(Render, ABitmapShowsWhatWasWrittenIntoItsImageOnceToldWhere)
{
    Image image(4, 4, 0x00FFFFFF);
    image.setPixel(3, 3, 0x80FF0000); // half-transparent red stays itself
    Node root;
    Bitmap* bitmap = root.make<Bitmap>(image);
    QImage shown = rendered(root, {4, 4});
    EXPECT_EQ(alphaAt(shown, 0, 0), 0);
    EXPECT_NEAR(alphaAt(shown, 3, 3), 128, 1);
    EXPECT_EQ(rgbAt(shown, 3, 3), 0xFF0000u);

    bitmap->image().setPixel(0, 0, 0xFF00FF00);
    // Written together with the first pixel but left out of the rectangle reported next, to show
    // that only the reported part is refreshed.
    bitmap->image().setPixel(2, 0, 0xFF00FF00);
    bitmap->imageChanged(QRect(0, 0, 1, 1));
    shown = rendered(root, {4, 4});
    EXPECT_EQ(shown.pixel(0, 0), 0xFF00FF00u);
    EXPECT_EQ(alphaAt(shown, 2, 0), 0); // not yet told about this one
    bitmap->imageChanged();
    EXPECT_EQ(rendered(root, {4, 4}).pixel(2, 0), 0xFF00FF00u);

    // An image of another size replaces the old one whole.
    bitmap->setImage(Image(2, 2, 0xFF0000FF));
    EXPECT_EQ(bitmap->bounds(), QRectF(0, 0, 2, 2));
    EXPECT_EQ(rendered(root, {4, 4}).pixel(1, 1), 0xFF0000FFu);
    EXPECT_TRUE(bitmap->hitTestPoint({1, 1}));
    // Inside the old 4 x 4 image but outside the new one, so hit testing must follow the new size.
    EXPECT_FALSE(bitmap->hitTestPoint({3, 3}));
}

TEST(Render, TheStagePaintsItsBackgroundAndTree)
{
    Stage stage({40, 20});
    stage.setBackground(0x336699);
    stage.addChild(box(20, 0, 20, 20));
    const QImage shot = stage.grab(2).convertToFormat(QImage::Format_ARGB32);
    // At 2 pixels per stage unit the 40 x 20 stage gives 80 x 40 pixels, and pixel (60, 10) below
    // shows the stage point (30, 5).
    EXPECT_EQ(shot.size(), QSize(80, 40));
    EXPECT_EQ(shot.pixel(10, 10), 0xFF336699u);
    EXPECT_EQ(shot.pixel(60, 10), 0xFFFF0000u);
}

TEST(Render, TheStagePaintsOnlyTheAreaAskedFor)
{
    Stage stage({40, 40});
    stage.setBackground(0x000000);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    // White tells untouched pixels from the black background that the stage paints.
    image.fill(Qt::white);
    QPainter painter(&image);
    stage.paint(painter, QRectF(0, 0, 10, 10));
    painter.end();
    EXPECT_EQ(image.pixel(5, 5), 0xFF000000u);
    EXPECT_EQ(image.pixel(15, 5), 0xFFFFFFFFu);
}

TEST(Render, FiltersKeepTheirSizeInStageUnitsOnADenserScreen)
{
    Stage stage({60, 60});
    Node* node = stage.addChild(box(20, 20, 20, 20));
    GlowFilter glow;
    glow.blurX = glow.blurY = 8;
    glow.strength = 1;
    glow.quality = 2;
    node->setFilters({glow});
    const QImage once = stage.grab(1).convertToFormat(QImage::Format_ARGB32);
    const QImage twice = stage.grab(2).convertToFormat(QImage::Format_ARGB32);
    // 3 units outside the square: 3 pixels at one pixel per unit, 6 at two.
    EXPECT_NEAR(qGreen(once.pixel(17, 30)), qGreen(twice.pixel(34, 60)), 12);
    EXPECT_LT(qGreen(once.pixel(17, 30)), 240); // there is a glow to compare
}
