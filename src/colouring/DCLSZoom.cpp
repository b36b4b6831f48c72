// Zoom mode and the wheel zoom of the colouring screen.
#include "colouring/DCLS.h"
#include "stage/controls/LookButton.h"
#include "stage/controls/Slider.h"
#include "stage/text/TextBox.h"

namespace colouring {

void DCLS::zoomEnabled()
{
    auto* button = control<stage::LookButton>("zoom_mc");
    button->setLook(2);
    _canvas->setMouseHandlerAttached(false);
    button->onTap().connect([this] { zoomDisabled(); });
    _zoomConnections = {
        connect(_canvas, &stage::Node::pinched, this,
            [this](const stage::PinchEvent& event) {
                // A second finger turns the drag into a pinch: from then on only the pinch
                // moves the canvas, so a pinch held at scale 2 leaves it where it was.
                if (event.phase == stage::PinchEvent::Phase::Begin)
                    _zoom->onCanvasMouseUp();
                else if (event.phase == stage::PinchEvent::Phase::Update)
                    _zoom->zoomHandler(event.scaleX, event.scaleY, event.localPos(_canvas));
            }),
        connect(_canvas, &stage::Node::pressed, this,
            [this](const stage::PointerEvent& event) { _zoom->onCanvasMouseDown(event.stagePos); }),
        connect(_canvas, &stage::Node::doubleTapped, this,
            [this](const stage::PointerEvent& event) {
                _zoom->onCanvasDoubleClick(event.localPos(_canvas));
            }),
    };
    // The canvas itself, not its objects, takes the presses, pinches and double taps now.
    _canvas->setMouseChildren(false);
    _zoomMode = true;
}

void DCLS::zoomDisabled()
{
    if (!_canvas)
        return;
    auto* button = control<stage::LookButton>("zoom_mc");
    button->setLook(1);
    _canvas->setMouseHandlerAttached(true);
    for (const QMetaObject::Connection& connection : std::as_const(_zoomConnections))
        disconnect(connection);
    _zoomConnections.clear();
    _zoom->onCanvasMouseUp();
    _canvas->setMouseChildren(true);
    button->onTap().connect([this] { zoomEnabled(); });
    _zoomMode = false;
}

void DCLS::scrollHandler(const stage::WheelEvent& event)
{
    setWheelZoom(_canvas->zoom() + event.delta / 3.0);
}

// The wheel and the zoom slider both land here: the canvas refuses a zoom outside its limits,
// and the slider and the hint then show what the canvas took.
void DCLS::setWheelZoom(double zoom)
{
    _canvas->setZoom(zoom);
    control<stage::Slider>("zoom_slider_mc")->setValue(_canvas->zoom());
    // The hint takes the magnifier's place while it shows; the two share the captions' strip.
    const bool zoomed = _canvas->zoom() > 1;
    control<stage::TextBox>("click_message_txt")->setAlpha(zoomed ? 1 : 0);
    childByName(QStringLiteral("zoom_slider_icon"))->setVisible(!zoomed);
}

} // namespace colouring
