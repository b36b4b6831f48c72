/*
 * Every look stays a child of the skin and switching changes visibility alone, so a look keeps its
 * state while hidden. The face rectangle is taken again after each change, because looks may
 * differ in size.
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
    looks_.push_back(added);
    const int number = lookCount();
    if (look_ == 0)
        look_ = number;
    added->setVisible(look_ == number);
    refreshTarget();
    return number;
}

void LookButton::setLook(int number)
{
    if (number < 1 || number > lookCount() || number == look_)
        return;
    look_ = number;
    for (int i = 0; i < lookCount(); ++i)
        looks_[i]->setVisible(i + 1 == number);
    refreshTarget();
}

Node* LookButton::lookNode(int number) const
{
    return number >= 1 && number <= lookCount() ? looks_[number - 1] : nullptr;
}

void LookButton::refreshTarget()
{
    // Before the first look is added the number is 0, lookNode() gives null and the face rectangle
    // is empty.
    Node* shown = lookNode(look_);
    setFaceRect(shown ? shown->bounds(this) : QRectF());
}

} // namespace stage
