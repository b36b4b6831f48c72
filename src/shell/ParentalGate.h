// A grown-up's check before the shell leads out of the child's world (sharing, the store's
// page): a panel with a grown-up pictogram, a multiplication of two numbers from 3 to 9 in
// digits, and three big answer buttons, one right. The right answer closes the panel and
// carries on with the action it guards; a wrong one or the close button only closes it. Each
// opening asks a new question; the random source is the gate's own, and a test seeds it.
// Main owns the gate; the open panel is a child of the node the gate was given.
#pragma once

#include "stage/display/Node.h"

#include <QPointer>
#include <QRandomGenerator>
#include <array>
#include <functional>
#include <optional>

namespace shell {

class ParentalGate : public QObject {
    Q_OBJECT
public:
    static constexpr int LOWEST_FACTOR = 3;
    static constexpr int HIGHEST_FACTOR = 9;

    struct Question {
        int left = 0, right = 0;
        std::array<int, 3> answers {}; // distinct, in the order the buttons show them
        int rightAnswer() const { return left * right; }
        bool operator==(const Question&) const = default;
    };
    // A question whose factors differ from `previous`'s, with two wrong answers near the right
    // one (a factor one more or one less), the three in random order.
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

private:
    void answer(int index);

    stage::Node& _host;
    QRandomGenerator _random;
    std::optional<Question> _question;
    std::function<void()> _action;
    QPointer<stage::Node> _panel;
};

} // namespace shell
