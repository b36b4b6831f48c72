// The pictures that are made of other pictures: the category pictures of the carousel and the
// contact sheets that show a whole set of pages or thumbnails at a glance for review.
#pragma once

#include "EmojiArt.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <vector>

// A square tile in `tint` with the coloured emoji in its upper part; the carousel lays the
// category's title over the lower part.
QImage categoryPicture(const EmojiArt& art, const QColor& tint);

// `images` scaled into cells of `cell` pixels on white, `columns` to a row, each framed and
// captioned with its label.
QImage contactSheet(
    const std::vector<QImage>& images, const QStringList& labels, QSize cell, int columns);
