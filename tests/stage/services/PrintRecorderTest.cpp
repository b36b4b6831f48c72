#include "stage/services/PrintRecorder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace stage {
namespace {

TEST(PrintRecorder, AnswersLaterAsTheTestSaysAndKeepsThePictures)
{
    PrintRecorder printing;
    PrintService::setInstance(&printing);
    QObject receiver;
    std::vector<PrintOutcome> outcomes;
    const auto keep = [&](PrintOutcome o) { outcomes.push_back(o); };
    const Image picture(3, 2, 0xFF112233, Image::Alpha::Opaque);

    PrintService::instance().print(picture, "first", &receiver, keep);
    // Set after the first call, yet that one still ends as Printed: the answer is fixed when
    // print() is called.
    printing.setAnswer(PrintOutcome::Cancelled);
    PrintService::instance().print(picture, "second", &receiver, keep);
    printing.setAvailable(false);
    EXPECT_FALSE(PrintService::instance().available());
    PrintService::instance().print(picture, "not available", &receiver, keep);
    EXPECT_TRUE(outcomes.empty());
    QCoreApplication::processEvents();
    PrintService::setInstance(nullptr);

    EXPECT_EQ(outcomes,
        (std::vector {PrintOutcome::Printed, PrintOutcome::Cancelled, PrintOutcome::Failed}));
    // Three outcomes but two requests: the call made while unavailable is answered, not recorded.
    ASSERT_EQ(printing.requests().size(), 2u);
    EXPECT_EQ(printing.requests()[1].title, "second");
    EXPECT_EQ(printing.requests()[0].picture, picture);
}

} // namespace
} // namespace stage
