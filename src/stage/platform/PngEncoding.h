// PNG bytes of an image, with zlib's normal compression (not the fast setting), for saving
// and sharing pictures. Transparent pixels keep their colour, so an image read back from the
// bytes equals the one written.
#pragma once

#include "stage/pixels/Image.h"

#include <QByteArray>

namespace stage {

// Empty for a null image.
QByteArray encodePng(const Image& image);

} // namespace stage
