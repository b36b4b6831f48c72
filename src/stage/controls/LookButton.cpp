/*
 * Keeps the looks as children of the skin with one visible at a time, and refits the button's face
 * rectangle to that one whenever a look is added or switched.
 */
#include "stage/controls/LookButton.h"

namespace stage {

LookButton::LookButton() = default;

int LookButton::addLook(std::unique_ptr<Node> look)
{
    if (!look)
        return 0;
    Node* added = skin()->addChild(std::move(look));
    added->setMouseEnabled(false);
    _looks.push_back(added);
    const int number = lookCount();
    // `_look` is 0 only before the first look; later additions start hidden.
    if (_look == 0)
        _look = number;
    added->setVisible(_look == number);
    refreshTarget();
    return number;
}

void LookButton::setLook(int number)
{
    if (number < 1 || number > lookCount() || number == _look)
        return;
    _look = number;
    for (int i = 0; i < lookCount(); ++i)
        _looks[i]->setVisible(i + 1 == number);
    refreshTarget();
}

Node* LookButton::lookNode(int number) const
{
    // Numbers start at 1, the vector at 0.
    return number >= 1 && number <= lookCount() ? _looks[number - 1] : nullptr;
}

void LookButton::refreshTarget()
{
    Node* shown = lookNode(_look);
    setFaceRect(shown ? shown->bounds(this) : QRectF());
}

} // namespace stage
