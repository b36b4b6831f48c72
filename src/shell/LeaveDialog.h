// The question asked before the child leaves a picture that has changed since it was last
// saved: three big picture buttons and no words, to save and leave, to leave without saving,
// or to stay. It covers the whole design area, so nothing else takes a tap while it shows, and
// stands in its middle in either layout; Escape answers "stay", as it closes every other
// dialog. The shell makes one on the Back button or on a close
// request and drops it on the answer.
#pragma once

#include "shell/Screen.h"

#include <array>
#include <functional>

namespace stage {
class PushButton;
}

namespace shell {

class LeaveDialog : public Screen {
    Q_OBJECT
public:
    enum class Answer { SaveAndLeave, LeaveWithoutSaving, Stay };
    static constexpr qreal BUTTON_SIZE = 150;
    inline static const QString NAME = QStringLiteral("leave_dialog");
    inline static const QString SAVE_BUTTON = QStringLiteral("leave_save_btn");
    inline static const QString DISCARD_BUTTON = QStringLiteral("leave_discard_btn");
    inline static const QString STAY_BUTTON = QStringLiteral("leave_stay_btn");

    // `answered` runs once per tap on one of the buttons.
    explicit LeaveDialog(std::function<void(Answer)> answered);

protected:
    void layOut(QSizeF designSize) override;
    void stageChanged(stage::Stage* stage) override;

private:
    std::function<void(Answer)> _answered;
    std::array<stage::PushButton*, 3> _buttons {};
};

} // namespace shell
