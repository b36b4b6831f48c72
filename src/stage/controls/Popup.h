// The layer that an open drop-down list or swatch grid stands on: put on top of everything on
// the stage, over a backdrop that covers the whole stage, so a press anywhere outside the panel
// closes it and reaches nothing beneath; Escape closes it the same way. The stage owns the popup
// while it is open; the control that opened it keeps a guarded pointer and closes it, which
// destroys it.
#pragma once

#include "stage/display/Node.h"

#include <QPointer>
#include <functional>
#include <memory>

namespace stage {

class Popup : public Node {
    Q_OBJECT
public:
    // Puts `panel` (positioned in stage units) on top of `stage`; a press outside the panel,
    // or Escape while this is the topmost popup, calls `outside`, which normally closes it.
    static QPointer<Popup> open(
        Stage& stage, std::unique_ptr<Node> panel, std::function<void()> outside);

    Node* panel() const { return _panel; }
    // Takes the popup off the stage, which destroys it: nothing may touch it afterwards.
    void close();

    Popup(std::unique_ptr<Node> panel, std::function<void()> outside);

private:
    Node* _panel;
    std::function<void()> _outside;
};

} // namespace stage
