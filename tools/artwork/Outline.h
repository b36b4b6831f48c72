// Outlines every boundary between two flat colours of a picture, so that the colour regions of
// an emoji become closed areas on its colouring page even where its own line art leaves a gap.
// A free function over a scratch image that EmojiArt owns.
#pragma once

#include <QImage>

// Returns an alpha mask (Format_Alpha8, the size of `flat`) that is opaque within `halfWidth`
// pixels of any place where two 4-neighbours of `flat` differ, with a one-pixel soft edge.
// `flat` must be rendered without anti-aliasing so that only real colour changes count.
QImage colourBoundaries(const QImage& flat, double halfWidth);
