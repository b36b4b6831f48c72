// A push button: one rounded, bright face with a label or an SVG icon (or both), a tap handler
// that the screen connects and disconnects, and enabled and disabled states. The shell's menu
// buttons, undo, redo, clear, save and the error box's Retry are push buttons. Owned by its
// parent node.
#pragma once

#include "stage/controls/Button.h"
#include "stage/controls/ButtonFace.h"
#include "stage/controls/Handler.h"

namespace stage {

class PushButton : public Button {
    Q_OBJECT
public:
    explicit PushButton(const QString& label = {}, QSizeF size = {160, 64});

    // Runs on a tap while the button is enabled; see Handler for connecting.
    Handler<>& onTap() { return _onTap; }

    ButtonFace& face() const { return *_face; }
    QString label() const { return _face->label(); }
    void setLabel(const QString& text) { _face->setLabel(text); }
    // An icon from an SVG file or resource; a picture that cannot be read shows nothing.
    void setIcon(const QString& svgPath, QSizeF iconSize = {40, 40});
    QSizeF size() const { return _face->size(); }
    void setSize(QSizeF size);

protected:
    void tapped() override { _onTap(); }

private:
    Handler<> _onTap;
    ButtonFace* _face;
};

} // namespace stage
