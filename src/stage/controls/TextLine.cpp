/*
 * Holds a line of text with its box, size and colour, and paints it through theme::paintLine();
 * setters ignore unchanged values.
 */
#include "stage/controls/TextLine.h"

namespace stage {

TextLine::TextLine(QSizeF size, qreal textSize, Argb color)
    : _size(size)
    , _textSize(textSize)
    , _color(color)
{
    setMouseEnabled(false);
}

void TextLine::setText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    invalidate();
}

void TextLine::setSize(QSizeF size)
{
    if (size == _size)
        return;
    // Called before and after the change, because contentBounds() follows _size.
    invalidate();
    _size = size;
    invalidate();
}

void TextLine::paintContent(QPainter& painter) const
{
    theme::paintLine(painter, contentBounds(), _text, _textSize, _color);
}

QRectF TextLine::contentBounds() const
{
    return {QPointF(), _size};
}

} // namespace stage
