// Whether the picture on the colouring screen differs from the one last stored (or, before
// any save, from the blank page it opened with). Every history point gets a version of its
// own; undo and redo only move between versions, so stepping back to the saved point counts as
// unchanged again. The colouring screen owns it and tells it of every write, step and save.
#pragma once

#include <deque>

namespace colouring {

class PictureChanges {
public:
    // A history write has happened: the canvas now holds `length` points and shows the last.
    void written(unsigned length);
    // Undo or redo has moved the canvas to `position`.
    void steppedTo(unsigned position);

    // The version the canvas shows now; a save hands it back to saved() once it has landed.
    int current() const;
    void saved(int version) { _saved = version; }
    bool changed() const { return current() != _saved; }

private:
    std::deque<int> _versions {0}; // one per history point, oldest first
    unsigned _position = 0;
    int _next = 1;
    int _saved = 0;
};

} // namespace colouring
