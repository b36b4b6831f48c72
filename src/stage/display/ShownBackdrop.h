// Which shown screen's backdrop the window's bars carry on. The screen that has one and is drawn
// last is found by a walk of the visible tree, which is done again only after the tree changed
// its shape or what it shows (a node shown or hidden, added, removed or reordered, a backdrop
// given), not at every painted frame. The Stage holds one and tells it of those changes.
#pragma once

#include "stage/display/Backdrop.h"

namespace stage {

class Node;

class ShownBackdrop {
public:
    // Gives `screen` the backdrop its layout draws, in the screen's own units.
    static void set(Node& screen, const Backdrop& backdrop);

    // The tree under the stage changed in a way that may show another screen's backdrop.
    void treeChanged() { _stale = true; }
    // The bands of the shown screen's backdrop in `stage`'s units, which follow the screen
    // wherever it moves; `background` alone when no shown screen has one.
    Backdrop bands(const Node& stage, Argb background) const;

private:
    // A walk of the tree is cheap next to painting, but two per frame add up on a large
    // screen; what it finds stays valid until the next treeChanged().
    mutable bool _stale = true;
    mutable const Node* _screen = nullptr;
    mutable Backdrop _screenBands;
};

} // namespace stage
