#include "stage/window/StageWindow.h"

#include "stage/display/DesignArea.h"
#include "stage/window/NativeDestroyWatch.h"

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

// The first window takes this share of the screen.
constexpr qreal SHARE_OF_SCREEN = 0.9;
// The smallest control is this large in units, and must stay this large in pixels.
constexpr qreal SMALLEST_TARGET = 64;
constexpr qreal SMALLEST_TARGET_PIXELS = 32;

} // namespace

StageWindow::StageWindow(Stage& stage, QSize remembered)
    : _stage(stage)
    , _destroyWatch(
          std::make_unique<NativeDestroyWatch>(*this, [this] { emit nativeWindowDestroyed(); }))
{
    setTitle(QStringLiteral("Hueloo"));
    connect(&_stage, &Stage::repaintNeeded, this, &StageWindow::scheduleRepaint);
    connect(&_stage, &Stage::repaintNow, this, &StageWindow::repaintAtOnce);
    connect(&_stage, &Stage::closeConfirmed, this, [this] {
        _closeConfirmed = true;
        close();
    });
    // Heard for every change of size, also of a window not shown yet, and always before the
    // paint that the new size brings.
    connect(this, &QWindow::widthChanged, this, &StageWindow::followSize);
    connect(this, &QWindow::heightChanged, this, &StageWindow::followSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(firstGeometry(screen->availableGeometry(), remembered));
    else
        resize(remembered.isValid() && !remembered.isEmpty() ? remembered
                                                             : PORTRAIT_DESIGN_SIZE.toSize());
    followSize();
}

StageWindow::~StageWindow() = default;

QRect StageWindow::firstGeometry(const QRect& available, QSize remembered)
{
    QSize size;
    if (remembered.isValid() && !remembered.isEmpty()) {
        size = remembered.boundedTo(available.size());
    } else if (available.width() > available.height()) {
        size = (QSizeF(available.size()) * SHARE_OF_SCREEN).toSize();
    } else {
        QSizeF portrait = PORTRAIT_DESIGN_SIZE;
        portrait.scale((QSizeF(available.size()) * SHARE_OF_SCREEN).boundedTo(PORTRAIT_DESIGN_SIZE),
            Qt::KeepAspectRatio);
        size = portrait.toSize();
    }
    // Never below the smallest window of its shape, unless the screen is smaller still.
    size = size.expandedTo(minimumSizeFor(designSizeFor(size))).boundedTo(available.size());
    QRect placed(QPoint(), size.expandedTo({1, 1}));
    placed.moveCenter(available.center());
    return placed;
}

QSize StageWindow::minimumSizeFor(QSizeF designSize)
{
    constexpr qreal scale = SMALLEST_TARGET_PIXELS / SMALLEST_TARGET;
    // Any wide window at least half the area's width and half its lowest height shows at half
    // scale or more: where the area's height follows the window's shape the width sets the
    // scale; at the lowest height the window's height does; at the highest the window is
    // squarer than 4:3, so its height is three quarters of its width or more, enough too.
    const QSizeF smallest = isLandscape(designSize)
        ? QSizeF(LANDSCAPE_DESIGN_WIDTH, LANDSCAPE_MIN_HEIGHT)
        : PORTRAIT_DESIGN_SIZE;
    return (smallest * scale).toSize();
}

void StageWindow::followSize()
{
    _stage.setDesignSize(designSizeFor(size()));
    // The floor changes with the layout; at the turn from one layout to the other the window is
    // above both floors, so setting it never shrinks or grows the window under the user.
    setMinimumSize(minimumSizeFor(_stage.designSize()));
}

void StageWindow::toggleFullScreen()
{
    // Flips the full-screen flag alone, so a maximized window is still maximized afterwards.
    setWindowStates(windowStates() ^ Qt::WindowFullScreen);
}

QTransform StageWindow::stageToWindow() const
{
    const QSizeF design = _stage.designSize();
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
    const QRectF design = toWindow.mapRect(QRectF(QPointF(), _stage.designSize()));
    painter.setClipRegion(region);
    painter.setTransform(toWindow);
    _stage.paint(painter, toWindow.inverted().mapRect(QRectF(region.boundingRect())));
    painter.resetTransform();
    // The bars also take the pixels that the design area covers only in part: there the stage
    // blends its edge with its own background, which would show as a seam of another colour.
    const QRect covered(QPoint(int(std::ceil(design.left())), int(std::ceil(design.top()))),
        QPoint(int(std::floor(design.right())) - 1, int(std::floor(design.bottom())) - 1));
    const QRegion bars = region - QRegion(covered);
    const auto windowY
        = [&toWindow](qreal stageY) { return qRound(toWindow.map(QPointF(0, stageY)).y()); };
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
    // An expose can be painted before the window hears of its new size: the layout follows the
    // size here too, so that no frame is drawn in the layout of the size before.
    followSize();
    _barsBackdrop = _stage.backdrop();
    QPainter painter(this);
    paintStage(painter, event->region(), _barsBackdrop);
}

QImage StageWindow::grabContent() const
{
    const qreal ratio = devicePixelRatio();
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintStage(painter, QRegion(QRect(QPoint(), size())), _stage.backdrop());
    return image;
}

void StageWindow::resizeEvent(QResizeEvent*)
{
    _stage.takeDirtyRegion();
    update();
}

void StageWindow::scheduleRepaint()
{
    const QRegion dirty = _stage.takeDirtyRegion();
    if (_stage.backdrop() != _barsBackdrop) {
        update(); // another screen: new bars
        return;
    }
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
    const bool hand = _stage.overButton();
    if (hand == _handCursor)
        return;
    _handCursor = hand;
    setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void StageWindow::mousePressEvent(QMouseEvent* event)
{
    if (fromTouch(event) || event->button() != Qt::LeftButton)
        return;
    _stage.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    _stage.pointerDown(toStage(event->position()));
}

void StageWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (fromTouch(event))
        return;
    _stage.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    _stage.pointerMove(toStage(event->position()));
    updateCursor();
}

void StageWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (fromTouch(event) || event->button() != Qt::LeftButton)
        return;
    _stage.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    _stage.pointerUp(toStage(event->position()));
}

