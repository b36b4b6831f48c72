// What every screen and overlay of the shell shares: it is laid out for the stage's design area
// when it joins the stage and again, in place, whenever that area changes shape, without
// touching anything but the places and sizes of its elements. A screen is built when the shell
// enters it and dropped when the shell leaves it; Main owns the screens, a screen its overlays.
#pragma once

#include "stage/display/Stage.h"

#include <QMetaObject>
#include <QPointer>
#include <QSizeF>

namespace shell {

class Screen : public stage::Node {
    Q_OBJECT
public:
    ~Screen() override;
    // The design area the screen is laid out for now.
    QSizeF designSize() const { return _designSize; }
    // Whether an overlay stands over this screen (a later screen or overlay above it or
    // above a node that holds it): then nothing of this one reacts.
    bool isCovered() const;

protected:
    Screen();
    // Puts the screen's elements where the layout for `designSize` says.
    virtual void layOut(QSizeF designSize) = 0;
    void stageChanged(stage::Stage* stage) override;

private:
    void follow(QSizeF designSize);

    QSizeF _designSize;
    QMetaObject::Connection _following;
    QPointer<stage::Stage> _joined;
};

} // namespace shell
