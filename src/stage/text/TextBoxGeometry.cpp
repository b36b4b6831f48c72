// Where things are in a text box and how it looks: the character under a point, the caret's
// place, and the painting of the background, the text, the selection, the caret and the border.
#include "stage/text/TextBox.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

namespace stage {

namespace {

constexpr Argb SELECTION_COLOR = 0xB4D5FE;

} // namespace

// --- Geometry ------------------------------------------------------------------------------

int TextBox::charIndexAtPoint(const QPointF& localPoint) const
{
    // An exact test, unlike cursorPositionAt(): it finds the line whose height covers the point,
    // then the character whose cell covers it, and gives -1 when there is none. Line coordinates
    // are relative to their block's layout, so the layout's position is added to each.
    for (QTextBlock block = _doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        const QPointF origin = layout->position();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QRectF rect = line.rect().translated(origin);
            // The top edge belongs to the line and the bottom edge does not, so a point on the
            // border of two touching lines matches just the lower one.
            if (localPoint.y() < rect.top() || localPoint.y() >= rect.bottom())
                continue;
            const int end = line.textStart() + line.textLength();
            for (int c = line.textStart(); c < end; ++c) {
                // The two edges are sorted below because in right-to-left text the x of c + 1 lies
                // to the left of the x of c. Indexes in a line count from the block's start: c = 3
                // in a block at position 10 gives 13.
                const qreal a = origin.x() + line.cursorToX(c);
                const qreal b = origin.x() + line.cursorToX(c + 1);
                if (localPoint.x() >= std::min(a, b) && localPoint.x() < std::max(a, b))
                    return block.position() + c;
            }
            // The point is level with this line but beside its characters, so the search ends
            // here.
            return -1;
        }
    }
    return -1;
}

QRectF TextBox::textRect() const
{
    // Starts as a null rectangle, which united() ignores, so the origin is not drawn into the
    // result; a box without visible text returns it unchanged. Lines of no width are skipped
    // because they still have a height and would stretch the result over blank paragraphs.
    QRectF lines;
    for (QTextBlock block = _doc->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(layout->position());
            if (line.width() > 0)
                lines = lines.united(line);
        }
    }
    return lines;
}

int TextBox::cursorPositionAt(const QPointF& localPoint) const
{
    // The fuzzy hit takes the nearest place for a point outside the characters, which suits
    // placing a caret; a negative answer falls back to the end of the text.
    const int position = _doc->documentLayout()->hitTest(localPoint, Qt::FuzzyHit);
    return position < 0 ? length() : position;
}

QRectF TextBox::caretRect(int position) const
{
    // The position must lie within the document, since findBlock() gives a block without a layout
    // for any other.
    const QTextBlock block = _doc->findBlock(position);
    const QTextLayout* layout = block.layout();
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    // A block that has no line laid out yet still gets a caret: at the document's margin, as tall
    // as its default font.
    if (!line.isValid()) {
        const qreal margin = _doc->documentMargin();
        return {margin, margin, 1, QFontMetricsF(_doc->defaultFont()).height()};
    }
    const QPointF origin = layout->position();
    return {origin.x() + line.cursorToX(inBlock), origin.y() + line.y(), 1, line.height()};
}

QRectF TextBox::contentBounds() const
{
    // Both hitContent() and paintContent() take their area from here, so the part that reacts to
    // the pointer matches the painted box.
    return {0, 0, _width, _height};
}

bool TextBox::hitContent(const QPointF& localPoint) const
{
    return contentBounds().contains(localPoint);
}

// --- Painting ------------------------------------------------------------------------------

void TextBox::paintContent(QPainter& painter) const
{
    const QRectF box = contentBounds();
    if (_background)
        painter.fillRect(box, opaqueColor(_backgroundColor));
    // The clip is for the text alone; restore() lifts it before the border is drawn.
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, opaqueColor(_defaultFormat.color));
    const bool focused = hasFocus();
    // Qt draws no caret for -1 and reads lower values as places in the composed text, counted from
    // -2: caret 0 becomes -2 and caret 3 becomes -5. A negative composed caret means that the
    // input method wants it hidden.
    if (!focused || !_editable || _composed.caret() < 0)
        context.cursorPosition = -1;
    else if (!_composed.empty())
        context.cursorPosition = -(_composed.caret() + 2); // a place inside the composed text
    else
        context.cursorPosition = _cursor.position();
    // Without focus the selection is kept but not painted.
    if (focused && _cursor.hasSelection()) {
        QTextCharFormat highlight;
        highlight.setBackground(opaqueColor(SELECTION_COLOR));
        context.selections.append({_cursor, highlight});
    }
    _doc->documentLayout()->draw(&painter, context);
    painter.restore();
    if (_border) {
        painter.setPen(QPen(opaqueColor(_borderColor), 1));
        painter.setBrush(Qt::NoBrush);
        // The pen is 1 wide and centred on the path, so the half-unit inset keeps the border
        // inside the box: at a width of 100 the sides run at 0.5 and 99.5.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
    }
}

} // namespace stage
