/*
 * Checks the grown-up's question that stands before sharing and rating: the action runs after the
 * right answer only, and a wrong answer or the close button ends the attempt. One suite runs each
 * action with each kind of ending; the other tests look at the panel and at the questions drawn.
 * Sharing and rating are not carried out but read from the fixture's lists, which must be empty
 * until the gate is passed.
 */
#include "ShellFixture.h"

#include <QRandomGenerator>
#include <functional>
#include <set>

namespace shell::test {
namespace {

// The three actions behind the grown-up's check, each with the screen it starts from and a
// way to tell that it went ahead.
class GateTest;
struct GatedAction {
    const char* button;
    bool overColouring;
    // The check takes the fixture as an argument, so the table of actions need not be bound to one
    // test object.
    std::function<bool(const GateTest&)> done;
};

class GateTest : public ShellTest {
protected:
    // The first two buttons are on the carousel screen. The share button of a drawing exists only
    // after a tile has been opened and its loads released.
    void openScreenOf(const GatedAction& action)
    {
        if (!action.overColouring) {
            startOnCarousel();
            return;
        }
        openPickerAtRest();
        tap(main->tiles()[0]);
        releaseAll();
    }
    bool shared() const { return !shareSheet.shares.empty(); }
    // Rating shows up as an opened link, while both share actions leave an entry in the share
    // sheet.
    bool rated() const { return !opened.empty(); }
    std::vector<GatedAction> actions() const
    {
        return {{"about_BTN", false, [](const GateTest& t) { return t.shared(); }},
            {"rateApp_BTN", false, [](const GateTest& t) { return t.rated(); }},
            {"share_mc", true, [](const GateTest& t) { return t.shared(); }}};
    }
    stage::Node* gateElement(const char* name) const
    {
        // The search starts at the gate's own panel, so the gate has to be open when this is
        // called.
        return layout::findNamed(*main->gate().panel(), QString::fromLatin1(name));
    }
};

enum class Answer { Right, Wrong, Close };

// The parameter is an index because actions() is a member and needs a fixture, which does not
// exist yet when the suite is set up.
class GatedActionTest : public GateTest,
                        public ::testing::WithParamInterface<std::tuple<int, Answer>> { };

TEST_P(GatedActionTest, AnActionGoesAheadOnlyAfterTheRightAnswer)
{
    const auto [index, answer] = GetParam();
    const GatedAction action = actions()[static_cast<std::size_t>(index)];
    openScreenOf(action);
    tap(named(action.button));
    ASSERT_TRUE(main->gate().isOpen()) << action.button;
    // Opening the gate must not already run the action.
    EXPECT_FALSE(action.done(*this));
    // The gate lies over everything: the button beneath does not react again.
    tap(named(action.button));
    EXPECT_FALSE(action.done(*this));

    if (answer == Answer::Close)
        tap(gateElement("closeGate"));
    else
        answerGate(answer == Answer::Right);
    // A wrong answer closes the gate too, so there is no second try at the same question.
    EXPECT_FALSE(main->gate().isOpen());
    EXPECT_EQ(named("parentalGate"), nullptr);
    EXPECT_EQ(action.done(*this), answer == Answer::Right) << action.button;
}

// Test names may hold only letters, digits and underscores and must be unique. The two arrays
// follow the order of actions() and of Answer and have to change with them.
std::string gatedCaseName(const ::testing::TestParamInfo<std::tuple<int, Answer>>& info)
{
    static const char* const actionNames[] = {"shareTheApp", "rate", "shareTheDrawing"};
    static const char* const answerNames[] = {"right", "wrong", "closed"};
    return std::string(actionNames[std::get<0>(info.param)]) + "_"
        + answerNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryAction, GatedActionTest,
    ::testing::Combine(
        ::testing::Range(0, 3), ::testing::Values(Answer::Right, Answer::Wrong, Answer::Close)),
    gatedCaseName);

TEST_F(GateTest, ThePanelShowsThePictogramTheSumInDigitsAndThreeBigAnswers)
{
    startOnCarousel();
    tap(named("about_BTN"));
    const ParentalGate::Question question = *main->gate().question();
    EXPECT_TRUE(gateElement("grownup"));
    // U+00D7 is the multiplication sign, so factors 4 and 7 read "4 × 7".
    EXPECT_EQ(text("gateQuestionF"),
        QStringLiteral("%1 \u00D7 %2").arg(question.left).arg(question.right));
    std::set<QString> labels;
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("answer%1").arg(i);
        // The bounds are taken in stage coordinates, so any scaling on the way up counts towards
        // the minimum of 96.
        const QRectF box = layout::findNamed(*main->gate().panel(), name)->bounds(&stage);
        EXPECT_GE(box.width(), 96) << i;
        EXPECT_GE(box.height(), 96) << i;
        EXPECT_EQ(text(QStringLiteral("answerF%1").arg(i)), QString::number(question.answers[i]));
        labels.insert(text(QStringLiteral("answerF%1").arg(i)));
    }
    // A set drops duplicates, so three labels left means three different answers.
    EXPECT_EQ(labels.size(), 3u);
}

TEST_F(GateTest, EachOpeningAsksANewQuestion)
{
    startOnCarousel();
    std::optional<ParentalGate::Question> previous;
    std::set<int> rightPlaces;
    for (int round = 0; round < 30; ++round) {
        // The two buttons take turns, so a question may not repeat even when another action asks
        // it.
        tap(named(round % 2 ? "about_BTN" : "rateApp_BTN"));
        const ParentalGate::Question question = *main->gate().question();
        if (previous) {
            // Only the same factors in the same order count as a repeat; 7 × 4 after 4 × 7 would
            // pass.
            EXPECT_FALSE(question.left == previous->left && question.right == previous->right)
                << round;
        }
        previous = question;
        const auto& a = question.answers;
        // Exactly one of the three answers is right, so a child cannot meet a question with two
        // correct buttons or none.
        EXPECT_EQ(std::count(a.begin(), a.end(), question.rightAnswer()), 1) << round;
        rightPlaces.insert(
            static_cast<int>(std::find(a.begin(), a.end(), question.rightAnswer()) - a.begin()));
        // The gate has to be closed before the next round, because it covers the buttons that open
        // it.
        tap(gateElement("closeGate"));
    }
    EXPECT_EQ(rightPlaces.size(), 3u); // the right answer is not always in the same place
}

TEST(ParentalGateQuestion, FactorsRunFromThreeToNineAndTheAnswersDiffer)
{
    // The fixed seed makes the 2000 draws the same on each run.
    QRandomGenerator random(7);
    std::set<int> factors;
    std::optional<ParentalGate::Question> previous;
    for (int i = 0; i < 2000; ++i) {
        const ParentalGate::Question q = ParentalGate::drawQuestion(random, previous);
        factors.insert(q.left);
        factors.insert(q.right);
        const std::set<int> distinct(q.answers.begin(), q.answers.end());
        // The assertion ends the test at the first bad question instead of reporting up to 2000 of
        // them.
        ASSERT_EQ(distinct.size(), 3u) << q.left << "x" << q.right;
        ASSERT_TRUE(distinct.count(q.rightAnswer()));
        ASSERT_FALSE(previous && *previous == q);
        previous = q;
    }
    // The set proves both ends of the range: 3 and 9 do occur, and nothing outside them does.
    EXPECT_EQ(factors, (std::set<int> {3, 4, 5, 6, 7, 8, 9}));
}

TEST(ParentalGateQuestion, TheSameSeedAsksTheSameQuestions)
{
    QRandomGenerator first(42), second(42);
    // The empty braces mean that there is no previous question to avoid, so the result depends on
    // the generator alone.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ParentalGate::drawQuestion(first, {}), ParentalGate::drawQuestion(second, {}));
}

TEST_F(GateTest, TheTermsAndPrivacyPanelsOpenWithoutTheCheck)
{
    startOnCarousel();
    // rate_BTN opens a text panel and is not behind the gate, unlike rateApp_BTN.
    for (const char* button : {"tos_BTN", "rate_BTN"}) {
        tap(named(button));
        EXPECT_FALSE(main->gate().isOpen()) << button;
        EXPECT_TRUE(named("TermsMC")) << button;
        // The panel is closed again so that the next button can be tapped.
        tap(layout::findNamed(*named("TermsMC"), "closeInfo"));
    }
}

} // namespace
} // namespace shell::test
