/*
 * Composes finished pictures into larger ones: an emoji on a tinted tile, and a captioned grid of
 * images. Both functions paint into a new image and return it, sharing no state.
 */
#include "Sheets.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int categorySide = 400;
constexpr int captionHeight = 22;

} // namespace

QImage categoryPicture(const EmojiArt& art, const QColor& tint)
{
    QImage image(categorySide, categorySide, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        // The 8-pixel border reaches 4 pixels beyond this path, so the inset of 6 keeps it inside
        // the image.
        tile.addRoundedRect(QRectF(6, 6, categorySide - 12, categorySide - 12), 56, 56);
        painter.fillPath(tile, tint);
        painter.setPen(QPen(tint.darker(125), 8));
        painter.drawPath(tile);
    }
    // The painter's scope has ended by now, so none is active on the image here. The emoji ends at
    // y = 294 of 400.
    art.paintColoured(image, QRectF(50, 24, 300, 270));
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage contactSheet(
    const std::vector<QImage>& images, const QStringList& labels, QSize cell, int columns)
{
    const int count = int(images.size());
    // Rounds up: 27 images in 13 columns take 3 rows. `columns` must not be 0.
    const int rows = (count + columns - 1) / columns;
    const QSize box(cell.width() + 12, cell.height() + captionHeight + 12);
    QImage sheet(box.width() * columns, box.height() * rows, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        const QRect target(
            QPoint((i % columns) * box.width() + 6, (i / columns) * box.height() + 6), cell);
        painter.setPen(QColor(0xcc, 0xcc, 0xcc));
        // Puts the one-pixel frame just outside the cell, where the image does not cover it.
        painter.drawRect(target.adjusted(-1, -1, 0, 0));
        painter.drawImage(target, images[size_t(i)]);
        painter.setPen(Qt::black);
        // A missing label leaves the caption blank.
        painter.drawText(QRect(target.left(), target.bottom() + 2, cell.width(), captionHeight),
            Qt::AlignCenter, labels.value(i));
    }
    return sheet;
}
