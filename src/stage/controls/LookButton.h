// A button with numbered looks (look 1, look 2, ...), of which it shows one: the settings
// button shows look 1 while its tap opens the settings and look 2 while it closes them, the
// zoom button look 1 for zoom mode off and look 2 for on. The button owns its looks; the
// screen adds them, switches between them and connects the tap as its state changes.
#pragma once

#include "stage/controls/Button.h"
#include "stage/controls/Handler.h"

#include <memory>
#include <vector>

namespace stage {

class LookButton : public Button {
    Q_OBJECT
public:
    LookButton();

    // Runs on a tap while the button is enabled; see Handler for connecting.
    Handler<>& onTap() { return _onTap; }

    // Adds a look and returns its number (the first added is 1). The first look is shown
    // until setLook() picks another.
    int addLook(std::unique_ptr<Node> look);
    int lookCount() const { return static_cast<int>(_looks.size()); }
    // The number of the look shown, 0 while there is none.
    int look() const { return _look; }
    // Shows look `number`; a number without a look is ignored.
    void setLook(int number);
    Node* lookNode(int number) const;

protected:
    void tapped() override { _onTap(); }

private:
    Handler<> _onTap;
    void refreshTarget();

    std::vector<Node*> _looks;
    int _look = 0;
};

} // namespace stage
