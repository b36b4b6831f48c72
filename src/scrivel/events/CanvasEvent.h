// The canvas's view notification: sent after every accepted zoom and at every pointer move of a
// pan, with the zoom, the canvas size and the part of the canvas the window shows. The
// colouring screen follows it to keep its zoom controls and scroll position in step. A plain
// value; whoever receives it keeps a copy if it needs one.
#pragma once

#include <QLatin1StringView>
#include <QRectF>
#include <QString>

namespace scrivel {

class CanvasEvent {
public:
    static constexpr QLatin1StringView ZOOM {"zoom"};
    static constexpr QLatin1StringView DRAG {"drag"};

    CanvasEvent(QString type, double zoom, unsigned canvasWidth, unsigned canvasHeight,
        QRectF viewableRect, bool bubbles = false, bool cancelable = false)
        : _type(std::move(type))
        , _zoom(zoom)
        , _canvasWidth(canvasWidth)
        , _canvasHeight(canvasHeight)
        , _viewableRect(viewableRect)
        , _bubbles(bubbles)
        , _cancelable(cancelable)
    {
    }

    const QString& type() const { return _type; }
    double zoom() const { return _zoom; }
    unsigned canvasWidth() const { return _canvasWidth; }
    unsigned canvasHeight() const { return _canvasHeight; }
    // In canvas pixels, as ScrivelCanvas::getViewableRect() gave it when the event was sent.
    const QRectF& viewableRect() const { return _viewableRect; }
    bool bubbles() const { return _bubbles; }
    bool cancelable() const { return _cancelable; }

private:
    QString _type;
    double _zoom;
    unsigned _canvasWidth;
    unsigned _canvasHeight;
    QRectF _viewableRect;
    bool _bubbles;
    bool _cancelable;
};

} // namespace scrivel
