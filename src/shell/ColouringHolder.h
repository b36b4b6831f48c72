// The screen that holds the colouring module: a white cover while the module loads, the module
// itself, and over it the shell's back, information and share buttons in the top-left corner,
// with the information box. Main builds it when a page is chosen and drops it on the way back
// to the picker; the module instance goes with it, so the next page gets a fresh one.
#pragma once

#include "shell/Screen.h"
#include "shell/ShellLayout.h"
#include "stage/load/Loader.h"
#include "stage/load/Module.h"

#include <QPointer>
#include <memory>

namespace stage {
class Tween;
}

namespace shell {

class InfoBox;
class Navigator;

class ColouringHolder : public Screen {
    Q_OBJECT
public:
    // `xmlName2` is the module's registered name and `host` the hand-off record handed to it;
    // `leave` asks before the module goes and runs its argument once it may.
    ColouringHolder(Navigator& navigator, QString xmlName2, stage::ModuleHost& host,
        QString infoParentsTXT, std::function<void(std::function<void()>)> leave);
    ~ColouringHolder() override;

    stage::Module* target() const { return _target; }
    InfoBox* infoBox() const;

    void BackToSubCat();
    void infoClicked();
    void closeBox();
    void shareBtnClicked();

protected:
    void layOut(QSizeF designSize) override;

private:
    void startModule(std::unique_ptr<stage::Module> module);

    Navigator& _navigator;
    QString _xmlName2;
    stage::ModuleHost& _host;
    QString _infoParentsTXT;
    std::function<void(std::function<void()>)> _leave;
    layout::HolderParts _parts;
    stage::Module* _target = nullptr;
    stage::LoadId _moduleLoad = 0;
    std::unique_ptr<stage::Tween> _coverFade;
    QPointer<InfoBox> _infoBox;
};

} // namespace shell
