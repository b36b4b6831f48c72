#include "stage/platform/LinkOpener.h"

#include <gtest/gtest.h>
#include <vector>

namespace stage {
namespace {

struct LinkCase {
    const char* link;
    bool handedOn;
};

void PrintTo(const LinkCase& c, std::ostream* out)
{
    *out << '"' << c.link << '"';
}

class LinkOpening : public ::testing::TestWithParam<LinkCase> { };

TEST_P(LinkOpening, HandsOnlyStoreWebAndMailLinksToTheSystem)
{
    const auto [link, handedOn] = GetParam();
    std::vector<QUrl> opened;
    LinkOpener opener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_EQ(opener.open(QUrl(QString::fromUtf8(link))), handedOn);
    EXPECT_EQ(opened.size(), handedOn ? 1u : 0u);
    if (handedOn) {
        EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(link)));
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOpening,
    ::testing::Values(LinkCase {"market://details?id=com.example.hueloo", true},
        LinkCase {"https://example.com/hueloo", true}, LinkCase {"HTTP://example.com", true},
        LinkCase {"itms-apps://itunes.apple.com/app/id1", true},
        LinkCase {"mailto:parents@example.com", true}, LinkCase {"file:///etc/passwd", false},
        LinkCase {"/usr/bin/xterm", false}, LinkCase {"javascript:alert(1)", false},
        LinkCase {"", false}, LinkCase {"smb://server/share", false}));

TEST(LinkOpener, ALinkTheSystemRefusesIsReportedAsNotOpened)
{
    int asked = 0;
    LinkOpener opener([&](const QUrl&) {
        ++asked;
        return false;
    });
    EXPECT_FALSE(opener.open(QUrl("market://details?id=x")));
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace stage
