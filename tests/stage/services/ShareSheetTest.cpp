/*
 * Checks that DesktopShareSheet puts shared items on the clipboard and reports the outcome later
 * through the event loop. The fixture's share() starts a share, confirms that nothing is reported
 * inside the call, processes the events and returns the outcome; the tests then inspect the
 * clipboard itself.
 */
#include "stage/platform/DesktopShareSheet.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>
#include <optional>

namespace stage {
namespace {

class DesktopShare : public ::testing::Test {
protected:
    // The clipboard is shared by the whole process, so content from an earlier test could
    // otherwise satisfy a check.
    void SetUp() override { QGuiApplication::clipboard()->clear(); }

    // Shares `items` and returns the outcome once the event loop has had its turn.
    std::optional<ShareOutcome> share(const std::vector<ShareItem>& items)
    {
        // Captured by reference below, which works because the events are processed before this
        // function returns. It stays empty if no report came.
        std::optional<ShareOutcome> outcome;
        sheet.share(items, &receiver, [&](ShareOutcome o) { outcome = o; });
        EXPECT_FALSE(outcome.has_value()); // never inside the call
        QCoreApplication::processEvents();
        return outcome;
    }
    static Image picture()
    {
        Image image(4, 3, 0xFFFFFFFF, Image::Alpha::Opaque);
        // One odd pixel away from the centre would reveal a flipped or shifted copy.
        image.setPixel(1, 2, 0xFF123456);
        return image;
    }

    DesktopShareSheet sheet;
    QObject receiver;
};

TEST_F(DesktopShare, TheDrawingGoesToTheClipboardAsAnImageAndTheTextsAsLines)
{
    const Image image = picture();
    EXPECT_EQ(share({image, QString("Hueloo"), QString("market://details?id=app")}),
        ShareOutcome::Completed);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), "Hueloo\nmarket://details?id=app");
    ASSERT_TRUE(data->hasImage());
    const QImage shared = qvariant_cast<QImage>(data->imageData());
    ASSERT_EQ(shared.size(), QSize(4, 3));
    EXPECT_EQ(shared.pixel(1, 2), 0xFF123456u);
    EXPECT_EQ(shared.pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(DesktopShare, TextsAloneKeepTheirOrder)
{
    EXPECT_EQ(share({QString("Hueloo"), QString("second"), QString("")}), ShareOutcome::Completed);
    // The empty third text still counts as a line, hence the trailing newline.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hueloo\nsecond\n");
    EXPECT_FALSE(QGuiApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(DesktopShare, NothingToShareFailsAndLeavesTheClipboardAlone)
{
    QGuiApplication::clipboard()->setText("before");
    EXPECT_EQ(share({}), ShareOutcome::Failed);
    // A list holding just a null image has nothing to share, the same as an empty list.
    EXPECT_EQ(share({Image()}), ShareOutcome::Failed);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
}

TEST_F(DesktopShare, AGoneReceiverHearsNothing)
{
    auto gone = std::make_unique<QObject>();
    int reports = 0;
    sheet.share({QString("Hueloo")}, gone.get(), [&](ShareOutcome) { ++reports; });
    sheet.share({QString("Hueloo")}); // no receiver at all
    // Destroyed while its report is still on the way, so the callback must not run.
    gone.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Hueloo");
}

} // namespace
} // namespace stage
