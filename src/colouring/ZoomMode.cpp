#include "colouring/ZoomMode.h"

#include "colouring/PaletteControls.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h"

namespace colouring {

ZoomMode::ZoomMode(
    scrivel::ScrivelCanvas& canvas, const PaletteControls& controls, QPointF home, double homeScale)
    : _canvas(canvas)
    , _controls(controls)
    , _view(canvas, home, homeScale)
{
    _controls.zoom().onTap().connect([this] { zoomEnabled(); });
}

ZoomMode::~ZoomMode()
{
    for (const QMetaObject::Connection& connection : std::as_const(_connections))
        disconnect(connection);
}

void ZoomMode::zoomEnabled()
{
    stage::LookButton& button = _controls.zoom();
    button.setLook(2);
    _canvas.setMouseHandlerAttached(false);
    button.onTap().connect([this] { zoomDisabled(); });
    _connections = {
        connect(&_canvas, &stage::Node::pinched, this,
            [this](const stage::PinchEvent& event) {
                // A second finger turns the drag into a pinch: from then on only the pinch
                // moves the canvas, so a pinch held at scale 2 leaves it where it was.
                if (event.phase == stage::PinchEvent::Phase::Begin)
                    _view.onCanvasMouseUp();
                else if (event.phase == stage::PinchEvent::Phase::Update)
                    _view.zoomHandler(event.scaleX, event.scaleY, event.localPos(&_canvas));
            }),
        connect(&_canvas, &stage::Node::pressed, this,
            [this](const stage::PointerEvent& event) { _view.onCanvasMouseDown(event.stagePos); }),
        connect(&_canvas, &stage::Node::doubleTapped, this,
            [this](const stage::PointerEvent& event) {
                _view.onCanvasDoubleClick(event.localPos(&_canvas));
            }),
    };
    // The canvas itself, not its objects, takes the presses, pinches and double taps now.
    _canvas.setMouseChildren(false);
    _on = true;
}

void ZoomMode::zoomDisabled()
{
    stage::LookButton& button = _controls.zoom();
    button.setLook(1);
    _canvas.setMouseHandlerAttached(true);
    for (const QMetaObject::Connection& connection : std::as_const(_connections))
        disconnect(connection);
    _connections.clear();
    _view.onCanvasMouseUp();
    _canvas.setMouseChildren(true);
    button.onTap().connect([this] { zoomEnabled(); });
    _on = false;
}

void ZoomMode::setWheelZoom(double zoom)
{
    _canvas.setZoom(zoom);
    _controls.zoomSlider().setValue(_canvas.zoom());
    // The hint takes the magnifier's place while it shows; the two share the captions' strip.
    const bool zoomed = _canvas.zoom() > 1;
    _controls.hint().setAlpha(zoomed ? 1 : 0);
    _controls.zoomIcon().setVisible(!zoomed);
}

} // namespace colouring
