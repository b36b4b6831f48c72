#include "stage/platform/PngEncoding.h"

#include <QBuffer>
#include <QImageWriter>

namespace stage {

QByteArray encodePng(const Image& image)
{
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    // Qt maps quality to compression; -1 keeps zlib's default level, the "normal" one.
    writer.setQuality(-1);
    if (!writer.write(image.qimage())) {
        return {};
    }
    return bytes;
}

} // namespace stage
