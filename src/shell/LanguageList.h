// The buttons of a language list over their background, in a container that scrolls inside
// the window its layout gives it (the clip of the container's parent) under the finger or the
// wheel anywhere over that window, with the tap-versus-drag rule: the first-run list and the
// settings list both hold one. Owned by the screen or overlay of the list; it never owns the
// container.
#pragma once

#include "shell/Catalogues.h"
#include "stage/load/Loader.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace stage {
class DragGuard;
class Node;
class TouchScrollContainer;
} // namespace stage

namespace shell {

class Navigator;

// Asks the loader for the language catalogue on behalf of `owner`, cancelling its last request
// `load` first: `arrived` hears the text; a failed read shows the error box, whose Retry asks
// again. Both language lists read the catalogue so.
void loadLanguageCatalogue(stage::Node& owner, Navigator& navigator, stage::LoadId& load,
    std::function<void(const QString&)> arrived);

class LanguageList : public QObject {
    Q_OBJECT
public:
    // `backgroundHeight` gives the background's height after button i; `tapped` hears a tap
    // on button i that was not the end of a drag.
    LanguageList(stage::Node& container, std::function<qreal(int)> backgroundHeight,
        std::function<void(int)> tapped);
    ~LanguageList() override;

    // Adds the button of the next entry.
    stage::Node* addButton(const LanguageEntry& entry);
    // Starts the scrolling once every button is there.
    void finish();
    // Takes the scroll range again after the list's window changed.
    void windowChanged();
    // Scrolls by whole buttons, +1 towards the end of the list (the arrow keys).
    void scrollButtons(int buttons);
    // On a desktop the Up and Down keys anywhere on `stage` scroll the list a button at a time,
    // while `listening` allows (nothing covers the list).
    void followArrowKeys(stage::Node& stage, std::function<bool()> listening);
    // The record of entry `index` once the child chose it (the background goes), or none for an
    // index the list does not hold.
    std::optional<LanguageRecord> choose(int index);
    const std::vector<stage::Node*>& buttons() const { return _buttons; }
    const std::vector<LanguageEntry>& entries() const { return _entries; }
    stage::Node& background() const { return *_background; }

private:
    QPointer<stage::Node> _container;
    stage::Node* _background;
    std::function<qreal(int)> _backgroundHeight;
    std::function<void(int)> _tapped;
    std::vector<LanguageEntry> _entries;
    std::vector<stage::Node*> _buttons;
    std::unique_ptr<stage::TouchScrollContainer> _scroll;
    std::unique_ptr<stage::DragGuard> _guard;
};

} // namespace shell
