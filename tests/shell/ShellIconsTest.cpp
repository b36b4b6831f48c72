// The shell's pictograms come from the app's data root, so that a port or a `--data` folder
// brings its own, and a folder without one gives an empty picture rather than a failure.
#include "shell/LayoutParts.h"
#include "stage/load/DataRoot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace shell::test {
namespace {

TEST(ShellIconsTest, PictogramsAreReadFromTheDataRoot)
{
    const QString before = stage::dataRoot();
    QTemporaryDir root;
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("ui")));
    const QByteArray drawn = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 48'/>";
    QFile file(root.filePath(QStringLiteral("ui/grownup.svg")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(drawn);
    file.close();

    stage::setDataRoot(root.path());
    EXPECT_EQ(layout::shellIcon(QStringLiteral("grownup")), drawn);
    EXPECT_TRUE(layout::shellIcon(QStringLiteral("copied")).isEmpty());
    EXPECT_TRUE(layout::shellIcon(QStringLiteral("../ui/grownup")).isEmpty());
    stage::setDataRoot(before);
}

} // namespace
} // namespace shell::test
