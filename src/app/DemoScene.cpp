/*
 * Builds a stage of fixed design size from four independent parts, added in turn: drawn shapes, a
 * scaled bitmap, a tappable button and a drawing pad. The first two are static, while the others
 * react through signal connections made here. Their handlers hold plain node pointers and keep
 * changing state, the tap count and the drawing flag, in shared pointers that the lambdas copy.
 * The button or pad is the context object of its connections, so these end with that node.
 */
#include "DemoScene.h"

#include "stage/display/Bitmap.h"

#include <cmath>
#include <numbers>

using namespace stage;

namespace {

constexpr QSizeF DESIGN_SIZE(720, 1280);

// A picture made pixel by pixel: a soft rainbow that fades out at the bottom.
Image rainbow(int width, int height)
{
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        Argb* row = image.scanLine(y);
        // Falls from 255 in the top row; at height 60 the last row gets 255 - 59 * 200 / 60 = 59,
        // so the bottom stays faintly visible.
        const Argb alpha = static_cast<Argb>(255 - y * 200 / height);
        for (int x = 0; x < width; ++x) {
            const QColor c = QColor::fromHsvF(static_cast<float>(x) / width, 0.6f, 1.0f);
            // QColor's own opaque alpha is masked off first, or it would override the row's alpha.
            row[x] = alpha << 24 | (c.rgb() & 0xFFFFFFu);
        }
    }
    return image;
}

// Returns x, y pairs for ten corners 36 degrees apart, alternating between the outer and inner
// radius. The angle starts at -90 degrees, which points up because y grows downwards: for centre
// (170, 210) and outer radius 110 the first corner is (170, 100).
std::vector<double> starPoints(qreal cx, qreal cy, qreal outer, qreal inner)
{
    std::vector<double> data;
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? inner : outer;
        const qreal a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        data.push_back(cx + r * std::cos(a));
        data.push_back(cy + r * std::sin(a));
    }
    return data;
}

void addShapes(Stage& stage)
{
    Node* panel = stage.make<Node>();
    panel->setObjectName("shapes_mc");
    Graphics& g = panel->graphics();
    g.lineStyle(6, 0x334455, 1, false, CapsStyle::Round, JointStyle::Round);
    g.beginFill(0xFFF4D6);
    g.drawRoundRect(40, 60, 640, 300, 36);
    g.endFill();

    Node* star = panel->make<Node>();
    star->graphics().lineStyle(5, 0xC05000, 1, false, CapsStyle::Round, JointStyle::Miter);
    star->graphics().beginFill(0xFFC020);
    // Ten commands for the ten pairs from starPoints; the two lists have to change together.
    star->graphics().drawPath({1, 2, 2, 2, 2, 2, 2, 2, 2, 2}, starPoints(170, 210, 110, 45));
    star->graphics().endFill();

    Node* wave = panel->make<Node>();
    wave->graphics().lineStyle(10, 0x2080E0, 0.8, false, CapsStyle::Round);
    wave->graphics().moveTo(320, 280);
    // Each curve ends 80 units further right at y 260, with its control point alternately above
    // and below: the first bends through 180 to x 390, the last through 340 to x 630.
    for (int i = 0; i < 4; ++i)
        wave->graphics().curveTo(355 + i * 80, i % 2 ? 340 : 180, 390 + i * 80, 260);

    Node* bubbles = panel->make<Node>();
    static constexpr Argb BUBBLES[] = {0x40C080, 0x30B0D0, 0x8070E0, 0xE060B0, 0xF09040};
    // Centres are 65 apart while radii grow from 26 to 42, so only the last three circles overlap
    // and show their translucency.
    for (int i = 0; i < 5; ++i) {
        bubbles->graphics().beginFill(BUBBLES[i], 0.6);
        bubbles->graphics().drawCircle(360 + i * 65, 130, 26 + i * 4);
        bubbles->graphics().endFill();
    }
}

void addPicture(Stage& stage)
{
    Bitmap* picture = stage.make<Bitmap>(rainbow(160, 60), true);
    picture->setObjectName("picture_mc");
    picture->setPos(40, 400);
    // 160 x 60 pixels become 640 x 150 units, as wide as the panel above.
    picture->setScaleX(4);
    picture->setScaleY(2.5);
}

