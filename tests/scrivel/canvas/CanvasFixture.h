// A canvas on a stage, driven the way a user's input reaches it: pointer presses, moves and
// releases and keys go into the stage in stage units, while the helpers take canvas pixels.
// The canvas sits away from the stage's origin so that a mix-up of the two shows. Time is a
// ManualClock for the length of each test.
#pragma once

#include "scrivel/ScrivelCanvas.h"
#include "scrivel/converters/DegrafaConverter.h"
#include "scrivel/converters/QtPrinters.h"
#include "scrivel/display/ShapeObject.h"
#include "scrivel/display/TextSettings.h"
#include "scrivel/values/ShapeType.h"
#include "stage/display/Stage.h"
#include "stage/text/Fonts.h"
#include "stage/time/Clock.h"
#include "support/ShippedData.h"

#include <gtest/gtest.h>
#include <vector>

namespace scrivel::test {

struct ObjectNote {
    QString type;
    QList<ScrivelObject*> objects;
};

// Text in the first of the shipped fonts at size 20, in `colour`.
inline TextSettings shippedTextSettings(stage::Argb colour = 0x000000)
{
    testsupport::registerShippedFonts();
    const std::vector<stage::Font> fonts = stage::fontList(stage::FontSet::Embedded);
    TextFormat format;
    format.size = 20;
    format.color = colour;
    return TextSettings(fonts.empty() ? TextFont {} : fonts.front(), format);
}

// A filled rectangle object of the given box, in canvas pixels.
inline std::unique_ptr<ShapeObject> shapeObject(const QRectF& box, std::int32_t fill = 0x0000FF)
{
    const double w = box.width();
    const double h = box.height();
    auto definition = std::make_shared<ShapeDefinition>(QString(ShapeType::RECTANGLE), -1, fill, 1,
        1, 1, w, h, std::vector<int> {1, 2, 2, 2, 2},
        std::vector<double> {0, 0, w, 0, w, h, 0, h, 0, 0}, box.topLeft());
    auto shape = std::make_unique<ShapeObject>(definition);
    shape->setPos(box.x(), box.y());
    return shape;
}

class CanvasTest : public ::testing::Test {
protected:
    static constexpr unsigned WIDTH = 200;
    static constexpr unsigned HEIGHT = 100;

    explicit CanvasTest(unsigned historyLevels = 0)
    {
        stage::Clock::setInstance(&clock);
        canvas = stage.addChild(std::make_unique<ScrivelCanvas>(WIDTH, HEIGHT, historyLevels));
        canvas->setPos(20, 30);
        QObject::connect(
            canvas, &ScrivelCanvas::scrivelObjectEvent, [this](const ScrivelObjectEvent& e) {
                notes.push_back({e.type(), e.scrivelObjects()});
            });
        QObject::connect(canvas, &ScrivelCanvas::canvasEvent,
            [this](const CanvasEvent& e) { canvasEvents.push_back(e); });
    }

    // Canvas pixels to stage units, through the present zoom and pan.
    QPointF onStage(const QPointF& point) const { return canvas->container().localToGlobal(point); }
    void press(const QPointF& point) { stage.pointerDown(onStage(point)); }
    void move(const QPointF& point) { stage.pointerMove(onStage(point)); }
    void release(const QPointF& point) { stage.pointerUp(onStage(point)); }
    void tap(const QPointF& point)
    {
        press(point);
        release(point);
    }
    // Each character typed as a key press.
    void type(const QString& text)
    {
        for (QChar c : text)
            stage.keyDown(c.unicode(), QString(c));
    }
    // A press, moves through `points` and a release at the last.
    void stroke(const std::vector<QPointF>& points)
    {
        press(points.front());
        for (std::size_t i = 1; i < points.size(); ++i)
            move(points[i]);
        release(points.back());
    }

    // Puts shape objects on the canvas the way stored object data comes back.
    QList<ScrivelObject*> addShapes(const std::vector<QRectF>& boxes)
    {
        std::vector<std::unique_ptr<ShapeObject>> made;
        QList<ScrivelObject*> list;
        for (const QRectF& box : boxes) {
            made.push_back(shapeObject(box));
            list.append(made.back().get());
        }
        const int before = canvas->objectLayer().numChildren();
        canvas->setObjectData(DegrafaConverter::to(list), QStringLiteral("degrafa"));
        QList<ScrivelObject*> added;
        for (int i = before; i < canvas->objectLayer().numChildren(); ++i)
            added.append(qobject_cast<ScrivelObject*>(canvas->objectLayer().childAt(i)));
        notes.clear();
        return added;
    }

    std::vector<QString> noteTypes() const
    {
        std::vector<QString> types;
        for (const ObjectNote& note : notes)
            types.push_back(note.type);
        return types;
    }

    stage::Argb pixel(int x, int y) const { return canvas->rasterLayer().image().pixel(x, y); }

    stage::ManualClock clock;
    stage::Stage stage {QSizeF(400, 400)};
    ScrivelCanvas* canvas = nullptr;
    std::vector<ObjectNote> notes;
    std::vector<CanvasEvent> canvasEvents;
};

} // namespace scrivel::test
