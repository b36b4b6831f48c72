/*
 * Draws the box into the skin and the tick into a node above it, which is drawn once and then only
 * shown or hidden. redraw() follows each change of state or label and sets the face as well, as
 * the label's width is part of it.
 */
#include "stage/controls/CheckBox.h"

#include "stage/controls/Theme.h"
#include "stage/text/TextBox.h"

namespace stage {

namespace {
constexpr qreal LABEL_GAP = 14;
constexpr qreal HEIGHT = theme::MIN_TARGET;
} // namespace

CheckBox::CheckBox(const QString& label, bool checked)
    : _checked(checked)
    , _label(skin()->addChild(theme::makeLabel(label)))
    , _tick(skin()->make<Node>())
{
    const qreal top = (HEIGHT - BOX) / 2;
    Graphics& g = _tick->graphics();
    g.lineStyle(8, 0xFFFFFF, 1, false, CapsStyle::Round, JointStyle::Round);
    g.moveTo(BOX * 0.25, top + BOX * 0.52);
    g.lineTo(BOX * 0.43, top + BOX * 0.7);
    g.lineTo(BOX * 0.76, top + BOX * 0.3);
    redraw();
}

void CheckBox::setChecked(bool checked)
{
    if (checked == _checked)
        return;
    _checked = checked;
    redraw();
}

QString CheckBox::label() const
{
    return _label->text();
}

void CheckBox::setLabel(const QString& text)
{
    _label->setText(text);
    redraw();
}

void CheckBox::redraw()
{
    const qreal top = (HEIGHT - BOX) / 2;
    const Argb fill = _checked ? theme::TICK : theme::PANEL;
    const Argb rim = _checked ? theme::TICK_RIM : theme::PANEL_EDGE;
    Graphics& g = skin()->graphics();
    g.clear();
    g.beginFill(rim);
    g.drawRoundRect(0, top, BOX, BOX, 14);
    g.endFill();
    g.beginFill(fill);
    // The fill is inset by 4 on each side, which leaves the rim visible around a square of 44.
    g.drawRoundRect(4, top + 4, BOX - 8, BOX - 8, 10);
    g.endFill();
    _tick->setVisible(_checked);
    _label->setPos(BOX + LABEL_GAP, (HEIGHT - _label->height()) / 2);
    _label->setVisible(!_label->text().isEmpty());
    // A label 100 wide makes the face 52 + 14 + 100 = 166 wide; without a label it is 52.
    const qreal width = _label->visible() ? BOX + LABEL_GAP + _label->width() : BOX;
    setFaceRect(QRectF(0, 0, width, HEIGHT));
}

void CheckBox::tapped()
{
    // The state changes first, so the handler finds the box already toggled.
    setChecked(!_checked);
    _onChange(_checked);
}

} // namespace stage
