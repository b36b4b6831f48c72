/*
 * Scales and moves the canvas between its smallest and largest scale. A pinch sets both at once, a
 * double tap animates them, and a drag shifts the position from press to release. All of them
 * write directly to the canvas, so a pinch or double tap first stops running animations, and a
 * change of home also ends a drag. At the smallest scale the canvas belongs at home.
 */
#include "colouring/ZoomPan.h"

#include "stage/display/Stage.h"

#include <algorithm>

namespace colouring {

ZoomPan::ZoomPan(stage::Node& canvas, QPointF home, double homeScale)
    : _canvas(canvas)
    , _home(home)
    , _homeScale(homeScale)
{
}

void ZoomPan::setHome(QPointF home, double homeScale)
{
    onCanvasMouseUp();
    if (animating()) {
        stopAnimations();
        // An animation back to scale 1 ends at home, by its own step or the one after it.
        const bool toHome = _targetScale == minScale();
        // Jumps to where the animation was heading, so that no halfway state is carried over to
        // the new layout.
        _canvas.setScale(_targetScale);
        _canvas.setPos(toHome ? _home.x() : _target.x(), toHome ? _home.y() : _target.y());
    }
    // Keeps the view in proportion: if home goes from (100, 50) at scale 1 to (200, 80) at 1.5, a
    // canvas at (60, 20) lands at (140, 35). The old home is needed for this, so it is replaced
    // last.
    const double factor = homeScale / _homeScale;
    const QPointF at = home + (_canvas.pos() - _home) * factor;
    _canvas.setScale(_canvas.scaleX() * factor);
    _canvas.setPos(at.x(), at.y());
    _home = home;
    _homeScale = homeScale;
}

ZoomPan::~ZoomPan()
{
    // Stops the pan watch, whose callbacks hold this object.
    onCanvasMouseUp();
}

bool ZoomPan::animating() const
{
    return (_zoomTween && _zoomTween->running()) || (_homeTween && _homeTween->running());
}

void ZoomPan::stopAnimations()
{
    if (_zoomTween)
        _zoomTween->stop();
    if (_homeTween)
        _homeTween->stop();
}

void ZoomPan::zoomHandler(double scaleX, double scaleY, QPointF centre)
{
    stopAnimations();
    const double s = _canvas.scaleX();
    const double s1 = s * (scaleX + scaleY) / 2;
    // `centre` is in the canvas's own coordinates. Going from scale 1 to 1.3 around x = 100 moves
    // the canvas left by 30, which keeps that point in place.
    const double x1 = _canvas.x() - centre.x() * (s1 - s);
    const double y1 = _canvas.y() - centre.y() * (s1 - s);
    const double s2 = std::clamp(s1, minScale(), maxScale());
    _canvas.setScale(s2);
    // x1 and y1 fit the unclamped s1, so they are used only between the limits, where s2 equals
    // s1. At the largest scale the position is left alone.
    if (s2 == maxScale())
        return;
    if (s2 == minScale())
        _canvas.setPos(_home.x(), _home.y());
    else
        _canvas.setPos(x1, y1);
}

void ZoomPan::onCanvasDoubleClick(QPointF centre)
{
    stopAnimations();
    const double s = _canvas.scaleX();
    // Any scale above the smallest goes back to the smallest, also one reached by a pinch.
    const double t = s == minScale() ? maxScale() : minScale();
    newX = _canvas.x() - centre.x() * (t - s);
    newY = _canvas.y() - centre.y() * (t - s);
    animateTo(t, {newX, newY}, _zoomTween);
    const QPointF target(newX, newY);
    connect(_zoomTween.get(), &stage::Tween::finished, this,
        [this, target, t] { onZoomComplete(target, t); });
}

void ZoomPan::onZoomComplete(QPointF target, double scale)
{
    // Zooming out around the tapped point seldom ends at home, so a second animation follows. It
    // has its own slot because this runs from _zoomTween's signal, and reusing that slot would
    // destroy the tween while it is emitting.
    if (scale == minScale() && target != _home)
        animateTo(minScale(), _home, _homeTween);
}

// One tween of the progress from 0 to 1 moves the scale and the position together.
void ZoomPan::animateTo(double scale, QPointF position, std::unique_ptr<stage::Tween>& slot)
{
    const double fromScale = _canvas.scaleX();
    const QPointF from = _canvas.pos();
    // Kept for setHome(), which may have to finish the animation at once.
    _targetScale = scale;
    _target = position;
    auto step = [this, fromScale, from, scale, position](qreal progress) {
        _canvas.setScale(fromScale + (scale - fromScale) * progress);
        const QPointF at = from + (position - from) * progress;
        _canvas.setPos(at.x(), at.y());
    };
    slot = std::make_unique<stage::Tween>(
        step, 0, 1, ANIMATION_MS, QEasingCurve::InOutQuad, &_canvas);
    slot->start();
}

void ZoomPan::onCanvasMouseDown(QPointF screenPos)
{
    stage::Stage* stage = _canvas.stage();
    // At the smallest scale there is nothing to pan, and a further press during a drag must not
    // restart it.
    if (_canvas.scaleX() <= minScale() || !stage || _isPanning)
        return;
    _isPanning = true;
    lastMouseX = screenPos.x();
    lastMouseY = screenPos.y();
    _panWatch.start(
        stage, [this](const stage::PointerEvent& event) { onCanvasMouseMove(event.stagePos); },
        [this](const stage::PointerEvent&) { onCanvasMouseUp(); });
}

void ZoomPan::onCanvasMouseMove(QPointF screenPos)
{
    if (!_isPanning)
        return;
    // Measured in stage coordinates, since the canvas's own move along with the drag. Each event
    // adds only the distance since the last one.
    const double dx = screenPos.x() - lastMouseX;
    const double dy = screenPos.y() - lastMouseY;
    _canvas.setPos(_canvas.x() + PAN_FACTOR * dx, _canvas.y() + PAN_FACTOR * dy);
    lastMouseX = screenPos.x();
    lastMouseY = screenPos.y();
}

void ZoomPan::onCanvasMouseUp()
{
    // Also called when no drag is running, so it must not rely on one.
    _isPanning = false;
    _panWatch.stop();
}

} // namespace colouring
