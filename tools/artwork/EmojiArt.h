// One emoji of the source set, loaded in its two versions (colour, and black line art), and the
// pictures made from it: the colouring page, the thumbnail and a coloured rendering for the
// category pictures. main creates one per page and drops it once its files are written.
#pragma once

#include "Scenery.h"

#include <QByteArray>
#include <QDomDocument>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <optional>

class EmojiArt {
public:
    // Reads "<package>/color/svg/<hex>.svg" and "<package>/black/svg/<hex>.svg".
    static std::optional<EmojiArt> load(const QString& package, const QString& hex);

    // The part of the emoji's view box that maps onto a picture of `size` so that everything
    // the emoji draws fits into `box` of it, centred across, standing on the box's bottom,
    // aspect ratio kept.
    QRectF frame(QSizeF size, const QRectF& box) const;

    // The colouring page: black lines on transparent, anti-aliased, the emoji at `frame` in
    // its scene. Besides the emoji's own line art it outlines every boundary between its
    // colours, which closes its areas.
    QImage page(QSize size, const QRectF& frame, const SceneStyle& scene) const;

    // The coloured emoji as an SVG document showing `frame` at `size`.
    QByteArray thumbnailSvg(QSize size, const QRectF& frame) const;

    // The coloured emoji rendered into `target` of `image`.
    void paintColoured(QImage& image, const QRectF& target) const;

private:
    QDomDocument _colour;
    QByteArray _colourSvg;
    QByteArray _paintSvg; // colour version without its line layers
    QByteArray _lineSvg;
    QRectF _bounds; // view-box units
};