void StageWindow::touchEvent(QTouchEvent* event)
{
    event->accept();
    if (event->type() == QEvent::TouchCancel) {
        for (const auto& [qtId, id] : _touchIds)
            _stage.pointerCancel(id);
        _touchIds.clear();
        return;
    }
    _stage.setShiftDown(event->modifiers().testFlag(Qt::ShiftModifier));
    for (const QEventPoint& point : event->points()) {
        // For a window the scene is the window itself.
        const QPointF pos = toStage(point.scenePosition());
        switch (point.state()) {
        case QEventPoint::State::Pressed: {
            // The first finger down is the primary pointer; others take the lowest free id.
            int id = 0;
            for (bool taken = true; taken; ++id) {
                taken = false;
                for (const auto& entry : _touchIds)
                    taken = taken || entry.second == id;
                if (!taken)
                    break;
            }
            _touchIds[point.id()] = id;
            _stage.pointerDown(pos, id);
            break;
        }
        case QEventPoint::State::Updated:
            if (const auto found = _touchIds.find(point.id()); found != _touchIds.end())
                _stage.pointerMove(pos, found->second);
            break;
        case QEventPoint::State::Released:
            if (const auto found = _touchIds.find(point.id()); found != _touchIds.end()) {
                const int id = found->second;
                _touchIds.erase(found);
                _stage.pointerUp(pos, id);
            }
            break;
        default:
            break;
        }
    }
}

void StageWindow::wheelEvent(QWheelEvent* event)
{
    _wheelLines += event->angleDelta().y() / 120.0 * LINES_PER_NOTCH;
    const int lines = static_cast<int>(std::trunc(_wheelLines));
    _wheelLines -= lines;
    if (lines != 0)
        _stage.wheelAt(toStage(event->position()), lines);
    event->accept();
}

void StageWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F11) {
        if (!event->isAutoRepeat())
            toggleFullScreen();
        return;
    }
    _stage.keyDown(event->key(), event->text(), event->modifiers());
}

void StageWindow::keyReleaseEvent(QKeyEvent* event)
{
    if (!event->isAutoRepeat())
        _stage.keyUp(event->key(), event->modifiers());
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() != QEvent::NativeGesture)
        return QRasterWindow::event(event);
    const auto* gesture = static_cast<QNativeGestureEvent*>(event);
    const QPointF centre = toStage(gesture->position());
    switch (gesture->gestureType()) {
    case Qt::BeginNativeGesture:
        _stage.nativePinch(centre, 1, PinchEvent::Phase::Begin);
        break;
    case Qt::ZoomNativeGesture:
        _stage.nativePinch(centre, 1 + gesture->value(), PinchEvent::Phase::Update);
        break;
    case Qt::EndNativeGesture:
        _stage.nativePinch(centre, 1, PinchEvent::Phase::End);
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
    if (_closeConfirmed || _stage.closeRequested())
        event->accept();
    else
        event->ignore();
}

} // namespace stage
