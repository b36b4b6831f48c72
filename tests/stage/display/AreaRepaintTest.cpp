// Repainting only an area of the stage: whatever reaches into the area (by its line width, a
// filter's spread, a parent's scale) must look exactly as in a full repaint, and nothing may
// be drawn outside the area.
#include "DisplayTestSupport.h"
#include "stage/display/Filters.h"
#include "support/PixelAsserts.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

using namespace stage;

namespace {

constexpr QSize STAGE_SIZE(120, 100);
constexpr QRgb UNTOUCHED = 0xFF00FF00; // a colour no scene below draws

// A wide round line in many segments, zigzagging across the stage.
void zigzag(Graphics& graphics, qreal width, Argb rgb)
{
    graphics.lineStyle(width, rgb, 0.7);
    graphics.moveTo(4, 10);
    for (int i = 1; i <= 28; ++i)
        graphics.lineTo(4 + i * 4, 10 + (i % 2) * 70 + (i % 5));
}

// Small round dots, one node each, so that the edges of many of them fall just inside or
// just outside any area; `blur` spreads each beyond its line.
void dots(Stage& stage, qreal blur)
{
    for (int y = 3; y < STAGE_SIZE.height(); y += 9) {
        for (int x = 3; x < STAGE_SIZE.width(); x += 11) {
            Node* dot = stage.make<Node>();
            dot->setPos(x, y);
            dot->graphics().lineStyle(5, 0x204060 + static_cast<Argb>(x * 0x10101));
            dot->graphics().moveTo(0, 0);
            dot->graphics().lineTo(0, 0);
            if (blur > 0)
                dot->setFilters({BlurFilter {blur, blur, 1}});
        }
    }
}

struct Scene {
    const char* name;
    std::function<void(Stage&)> build;
};

const Scene SCENES[] = {
    {"dots", [](Stage& stage) { dots(stage, 0); }},
    {"blurred dots", [](Stage& stage) { dots(stage, 4); }},
    {"long stroke", [](Stage& stage) { zigzag(stage.make<Node>()->graphics(), 9, 0x2050C0); }},
    {"stroke in a scaled and moved parent",
        [](Stage& stage) {
            Node* parent = stage.make<Node>();
            parent->setPos(10, -5);
            parent->setScale(0.8);
            zigzag(parent->make<Node>()->graphics(), 12, 0xC02020);
        }},
    {"thick line whose path lies beside the area",
        [](Stage& stage) {
            Graphics& graphics = stage.make<Node>()->graphics();
            graphics.lineStyle(30, 0x208020, 1, false, CapsStyle::Square, JointStyle::Miter);
            graphics.moveTo(10, 20);
            graphics.lineTo(30, 20);
            graphics.lineTo(20, 40);
        }},
    {"blurred shape beside the area",
        [](Stage& stage) {
            Node* node = stage.addChild(displaytest::box(8, 30, 20, 20, 0x802080));
            node->setFilters({BlurFilter {12, 12, 2}});
        }},
    {"masked stroke",
        [](Stage& stage) {
            Node* stroke = stage.make<Node>();
            zigzag(stroke->graphics(), 7, 0x806020);
            Node* mask = stage.make<Node>();
            mask->graphics().beginFill(0);
            mask->graphics().drawCircle(60, 50, 40);
            mask->graphics().endFill();
            stroke->setMask(mask);
        }},
};

// Areas that cut through segments, catch only the reach of a line or a blur, or hold nothing.
const QRect AREAS[] = {
    {40, 30, 20, 20},
    {0, 0, 13, 100},
    {35, 15, 8, 30},
    {28, 28, 6, 30},
    {90, 84, 30, 16},
    {50, 40, 1, 1},
};

QImage fresh(QRgb colour)
{
    QImage image(STAGE_SIZE, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

QImage paintedAll(const Stage& stage)
{
    QImage image = fresh(UNTOUCHED);
    QPainter painter(&image);
    stage.paint(painter);
    return image;
}

} // namespace

TEST(AreaRepaint, AnAreaLooksAsInAFullRepaintAndNothingOutsideItIsTouched)
{
    for (const Scene& scene : SCENES) {
        Stage stage(STAGE_SIZE);
        stage.setBackground(0xFFFFFF);
        scene.build(stage);
        const QImage full = paintedAll(stage);
        for (const QRect& area : AREAS) {
            SCOPED_TRACE(testing::Message()
                << scene.name << ", area " << area.x() << "," << area.y() << " " << area.width()
                << "x" << area.height());
            QImage part = fresh(UNTOUCHED);
            {
                QPainter painter(&part);
                stage.paint(painter, area);
            }
            QImage expected = fresh(UNTOUCHED);
            {
                QPainter painter(&expected);
                painter.drawImage(area.topLeft(), full.copy(area));
            }
            EXPECT_TRUE(testsupport::sameImages(expected, part));
        }
    }
}

TEST(AreaRepaint, AStrokeGrownAndRepaintedPieceByPieceMatchesOneFullRepaint)
{
    for (const qreal scale : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        Stage stage(STAGE_SIZE);
        stage.setBackground(0xFFFFFF);
        Node* layer = stage.make<Node>();
        layer->setScale(scale);
        Graphics& graphics = layer->graphics();
        graphics.lineStyle(6 / scale, 0x3070A0, 0.6);
        graphics.moveTo(5 / scale, 50 / scale);
        QImage window = paintedAll(stage);
        stage.takeDirtyRegion();
        for (int i = 1; i <= 40; ++i) {
            graphics.lineTo((5 + i * 2.7) / scale, (50 + (i % 7) * 6 - (i % 3) * 9) / scale);
            QPainter painter(&window);
            for (const QRect& area : stage.takeDirtyRegion())
                stage.paint(painter, area);
        }
        EXPECT_TRUE(testsupport::sameImages(paintedAll(stage), window));
    }
}
