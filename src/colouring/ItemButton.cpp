/*
 * Draws three plates and an icon once, at construction, and from then on only switches between the
 * plates. setSelected alone writes the selection flag; the roll handlers read it and leave a
 * chosen button's look as it is, so a passing pointer never undoes the choice.
 */
#include "colouring/ItemButton.h"

#include "stage/controls/SvgIcon.h"
#include "stage/display/Stage.h"

namespace colouring {

namespace {

constexpr qreal RADIUS = 18;

// A rounded plate; the selected look is a bold colour with a thick rim, so the chosen tool
// stands out from across the table.
std::unique_ptr<stage::Node> plate(QSizeF size, stage::Argb fill, stage::Argb rim, qreal rimWidth)
{
    auto look = std::make_unique<stage::Node>();
    stage::Graphics& g = look->graphics();
    g.lineStyle(rimWidth, rim);
    g.beginFill(fill);
    // The path is pulled in by half the rim so that the rim stays within the size: a rim of 7
    // starts it at 3.5 and makes it 7 narrower.
    g.drawRoundRect(
        rimWidth / 2, rimWidth / 2, size.width() - rimWidth, size.height() - rimWidth, RADIUS);
    g.endFill();
    return look;
}

} // namespace

ItemButton::ItemButton(QSizeF size, const QByteArray& icon)
    : _size(size)
{
    _states = make<ButtonLooks>();
    _states->setObjectName(QStringLiteral("button_states_mc"));
    _states->addLook(UP, plate(size, 0xFFFFFF, 0xB8C4D6, 3));
    _states->addLook(OVER, plate(size, 0xE6F2FF, 0x5A9BE6, 4));
    _states->addLook(SELECTED, plate(size, 0xFFE066, 0xF08C00, 7));
    // The width alone sets the inset for both directions: a width of 100 gives 16, leaving the
    // icon 68 wide.
    const qreal inset = size.width() * 0.16;
    auto* iconNode = addChild(stage::SvgIcon::fromData(
        icon, QSizeF(size.width() - 2 * inset, size.height() - 2 * inset)));
    iconNode->setPos(inset, inset);
    setMouseChildren(false);
    setButtonMode(true);
    connect(this, &Node::rolledOver, this, [this](const stage::PointerEvent&) { rollOver(); });
    connect(this, &Node::rolledOut, this, [this](const stage::PointerEvent&) { rollOut(); });
}

void ItemButton::setSelected(bool selected)
{
    _selected = selected;
    _states->gotoLook(selected ? SELECTED : UP);
}

bool ItemButton::buttonHeld() const
{
    const stage::Stage* onStage = stage();
    return onStage && onStage->pointerIsDown();
}

void ItemButton::rollOver()
{
    if (!_selected && !buttonHeld())
        _states->gotoLook(OVER);
}

void ItemButton::rollOut()
{
    if (!_selected && !buttonHeld())
        _states->gotoLook(UP);
}

} // namespace colouring
