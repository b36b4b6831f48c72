/*
 * Shows a stage in a window and passes the window's input to it. The design area is scaled evenly
 * and centred by stageToWindow(), which painting and repaint areas use directly and pointer
 * positions use inverted, so the three agree. The stage's repaint signals turn its dirty region
 * into window updates, and paintEvent() then draws the stage and fills the bars around it. The
 * backdrop of the last paint is kept to tell when those bars are out of date.
 */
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
        // Set before close(), which comes back through closeEvent() and would otherwise ask the
        // stage again.
        closeConfirmed_ = true;
        close();
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(firstGeometry(stage_.designSize(), screen->availableGeometry()));
    else
        resize(stage_.designSize().toSize());
}

// Fits the design's shape into nine tenths of the free screen, but never larger than the design
// itself. For a design of 800x600 on 1000x500, the limit is 800x450 and the window becomes
// 600x450. At least one pixel each way is kept.
QRect StageWindow::firstGeometry(QSizeF designSize, const QRect& available)
{
    constexpr qreal SHARE_OF_SCREEN = 0.9;
    QSizeF size = designSize;
    size.scale(
        (QSizeF(available.size()) * SHARE_OF_SCREEN).boundedTo(designSize), Qt::KeepAspectRatio);
    QRect placed(QPoint(), size.toSize().expandedTo({1, 1}));
    placed.moveCenter(available.center());
    return placed;
}

void StageWindow::toggleFullScreen()
{
    // Flips the full-screen flag alone, so a maximized window is still maximized afterwards.
    setWindowStates(windowStates() ^ Qt::WindowFullScreen);
}

// The smaller of the two ratios makes the whole design fit, and the space left over is split
// evenly. A design of 800x600 in a 1000x600 window gets scale 1 with 100 pixels free at either
// side. The design size must not be zero, as it divides.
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

void StageWindow::paintStage(
    QPainter& painter, const QRegion& region, const Backdrop& backdrop) const
{
    const QTransform toWindow = stageToWindow();
    const QRectF design = toWindow.mapRect(QRectF(QPointF(), stage_.designSize()));
    // Set before the transform, because the region is in window pixels.
    painter.setClipRegion(region);
    painter.setTransform(toWindow);
    stage_.paint(painter, toWindow.inverted().mapRect(QRectF(region.boundingRect())));
    painter.resetTransform();
    // The bars also take the pixels that the design area covers only in part: there the stage
    // blends its edge with its own background, which would show as a seam of another colour.
    const QRect covered(QPoint(int(std::ceil(design.left())), int(std::ceil(design.top()))),
        QPoint(int(std::floor(design.right())) - 1, int(std::floor(design.bottom())) - 1));
    // With the design reaching from 100.4 to 899.6, the covered columns are 101 to 898, so the
    // bars take the partly covered columns 100 and 899.
    const QRegion bars = region - QRegion(covered);
    const auto windowY
        = [&toWindow](qreal stageY) { return qRound(toWindow.map(QPointF(0, stageY)).y()); };
    // Each band reaches from its own top to just above the next one's. The first starts at the
    // window's top whatever its own top says, and the last runs to the bottom, so the bars are
    // filled without gaps.
    for (std::size_t i = 0; i < backdrop.size(); ++i) {
        QRect band(QPoint(), size());
        if (i > 0)
            band.setTop(windowY(backdrop[i].top));
        if (i + 1 < backdrop.size())
            band.setBottom(windowY(backdrop[i + 1].top) - 1);
        for (const QRect& bar : bars.intersected(band))
            painter.fillRect(bar, QColor::fromRgb(backdrop[i].colour & 0xFFFFFFu));
    }
}

void StageWindow::paintEvent(QPaintEvent* event)
{
    // Kept for scheduleRepaint(), which compares it with the stage's present backdrop.
    barsBackdrop_ = stage_.backdrop();
    QPainter painter(this);
    paintStage(painter, event->region(), barsBackdrop_);
}

// Paints afresh into an image of device pixels: a 400x300 window at ratio 2 gives 800x600. Setting
// the ratio on the image lets paintStage() go on working in window units.
QImage StageWindow::grabContent() const
{
    const qreal ratio = devicePixelRatio();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStage(painter, QRegion(QRect(QPoint(), size())), stage_.backdrop());
    return image;
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    // The whole window is painted anyway, so the collected region is dropped.
    stage_.takeDirtyRegion();
    update();
}

void StageWindow::scheduleRepaint()
{
    const QRegion dirty = stage_.takeDirtyRegion();
    if (stage_.backdrop() != barsBackdrop_) {
        update(); // another screen: new bars
        return;
    }
    const QTransform toWindow = stageToWindow();
    QRegion area;
    // Scaled edges fall between pixels, so each rectangle is widened to whole pixels and then by
    // one more on every side. At scale 1.5 with no offset, a span from 10 to 20 becomes 15 to 30,
    // then 14 to 31.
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
    // Avoids setting the cursor again at every mouse move.
    if (hand == handCursor_)
        return;
    handCursor_ = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (fromTouch(event) || event->button() != Qt::LeftButton)
        return;
    // Passed on before the press, so the stage already knows the Shift state when it handles the
    // pointer.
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
    // Qt may make mouse events out of a touch that nobody accepts.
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
            // With ids 0 and 2 in use, a new finger gets 1; once the first finger has lifted, the
            // next one down gets 0 again.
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
            // Points without an entry are skipped, such as those still moving after a cancel has
            // emptied the map.
            if (const auto found = touchIds_.find(point.id()); found != touchIds_.end())
                stage_.pointerMove(pos, found->second);
            break;
        case QEventPoint::State::Released:
            if (const auto found = touchIds_.find(point.id()); found != touchIds_.end()) {
                const int id = found->second;
                // Erased before the stage is told, so the id is free again by the time it handles
                // the release.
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
    // Qt counts 120 per notch, and fractions of a line are carried over to the next event. Two
    // deltas of 30 add 0.75 lines each: the first scrolls nothing, the second reaches 1.5, scrolls
    // one line and keeps 0.5. Truncating towards zero treats both directions alike.
    wheelLines_ += event->angleDelta().y() / 120.0 * LINES_PER_NOTCH;
    const int lines = static_cast<int>(std::trunc(wheelLines_));
    wheelLines_ -= lines;
    if (lines != 0)
        stage_.wheelAt(toStage(event->position()), lines);
    event->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11) {
        // Holding the key down must not switch back and forth.
        if (!event->isAutoRepeat())
            toggleFullScreen();
        return;
    }
    stage_.keyDown(event->key(), event->text(), event->modifiers());
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    // A held key reaches the stage as repeated keyDown() calls with a single keyUp() at the end.
    if (!event->isAutoRepeat())
        stage_.keyUp(event->key(), event->modifiers());
}

bool StageWindow::event(QEvent* event)
{
    // The base class sends everything else on to the handlers above.
    if (event->type() != QEvent::NativeGesture)
        return QRasterWindow::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    const QPointF centre = toStage(gesture->position());
    switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture:
        stage_.nativePinch(centre, 1, PinchEvent::Phase::Begin);
        break;
    case Qt::ZoomNativeGesture:
        // The gesture reports a relative change, so a value of 0.05 becomes the factor 1.05; the
        // begin and end pass 1, which is no change.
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
