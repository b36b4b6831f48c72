/*
 * Plays one visit to a page of the colouring screen through taps and drags, and checks the pixels
 * after each action. `_steps` holds a hash of the raster layer for the fresh page and for every
 * step written since, and `_position` is the one now showing. findCanvas comes first, as it sets
 * the canvas and the first hash; chooseFillColour comes before colour, which compares against the
 * chosen colour; undoAndRedo and save build on what colour left. The page number decides colours
 * and places, so pages differ from each other.
 */
#include "ColouringVisit.h"

#include "colouring/ItemButton.h"
#include "scrivel/ScrivelCanvas.h"
#include "stage/controls/ColorPicker.h"
#include "stage/text/TextBox.h"

#include <QByteArrayView>
#include <QDir>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace soak {

namespace {

// White with an alpha of zero: unpainted paper is transparent in the raster layer, so an opaque
// white pixel counts as paint.
constexpr stage::Argb BLANK = 0x00FFFFFF;
constexpr QSize CANVAS(720, 1180);
// The page picture covers the canvas's top 840 rows; the band below is blank paper joined to
// the picture's outer margin.
constexpr int PICTURE_BOTTOM = 840;

// Hashes the pixel bytes alone, without size or format, so it suits images already known to share
// both. findCanvas checks the size before it compares.
std::size_t hashOf(const stage::Image& image)
{
    const QImage& pixels = image.qimage();
    return qHash(QByteArrayView(pixels.constBits(), pixels.sizeInBytes()));
}

QStringList savedPictures(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("HU_img_*.png")}, QDir::Files);
}

} // namespace

ColouringVisit::ColouringVisit(AppDriver& app, int page, Tally& tally)
    : _app(app)
    , _page(page)
    , _tally(tally)
    , _random(static_cast<std::minstd_rand::result_type>(page + 1))
{
}

// Strokes and fills are given in canvas pixels, while the driver taps in stage units; the
// container's own transform links the two.
QPointF ColouringVisit::onStage(QPointF canvasPixel) const
{
    return _container->localToGlobal(canvasPixel);
}

std::size_t ColouringVisit::rasterHash() const
{
    return hashOf(_canvas->rasterLayer().image());
}

void ColouringVisit::findCanvas()
{
    const std::vector<stage::Node*> containers = _app.shown(QStringLiteral("container"));
    ASSERT_EQ(containers.size(), 1u) << "the colouring screen shows no canvas";
    _container = containers.front();
    _canvas = qobject_cast<scrivel::ScrivelCanvas*>(_container->parentNode());
    ASSERT_TRUE(_canvas);
    const stage::Image& raster = _canvas->rasterLayer().image();
    ASSERT_EQ(raster.size(), CANVAS);
    EXPECT_EQ(rasterHash(), hashOf(stage::Image(CANVAS.width(), CANVAS.height(), BLANK)))
        << "a fresh page starts with paint on it";
    // The canvas stands where the child sees it: its band under the picture is on the screen.
    const QRectF shownArea = _container->bounds(&_app.stage());
    EXPECT_TRUE(shownArea.contains(onStage({360, 1000}))) << "the canvas is not on the screen";
    // The fresh page is step 0, the picture that undoing everything must bring back.
    _steps = {rasterHash()};
    _position = 0;
}

void ColouringVisit::tapButton(const char* name)
{
    const std::vector<stage::Node*> found = _app.shown(QString::fromLatin1(name));
    // Exactly one match is asked for, so that the tap cannot land on a namesake.
    ASSERT_EQ(found.size(), 1u) << "no " << name << " on the colouring screen";
    _app.tap(*found.front());
}

void ColouringVisit::chooseFillColour()
{
    const auto found = _app.shown(QStringLiteral("fill_color_mc"));
    ASSERT_EQ(found.size(), 1u);
    auto* picker = qobject_cast<stage::ColorPicker*>(found.front());
    ASSERT_TRUE(picker);
    _app.tap(*picker);
    ASSERT_TRUE(picker->isOpen() && picker->openGrid()) << "the fill picker did not open";
    stage::SwatchGrid* grid = picker->openGrid();
    // Spreads the pages over the swatches and wraps at the end: in a grid of 20, page 5 takes 38 %
    // 20 = 18. The colour is read before the tap, which closes the grid.
    const int index = (_page * 7 + 3) % grid->shownCount();
    const stage::Argb colour = grid->colourAt(index);
    _app.tap(grid->localToGlobal(grid->swatchRect(index).center()));
    ASSERT_FALSE(picker->isOpen()) << "a tap on a swatch left the grid open";
    ASSERT_EQ(picker->selectedColor(), colour);
    _fillColour = colour;
}

void ColouringVisit::chooseTool(const char* name)
{
    const auto found = _app.shown(QString::fromLatin1(name));
    ASSERT_EQ(found.size(), 1u);
    auto* button = qobject_cast<colouring::ItemButton*>(found.front());
    ASSERT_TRUE(button);
    // A tool that is already chosen gets no further tap.
    if (button->selected())
        return;
    _app.tap(*button);
    ASSERT_TRUE(button->selected()) << "a tap on " << name << " did not choose it";
}

void ColouringVisit::stroke(QPointF from, QPointF to)
{
    ASSERT_NO_FATAL_FAILURE(chooseTool("brush_tool_mc"));
    _app.drag(onStage(from), onStage(to), 5, stage::ManualClock::FRAME_MS);
    ++_tally.strokes;
    // Every stroke is taken to write one step of history. The hash goes at the end of the list, so
    // `_position` is expected to stand on the last step beforehand.
    _steps.push_back(rasterHash());
    _position = _steps.size() - 1;
}

