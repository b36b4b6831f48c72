/*
 * Asks a question with three icon buttons and reports the answer through one callback. The
 * constructor builds the buttons from a table and lays them out at once; layOut later redraws the
 * shade and card and places the buttons for a new area. Dismissing the dialog takes the same
 * callback as a tap. The dialog does not remove itself, so that is left to whoever receives the
 * answer.
 */
#include "shell/LeaveDialog.h"

#include "shell/LayoutParts.h"

namespace shell {

namespace {

constexpr qreal GAP = 36;
constexpr qreal PADDING = 40;

// The save button's own picture: an arrow into a tray.
QByteArray saveIcon()
{
    return layout::svgIcon(
        "<g fill='none' stroke='#fff' stroke-width='6' stroke-linecap='round' "
        "stroke-linejoin='round'><path d='M24 5V28'/><path d='M13 19L24 30L35 19'/>"
        "<path d='M7 30V41H41V30'/></g>");
}

// A bin: the picture goes away.
QByteArray discardIcon()
{
    return layout::svgIcon("<g fill='none' stroke='#fff' stroke-width='5' stroke-linecap='round' "
                           "stroke-linejoin='round'><path d='M8 12H40'/><path d='M19 12V7H29V12'/>"
                           "<path d='M12 12L14 42H34L36 12'/><path d='M21 19V35M27 19V35'/></g>");
}

// A brush: go on colouring.
QByteArray stayIcon()
{
    return layout::svgIcon(
        "<path d='M38 6L42 10L24 30L18 24Z' fill='#fff'/>"
        "<path d='M16 27L21 32C20 38 15 42 6 42C9 39 8 35 10 32C11 29 14 27 16 27Z' "
        "fill='#fff'/>");
}

} // namespace

LeaveDialog::LeaveDialog(std::function<void(Answer)> answered)
    : _answered(std::move(answered))
{
    setObjectName(NAME);
    // Row order is also the order on screen, since layOut walks _buttons from left to right.
    const struct {
        const QString& name;
        QByteArray svg;
        stage::Argb colour;
        Answer answer;
    } buttons[] = {
        {SAVE_BUTTON, saveIcon(), layout::LEAF, Answer::SaveAndLeave},
        {DISCARD_BUTTON, discardIcon(), layout::BERRY, Answer::LeaveWithoutSaving},
        {STAY_BUTTON, stayIcon(), layout::SKY_DEEP, Answer::Stay},
    };
    for (int i = 0; i < 3; ++i) {
        _buttons[i] = addChild(layout::makeIconButton(
            buttons[i].name, buttons[i].svg, buttons[i].colour, BUTTON_SIZE));
        // The answer is copied into the handler because the table is gone once the constructor
        // returns.
        _buttons[i]->onTap().connect([this, answer = buttons[i].answer] { _answered(answer); });
    }
    // Has to come after the loop, as layOut uses all three button pointers.
    layOut(designSize());
}

void LeaveDialog::stageChanged(stage::Stage* stage)
{
    Screen::stageChanged(stage);
    // Registered only when there is a stage, since this also runs with null. Dismissal counts as
    // Stay, the answer that discards nothing.
    if (stage)
        stage->addDismissable(this, [this] { _answered(Answer::Stay); });
}

void LeaveDialog::layOut(QSizeF area)
{
    // The shade takes every tap that misses the buttons, so the screen below waits.
    graphics().clear();
    // The shade is drawn before the card, which would otherwise be darkened by it.
    graphics().beginFill(layout::INK, layout::SHADE_ALPHA);
    graphics().drawRect(0, 0, area.width(), area.height());
    graphics().endFill();
    // Three buttons of 150, two gaps of 36 and two paddings of 40 make 602; the height is 150 + 80
    // = 230. In an area of 1280 by 720 the card's corner falls at (339, 245).
    const qreal width = 3 * BUTTON_SIZE + 2 * GAP + 2 * PADDING;
    const qreal height = BUTTON_SIZE + 2 * PADDING;
    const QPointF corner((area.width() - width) / 2, (area.height() - height) / 2);
    graphics().beginFill(layout::CREAM);
    graphics().drawRoundRect(corner.x(), corner.y(), width, height, 48);
    graphics().endFill();
    // With that corner the buttons start at x 379, 565 and 751, and the last ends 40 short of the
    // card's right edge.
    qreal x = corner.x() + PADDING;
    for (stage::PushButton* button : _buttons) {
        button->setPos(x, corner.y() + PADDING);
        x += BUTTON_SIZE + GAP;
    }
}

} // namespace shell
