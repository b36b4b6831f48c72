// A check box with a label: a big rounded box that shows a tick while checked, and a tap on the
// box or its label toggles it and runs the change handler. Checking it from code runs nothing.
// The colouring screen's outline switch is one. Owned by its parent node.
#pragma once

#include "stage/controls/Button.h"
#include "stage/controls/Handler.h"

namespace stage {

class TextBox;

class CheckBox : public Button {
    Q_OBJECT
public:
    static constexpr qreal BOX = 52;

    explicit CheckBox(const QString& label = {}, bool checked = false);

    // Runs with the new state after every tap of the user.
    Handler<bool>& onChange() { return _onChange; }

    bool checked() const { return _checked; }
    void setChecked(bool checked);
    QString label() const;
    void setLabel(const QString& text);

protected:
    void tapped() override;

private:
    void redraw();

    bool _checked;
    TextBox* _label;
    Node* _tick;
    Handler<bool> _onChange;
};

} // namespace stage
