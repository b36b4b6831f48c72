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
    : message_(addChild(theme::makeLabel(message, 30)))
    , retry_(make<PushButton>(QStringLiteral("Retry"), QSizeF(BUTTON_WIDTH, 80)))
{
    retry_->setObjectName(QStringLiteral("retryBTN"));
    retry_->face().setColor(theme::ALERT);
    message_->setMultiline(true);
    layout();
}

QString ErrorBox::message() const
{
    return message_->text();
}

void ErrorBox::setMessage(const QString& text)
{
    message_->setText(text);
    layout();
}

void ErrorBox::layout()
{
    // A short message stands centred on one line; a long one wraps at the box's width.
    message_->setWordWrap(false);
    if (message_->width() > WIDTH - 2 * PAD) {
        message_->setWordWrap(true);
        message_->setWidth(WIDTH - 2 * PAD);
    }
    const QSizeF button = retry_->size();
    const qreal height = BAND + PAD + message_->height() + PAD + button.height() + PAD;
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
    message_->setPos(-message_->width() / 2, top + BAND + PAD);
    retry_->setPos(-button.width() / 2, top + BAND + PAD + message_->height() + PAD);
}

} // namespace stage
