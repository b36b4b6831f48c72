/*
 * Paints the plate from three cached paths and keeps the label and the icon as child nodes,
 * centred together as one group. A new plate colour only repaints, while a new size also drops the
 * paths, which the next paint cuts again. Changes of size, label or icon go through layout().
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
    : _size(size)
    , _color(theme::PLATE)
    , _labelColor(0xFFFFFF)
{
    setMouseEnabled(false);
}

void ButtonFace::setSize(QSizeF size)
{
    if (size == _size || !size.isValid())
        return;
    invalidate(); // the old area
    _size = size;
    _regions.reset();
    // contentBounds() follows _size, so this second call covers the new area, as the one above
    // covered the old.
    invalidate();
    layout();
}

void ButtonFace::setColor(Argb rgb)
{
    if (rgb == _color)
        return;
    _color = rgb;
    invalidate();
}

void ButtonFace::setPlate(bool on)
{
    if (on == _plate)
        return;
    _plate = on;
    invalidate();
}

QString ButtonFace::label() const
{
    return _label ? _label->text() : QString();
}

// An empty text removes the label's node altogether, so that layout() reserves neither its width
// nor the gap beside an icon.
void ButtonFace::setLabel(const QString& text)
{
    if (text.isEmpty()) {
        if (_label)
            removeChild(_label);
        _label = nullptr;
    } else if (!_label) {
        _label = addChild(theme::makeLabel(text, theme::LABEL_SIZE, _labelColor));
    } else {
        _label->setText(text);
    }
    layout();
}

void ButtonFace::setLabelColor(Argb rgb)
{
    _labelColor = rgb;
    if (!_label)
        return;
    TextFormat format = _label->defaultTextFormat();
    format.color = rgb;
    _label->setDefaultTextFormat(format);
    _label->setTextFormat(format);
}

void ButtonFace::setIcon(std::unique_ptr<SvgIcon> icon)
{
    if (_icon)
        removeChild(_icon);
    _icon = icon ? addChild(std::move(icon)) : nullptr;
    if (_icon)
        _icon->setMouseEnabled(false);
    layout();
}

QRectF ButtonFace::contentBounds() const
{
    // Matches paintContent(), which draws nothing without a plate; the label and the icon are
    // nodes of their own.
    return _plate ? QRectF(QPointF(), _size) : QRectF();
}

void ButtonFace::paintContent(QPainter& painter) const
{
    if (!_plate)
        return;
    // A soft shine along the top makes the plate look like something to press.
    const QColor shineColour = QColor::fromRgb(_color & 0xFFFFFF).lighter(110);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const Regions& regions = shapedRegions();
    painter.fillPath(regions.rim, opaqueColor(theme::darker(_color, 0.25)));
    painter.fillPath(regions.plate, opaqueColor(_color));
    painter.fillPath(regions.shine, shineColour);
}

// The regions change with the size alone; cutting one path out of another is far dearer than
// filling it, so they are cut at the first frame that shows the face and kept.
const ButtonFace::Regions& ButtonFace::shapedRegions() const
{
    if (_regions)
        return *_regions;
    const qreal w = _size.width(), h = _size.height();
    // Never more than half the shorter side: at 160 by 64 the radius is CORNER, but at most 32.
    const qreal radius = std::min(theme::CORNER, std::min(w, h) / 2);
    QPainterPath plate;
    plate.addRoundedRect(0, 0, w, h - theme::RIM, radius, radius);
    QPainterPath rim;
    // The same shape as the plate, RIM lower. Once the plate is cut out of it, only the strip that
    // shows below the plate is left.
    rim.addRoundedRect(0, theme::RIM, w, h - theme::RIM, radius, radius);
    QPainterPath shine;
    shine.addRoundedRect(
        radius / 2, 4, w - radius, (h - theme::RIM) * 0.38, radius / 2, radius / 2);
    _regions = Regions {rim.subtracted(plate), plate.subtracted(shine), shine};
    return *_regions;
}

void ButtonFace::layout()
{
    // With a plate the content is centred on the plate alone, not on the plate and its rim.
    const qreal plateHeight = _plate ? _size.height() - theme::RIM : _size.height();
    const qreal iconWidth = _icon ? _icon->size().width() : 0;
    const qreal labelWidth = _label ? _label->width() : 0;
    const qreal gap = _icon && _label ? ICON_GAP : 0;
    // In a width of 160, an icon of 40 and a label of 60 leave 160 - 40 - 10 - 60 = 50, so the
    // icon starts at 25 and the label at 75.
    qreal x = (_size.width() - iconWidth - gap - labelWidth) / 2;
    if (_icon) {
        _icon->setPos(x, (plateHeight - _icon->size().height()) / 2);
        x += iconWidth + gap;
    }
    if (_label)
        _label->setPos(x, (plateHeight - _label->height()) / 2);
}

} // namespace stage
