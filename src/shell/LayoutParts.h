// Small pieces shared by the shell's screen layouts: the palette of the menus, the SVG icons
// drawn for the shell, and labels that fit the buttons they sit on. Private to the layout
// code; behaviour never includes it.
#pragma once

#include "stage/controls/PushButton.h"
#include "stage/text/LabelFit.h"
#include "stage/text/TextBox.h"

#include <QByteArray>
#include <memory>

namespace shell::layout {

constexpr stage::Argb SKY = 0xBFE9FF;
constexpr stage::Argb SKY_DEEP = 0x8FD3FA;
constexpr stage::Argb CREAM = 0xFFF8E7;
constexpr stage::Argb SUN = 0xFFC21A;
constexpr stage::Argb BERRY = 0xFF6F91;
constexpr stage::Argb LEAF = 0x37C16A;
constexpr stage::Argb GRAPE = 0x8E6CEF;
constexpr stage::Argb INK = 0x2E2A4F;
// How dark the ink shade is that lies over a screen under a dialog or a grown-up's card.
constexpr qreal SHADE_ALPHA = 0.55;

// An icon of the shell's own from its SVG body, drawn in a 48-unit square.
QByteArray svgIcon(const char* body);

QByteArray globeIcon();
QByteArray closeIcon();
QByteArray backIcon();
QByteArray infoIcon();
QByteArray shareIcon();
// A pictogram drawn for the shell in the data root's ui folder, by name ("grownup", "copied");
// empty if it is not there.
QByteArray shellIcon(const QString& name);

// A square icon-only push button of the given colour.
std::unique_ptr<stage::PushButton> makeIconButton(
    const QString& name, const QByteArray& svg, stage::Argb color, qreal size = 96);
// A label for a button face, its lines centred; setFittedLabel() fits its texts to the face.
stage::TextBox* addFittedLabel(stage::Node& button, const QString& name, QSizeF face,
    qreal size = stage::MIN_READABLE_SIZE, stage::Argb colour = 0xFFFFFF);

} // namespace shell::layout
