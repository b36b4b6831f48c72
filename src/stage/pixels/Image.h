// A raster image of 32-bit non-premultiplied ARGB pixels (0xAARRGGBB), so that transparent
// white 0x00FFFFFF is a pixel value of its own. Pixel data is shared between copies until one
// of them is written (QImage's implicit sharing); an Image has one owner and copies are cheap.
// The kernels in this folder work on its raw scanlines.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace stage {

using Argb = std::uint32_t;

class Image {
public:
    Image() = default;
    // An image of the given size with every pixel set to `fill`. An opaque image has no alpha
    // channel: every pixel written into it is read back with alpha 0xFF.
    enum class Alpha { Transparent, Opaque };
    Image(int width, int height, Argb fill = 0x00FFFFFF, Alpha alpha = Alpha::Transparent);
    // Takes any QImage, converted to this image's pixel format: in place when the image is
    // handed over and shares its pixels with no other. `Alpha::Opaque` drops the alpha channel.
    static Image fromQImage(QImage image, Alpha alpha = Alpha::Transparent);

    bool isNull() const { return _image.isNull(); }
    int width() const { return _image.width(); }
    int height() const { return _image.height(); }
    QSize size() const { return _image.size(); }
    QRect rect() const { return _image.rect(); }
    bool opaque() const { return _opaque; }

    // Pixel access; a read outside the image gives 0 and a write outside it is ignored.
    Argb pixel(int x, int y) const;
    void setPixel(int x, int y, Argb value);

    Argb* scanLine(int y) { return reinterpret_cast<Argb*>(_image.scanLine(y)); }
    const Argb* scanLine(int y) const
    {
        return reinterpret_cast<const Argb*>(_image.constScanLine(y));
    }
    // Distance between two rows, in pixels.
    int stride() const { return static_cast<int>(_image.bytesPerLine() / 4); }

    void fill(Argb value);
    void fillRect(const QRect& area, Argb value);

    // A copy of the whole image, or of the part of `area` that lies inside it.
    Image copy() const { return *this; }
    Image copy(const QRect& area) const;

    // Copies `sourceArea` of `source` to `destination` in this image, clipped to both images.
    // With `Blend::Over` the source is composited over the pixels already here.
    enum class Blend { Replace, Over };
    void copyPixels(const Image& source, const QRect& sourceArea, const QPoint& destination,
        Blend blend = Blend::Replace);

    // The pixels as a QImage of Format_ARGB32 (opaque images: Format_RGB32), for Qt's APIs.
    const QImage& qimage() const { return _image; }
    QImage& qimage() { return _image; }

    bool operator==(const Image& other) const { return _image == other._image; }

private:
    friend class TiledImage;
    // An image whose pixels the caller writes, all of them, before anyone reads one.
    static Image uninitialised(int width, int height, Alpha alpha);

    QImage _image;
    bool _opaque = false;
};

} // namespace stage
