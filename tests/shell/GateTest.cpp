/*
 * Drives the grown-up's check that stands before sharing the app, rating it and sharing a drawing.
 * A table of these actions is run against each way the check can end; further tests cover the
 * typing, the wait after a wrong answer, the layout and the drawing of questions. The fixture
 * works the right answer out from the question the gate holds at that moment, so it has to be read
 * again once a new question is asked. Whether an action went ahead is told by what the fixture has
 * recorded in shareSheet and opened.
 */
#include "ShellFixture.h"
#include "stage/display/DesignArea.h"

#include <QRandomGenerator>
#include <functional>
#include <set>

namespace shell::test {
namespace {

constexpr QSizeF WIDE_AREA {1640, 922.5};
// At the same width this area is two to one, against 1640 / 922.5 = 1.78 above, so the card has
// less height to fit into.
constexpr QSizeF LOW_AREA {1640, 820};

// The three actions behind the grown-up's check, each with the screen it starts from and a
// way to tell that it went ahead.
class GateTest;
struct GatedAction {
    const char* button;
    bool overColouring;
    // Gets the fixture as an argument, so the table is not tied to one test and the forward
    // declaration above is enough.
    std::function<bool(const GateTest&)> done;
};

class GateTest : public ShellTest {
protected:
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
    // Sharing the app and sharing a drawing both land in this list, so it tells that something was
    // shared but not which of the two.
    bool shared() const { return !shareSheet.shares.empty(); }
    bool rated() const { return !opened.empty(); }
    std::vector<GatedAction> actions() const
    {
        return {{"about_BTN", false, [](const GateTest& t) { return t.shared(); }},
            {"rateApp_BTN", false, [](const GateTest& t) { return t.rated(); }},
            {"share_mc", true, [](const GateTest& t) { return t.shared(); }}};
    }
    const ParentalGate& gate() const { return main->gate(); }
    // Searches the gate's own panel and not the whole stage. Call it only while the gate is open.
    stage::Node* gateElement(const QString& name) const
    {
        return layout::findNamed(*gate().panel(), name);
    }
    // The right second digit closes the gate, so it must be the last one typed: after it there is
    // no key left to find.
    void type(const QString& digits)
    {
        for (const QChar digit : digits)
            tap(gateElement(QStringLiteral("gateKey") + digit));
    }
    // Joins the two digit places, of which an empty one adds nothing, so an empty result means
    // that no digit shows.
    QString shownDigits() const
    {
        return text(QStringLiteral("gateDigitF0")) + text(QStringLiteral("gateDigitF1"));
    }
    QString rightDigits() const { return QString::number(gate().question()->rightAnswer()); }
    QString wrongDigits() const { return QString::number(gate().question()->rightAnswer() + 1); }
    // Every key of the pad, the erase key and the close button.
    std::vector<stage::Node*> keys() const
    {
        std::vector<stage::Node*> found;
        for (int digit = 0; digit < 10; ++digit)
            found.push_back(gateElement(QStringLiteral("gateKey%1").arg(digit)));
        found.push_back(gateElement(QStringLiteral("gateErase")));
        found.push_back(gateElement(QStringLiteral("closeGate")));
        return found;
    }
};

enum class Answer { Right, Wrong, Close, Escape };

// The number picks an entry of actions() and the Answer a way to end the check, which makes 3 x 4
// = 12 cases.
class GatedActionTest : public GateTest,
                        public ::testing::WithParamInterface<std::tuple<int, Answer>> { };

TEST_P(GatedActionTest, AnActionGoesAheadOnlyAfterTheRightAnswer)
{
    const auto [index, answer] = GetParam();
    // A copy, because actions() builds a new vector that is gone at the end of this statement.
    const GatedAction action = actions()[static_cast<std::size_t>(index)];
    openScreenOf(action);
    tap(named(action.button));
    ASSERT_TRUE(gate().isOpen()) << action.button;
    EXPECT_FALSE(action.done(*this));
    // The gate lies over everything: the button beneath does not react again.
    tap(named(action.button));
    EXPECT_FALSE(action.done(*this));

    switch (answer) {
    case Answer::Right:
        passGate();
        break;
    case Answer::Wrong:
        answerGate(false);
        break;
    case Answer::Close:
        tap(gateElement("closeGate"));
        break;
    case Answer::Escape:
        stage.keyDown(Qt::Key_Escape);
        break;
    }
    // A wrong answer keeps the gate open, with a new question.
    EXPECT_EQ(gate().isOpen(), answer == Answer::Wrong);
    // A closed gate also leaves the stage, so its name is found only after the wrong answer.
    EXPECT_EQ(named("parentalGate") != nullptr, answer == Answer::Wrong);
    EXPECT_EQ(action.done(*this), answer == Answer::Right) << action.button;
}

std::string gatedCaseName(const ::testing::TestParamInfo<std::tuple<int, Answer>>& info)
{
    // Both lists must keep the order of actions() and of Answer, since they are read by position.
    // Action 1 with Close, for example, becomes rate_closed.
    static const char* const actionNames[] = {"shareTheApp", "rate", "shareTheDrawing"};
    static const char* const answerNames[] = {"right", "wrong", "closed", "escaped"};
    return std::string(actionNames[std::get<0>(info.param)]) + "_"
        + answerNames[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(EveryAction, GatedActionTest,
    ::testing::Combine(::testing::Range(0, 3),
        ::testing::Values(Answer::Right, Answer::Wrong, Answer::Close, Answer::Escape)),
    gatedCaseName);

TEST_F(GateTest, TheAnswerIsTypedOnThePadAndADigitCanBeTakenBack)
{
    startOnCarousel();
    tap(named("about_BTN"));
    const ParentalGate::Question question = *gate().question();
    EXPECT_TRUE(gateElement("grownup"));
    EXPECT_EQ(text("gateQuestionF"),
        QStringLiteral("%1 \u00D7 %2").arg(question.left).arg(question.right));
    for (int digit = 0; digit < 10; ++digit)
        EXPECT_EQ(text(QStringLiteral("gateKeyF%1").arg(digit)), QString::number(digit));
    EXPECT_EQ(shownDigits(), "");

    // Read once and typed in two halves. For an answer of 56 the slip is 1, then 5 is typed and 6
    // completes it; for 12 the slip is 2, because 1 would be right.
    const QString right = rightDigits();
    // A slip on the first digit, taken back.
    type(right.at(0) == u'1' ? "2" : "1");
    EXPECT_EQ(shownDigits().size(), 1);
    tap(gateElement("gateErase"));
    EXPECT_EQ(shownDigits(), "");
    EXPECT_EQ(gate().typed(), "");
    type(right.left(1));
    EXPECT_EQ(shownDigits(), right.left(1));
    EXPECT_FALSE(shared());
    // The second digit settles the answer by itself; there is no key to confirm it.
    type(right.mid(1));
    EXPECT_FALSE(gate().isOpen());
    EXPECT_TRUE(shared());
}

TEST_F(GateTest, AWrongAnswerAsksAgainAndThePadTakesNothingForThreeSeconds)
{
    startOnCarousel();
    tap(named("about_BTN"));
    // Copied, so that it can still be compared after the gate has moved on to the next question.
    const ParentalGate::Question first = *gate().question();
    answerGate(false);
    ASSERT_TRUE(gate().isOpen());
    const ParentalGate::Question second = *gate().question();
    EXPECT_FALSE(second == first);
    EXPECT_EQ(
        text("gateQuestionF"), QStringLiteral("%1 \u00D7 %2").arg(second.left).arg(second.right));
    EXPECT_EQ(shownDigits(), "");
    EXPECT_TRUE(gate().isWaiting());

    // Even the right answer goes nowhere while the pad waits.
    clock.advance(ParentalGate::WAIT_MS - 1);
    type(rightDigits());
    EXPECT_EQ(gate().typed(), "");
    EXPECT_EQ(shownDigits(), "");
    EXPECT_TRUE(gate().isOpen());
    EXPECT_FALSE(shared());

    // The last millisecond ends the wait. The digits tapped before it were dropped and not stored,
    // so passGate() starts with an empty answer.
    clock.advance(1);
    EXPECT_FALSE(gate().isWaiting());
    passGate();
    EXPECT_FALSE(gate().isOpen());
    EXPECT_TRUE(shared());
}

TEST_F(GateTest, TheWaitHoldsWhenTheGateIsClosedAndOpenedAgain)
{
    startOnCarousel();
    tap(named("about_BTN"));
    answerGate(false);
    clock.advance(1000);
    tap(gateElement("closeGate"));
    tap(named("about_BTN"));
    ASSERT_TRUE(gate().isOpen());
    EXPECT_TRUE(gate().isWaiting());
    type(rightDigits());
    EXPECT_TRUE(gate().isOpen());
    // 1000 ms had passed before the gate was closed, so 2000 more complete the wait. If opening
    // the gate started the wait again, the pad would still refuse the answer here.
    clock.advance(2000);
    passGate();
    EXPECT_TRUE(shared());
}

TEST_F(GateTest, TheGateFollowsTheDesignAreaAndKeepsWhatIsTyped)
{
    startOnCarousel();
    tap(named("about_BTN"));
    const ParentalGate::Question question = *gate().question();
    type(rightDigits().left(1));
    for (const QSizeF area : {WIDE_AREA, LOW_AREA, stage::PORTRAIT_DESIGN_SIZE}) {
        // Packs both sides into one number for the failure message: 1640 by 820 reads 16400820.
        SCOPED_TRACE(area.width() * 10000 + area.height());
        stage.setDesignSize(area);
        EXPECT_EQ(*gate().question(), question);
        EXPECT_EQ(shownDigits(), rightDigits().left(1));
        const QRectF whole(QPointF(), area);
        const QRectF card = named("gateCard")->bounds(&stage);
        EXPECT_TRUE(whole.contains(card));
        EXPECT_NEAR(card.center().x(), whole.center().x(), 10);
        // One unit is taken off each side, so that a rounding difference at the edge does not
        // count as a gap.
        EXPECT_TRUE(named("parentalGate")->bounds(&stage).contains(whole.adjusted(1, 1, -1, -1)));
        for (stage::Node* key : keys()) {
            const QRectF box = key->bounds(&stage);
            EXPECT_GE(box.width(), 96) << key->objectName().toStdString();
            EXPECT_GE(box.height(), 96) << key->objectName().toStdString();
            EXPECT_TRUE(card.contains(box)) << key->objectName().toStdString();
        }
        // No key overlaps another, nor the close button.
        const std::vector<stage::Node*> all = keys();
        // Starting j after i compares each pair once, 66 pairs for the 12 targets.
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j)
                EXPECT_FALSE(all[i]->bounds(&stage).intersects(all[j]->bounds(&stage)))
                    << all[i]->objectName().toStdString() << " "
                    << all[j]->objectName().toStdString();
    }
    stage.setDesignSize(WIDE_AREA);
    // The first digit was typed before the area changed at all, the second comes after four
    // changes. Together they must still make up the answer.
    type(rightDigits().mid(1));
    EXPECT_TRUE(shared());
}

TEST_F(GateTest, EachOpeningAsksANewQuestion)
{
    startOnCarousel();
    std::optional<ParentalGate::Question> previous;
    for (int round = 0; round < 30; ++round) {
        // Taking turns between two buttons shows that the last question is remembered across
        // openings, whichever action asks.
        tap(named(round % 2 ? "about_BTN" : "rateApp_BTN"));
        const ParentalGate::Question question = *gate().question();
        if (previous) {
            // The order of the factors counts, so 4 x 7 after 7 x 4 passes as a new question.
            EXPECT_FALSE(question.left == previous->left && question.right == previous->right)
                << round;
        }
        previous = question;
        tap(gateElement("closeGate"));
    }
}

TEST(ParentalGateQuestion, FactorsRunFromThreeToNineAndTheProductHasTwoDigits)
{
    QRandomGenerator random(7);
    std::set<int> factors;
    std::optional<ParentalGate::Question> previous;
    for (int i = 0; i < 2000; ++i) {
        const ParentalGate::Question q = ParentalGate::drawQuestion(random, previous);
        factors.insert(q.left);
        factors.insert(q.right);
        // This rules out 3 x 3 = 9, which has one digit although both factors are in range. The
        // largest product is 9 x 9 = 81.
        ASSERT_EQ(QString::number(q.rightAnswer()).size(), ParentalGate::ANSWER_DIGITS)
            << q.left << "x" << q.right;
        ASSERT_FALSE(previous && *previous == q);
        previous = q;
    }
    // Comparing the whole set shows both that no factor falls outside the range and that each one
    // in it is drawn at least once.
    EXPECT_EQ(factors, (std::set<int> {3, 4, 5, 6, 7, 8, 9}));
}

TEST(ParentalGateQuestion, TheSameSeedAsksTheSameQuestions)
{
    // Both generators start in the same state and no previous question is given, so each pair of
    // draws must agree.
    QRandomGenerator first(42), second(42);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(ParentalGate::drawQuestion(first, {}), ParentalGate::drawQuestion(second, {}));
}

TEST_F(GateTest, TheTermsAndPrivacyPanelsOpenWithoutTheCheck)
{
    startOnCarousel();
    for (const char* button : {"tos_BTN", "rate_BTN"}) {
        tap(named(button));
        EXPECT_FALSE(gate().isOpen()) << button;
        EXPECT_TRUE(named("TermsMC")) << button;
        // Closed before the next turn, so that the panel found there is the one its own button
        // opened.
        tap(layout::findNamed(*named("TermsMC"), "closeInfo"));
    }
}

} // namespace
} // namespace shell::test
