/*
 * Plays the answer to a save on the button. Both outcomes first call end() to clear what still
 * shows, then hand start() a step function that a single tween drives with a progress from 0 to 1.
 * When the tween finishes, end() runs again and restores icon and place. _showing tells whether
 * there is anything to restore, and _restPos is the place the shake swings around.
 */
#include "colouring/SaveFeedback.h"

#include "colouring/Icons.h"
#include "stage/controls/PushButton.h"
#include "stage/display/Bitmap.h"
#include "stage/platform/SoundService.h"

#include <cmath>
#include <numbers>

namespace colouring {

namespace {

constexpr double ICON_SHARE = 0.6; // of the button, as the layout gives its icon
// The copy is kept small: it only ever shows at a fraction of the page's size.
constexpr int COPY_WIDTH = 180;

} // namespace

SaveFeedback::SaveFeedback(stage::PushButton& button, stage::Node& screen)
    : _button(button)
    , _screen(screen)
    , _restIcon(colouringIconPath(QStringLiteral("save")))
    , _restPos(button.pos())
{
}

SaveFeedback::~SaveFeedback()
{
    // The step and the finished handler use this object, while the button they are tied to lives
    // on, so the tween goes first.
    _tween.reset();
}

void SaveFeedback::succeeded(const stage::Image& picture, const QRectF& from)
{
    stage::SoundService::instance().play(stage::Sound::Saved);
    // Must come before the new copy is stored, since end() removes _copy, and before the bounds
    // are read, since it puts a shaking button back in place.
    end();
    const QImage small = picture.qimage().scaledToWidth(COPY_WIDTH, Qt::SmoothTransformation);
    auto copy = std::make_unique<stage::Bitmap>(stage::Image::fromQImage(small), true);
    copy->setObjectName(COPY_NAME);
    copy->setMouseEnabled(false);
    _copy = _screen.addChild(std::move(copy));
    const QRectF target = _button.bounds(&_screen);
    const double fromScale = from.width() * COPY_START_SHARE / small.width();
    // The copy ends as wide as the icon: for a button 50 wide that is 30, a scale of 30 / 180.
    const double toScale = target.width() * ICON_SHARE / small.width();
    const QPointF fromCentre = from.center();
    const QSizeF smallSize = small.size();
    start(Showing::Tick, [this, fromScale, toScale, fromCentre, target, smallSize](qreal p) {
        // At p = 0.35 the flight is half done; from 0.7 on it stays at 1 and the copy is hidden.
        const double flight = std::min(1.0, p / FLIGHT_SHARE);
        const double eased = QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(flight);
        const double scale = fromScale + (toScale - fromScale) * eased;
        const QPointF centre = fromCentre + (target.center() - fromCentre) * eased;
        _copy->setScale(scale);
        _copy->setPos(centre.x() - smallSize.width() * scale / 2,
            centre.y() - smallSize.height() * scale / 2);
        _copy->setVisible(flight < 1);
    });
}

void SaveFeedback::failed()
{
    stage::SoundService::instance().play(stage::Sound::SaveFailed);
    end();
    start(Showing::Cross, [this](qreal p) {
        // Three full swings that die away: at p = 1/12 the sine is 1 and the button stands 12 *
        // 11/12 = 11 to the right.
        const double swing
            = SHAKE_AMPLITUDE * std::sin(p * SHAKES * 2 * std::numbers::pi) * (1 - p);
        _button.setPos(_restPos.x() + swing, _restPos.y());
    });
}

void SaveFeedback::buttonMoved()
{
    // Read before end(), which moves the button to _restPos and would otherwise return it to the
    // old place.
    _restPos = _button.pos();
    end();
}

void SaveFeedback::start(Showing showing, stage::Tween::Setter step)
{
    _showing = showing;
    const QSizeF iconSize = _button.size() * ICON_SHARE;
    _button.setIcon(colouringIconPath(showing == Showing::Tick ? QStringLiteral("tick")
                                                               : QStringLiteral("cross")),
        iconSize);
    _tween = std::make_unique<stage::Tween>(
        std::move(step), 0, 1, SHOW_MS, QEasingCurve::Linear, &_button);
    QObject::connect(_tween.get(), &stage::Tween::finished, &_button, [this] { end(); });
    _tween->start();
}

// Back to the button's own look and place; what is shown now goes at once.
void SaveFeedback::end()
{
    // Only stopped, not destroyed, because end() also runs from this tween's own finished signal.
    // Stopping comes before _copy is cleared, as the flight's step uses it.
    if (_tween)
        _tween->stop();
    if (_showing == Showing::Nothing)
        return;
    _showing = Showing::Nothing;
    _button.setPos(_restPos.x(), _restPos.y());
    _button.setIcon(_restIcon, _button.size() * ICON_SHARE);
    if (_copy) {
        _copy->takeFromParent();
        _copy = nullptr;
    }
}

} // namespace colouring
