/*
 * Keeps the children's visibility in step with one index, counted from 0 inside and from 1 by
 * callers.
 */
#include "colouring/ButtonLooks.h"

namespace colouring {

stage::Node* ButtonLooks::addLook(const QString& label, std::unique_ptr<stage::Node> look)
{
    if (!look)
        return nullptr;
    look->setObjectName(label);
    // Until addChild() runs, numChildren() is the new look's own index: with _current 0, the first
    // look gets 0 == 0 and shows, the second 1 == 0 and hides.
    look->setVisible(numChildren() == _current);
    return addChild(std::move(look));
}

void ButtonLooks::gotoLook(const QString& label)
{
    if (Node* look = childByName(label))
        show(childIndex(look));
}

void ButtonLooks::gotoLook(int number)
{
    if (number >= 1 && number <= numChildren())
        show(number - 1);
}

QString ButtonLooks::currentLabel() const
{
    const Node* look = childAt(_current);
    return look ? look->objectName() : QString();
}

void ButtonLooks::show(int index)
{
    _current = index;
    for (int i = 0; i < numChildren(); ++i)
        childAt(i)->setVisible(i == index);
}

} // namespace colouring
