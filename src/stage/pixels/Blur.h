// Box blurs, applied `passes` times (quality 1 = one pass, 3 = close to a Gaussian). A blur of
// b pixels averages a window b pixels wide (Flash's blurX/blurY). Only the given area (plus
// the reach of the blur) is read and written; an empty area means the whole image.
#pragma once

#include "stage/pixels/Mask.h"

#include <QImage>

namespace stage {

void blur(Mask& mask, qreal blurX, qreal blurY, int passes, const QRect& area = {});
// Blurs all four channels of a premultiplied ARGB image.
void blur(QImage& premultiplied, qreal blurX, qreal blurY, int passes, const QRect& area = {});
// How far a blur reaches beyond the pixels it starts from, on each side.
int blurReach(qreal blur, int passes);

} // namespace stage
