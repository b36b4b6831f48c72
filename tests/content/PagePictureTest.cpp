// Every page picture must work as line art over the paint: its page size, black lines on a
// transparent background, areas closed against a fill from outside, and enough of them.
#include "ContentData.h"
#include "PageRegions.h"
#include "support/ShippedData.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using content::Page;

const QSize pageSize(720, 840);
constexpr int minimumAreas = 5;
constexpr int minimumAreaPixels = 400;
// The thumbnail's paint reaches to the middle of each line; this much of its edge is allowed
// to lie beside the line rather than under it.
constexpr int figureSeam = 4;

const QPoint corners[] = {{0, 0}, {719, 0}, {0, 839}, {719, 839}};

QImage thumbnailAtPageSize(const Page& page)
{
    QSvgRenderer renderer(testsupport::shippedDataPath(page.thumbnail));
    QImage image(pageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

class PagePicture : public ::testing::TestWithParam<Page> {
protected:
    void SetUp() override
    {
        picture = QImage(testsupport::shippedDataPath(GetParam().picture));
        ASSERT_FALSE(picture.isNull()) << GetParam().picture.toStdString() << " does not load";
        ASSERT_EQ(picture.size(), pageSize);
        regions = content::openRegions(picture);
    }

    QSet<int> outside() const
    {
        QSet<int> ids;
        for (QPoint c : corners)
            ids.insert(regions.at(c));
        return ids;
    }

    QImage picture;
    content::Regions regions;
};

TEST_P(PagePicture, IsAntiAliasedBlackLineArtOnTransparent)
{
    for (QPoint c : corners)
        EXPECT_EQ(qAlpha(picture.pixel(c)), 0) << "corner " << c.x() << "," << c.y();
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    int lines = 0, soft = 0, coloured = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(line[x]);
            lines += a > 0;
            soft += a > 0 && a < 255;
            coloured += a > 0 && (line[x] & 0xFFFFFF) != 0;
        }
    }
    const int pixels = pageSize.width() * pageSize.height();
    EXPECT_GT(lines, pixels / 50) << "hardly any line art";
    EXPECT_LT(lines, pixels / 2) << "more line than background";
    EXPECT_GT(soft, lines / 50) << "edges are not anti-aliased";
    EXPECT_EQ(coloured, 0) << "line pixels that are not black";
}

// The thumbnail is the page coloured in, at the page's own layout, so its paint marks the
// figure. A fill that starts outside the figure (from a corner, or in the sky or ground around
// it) must stop at the figure's lines: no open area may reach both into the figure and out of it.
TEST_P(PagePicture, NoFillRunsBetweenTheFigureAndItsSurroundings)
{
    const QImage thumbnail = thumbnailAtPageSize(GetParam());
    const std::vector<bool> inside = content::solidInside(thumbnail, figureSeam);
    QImage inverted = thumbnail.convertToFormat(QImage::Format_ARGB32);
    inverted.invertPixels(QImage::InvertRgba);
    const std::vector<bool> around = content::solidInside(inverted, figureSeam);
    ASSERT_GT(std::count(inside.begin(), inside.end(), true), 10000)
        << "the thumbnail does not show the figure at the page's place";

    std::vector<int> insidePixels(regions.size.size()), aroundPixels(regions.size.size());
    std::vector<QPoint> firstInside(regions.size.size());
    for (size_t i = 0; i < inside.size(); ++i) {
        const int id = regions.label[i];
        if (id < 0)
            continue;
        if (inside[i] && insidePixels[size_t(id)]++ == 0)
            firstInside[size_t(id)] = QPoint(int(i % regions.width), int(i / regions.width));
        aroundPixels[size_t(id)] += around[i];
    }
    for (QPoint c : corners)
        EXPECT_EQ(insidePixels[size_t(regions.at(c))], 0)
            << "a fill from corner " << c.x() << "," << c.y() << " enters the figure";
    for (size_t id = 0; id < regions.size.size(); ++id) {
        EXPECT_FALSE(insidePixels[id] > 0 && aroundPixels[id] > 0)
            << "an area of " << regions.size[id] << " pixels runs from outside the figure to "
            << insidePixels[id] << " pixels inside it, first at " << firstInside[id].x() << ","
            << firstInside[id].y();
    }
}

TEST_P(PagePicture, HasFiveAreasToColour)
{
    const QSet<int> open = outside();
    int areas = 0;
    for (int id = 0; id < int(regions.size.size()); ++id)
        areas += !open.contains(id) && regions.size[size_t(id)] >= minimumAreaPixels;
    EXPECT_GE(areas, minimumAreas)
        << "closed areas of at least " << minimumAreaPixels << " pixels: " << areas;
}

TEST_P(PagePicture, ThumbnailIsItsOwnPictureInPageProportions)
{
    const Page& page = GetParam();
    EXPECT_NE(page.thumbnail, page.picture);
    QSvgRenderer renderer(testsupport::shippedDataPath(page.thumbnail));
    ASSERT_TRUE(renderer.isValid()) << page.thumbnail.toStdString() << " does not load";
    const QSize size = renderer.defaultSize();
    EXPECT_GE(size.width(), 1000);
    EXPECT_LE(size.width(), 1200);
    EXPECT_EQ(size.width() * pageSize.height(), size.height() * pageSize.width());
}

std::string pageName(const ::testing::TestParamInfo<Page>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Content, PagePicture, ::testing::ValuesIn(content::allPages()), pageName);

} // namespace
