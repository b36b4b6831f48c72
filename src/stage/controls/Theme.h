// The shared looks of the ready-made controls: a few bright colours, the rounding, the smallest
// touch target a child's finger can hit, and the label font. Every control draws from here, so
// a restyle of all controls is a change of this one file.
#pragma once

#include "stage/pixels/Image.h"
#include "stage/text/TextBox.h"

#include <QFont>
#include <QString>
#include <memory>

class QPainter;

namespace stage::theme {

// No touch target is smaller than this, whatever size a control is drawn at.
constexpr qreal MIN_TARGET = 64;
constexpr qreal CORNER = 18; // corner radius of plates and panels
constexpr qreal RIM = 5; // depth of the darker rim under a plate, for a pressable look
constexpr qreal DISABLED_ALPHA = 0.5;

constexpr Argb INK = 0x2E2A4F; // text and outlines
constexpr Argb PLATE = 0x3FA9F5; // push buttons
constexpr Argb PLATE_RIM = 0x1F78C8;
constexpr Argb PANEL = 0xFFFFFF; // lists, grids, boxes
constexpr Argb PANEL_EDGE = 0xC9D3EC;
constexpr Argb TRACK = 0xDDE4F5; // slider track, empty check box
constexpr Argb FILLED = 0xFFC21A; // the filled part of a slider track
constexpr Argb THUMB = 0xFF6F59; // slider thumb
constexpr Argb THUMB_RIM = 0xD94B37;
constexpr Argb TICK = 0x37C16A; // a ticked check box
constexpr Argb TICK_RIM = 0x229A4E;
constexpr Argb HIGHLIGHT = 0xFFF0B3; // the chosen row of a list
constexpr Argb ALERT = 0xFF5A65; // the error box's band

const QString& labelFont();
constexpr qreal LABEL_SIZE = 26;

// A text label that takes no pointer input and sizes itself to its text.
std::unique_ptr<TextBox> makeLabel(
    const QString& text, qreal size = LABEL_SIZE, Argb color = INK, bool bold = true);
// Places an auto-sized label so that its text is centred on `centre` (the label's parent's
// coordinates).
void centreLabel(TextBox& label, const QPointF& centre);

// Paints one line of `text` in `box`, shortened with an ellipsis where it does not fit; for
// lists that draw many lines themselves instead of holding a text box per line.
void paintLine(QPainter& painter, const QRectF& box, const QString& text, qreal size = LABEL_SIZE,
    Argb color = INK, Qt::Alignment align = Qt::AlignVCenter);

// Blends `rgb` towards black by `amount` (0 to 1), for rims and pressed looks.
Argb darker(Argb rgb, qreal amount);

} // namespace stage::theme
