// One line of text in a box of fixed size, shortened with an ellipsis where it is too long: the
// chosen entry on a closed drop-down list, whose labels (font names) can be of any length.
// Owned by the control that shows it.
#pragma once

#include "stage/controls/Theme.h"
#include "stage/display/Node.h"

namespace stage {

class TextLine : public Node {
    Q_OBJECT
public:
    explicit TextLine(QSizeF size, qreal textSize = theme::LABEL_SIZE, Argb color = theme::INK);

    QString text() const { return _text; }
    void setText(const QString& text);
    void setSize(QSizeF size);

protected:
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;

private:
    QString _text;
    QSizeF _size;
    qreal _textSize;
    Argb _color;
};

} // namespace stage
