// The look of a push button: a rounded, bright plate with a darker rim under it and a label,
// an icon, or both on it. Push buttons show one; buttons with numbered looks can use one per
// look. Owned by the button it is a look of.
#pragma once

#include "stage/controls/SvgIcon.h"
#include "stage/display/Node.h"
#include "stage/text/TextBox.h"

#include <QPainterPath>
#include <QSizeF>
#include <memory>
#include <optional>

namespace stage {

class ButtonFace : public Node {
    Q_OBJECT
public:
    explicit ButtonFace(QSizeF size = {160, 64});

    QSizeF size() const { return _size; }
    void setSize(QSizeF size);
    Argb color() const { return _color; }
    // The plate's colour; 0xRRGGBB. The rim is drawn a little darker.
    void setColor(Argb rgb);
    // Whether the plate is drawn at all; an icon-only button may go without one.
    void setPlate(bool on);

    QString label() const;
    void setLabel(const QString& text);
    Argb labelColor() const { return _labelColor; }
    void setLabelColor(Argb rgb);
    // Shows `icon` (null removes it). The icon keeps its own size; with a label beside it, the
    // icon stands left of the label.
    void setIcon(std::unique_ptr<SvgIcon> icon);
    SvgIcon* icon() const { return _icon; }

protected:
    // The plate is drawn as three regions that do not overlap (rim, plate, shine), so that it
    // fades evenly when its button is disabled.
    void paintContent(QPainter& painter) const override;
    QRectF contentBounds() const override;

private:
    // The rim, the plate and the shine, as painted: none overlaps another.
    struct Regions {
        QPainterPath rim, plate, shine;
    };

    void layout();
    const Regions& shapedRegions() const;

    QSizeF _size;
    mutable std::optional<Regions> _regions;
    Argb _color;
    Argb _labelColor;
    bool _plate = true;
    TextBox* _label = nullptr;
    SvgIcon* _icon = nullptr;
};

} // namespace stage
