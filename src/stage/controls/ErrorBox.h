// The box that tells the child that a file could not be read, with a Retry button
// (`retryBTN`). Its owner puts it on top of the screen, connects Retry to repeating the one
// failed request, and on Retry removes the box and disconnects the button; nothing else on the
// screen waits for it. The box is drawn around its own origin, so placing it puts its centre
// there. Owned by the node its owner adds it to.
#pragma once

#include "stage/controls/PushButton.h"
#include "stage/display/Node.h"

namespace stage {

class TextBox;

class ErrorBox : public Node {
    Q_OBJECT
public:
    static constexpr qreal WIDTH = 560;

    explicit ErrorBox(const QString& message = QStringLiteral("Oops! Something did not load."));

    // Named "retryBTN" in the tree as well.
    PushButton* retryBTN() const { return _retry; }
    QString message() const;
    void setMessage(const QString& text);

private:
    void layout();

    TextBox* _message;
    PushButton* _retry;
};

} // namespace stage
