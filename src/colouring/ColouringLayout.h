// Where everything of the colouring screen stands, as a value: the named elements with their
// places, the canvas's home and scale, and the clip rectangle that bounds the canvas zoomed or
// not. The portrait layout fills the 720-wide phone area: the action buttons beside the shell's
// own buttons and the tools beneath them above the canvas, the colour pickers, sliders,
// drop-down list, outline check box and zoom slider below the canvas's clip rectangle. The
// landscape layout puts the buttons in three short columns at the left, below the shell's
// corner, the palette at the right and the canvas, as tall as the area allows, between them. The
// screen takes the layout for its stage's design size and swaps it when that changes; positions
// live here and nowhere in behaviour.
#pragma once

#include "colouring/ToolKind.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

namespace colouring {

// The canvas in canvas pixels, and the page picture stretched to this size at its top-left.
inline constexpr QSizeF CANVAS_SIZE(720, 1180);
inline constexpr QSizeF PICTURE_SIZE(720, 840);
// The shell keeps its back, info and share buttons in this corner, above whatever module it
// shows; nothing of this screen may stand there.
inline constexpr QRectF SHELL_CORNER(0, 0, 276, 100);
// The smallest width and height of anything a finger taps or drags.
inline constexpr double MIN_TOUCH = 64;
// The sliders' own size and thumb, and the fill picker's, before the layout's scale.
inline constexpr QSizeF SLIDER_SIZE(90, 150);
inline constexpr QSizeF SLIDER_THUMB(50, 65);
inline constexpr QSizeF FILL_PICKER_SIZE(45, 50);
// The pickers are drawn enlarged, so that their 45 by 50 swatch is a child's touch target; the
// picker takes touches on a square of MIN_TOUCH around the swatch, enlarged with it.
inline constexpr double PICKER_SCALE = 1.3;
inline constexpr QSizeF PICKER_TOUCH(MIN_TOUCH* PICKER_SCALE, MIN_TOUCH* PICKER_SCALE);

enum class ControlKind {
    ToolButton,
    PushButton,
    LookButton,
    Slider,
    Label,
    DropDown,
    ColourPicker,
    CheckBox,
    Picture // a caption drawn as a picture, from the icons
};

struct LayoutItem {
    QString name;
    ControlKind kind;
    QRectF rect; // on the screen, after any scale: all that the control draws and takes touches on
    QString icon; // the icon of a button, by name (Icons.h)
    QString caption; // the text of a label or check box as the layout starts
};

struct ColouringLayout {
    QSizeF designSize;
    // `canvasX`, `canvasY`: where the canvas stands whenever it is not zoomed, shown at
    // `canvasScale` screen units per canvas pixel.
    QPointF canvasHome;
    double canvasScale = 1;
    // Whatever the canvas's display scale and position, it shows only inside this rectangle,
    // which no control and no caption reaches into.
    QRectF clip;
    // Every element of the screen, in the order they are put on it.
    std::vector<LayoutItem> items;
    // While the text tools use the drop-down list it stands here, and its caption's top-left
    // corner there, since the second slider is hidden then.
    QRectF fontList;
    QPointF fontListCaption;

    // The canvas at home, on the screen.
    QRectF canvasRect() const;
    // The page picture's place on the canvas at home.
    QRectF pictureRect() const;
    // The element of that name; null for a name the layout does not hold.
    const LayoutItem* item(const QString& name) const;
};

// The phone's layout in the portrait design area.
const ColouringLayout& portraitLayout();
// The wide layout for a landscape design area of that size.
ColouringLayout landscapeLayout(QSizeF designSize);
// The layout for the stage's design area: portrait unless it is wider than tall.
ColouringLayout colouringLayoutFor(QSizeF designSize);
// Whether a finger uses the element (buttons, sliders, lists, pickers, the check box).
bool isTouchTarget(ControlKind kind);

inline constexpr const char* OUTLINE_CHECK_BOX = "outline_chk";
// Shown only while printing is allowed and the platform can print.
inline constexpr const char* PRINT_BUTTON = "print_btn";

} // namespace colouring