void ColouringVisit::fill(QPointF at)
{
    ASSERT_NO_FATAL_FAILURE(chooseTool("fillbucket_tool_mc"));
    // A tap deep inside a thick outline, with no open area near enough, fills nothing and
    // writes no step to undo.
    bool written = false;
    // The signal tells whether the fill wrote a step. A hash stored for a fill without one would
    // put `_steps` out of line with the canvas's history, and the later undo checks would compare
    // the wrong pictures. The connection is cut again before `written` goes out of scope.
    const QMetaObject::Connection heard = QObject::connect(
        _canvas, &scrivel::ScrivelCanvas::historyLengthChange, [&written] { written = true; });
    _app.tap(onStage(at));
    QObject::disconnect(heard);
    // Counts the taps with the bucket, including those that filled nothing.
    ++_tally.fills;
    if (!written)
        return;
    _steps.push_back(rasterHash());
    _position = _steps.size() - 1;
}

void ColouringVisit::colour(int actions)
{
    // The stroke and the fill in the band are always made and count as the first two actions.
    ASSERT_GE(actions, 2);
    const stage::Image& raster = _canvas->rasterLayer().image();
    // A stroke across the blank band, at a height of its own for every page.
    const int strokeY = 880 + (_page * 37) % 240;
    // The height lies between 880 and 1119, inside the band; page 7 gives 880 + 259 % 240 = 899.
    ASSERT_NO_FATAL_FAILURE(stroke(QPointF(60, strokeY), QPointF(660, strokeY)));
    EXPECT_NE(raster.pixel(360, strokeY), BLANK) << "a brush stroke left the band blank";

    // A fill of the band away from the stroke.
    _bandFill = QPointF(100 + (_page * 53) % 520, strokeY < 1000 ? 1140 : 870);
    // The fill keeps at least 130 rows from the stroke's line: a stroke at 999 puts it at 1140,
    // one at 1000 puts it at 870.
    ASSERT_NO_FATAL_FAILURE(fill(_bandFill));
    EXPECT_EQ(raster.pixel(_bandFill.x(), _bandFill.y()), 0xFF000000 | _fillColour)
        << "a fill of the blank band did not paint it in the chosen colour";

    // The rest anywhere on the picture, as a child's taps and scribbles fall.
    const auto inPicture = [this] {
        // Gives x from 20 to 699 and y from 20 to 819, which keeps 20 pixels clear of the
        // picture's edges.
        return QPointF(20 + static_cast<int>(_random() % 680),
            20 + static_cast<int>(_random() % (PICTURE_BOTTOM - 40)));
    };
    for (int i = 2; i < actions; ++i) {
        if (_random() % 2) {
            // Drawn in a statement of its own, so the start takes its random numbers before the
            // end does; as two arguments of one call their order would be open.
            const QPointF from = inPicture();
            ASSERT_NO_FATAL_FAILURE(stroke(from, inPicture()));
        } else {
            ASSERT_NO_FATAL_FAILURE(fill(inPicture()));
        }
    }
}

void ColouringVisit::undoAndRedo(int undos, int redos)
{
    // There is one hash more than there are steps, so six hashes allow at most five undos.
    ASSERT_LT(static_cast<std::size_t>(undos), _steps.size());
    ASSERT_LE(redos, undos);
    for (int i = 0; i < undos; ++i) {
        ASSERT_NO_FATAL_FAILURE(tapButton("undo_btn"));
        ++_tally.undos;
        // With five steps, three undos check steps 4, 3 and 2, and two redos then check 3 and 4.
        --_position;
        ASSERT_EQ(rasterHash(), _steps[_position])
            << "undo did not bring back the picture of step " << _position;
    }
    for (int i = 0; i < redos; ++i) {
        ASSERT_NO_FATAL_FAILURE(tapButton("redo_btn"));
        ++_tally.redos;
        ++_position;
        ASSERT_EQ(rasterHash(), _steps[_position])
            << "redo did not bring back the picture of step " << _position;
    }
}

void ColouringVisit::save()
{
    const QString folder = _app.picturesFolder();
    // The file's name is not known beforehand, so the new picture is found by comparing the folder
    // before and after the tap.
    const QStringList before = savedPictures(folder);
    ASSERT_NO_FATAL_FAILURE(tapButton("save_btn"));
    ++_tally.saves;
    QStringList added = savedPictures(folder);
    for (const QString& name : before)
        added.removeOne(name);
    ASSERT_EQ(added.size(), 1) << "saving wrote " << added.size() << " pictures";

    const QImage saved(QDir(folder).filePath(added.front()));
    ASSERT_FALSE(saved.isNull()) << added.front().toStdString() << " is no picture";
    EXPECT_EQ(saved.size(), CANVAS);
    // Both sides are brought to one format, since the file may load in another than the canvas
    // uses and the comparison is meant for the pixels.
    const QImage drawn = _canvas->drawing().qimage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_TRUE(saved.convertToFormat(QImage::Format_ARGB32) == drawn)
        << added.front().toStdString() << " does not hold the flattened picture";

    // What the screen shows at the band's fill is the paint the raster layer holds there.
    const QPoint shownAt = onStage(_bandFill).toPoint();
    const QRgb shown = _app.stage().grab().pixel(shownAt);
    // Compared with the raster and not with `_fillColour`, because an undo may have taken the
    // band's fill away. Alpha is masked out: blank paper has none in the layer, yet shows as a
    // solid colour on the screen.
    const stage::Argb painted = _canvas->rasterLayer().image().pixel(_bandFill.x(), _bandFill.y());
    EXPECT_EQ(shown & 0xFFFFFFu, painted & 0xFFFFFFu) << "the screen does not show the fill";
}

} // namespace soak
