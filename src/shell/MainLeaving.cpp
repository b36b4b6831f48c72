// Leaving a picture that has changed since it was last saved, by the Back button or by closing
// the app: the child is asked first, and nothing is stored without the child's tap.
#include "shell/Dispose.h"
#include "shell/LeaveDialog.h"
#include "shell/Main.h"
#include "stage/display/Stage.h"

namespace shell {

// `leave` runs at once when the module has nothing unsaved (or offers no way to tell);
// otherwise the dialog asks, and `leave` runs on "leave without saving", or once the save
// has landed on "save and leave". A save that fails keeps the child on the picture, where the
// save button shows the failure.
void Main::askBeforeLeaving(std::function<void()> leave)
{
    stage::Module* module = target();
    stage::UnsavedWork* work = module ? module->unsavedWork() : nullptr;
    if (!work || !work->hasUnsavedChanges())
        return leave();
    // A grown-up chose to keep every unfinished picture: saved as on "save and leave".
    if (_choices.keepUnfinished) {
        if (!_leaveDialog && !_savingToLeave)
            saveAndLeave(*work, std::move(leave));
        return;
    }
    // One question at a time, and none while a save on the way out is still landing.
    if (_leaveDialog || _savingToLeave)
        return;
    auto dialog = std::make_unique<LeaveDialog>(
        [this, work, leave = std::move(leave)](LeaveDialog::Answer answer) {
            dispose(_leaveDialog);
            _leaveDialog = nullptr;
            switch (answer) {
            case LeaveDialog::Answer::SaveAndLeave:
                saveAndLeave(*work, leave);
                break;
            case LeaveDialog::Answer::LeaveWithoutSaving:
                leave();
                break;
            case LeaveDialog::Answer::Stay:
                break;
            }
        });
    _leaveDialog = addChild(std::move(dialog));
}

void Main::saveAndLeave(stage::UnsavedWork& work, std::function<void()> leave)
{
    _savingToLeave = true;
    work.saveChanges(this, [this, leave = std::move(leave)](bool stored) {
        _savingToLeave = false;
        if (stored)
            leave();
    });
}

bool Main::closeRequested()
{
    stage::Module* module = target();
    stage::UnsavedWork* work = module ? module->unsavedWork() : nullptr;
    if (!work || !work->hasUnsavedChanges())
        return true;
    askBeforeLeaving([this] {
        if (stage::Stage* onStage = stage())
            onStage->confirmClose();
    });
    return false;
}

} // namespace shell
