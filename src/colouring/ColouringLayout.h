// Where everything of the colouring screen stands in its 720-wide portrait design: the action
// buttons beside the shell's own buttons and the tool buttons beneath them, above the canvas;
// the colour pickers, sliders, drop-down list, outline check box and zoom slider below the
// canvas's clip rectangle, so that nothing a child needs ever lies under the canvas, zoomed or
// not. Every element is named as the screen finds it; positions live here
// and nowhere in the screen's behaviour.
#pragma once

#include "colouring/ToolKind.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <optional>
#include <vector>

namespace colouring {

// The design area: 720 wide and tall enough for a 20:9 phone, the canvas's band of 1180 in
// the middle.
inline constexpr QSizeF DESIGN_SIZE(720, 1640);
inline constexpr QSizeF CANVAS_SIZE(720, 1180);
// `canvasX`, `canvasY`: where the canvas stands whenever it is not zoomed.
inline constexpr double CANVAS_X = 0;
inline constexpr double CANVAS_Y = 220;
// Whatever the canvas's display scale and position, it shows only inside this rectangle.
inline constexpr QRectF CLIP_RECT(0, 220, 720, 1240);
// The shell keeps its back, info and share buttons in this corner, above whatever module it
// shows; nothing of this screen may stand there.
inline constexpr QRectF SHELL_CORNER(0, 0, 276, 100);
// The smallest width and height of anything a finger taps or drags.
inline constexpr double MIN_TOUCH = 64;
// The page picture is stretched to this size at the canvas's top-left corner.
inline constexpr QSizeF PICTURE_SIZE(720, 840);
// The sliders' own size and thumb, and the fill picker's, before the layout's scale.
inline constexpr QSizeF SLIDER_SIZE(90, 150);
inline constexpr QSizeF SLIDER_THUMB(50, 65);
inline constexpr QSizeF FILL_PICKER_SIZE(45, 50);
// The pickers are drawn enlarged, so that their 45 by 50 swatch is a child's touch target; the
// picker takes touches on a square of MIN_TOUCH around the swatch, enlarged with it.
inline constexpr double PICKER_SCALE = 1.3;
inline constexpr QSizeF PICKER_TOUCH(MIN_TOUCH* PICKER_SCALE, MIN_TOUCH* PICKER_SCALE);
// The drop-down list's caption stands this far right of the second slider's caption when the
// list takes the second slider's place.
inline constexpr double COMBO_LABEL_SHIFT = 8;
// There the list also reaches as far as this, beside the zoom slider, so that long font names
// show whole.
inline constexpr double FONT_LIST_RIGHT = 640;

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

// Every element of the screen, in the order they are put on it.
const std::vector<LayoutItem>& colouringLayout();
// The element of that name; none for a name the layout does not hold.
std::optional<LayoutItem> layoutItem(const QString& name);
// Whether a finger uses the element (buttons, sliders, lists, pickers, the check box).
bool isTouchTarget(ControlKind kind);

inline constexpr const char* OUTLINE_CHECK_BOX = "outline_chk";

} // namespace colouring
