/*
 * Checks which links LinkOpener passes on and what open() answers. The first tests give it a
 * callback in place of the system, which records or counts the URLs it is handed. The
 * DesktopSchemes tests use the default opener and point the XDG variables at a temporary folder,
 * so the answers depend on the mimeapps.list written there and not on the machine's own settings.
 */
#include "stage/platform/LinkOpener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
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
    // The callback always returns true, so a false here means the link was held back before
    // reaching it.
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
    // The link was handed on once, so the false came from the callback and a refusal is not tried
    // again.
    EXPECT_EQ(asked, 1);
}

} // namespace
} // namespace stage

namespace stage {
namespace {

// A desktop whose only configuration is the given mimeapps.list.
class DesktopSchemes : public ::testing::Test {
protected:
    DesktopSchemes()
    {
        // The old values must be saved before the lines below overwrite them.
        for (const char* name :
            {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS"})
            saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
        qputenv("XDG_CONFIG_DIRS", (dir.path() + "/etc").toUtf8());
        qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
        qputenv("XDG_DATA_DIRS", (dir.path() + "/share").toUtf8());
        // writeMimeApps() does not create folders, so this one has to exist beforehand.
        QDir().mkpath(dir.path() + "/config");
    }
    ~DesktopSchemes() override
    {
        // A null value means the variable was not set, which differs from set but empty, so it is
        // unset again.
        for (const auto& [name, value] : saved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    void writeMimeApps(const QByteArray& text)
    {
        QFile file(dir.path() + "/config/mimeapps.list");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QTemporaryDir dir;
    std::vector<std::pair<const char*, QByteArray>> saved;
};

TEST_F(DesktopSchemes, ASchemeCountsAsHandledOnlyWhenTheDesktopNamesAProgramForIt)
{
    EXPECT_FALSE(LinkOpener::desktopHandlesScheme("market"));
    // One entry names a program, one is left blank, and one appears only among the removed
    // associations; only the first counts as handled. The same question was answered with false
    // just above, so the file must be read afresh.
    writeMimeApps("[Default Applications]\nx-scheme-handler/market=store.desktop\n"
                  "x-scheme-handler/empty=\n[Removed Associations]\n"
                  "x-scheme-handler/itms-apps=old.desktop\n");
    EXPECT_TRUE(LinkOpener::desktopHandlesScheme("market"));
    EXPECT_TRUE(LinkOpener::desktopHandlesScheme("MARKET"));
    EXPECT_FALSE(LinkOpener::desktopHandlesScheme("empty"));
    EXPECT_FALSE(LinkOpener::desktopHandlesScheme("itms-apps"));
    EXPECT_FALSE(LinkOpener::desktopHandlesScheme("smb"));
}

TEST_F(DesktopSchemes, AStoreLinkNothingOpensIsReportedAsNotOpened)
{
    // The scheme is one that is handed on, but this test writes no mimeapps.list, so no program is
    // named for it.
    EXPECT_FALSE(LinkOpener().open(QUrl("market://details?id=com.hueloo.colouring")));
}

} // namespace
} // namespace stage
