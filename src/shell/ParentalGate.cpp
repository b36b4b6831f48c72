/*
 * Puts a multiplication before the user and runs a stored action once it is answered correctly. A
 * call to ask builds the panel and keeps the action; key taps collect digits until the answer is
 * full, and then it is judged. A right answer closes the panel and runs the action, while a wrong
 * one brings a new question and a wait with the keys off. The panel, its field pointers and the
 * pending action live and end together, and showState redraws everything from the question, the
 * typed digits and the wait.
 */
#include "shell/ParentalGate.h"

#include "shell/Dispose.h"
#include "shell/GateLayout.h"
#include "shell/ShellLayout.h"
#include "stage/controls/PushButton.h"
#include "stage/display/DesignArea.h"
#include "stage/display/Stage.h"
#include "stage/platform/SoundService.h"
#include "stage/text/TextBox.h"

namespace shell {

// Draws again while the answer is below 10 or the same two factors would come up in the same
// order. The upper bound of bounded is exclusive, hence the + 1.
ParentalGate::Question ParentalGate::drawQuestion(
    QRandomGenerator& random, const std::optional<Question>& previous)
{
    const auto factor = [&random] { return random.bounded(LOWEST_FACTOR, HIGHEST_FACTOR + 1); };
    Question question;
    do {
        question.left = factor();
        question.right = factor();
    } while (question.rightAnswer() < 10
        || (previous && previous->left == question.left && previous->right == question.right));
    return question;
}

ParentalGate::ParentalGate(stage::Node& host)
    : _host(host)
    , _random(QRandomGenerator::global()->generate())
{
    connect(&_wait, &stage::Timer::completed, this, &ParentalGate::showState);
}

ParentalGate::~ParentalGate()
{
    close();
}

// A call while the gate is open is dropped together with its action. The last question outlives a
// closed panel, so reopening does not repeat it.
void ParentalGate::ask(std::function<void()> action)
{
    if (isOpen())
        return;
    _question = drawQuestion(_random, _question);
    _typed.clear();
    _action = std::move(action);
    stage::Stage* stage = _host.stage();
    const QSizeF designSize = stage ? stage->designSize() : stage::PORTRAIT_DESIGN_SIZE;
    _panel = _host.addChild(layout::makeParentalGate(designSize));
    const auto find = [this](const QString& name) { return layout::findNamed(*_panel, name); };
    _questionField = qobject_cast<stage::TextBox*>(find(QStringLiteral("gateQuestionF")));
    for (int i = 0; i < ANSWER_DIGITS; ++i)
        _digitFields[static_cast<std::size_t>(i)]
            = qobject_cast<stage::TextBox*>(find(QStringLiteral("gateDigitF%1").arg(i)));
    for (int digit = 0; digit < 10; ++digit) {
        auto* key = qobject_cast<stage::PushButton*>(find(QStringLiteral("gateKey%1").arg(digit)));
        key->onTap().connect([this, digit] { press(digit); });
        _keys[static_cast<std::size_t>(digit)] = key;
    }
    _eraseKey = qobject_cast<stage::PushButton*>(find(QStringLiteral("gateErase")));
    _eraseKey->onTap().connect([this] { erase(); });
    qobject_cast<stage::PushButton*>(find(QStringLiteral("closeGate")))->onTap().connect([this] {
        close();
    });
    showState();
    if (stage) {
        stage->addDismissable(_panel, [this] { close(); });
        _designSizeWatch = connect(stage, &stage::Stage::designSizeChanged, this,
            [this](QSizeF size) { layout::placeParentalGate(*_panel, size); });
    }
}

// Drops a pending action without running it, and does nothing when the gate is already closed. The
// stage must forget the panel, and the pointers into it must be cleared, before it is disposed of.
void ParentalGate::close()
{
    if (!_panel)
        return;
    disconnect(_designSizeWatch);
    if (stage::Stage* stage = _panel->stage())
        stage->removeDismissable(_panel);
    _action = nullptr;
    _typed.clear();
    _questionField = nullptr;
    _digitFields = {};
    _keys = {};
    _eraseKey = nullptr;
    dispose(_panel.data());
    _panel = nullptr;
}

void ParentalGate::press(int digit)
{
    if (!isOpen() || isWaiting() || _typed.size() >= ANSWER_DIGITS)
        return;
    _typed += QString::number(digit);
    if (_typed.size() == ANSWER_DIGITS)
        judge();
    else
        showState();
}

void ParentalGate::erase()
{
    if (!isOpen() || isWaiting())
        return;
    _typed.chop(1);
    showState();
}

void ParentalGate::judge()
{
    const bool right = _typed.toInt() == _question->rightAnswer();
    stage::SoundService::instance().play(right ? stage::Sound::GateRight : stage::Sound::GateWrong);
    if (right) {
        // Taken out first because close clears _action. Closing before the call lets the action
        // open the gate again, which ask would otherwise refuse.
        const std::function<void()> action = std::move(_action);
        close();
        if (action)
            action();
        return;
    }
    _question = drawQuestion(_random, _question);
    _typed.clear();
    _wait.reset();
    // Started before showState, which then finds the wait running and disables the keys; the
    // timer's completion calls showState again to enable them.
    _wait.start();
    showState();
}

void ParentalGate::showState()
{
    if (!isOpen())
        return;
    layout::showGateText(
        *_questionField, QStringLiteral("%1 \u00D7 %2").arg(_question->left).arg(_question->right));
    // Past the end of what is typed, mid gives an empty string, which blanks the remaining fields.
    for (int i = 0; i < ANSWER_DIGITS; ++i)
        layout::showGateText(*_digitFields[static_cast<std::size_t>(i)], _typed.mid(i, 1));
    const bool taking = !isWaiting();
    for (stage::PushButton* key : _keys)
        key->setEnabled(taking);
    _eraseKey->setEnabled(taking && !_typed.isEmpty());
}

} // namespace shell
