// The setting a page's figure stands in: a rounded frame, a ground line and a few simple closed
// shapes (sun, clouds, bubbles, stars, flowers), so that besides the figure the child has a sky
// and a ground to colour. Drawn by EmojiArt::page into its supersampled line mask.
#pragma once

#include <QImage>
#include <QRectF>
#include <QStringList>

struct SceneStyle {
    QString ground; // "wave", "hill" or "flat"
    QStringList decor; // "shape@slot", e.g. "sun@TL"; see Scenery.cpp for the names
};

// Where the figure goes on a page of `page` size: inside the frame, above the ground.
QRectF figureBox(QSizeF page);

// Draws the scene into `lines` (Format_ARGB32_Premultiplied, `scale` pixels per page pixel),
// with strokes `lineWidth` page pixels wide. A decoration is left out where it would come
// closer than a line's width to a pixel that `figure` covers.
void drawScenery(
    QImage& lines, const QImage& figure, const SceneStyle& style, double scale, double lineWidth);
