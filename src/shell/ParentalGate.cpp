#include "shell/ParentalGate.h"

#include "shell/Dispose.h"
#include "shell/ShellLayout.h"
#include "stage/controls/PushButton.h"
#include "stage/display/Stage.h"

#include <algorithm>
#include <vector>

namespace shell {

ParentalGate::Question ParentalGate::drawQuestion(
    QRandomGenerator& random, const std::optional<Question>& previous)
{
    const auto factor = [&random] { return random.bounded(LOWEST_FACTOR, HIGHEST_FACTOR + 1); };
    Question question;
    do {
        question.left = factor();
        question.right = factor();
    } while (previous && previous->left == question.left && previous->right == question.right);

    const int a = question.left, b = question.right, product = a * b;
    // Near misses, so that the right one is found by working it out, not by its size.
    std::vector<int> wrong;
    for (int candidate : {a * (b + 1), a * (b - 1), (a + 1) * b, (a - 1) * b})
        if (candidate != product && std::find(wrong.begin(), wrong.end(), candidate) == wrong.end())
            wrong.push_back(candidate);
    std::vector<int> answers {product};
    while (answers.size() < 3) {
        const auto pick
            = static_cast<std::ptrdiff_t>(random.bounded(static_cast<int>(wrong.size())));
        answers.push_back(wrong[static_cast<std::size_t>(pick)]);
        wrong.erase(wrong.begin() + pick);
    }
    for (std::size_t i = answers.size() - 1; i > 0; --i) // Fisher-Yates
        std::swap(
            answers[i], answers[static_cast<std::size_t>(random.bounded(static_cast<int>(i) + 1))]);
    std::copy(answers.begin(), answers.end(), question.answers.begin());
    return question;
}

ParentalGate::ParentalGate(stage::Node& host)
    : _host(host)
    , _random(QRandomGenerator::global()->generate())
{
}

ParentalGate::~ParentalGate()
{
    close();
}

void ParentalGate::ask(std::function<void()> action)
{
    if (isOpen())
        return;
    _question = drawQuestion(_random, _question);
    _action = std::move(action);
    _panel = _host.addChild(layout::makeParentalGate(
        QStringLiteral("%1 \u00D7 %2").arg(_question->left).arg(_question->right),
        {QString::number(_question->answers[0]), QString::number(_question->answers[1]),
            QString::number(_question->answers[2])}));
    for (int i = 0; i < 3; ++i)
        layout::find<stage::PushButton>(*_panel, QStringLiteral("answer%1").arg(i))
            ->onTap()
            .connect([this, i] { answer(i); });
    layout::find<stage::PushButton>(*_panel, QStringLiteral("closeGate"))->onTap().connect([this] {
        close();
    });
    if (stage::Stage* stage = _host.stage())
        stage->addDismissable(_panel, [this] { close(); });
}

void ParentalGate::close()
{
    if (!_panel)
        return;
    if (stage::Stage* stage = _panel->stage())
        stage->removeDismissable(_panel);
    _action = nullptr;
    dispose(_panel.data());
    _panel = nullptr;
}

void ParentalGate::answer(int index)
{
    if (!_question || !isOpen())
        return;
    const bool right
        = _question->answers[static_cast<std::size_t>(index)] == _question->rightAnswer();
    const std::function<void()> action = std::move(_action);
    close();
    if (right && action)
        action();
}

} // namespace shell
