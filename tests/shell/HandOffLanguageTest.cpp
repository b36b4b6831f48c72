// The colouring module learns the chosen language from the hand-off, with the page.
#include "ShellFixture.h"

namespace shell::test {
namespace {

TEST_F(ShellTest, TheModuleIsHandedTheChosenLanguage)
{
    const struct {
        const char* lid;
        const char* tag;
    } cases[] = {{"1", "en"}, {"3", "de"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.lid);
        storeChoice(QString::fromLatin1(row.lid), QString::fromLatin1(row.tag));
        start();
        releaseAll();
        openFrontCategory();
        clock.advance(3000);
        tap(main->tiles().at(0));
        releaseAll();
        ASSERT_FALSE(modules.empty());
        EXPECT_EQ(modules.back()->language, row.lid);
        stage.removeChild(main);
        main = nullptr;
    }
}

} // namespace
} // namespace shell::test
