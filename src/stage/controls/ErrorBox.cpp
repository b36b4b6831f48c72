#include "stage/controls/ErrorBox.h"

#include "stage/controls/Theme.h"
#include "stage/text/TextBox.h"

namespace stage {

namespace {
constexpr qreal PAD = 28;
constexpr qreal BAND = 18; // the bright band along the top
constexpr qreal BUTTON_WIDTH = 220;
} // namespace

ErrorBox::ErrorBox(const QString& message)
    : _message(addChild(theme::makeLabel(message, 30)))
    , _retry(make<PushButton>(QStringLiteral("Retry"), QSizeF(BUTTON_WIDTH, 80)))
{
    _retry->setObjectName(QStringLiteral("retryBTN"));
    _retry->face().setColor(theme::ALERT);
    _message->setMultiline(true);
    layout();
}

QString ErrorBox::message() const
{
    return _message->text();
}

void ErrorBox::setMessage(const QString& text)
{
    _message->setText(text);
    layout();
}

void ErrorBox::layout()
{
    // A short message stands centred on one line; a long one wraps at the box's width.
    _message->setWordWrap(false);
    if (_message->width() > WIDTH - 2 * PAD) {
        _message->setWordWrap(true);
        _message->setWidth(WIDTH - 2 * PAD);
    }
    const QSizeF button = _retry->size();
    const qreal height = BAND + PAD + _message->height() + PAD + button.height() + PAD;
    const qreal left = -WIDTH / 2, top = -height / 2;
    Graphics& g = graphics();
    g.clear();
    g.beginFill(theme::INK, 0.18); // a soft shadow lifts the box off the screen
    g.drawRoundRect(left + 6, top + 10, WIDTH, height, theme::CORNER + 6);
    g.endFill();
    g.beginFill(theme::ALERT);
    g.drawRoundRect(left, top, WIDTH, height, theme::CORNER + 6);
    g.endFill();
    g.beginFill(theme::PANEL);
    g.drawRoundRect(left + 6, top + BAND, WIDTH - 12, height - BAND - 6, theme::CORNER);
    g.endFill();
    _message->setPos(-_message->width() / 2, top + BAND + PAD);
    _retry->setPos(-button.width() / 2, top + BAND + PAD + _message->height() + PAD);
}

} // namespace stage
