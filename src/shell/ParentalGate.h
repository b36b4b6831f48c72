// A grown-up's check before the shell leads out of the child's world (sharing, the store's
// page): a panel with a grown-up pictogram, a multiplication of two numbers from 3 to 9 in
// digits, and a number pad of big keys on which the two-digit product is typed. The right
// answer closes the panel and carries on with the action it guards; the close button and
// Escape only close it. A wrong answer asks a new question and the pad takes nothing for three
// seconds, even across a closing and a new opening, so that random taps cannot get through.
// Each opening asks a new question; the random source is the gate's own, and a test seeds it.
// Main owns the gate; the open panel is a child of the node the gate was given, laid out for
// the stage's design area and again whenever that changes.
#pragma once

#include "stage/display/Node.h"
#include "stage/time/Timer.h"

#include <QPointer>
#include <QRandomGenerator>
#include <array>
#include <functional>
#include <optional>

namespace stage {
class PushButton;
class TextBox;
} // namespace stage

namespace shell {

class ParentalGate : public QObject {
    Q_OBJECT
public:
    static constexpr int LOWEST_FACTOR = 3;
    static constexpr int HIGHEST_FACTOR = 9;
    static constexpr int ANSWER_DIGITS = 2;
    // How long the pad takes nothing after a wrong answer.
    static constexpr int WAIT_MS = 3000;

    struct Question {
        int left = 0, right = 0;
        int rightAnswer() const { return left * right; }
        bool operator==(const Question&) const = default;
    };
    // A question whose factors differ from `previous`'s and whose product has two digits (so
    // not 3 x 3).
    static Question drawQuestion(QRandomGenerator& random, const std::optional<Question>& previous);

    explicit ParentalGate(stage::Node& host);
    ~ParentalGate() override;

    void seed(quint32 seed) { _random.seed(seed); }
    // Opens the panel with a new question; `action` runs after a right answer. An open gate
    // stays as it is.
    void ask(std::function<void()> action);
    void close();
    bool isOpen() const { return _panel != nullptr; }
    const std::optional<Question>& question() const { return _question; }
    stage::Node* panel() const { return _panel; }
    // The digits typed so far for the question shown.
    const QString& typed() const { return _typed; }
    // Whether the pad is waiting after a wrong answer.
    bool isWaiting() const { return _wait.running(); }

private:
    void press(int digit);
    void erase();
    void judge();
    void showState();

    stage::Node& _host;
    QRandomGenerator _random;
    std::optional<Question> _question;
    QString _typed;
    std::function<void()> _action;
    stage::Timer _wait {WAIT_MS, 1};
    QPointer<stage::Node> _panel;
    stage::TextBox* _questionField = nullptr;
    std::array<stage::TextBox*, ANSWER_DIGITS> _digitFields {};
    std::array<stage::PushButton*, 10> _keys {};
    stage::PushButton* _eraseKey = nullptr;
    QMetaObject::Connection _designSizeWatch;
};

} // namespace shell