// A round button that glows and turns colour with every tap; a double tap resets it.
void addButton(Stage& stage)
{
    Node* button = stage.make<Node>();
    button->setObjectName("tap_btn");
    button->setPos(360, 720);
    button->setButtonMode(true);
    const auto paint = [button](int taps) {
        static constexpr Argb COLORS[] = {0xE04060, 0x40A0E0, 0x60C040, 0xF0A020};
        // Without clearing, each repaint would add to the earlier drawing. The glow takes the next
        // colour in the cycle: at 3 taps the fill is COLORS[3] and the glow COLORS[0].
        button->graphics().clear();
        button->graphics().lineStyle(8, 0xFFFFFF);
        button->graphics().beginFill(COLORS[taps % 4]);
        button->graphics().drawCircle(0, 0, 90);
        button->graphics().endFill();
        GlowFilter glow;
        glow.color = COLORS[(taps + 1) % 4];
        glow.blurX = glow.blurY = 24;
        glow.strength = 2;
        glow.quality = 2;
        button->setFilters({glow});
    };
    paint(0);
    // Both handlers share this count, so a double tap's reset also restarts the cycle for later
    // taps.
    auto taps = std::make_shared<int>(0);
    QObject::connect(button, &Node::clicked, button, [paint, taps] { paint(++*taps); });
    QObject::connect(button, &Node::doubleTapped, button, [paint, taps] { paint(*taps = 0); });
    // The circle is centred on the node's origin, so scaling shrinks it about its middle.
    QObject::connect(button, &Node::pressed, button, [button] { button->setScale(0.94); });
    QObject::connect(button, &Node::released, button, [button] { button->setScale(1); });
}

// A pad that takes strokes; a swipe anywhere wipes it.
void addPad(Stage& stage)
{
    Node* pad = stage.make<Node>();
    pad->setObjectName("pad_mc");
    pad->setPos(40, 880);
    pad->graphics().beginFill(0xFFFFFF);
    pad->graphics().lineStyle(4, 0x334455);
    pad->graphics().drawRoundRect(0, 0, 640, 360, 20);
    pad->graphics().endFill();
    Node* ink = pad->make<Node>();
    ink->setMouseEnabled(false);
    // Moves are followed across the whole stage, so the clip keeps strokes from showing outside
    // the pad.
    ink->setClipRect(QRectF(0, 0, 640, 360));
    ink->graphics().lineStyle(14, 0x8040C0, 1, false, CapsStyle::Round, JointStyle::Round);
    // A sample stroke, there until the first swipe.
    ink->graphics().moveTo(60, 250);
    ink->graphics().curveTo(200, 60, 320, 200);
    ink->graphics().curveTo(440, 330, 580, 110);

    auto drawing = std::make_shared<bool>(false);
    QObject::connect(pad, &Node::pressed, pad, [pad, ink, drawing](const PointerEvent& e) {
        *drawing = true;
        // The ink has no offset within the pad, so pad coordinates serve for it too. The
        // zero-length line starts the stroke at the press itself.
        const QPointF p = e.localPos(pad);
        ink->graphics().moveTo(p.x(), p.y());
        ink->graphics().lineTo(p.x(), p.y());
    });
    QObject::connect(
        &stage, &Stage::pointerMovedAnywhere, pad, [pad, ink, drawing](const PointerEvent& e) {
            if (*drawing) {
                const QPointF p = e.localPos(pad);
                ink->graphics().lineTo(p.x(), p.y());
            }
        });
    // Heard on the stage, so a release outside the pad also ends the stroke.
    QObject::connect(&stage, &Stage::pointerReleasedAnywhere, pad,
        [drawing](const PointerEvent&) { *drawing = false; });
    QObject::connect(&stage, &Node::swiped, pad, [ink](const SwipeEvent&) {
        ink->graphics().clear();
        // Sets the pen again after clearing, with the same values as at the start.
        ink->graphics().lineStyle(14, 0x8040C0, 1, false, CapsStyle::Round, JointStyle::Round);
    });
}

} // namespace

std::unique_ptr<Stage> makeDemoStage()
{
    auto stage = std::make_unique<Stage>(DESIGN_SIZE);
    stage->setBackground(0xDDEEFF);
    addShapes(*stage);
    addPicture(*stage);
    addButton(*stage);
    addPad(*stage);
    return stage;
}
