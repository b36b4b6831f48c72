// Zoom mode and the wheel zoom of the colouring screen. Zoom mode, switched by the zoom button,
// takes the canvas's presses, pinches and double taps for its view (ZoomPan) instead of the
// tool; the wheel zoom sets the canvas's content zoom, which the zoom slider shows and the hint
// explains. The screen owns it once the canvas exists, and tells it where the canvas's home is
// whenever the layout changes.
#pragma once

#include "colouring/ZoomPan.h"

#include <QList>
#include <QMetaObject>
#include <QObject>

namespace scrivel {
class ScrivelCanvas;
}

namespace colouring {

class PaletteControls;

class ZoomMode : public QObject {
    Q_OBJECT
public:
    ZoomMode(scrivel::ScrivelCanvas& canvas, const PaletteControls& controls, QPointF home,
        double homeScale);
    ~ZoomMode() override;

    bool on() const { return _on; }
    void zoomEnabled();
    void zoomDisabled();
    // The wheel and the zoom slider both land here: the canvas refuses a zoom outside its
    // limits, and the slider and the hint then show what the canvas took.
    void setWheelZoom(double zoom);
    void setHome(QPointF home, double homeScale) { _view.setHome(home, homeScale); }
    const ZoomPan& view() const { return _view; }

private:
    scrivel::ScrivelCanvas& _canvas;
    const PaletteControls& _controls;
    ZoomPan _view;
    bool _on = false;
    QList<QMetaObject::Connection> _connections;
};

} // namespace colouring
