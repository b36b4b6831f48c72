/*
 * Paints a rounded plate with a rim and a shine, and centres an icon and a label on it as child
 * nodes. Changing the size, the label or the icon runs layout(), which places the children again;
 * the plate's colour and visibility are read while painting, so their setters call invalidate().
 */
#include "stage/controls/ButtonFace.h"

#include "stage/controls/Theme.h"

#include <QPainter>
#include <QPainterPath>

namespace stage {

namespace {
constexpr qreal ICON_GAP = 10;
}

ButtonFace::ButtonFace(QSizeF size)
    : size_(size)
    , color_(theme::PLATE)
    , labelColor_(0xFFFFFF)
{
    // The face takes no pointer itself, which leaves presses to the button that shows it.
    setMouseEnabled(false);
}

void ButtonFace::setSize(QSizeF size)
{
    if (size == size_ || !size.isValid())
        return;
    // contentBounds() reads size_, so the area is marked before and after the change; without the
    // first call a shrinking plate could leave its old edge on the screen.
    invalidate(); // the old area
    size_ = size;
    invalidate();
    layout();
}

void ButtonFace::setColor(Argb rgb)
{
    if (rgb == color_)
        return;
    color_ = rgb;
    invalidate();
}

void ButtonFace::setPlate(bool on)
{
    if (on == plate_)
        return;
    plate_ = on;
    invalidate();
}

QString ButtonFace::label() const
{
    return label_ ? label_->text() : QString();
}

void ButtonFace::setLabel(const QString& text)
{
    // An empty text removes the label node instead of blanking it, so that layout() adds no gap
    // beside a lone icon.
    if (text.isEmpty()) {
        if (label_)
            removeChild(label_);
        label_ = nullptr;
    } else if (!label_) {
        label_ = addChild(theme::makeLabel(text, theme::LABEL_SIZE, labelColor_));
    } else {
        label_->setText(text);
    }
    layout();
}

void ButtonFace::setLabelColor(Argb rgb)
{
    // Kept even without a label, because setLabel() creates the next one in this colour.
    labelColor_ = rgb;
    if (!label_)
        return;
    TextFormat format = label_->defaultTextFormat();
    format.color = rgb;
    label_->setDefaultTextFormat(format);
    label_->setTextFormat(format);
}

void ButtonFace::setIcon(std::unique_ptr<SvgIcon> icon)
{
    if (icon_)
        removeChild(icon_);
    icon_ = icon ? addChild(std::move(icon)) : nullptr;
    if (icon_)
        icon_->setMouseEnabled(false);
    layout();
}

QRectF ButtonFace::contentBounds() const
{
    return plate_ ? QRectF(QPointF(), size_) : QRectF();
}

void ButtonFace::paintContent(QPainter& painter) const
{
    if (!plate_)
        return;
    const qreal w = size_.width(), h = size_.height();
    // The cap of half the shorter side keeps small plates round: at 160 by 64 the radius is at
    // most 32.
    const qreal radius = std::min(theme::CORNER, std::min(w, h) / 2);
    QPainterPath plate;
    plate.addRoundedRect(0, 0, w, h - theme::RIM, radius, radius);
    QPainterPath rim;
    // The rim is the plate's shape moved down by RIM; subtracting the plate from it leaves the
    // strip that shows below.
    rim.addRoundedRect(0, theme::RIM, w, h - theme::RIM, radius, radius);
    QPainterPath shine;
    shine.addRoundedRect(
        radius / 2, 4, w - radius, (h - theme::RIM) * 0.38, radius / 2, radius / 2);
    // A soft shine along the top makes the plate look like something to press.
    const QColor shineColour = QColor::fromRgb(color_ & 0xFFFFFF).lighter(110);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.fillPath(rim.subtracted(plate), opaqueColor(theme::darker(color_, 0.25)));
    painter.fillPath(plate.subtracted(shine), opaqueColor(color_));
    painter.fillPath(shine, shineColour);
}

void ButtonFace::layout()
{
    const qreal plateHeight = plate_ ? size_.height() - theme::RIM : size_.height();
    const qreal iconWidth = icon_ ? icon_->size().width() : 0;
    const qreal labelWidth = label_ ? label_->width() : 0;
    const qreal gap = icon_ && label_ ? ICON_GAP : 0;
    // Icon, gap and label are centred as one group. With a width of 160, an icon of 40 and a label
    // of 60, x is (160 - 40 - 10 - 60) / 2 = 25, and the label starts at 75. A group wider than
    // the face gives a negative x and sticks out equally on both sides.
    qreal x = (size_.width() - iconWidth - gap - labelWidth) / 2;
    if (icon_) {
        icon_->setPos(x, (plateHeight - icon_->size().height()) / 2);
        x += iconWidth + gap;
    }
    if (label_)
        label_->setPos(x, (plateHeight - label_->height()) / 2);
}

} // namespace stage
