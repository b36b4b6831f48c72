/*
 * Ties the switches to the choices: each tap flips one field of the panel's own copy, redraws that
 * switch and passes the whole copy to one callback. Closing is left to the other callback, which
 * the close button and Escape share.
 */
#include "shell/ParentsPanel.h"

#include "stage/controls/PushButton.h"

namespace shell {

ParentsPanel::ParentsPanel(const ParentsTexts& texts, ParentsChoices choices,
    std::function<void(const ParentsChoices&)> chosen, std::function<void()> close)
    : _choices(choices)
    , _chosen(std::move(chosen))
    , _close(std::move(close))
    , _parts(layout::buildParentsPanel(*this))
{
    setObjectName(NAME);
    _parts.close->onTap().connect([this] { _close(); });
    // Must stand in the order buildParentsPanel makes the switches. The tap handlers copy the
    // field and the parts, since this table ends with the constructor.
    const struct {
        const QString& text;
        bool ParentsChoices::*choice;
    } switches[] = {
        {texts.sounds, &ParentsChoices::soundsOn},
        {texts.printing, &ParentsChoices::printingAllowed},
        {texts.keepUnfinished, &ParentsChoices::keepUnfinished},
    };
    for (std::size_t i = 0; i < _parts.switches.size(); ++i) {
        const layout::SwitchParts& parts = _parts.switches[i];
        layout::setSwitchText(parts, switches[i].text);
        layout::showSwitch(parts, _choices.*switches[i].choice);
        parts.button->onTap().connect(
            [this, choice = switches[i].choice, parts] { flip(choice, parts); });
    }
    layOut(designSize());
}

void ParentsPanel::stageChanged(stage::Stage* stage)
{
    Screen::stageChanged(stage);
    // No stage means the panel is leaving, and Screen::stageChanged has then taken it off the
    // Escape list already.
    if (stage)
        stage->addDismissable(this, [this] { _close(); });
}

void ParentsPanel::layOut(QSizeF designSize)
{
    layout::layOutParentsPanel(*this, _parts, designSize);
}

void ParentsPanel::flip(bool ParentsChoices::*choice, const layout::SwitchParts& parts)
{
    _choices.*choice = !(_choices.*choice);
    layout::showSwitch(parts, _choices.*choice);
    _chosen(_choices);
}

} // namespace shell
