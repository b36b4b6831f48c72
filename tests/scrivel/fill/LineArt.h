// A small page of line art for the canvas's fill and history tests: black anti-aliased outlines
// of a ring, a square and a triangle on a transparent background, as the colouring screen lays
// a page's picture over the canvas.
#pragma once

#include "stage/pixels/Image.h"

#include <QPoint>

namespace testsupport {

constexpr int lineArtWidth = 120;
constexpr int lineArtHeight = 90;
// Points inside each closed outline, and one on the page's open background.
constexpr QPoint insideRing {30, 30};
constexpr QPoint insideSquare {85, 30};
constexpr QPoint insideTriangle {60, 72};
constexpr QPoint onBackground {3, 87};

// The outlines, drawn with the stage's vector graphics into a transparent image.
stage::Image lineArt();

} // namespace testsupport
