// A node with several looks, one child per look, of which exactly one shows at a time. Looks
// are found by their label (the child's object name) or by their number, counted from 1. The
// tool buttons keep their "up", "over" and "selected" looks in one; the zoom button has two.
#pragma once

#include "stage/display/Node.h"

#include <QString>

namespace colouring {

class ButtonLooks : public stage::Node {
    Q_OBJECT
public:
    // Adds a look under `label`; the first look added is the one shown.
    stage::Node* addLook(const QString& label, std::unique_ptr<stage::Node> look);
    // Shows the look of that label or number; an unknown one changes nothing.
    void gotoLook(const QString& label);
    void gotoLook(int number);
    QString currentLabel() const;
    int currentNumber() const { return _current + 1; }

private:
    void show(int index);
    int _current = 0;
};

} // namespace colouring
