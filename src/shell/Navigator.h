// What the shell's screens ask of the one that leads between them: the chosen language, the
// moves of the screen flow, the grown-up's check, sharing and the error box. Main is the one
// navigator; each screen is handed it when built and never outlives it.
#pragma once

#include "shell/Catalogues.h"
#include "shell/LanguageRecord.h"
#include "stage/platform/ShareSheet.h"

#include <functional>

namespace stage {
class Node;
}

namespace shell {

class ParentalGate;

// The name that goes with every share.
inline constexpr auto PRODUCT_NAME = "Hueloo";

class Navigator {
public:
    virtual const LanguageRecord& record() const = 0;
    // A language was chosen from the first-run list or the settings list.
    virtual void languageChosen(const LanguageRecord& record) = 0;
    // The carousel's settings list opened or closed.
    virtual void settingsShown(bool shown) = 0;
    virtual void categoryChosen(const Category& category) = 0;
    // The picker's back button.
    virtual void backToCarousel() = 0;
    // A page tile was tapped; the picker's row stood `rowOffset` scrolled.
    virtual void pageChosen(const Page& page, qreal rowOffset) = 0;
    // From the colouring screen back to the picker of the same category, or to My pictures
    // when the picture was a kept one.
    virtual void backToPicker() = 0;
    // The picture button of the home screen or the picker: My pictures.
    virtual void galleryChosen() = 0;
    // My pictures' back button: to the screen it was opened from.
    virtual void backFromGallery() = 0;
    // A kept picture's tile was tapped: colouring on it, on its page.
    virtual void keptPictureChosen(const Page& page, const QString& keptPictureId) = 0;
    virtual ParentalGate& gate() = 0;
    virtual void share(const std::vector<stage::ShareItem>& items) = 0;
    // A failed load of `owner`'s: the error box with Retry, dropped when `owner` leaves.
    virtual void showErrorBox(stage::Node& owner, std::function<void()> retry) = 0;
    // The home screen's grown-up button: the parents' corner, after the grown-up's check.
    virtual void parentsClicked() = 0;

protected:
    ~Navigator() = default;
};

} // namespace shell
