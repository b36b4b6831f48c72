// The parents' corner: a panel over the home screen, opened after the grown-up's check, with
// three switches (sounds, printing, keeping unfinished pictures without asking) and a close
// button; Escape closes it too. It covers the whole design area, so nothing beneath takes a
// tap, and stands in its middle in either layout. Main makes one when the check is passed and
// drops it on closing; each switch's tap hands Main the new choices at once.
#pragma once

#include "shell/ParentsChoices.h"
#include "shell/ParentsLayout.h"
#include "shell/ParentsTexts.h"
#include "shell/Screen.h"

#include <functional>

namespace shell {

class ParentsPanel : public Screen {
    Q_OBJECT
public:
    inline static const QString NAME = QStringLiteral("parentsPanel");

    // `chosen` runs with the choices after each switch's tap; `close` on the close button and
    // on Escape.
    ParentsPanel(const ParentsTexts& texts, ParentsChoices choices,
        std::function<void(const ParentsChoices&)> chosen, std::function<void()> close);

    const ParentsChoices& choices() const { return _choices; }

protected:
    void layOut(QSizeF designSize) override;
    void stageChanged(stage::Stage* stage) override;

private:
    void flip(bool ParentsChoices::*choice, const layout::SwitchParts& parts);

    ParentsChoices _choices;
    std::function<void(const ParentsChoices&)> _chosen;
    std::function<void()> _close;
    layout::ParentsPanelParts _parts;
};

} // namespace shell
