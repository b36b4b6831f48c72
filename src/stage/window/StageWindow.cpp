#include "stage/window/StageWindow.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QScreen>
#include <cmath>

namespace stage {

namespace {

// A mouse event that Qt made up from a touch: the touch itself is handled instead.
bool fromTouch(const QMouseEvent* event)
{
    return event->device() && event->device()->type() == QInputDevice::DeviceType::TouchScreen;
}

// Lines per notch of a common mouse wheel, as wheel deltas have always been counted.
constexpr qreal LINES_PER_NOTCH = 3;

} // namespace

StageWindow::StageWindow(Stage& stage)
    : stage_(stage)
{
    setTitle(QStringLiteral("Hueloo"));
    connect(&stage_, &Stage::repaintNeeded, this, &StageWindow::scheduleRepaint);
    connect(&stage_, &Stage::repaintNow, this, &StageWindow::repaintAtOnce);
    connect(&stage_, &Stage::closeConfirmed, this, [this] {
        closeConfirmed_ = true;
        close();
    });
    // A first size that fits the screen, keeping the design area's shape.
    QSizeF size = stage_.designSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSizeF room = QSizeF(screen->availableGeometry().size()) * 0.9;
        size.scale(room.boundedTo(size), Qt::KeepAspectRatio);
    }
    resize(size.toSize());
}

void StageWindow::setBarColor(Argb rgb)
{
    barColor_ = QColor::fromRgb(rgb & 0xFFFFFFu);
    update();
}

QTransform StageWindow::stageToWindow() const
{
    const QSizeF design = stage_.designSize();
    const qreal scale = std::min(width() / design.width(), height() / design.height());
    const qreal left = (width() - design.width() * scale) / 2;
    const qreal top = (height() - design.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, left, top);
}

QPointF StageWindow::toStage(const QPointF& windowPos) const
{
    return stageToWindow().inverted().map(windowPos);
}

// --- Painting -------------------------------------------------------------------------------

void StageWindow::paintStage(QPainter& painter, const QRegion& region) const
{
    const QTransform toWindow = stageToWindow();
    const QRectF design = toWindow.mapRect(QRectF(QPointF(), stage_.designSize()));
    painter.setClipRegion(region);
    QRegion bars = region - QRegion(design.toAlignedRect().adjusted(1, 1, -1, -1));
    for (const QRect& bar : bars)
        painter.fillRect(bar, barColor_);
    painter.setTransform(toWindow);
    stage_.paint(painter, toWindow.inverted().mapRect(QRectF(region.boundingRect())));
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    paintStage(painter, event->region());
}

QImage StageWindow::grabContent() const
{
    const qreal ratio = devicePixelRatio();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(barColor_);
    QPainter painter(&image);
    paintStage(painter, QRegion(QRect(QPoint(), size())));
    return image;
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    stage_.takeDirtyRegion();
    update();
}

void StageWindow::scheduleRepaint()
{
    const QRegion dirty = stage_.takeDirtyRegion();
    const QTransform toWindow = stageToWindow();
    QRegion area;
    for (const QRect& rect : dirty)
        area += toWindow.mapRect(QRectF(rect)).toAlignedRect().adjusted(-1, -1, 1, 1);
    if (!area.isEmpty())
        update(area);
}

void StageWindow::repaintAtOnce()
{
    scheduleRepaint();
    // The update request paints and flushes what update() has collected, now.
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
}

// --- Input ----------------------------------------------------------------------------------

void StageWindow::updateCursor()
{
    const bool hand = stage_.overButton();
    if (hand == handCursor_)
        return;
    handCursor_ = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (fromTouch(event) || event->button() != Qt::LeftButton)
        return;
    stage_.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    stage_.pointerDown(toStage(event->position()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (fromTouch(event))
        return;
    stage_.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    stage_.pointerMove(toStage(event->position()));
    updateCursor();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (fromTouch(event) || event->button() != Qt::LeftButton)
        return;
    stage_.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    stage_.pointerUp(toStage(event->position()));
}

void StageWindow::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        for (const auto& [qtId, id] : touchIds_)
            stage_.pointerCancel(id);
        touchIds_.clear();
        return;
    }
    stage_.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    for (const QEventPoint& point : event->points()) {
        // For a window the scene is the window itself.
        const QPointF pos = toStage(point.scenePosition());
        switch (point.state()) {
        case QEventPoint::State::Pressed: {
            // The first finger down is the primary pointer; others take the lowest free id.
            int id = 0;
            for (bool taken = true; taken; ++id) {
                taken = false;
                for (const auto& entry : touchIds_)
                    taken = taken || entry.second == id;
                if (!taken)
                    break;
            }
            touchIds_[point.id()] = id;
            stage_.pointerDown(pos, id);
            break;
        }
        case QEventPoint::State::Updated:
            if (const auto found = touchIds_.find(point.id()); found != touchIds_.end())
                stage_.pointerMove(pos, found->second);
            break;
        case QEventPoint::State::Released:
            if (const auto found = touchIds_.find(point.id()); found != touchIds_.end()) {
                const int id = found->second;
                touchIds_.erase(found);
                stage_.pointerUp(pos, id);
            }
            break;
        default:
            break;
        }
    }
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    wheelLines_ += event->angleDelta().y() / 120.0 * LINES_PER_NOTCH;
    const int lines = static_cast<int>(std::trunc(wheelLines_));
    wheelLines_ -= lines;
    if (lines != 0)
        stage_.wheelAt(toStage(event->position()), lines);
    event->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    stage_.keyDown(event->key(), event->text(), event->modifiers());
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        stage_.keyUp(event->key(), event->modifiers());
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QRasterWindow::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    const QPointF centre = toStage(gesture->position());
    switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture:
        stage_.nativePinch(centre, 1, PinchEvent::Phase::Begin);
        break;
    case Qt::ZoomNativeGesture:
        stage_.nativePinch(centre, 1 + gesture->value(), PinchEvent::Phase::Update);
        break;
    case Qt::EndNativeGesture:
        stage_.nativePinch(centre, 1, PinchEvent::Phase::End);
        break;
    default:
        break;
    }
    event->accept();
    return true;
}

// The platform's close request (the window's close button, the window manager) first asks the
// stage, which may keep the window open to ask the child.
void StageWindow::closeEvent(QCloseEvent* event)
{
    if (closeConfirmed_ || stage_.closeRequested())
        event->accept();
    else
        event->ignore();
}

} // namespace stage
