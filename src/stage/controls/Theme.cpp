/*
 * Supplies the controls' common label font, text drawing and colour shading. Text boxes from
 * makeLabel() and lines from paintLine() both start from labelFont().
 */
#include "stage/controls/Theme.h"

#include "stage/text/Fonts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace stage::theme {

const QString& labelFont()
{
    static const QString name = QStringLiteral("Comfortaa");
    return name;
}

std::unique_ptr<TextBox> makeLabel(const QString& text, qreal size, Argb color, bool bold)
{
    auto label = std::make_unique<TextBox>();
    label->setEmbedFonts(true);
    label->setAntiAliasType(AntiAliasType::Advanced);
    label->setSelectable(false);
    label->setMouseEnabled(false);
    label->setAutoSize(true);
    label->setDefaultTextFormat({labelFont(), size, color, bold});
    label->setText(text);
    return label;
}

void centreLabel(TextBox& label, const QPointF& centre)
{
    // Uses the label's current width and height, so call it again after the text changes.
    label.setPos(centre.x() - label.width() / 2, centre.y() - label.height() / 2);
}

void paintLine(QPainter& painter, const QRectF& box, const QString& text, qreal size, Argb color,
    Qt::Alignment align)
{
    QFont font(embeddedFamilyFor(labelFont()));
    // QFont accepts only pixel sizes above zero, so tiny sizes are raised to 1.
    font.setPixelSize(std::max(1, qRound(size)));
    font.setBold(true);
    // Measured with the very font that draws the text, or the cut would not match the box.
    const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width());
    painter.save();
    painter.setFont(font);
    painter.setPen(opaqueColor(color));
    painter.drawText(box, static_cast<int>(align) | Qt::TextSingleLine, shown);
    painter.restore();
}

Argb darker(Argb rgb, qreal amount)
{
    const qreal keep = 1 - std::clamp(amount, 0.0, 1.0);
    const auto channel = [keep, rgb](int shift) {
        // Adding 0.5 rounds to nearest: 0x3FA9F5 darkened by 0.5 gives 0x20557B. The top byte
        // comes out as 0.
        return static_cast<Argb>(((rgb >> shift) & 0xFF) * keep + 0.5) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace stage::theme
