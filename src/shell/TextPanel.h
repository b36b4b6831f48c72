// The terms or the privacy panel over the home screen: a title, a close button and a long text
// that scrolls in its window. It covers the whole design area, so nothing beneath it takes a
// tap while it shows. The home screen makes one for openTOS or openRate and drops it on
// closeAboutTOS.
#pragma once

#include "shell/Screen.h"
#include "shell/ShellLayout.h"

#include <functional>
#include <memory>

namespace stage {
class TouchScrollContainer;
}

namespace shell {

class TextPanel : public Screen {
    Q_OBJECT
public:
    // `close` runs on the close button.
    TextPanel(const QString& title, const QString& text, std::function<void()> close);
    ~TextPanel() override;

protected:
    void layOut(QSizeF designSize) override;

private:
    layout::PanelParts _parts;
    std::unique_ptr<stage::TouchScrollContainer> _scroll;
};

} // namespace shell
