// The information box over the colouring screen: the page's information (view 1), and from it
// the text for parents (view 2) and back. It covers the colouring module, which takes no tap
// while it shows; the shell's own buttons in the corner stay above it. The colouring holder
// makes one on infoClicked and drops it on closeBox.
#pragma once

#include "shell/Screen.h"
#include "shell/ShellLayout.h"

#include <functional>

namespace shell {

class InfoBox : public Screen {
    Q_OBJECT
public:
    // `close` runs on the close button.
    InfoBox(const QString& info, const QString& parents, const QString& moreLabel,
        std::function<void()> close);

    void onParentsClicked();
    void onBackParentsClicked();

protected:
    void layOut(QSizeF designSize) override;

private:
    void showView(int view);

    layout::InfoParts _parts;
    QString _info, _parents;
};

} // namespace shell
