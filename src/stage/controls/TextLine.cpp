/*
 * Keeps the full text and leaves the shortening to theme::paintLine() at each paint, so text()
 * returns the unshortened string and a wider box shows more of it.
 */
#include "stage/controls/TextLine.h"

namespace stage {

TextLine::TextLine(QSizeF size, qreal textSize, Argb color)
    : size_(size)
    , textSize_(textSize)
    , color_(color)
{
    setMouseEnabled(false);
}

void TextLine::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    // The box does not depend on the text.
    invalidate();
}

void TextLine::setSize(QSizeF size)
{
    if (size == size_)
        return;
    invalidate();
    size_ = size;
    invalidate();
}

void TextLine::paintContent(QPainter& painter) const
{
    theme::paintLine(painter, contentBounds(), text_, textSize_, color_);
}

QRectF TextLine::contentBounds() const
{
    return {QPointF(), size_};
}

} // namespace stage
