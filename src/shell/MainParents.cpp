// The parents' corner behind the grown-up's check, and the choices it makes: read from the
// store at start-up, written through on each change, and put to work at once.
#include "shell/Dispose.h"
#include "shell/Main.h"
#include "shell/ParentsPanel.h"
#include "shell/ParentsTexts.h"
#include "stage/platform/SoundService.h"

namespace shell {

void Main::applyChoices(const ParentsChoices& choices)
{
    _choices = choices;
    stage::SoundService::instance().setOn(_choices.soundsOn);
}

ParentsPanel* Main::parentsPanel() const
{
    return _parentsPanel;
}

void Main::parentsClicked()
{
    if (_parentsPanel)
        return;
    _gate.ask([this] {
        if (_parentsPanel)
            return;
        _parentsPanel = addChild(std::make_unique<ParentsPanel>(
            parentsTexts(_record.clickedLid), _choices,
            [this](const ParentsChoices& choices) {
                choices.write(_store);
                _store.flush();
                applyChoices(choices);
            },
            [this] { closeParentsPanel(); }));
    });
}

void Main::closeParentsPanel()
{
    dispose(_parentsPanel.data());
    _parentsPanel = nullptr;
}

void Main::askGrownUp(QObject* receiver, std::function<void()> passed)
{
    QPointer<QObject> guard(receiver);
    _gate.ask([guard, receiver, passed = std::move(passed)] {
        // The module that asked may have gone while the gate was open.
        if (receiver && !guard)
            return;
        passed();
    });
}

} // namespace shell
