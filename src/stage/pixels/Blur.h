// Box blurs, applied `passes` times (quality 1 = one pass, 3 = close to a Gaussian). A blur of
// b pixels averages a window b pixels wide centred on each pixel (Flash's blurX/blurY; b <= 1
// leaves that direction alone). Only the given area plus the reach of the blur is read and
// written, and everything outside that rectangle counts as 0; so when the content lies inside
// `area`, the result equals a blur of the whole image. An empty area means the whole image.
#pragma once

#include "stage/pixels/Mask.h"

#include <QImage>

namespace stage {

void blur(Mask& mask, qreal blurX, qreal blurY, int passes, const QRect& area = {});
// Blurs all four channels of a premultiplied ARGB image (other formats are converted there and
// back).
void blur(QImage& premultiplied, qreal blurX, qreal blurY, int passes, const QRect& area = {});
// How far a blur reaches beyond the pixels it starts from, on each side.
int blurReach(qreal blur, int passes);

} // namespace stage
