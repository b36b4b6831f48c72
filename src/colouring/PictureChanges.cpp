#include "colouring/PictureChanges.h"

namespace colouring {

void PictureChanges::written(unsigned length)
{
    // The write drops the points after the one shown, adds one, and lets the oldest go when
    // the history is full.
    _versions.resize(std::min<std::size_t>(_position + 1, _versions.size()));
    _versions.push_back(_next++);
    while (_versions.size() > length && !_versions.empty())
        _versions.pop_front();
    if (_versions.empty())
        _versions.push_back(_next++);
    _position = static_cast<unsigned>(_versions.size() - 1);
}

void PictureChanges::steppedTo(unsigned position)
{
    if (position < _versions.size())
        _position = position;
}

int PictureChanges::current() const
{
    return _versions[_position];
}

} // namespace colouring
