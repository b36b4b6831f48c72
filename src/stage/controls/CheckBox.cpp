/*
 * Draws a box, a tick and a label into the button's skin and flips the state on a tap. The
 * constructor, setLabel() and a real change in setChecked() end in redraw(), which derives the
 * looks and the touch area from the current state and text.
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
    : checked_(checked)
    , label_(skin()->addChild(theme::makeLabel(label)))
    , tick_(skin()->make<Node>())
{
    // The tick's strokes are drawn once here; redraw() just shows or hides them.
    const qreal top = (HEIGHT - BOX) / 2;
    Graphics& g = tick_->graphics();
    g.lineStyle(8, 0xFFFFFF, 1, false, CapsStyle::Round, JointStyle::Round);
    g.moveTo(BOX * 0.25, top + BOX * 0.52);
    g.lineTo(BOX * 0.43, top + BOX * 0.7);
    g.lineTo(BOX * 0.76, top + BOX * 0.3);
    redraw();
}

void CheckBox::setChecked(bool checked)
{
    if (checked == checked_)
        return;
    checked_ = checked;
    redraw();
}

QString CheckBox::label() const
{
    return label_->text();
}

void CheckBox::setLabel(const QString& text)
{
    label_->setText(text);
    redraw();
}

void CheckBox::redraw()
{
    const qreal top = (HEIGHT - BOX) / 2;
    const Argb fill = checked_ ? theme::TICK : theme::PANEL;
    const Argb rim = checked_ ? theme::TICK_RIM : theme::PANEL_EDGE;
    Graphics& g = skin()->graphics();
    g.clear();
    g.beginFill(rim);
    g.drawRoundRect(0, top, BOX, BOX, 14);
    g.endFill();
    g.beginFill(fill);
    // The inset of 4 turns the box of 52 into a fill of 44, leaving an even rim.
    g.drawRoundRect(4, top + 4, BOX - 8, BOX - 8, 10);
    g.endFill();
    tick_->setVisible(checked_);
    label_->setPos(BOX + LABEL_GAP, (HEIGHT - label_->height()) / 2);
    label_->setVisible(!label_->text().isEmpty());
    // The face includes the label, so a tap on the text counts too: a label 100 wide gives 52 + 14
    // + 100 = 166, an empty one 52.
    const qreal width = label_->visible() ? BOX + LABEL_GAP + label_->width() : BOX;
    setFaceRect(QRectF(0, 0, width, HEIGHT));
}

void CheckBox::tapped()
{
    // The state changes before the handler runs, so checked() read inside it is already the new
    // value.
    setChecked(!checked_);
    onChange_(checked_);
}

} // namespace stage
