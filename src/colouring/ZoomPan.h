// Zoom mode's view of the canvas: its display scale (1 to 2 times the layout's) and position on
// the screen. A pinch scales it around the pinch point, a double tap animates between 1 and 2
// around the tapped point (and back home when it ends at 1 elsewhere), and one finger drags the
// enlarged canvas at half the finger's travel. The colouring screen owns it and feeds it the
// canvas's pinches, double taps and presses while zoom mode is on; the view outlives zoom mode
// and follows the screen's layout when it changes.
#pragma once

#include "stage/display/InputEvents.h"
#include "stage/display/PointerWatch.h"
#include "stage/time/Tween.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <memory>

namespace stage {
class Node;
}

namespace colouring {

class ZoomPan : public QObject {
    Q_OBJECT
public:
    static constexpr double MIN_SCALE = 1;
    static constexpr double MAX_SCALE = 2;
    static constexpr int ANIMATION_MS = 500;
    static constexpr double PAN_FACTOR = 0.5;

    // `canvas` is the node that is scaled and moved, in its parent's (the screen's) units;
    // `home` is where it stands at scale 1, where it is shown at `homeScale`.
    ZoomPan(stage::Node& canvas, QPointF home, double homeScale = 1);
    ~ZoomPan() override;

    // A pinch update: factors relative to the previous update, centre in canvas coordinates.
    void zoomHandler(double scaleX, double scaleY, QPointF centre);
    // A double tap at `centre`, in canvas coordinates.
    void onCanvasDoubleClick(QPointF centre);
    // A press on the canvas at `screenPos` (stage units): starts a drag when enlarged, and
    // follows the pointer anywhere on the stage until the release.
    void onCanvasMouseDown(QPointF screenPos);
    void onCanvasMouseMove(QPointF screenPos);
    void onCanvasMouseUp();

    // The layout has another home for the canvas: the view keeps its zoom and pan relative to
    // the home, so the same part of the page shows enlarged as much. A running animation
    // jumps to its end and a drag ends.
    void setHome(QPointF home, double homeScale);

    bool isPanning() const { return _isPanning; }
    bool animating() const;
    QPointF home() const { return _home; }

private:
    void animateTo(double scale, QPointF position, std::unique_ptr<stage::Tween>& slot);
    void onZoomComplete(QPointF target, double scale);
    void stopAnimations();
    double minScale() const { return MIN_SCALE * _homeScale; }
    double maxScale() const { return MAX_SCALE * _homeScale; }

    stage::Node& _canvas;
    QPointF _home;
    double _homeScale;
    // Where the running animation ends.
    double _targetScale = 1;
    QPointF _target;
    bool _isPanning = false;
    double lastMouseX = 0;
    double lastMouseY = 0;
    double newX = 0;
    double newY = 0;
    std::unique_ptr<stage::Tween> _zoomTween;
    std::unique_ptr<stage::Tween> _homeTween;
    stage::PointerWatch _panWatch;
};

} // namespace colouring
