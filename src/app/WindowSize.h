// Window sizes in text, "WIDTHxHEIGHT" in pixels: the --size option gives one, and the app
// remembers the window's size between starts in the store "window" in this form. Free functions
// for the app's start.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

class QWindow;

namespace app {

// The size `text` names, or none unless it is two whole numbers from 1 to 100000.
std::optional<QSize> parseWindowSize(const QString& text);

// The size the window had when the app last ended, from the store "window" in `folder` (the
// stores' default folder in the app), or none when the store holds none that makes sense.
std::optional<QSize> rememberedWindowSize(const QString& folder);
// Keeps `window`'s size for the next start, unless it is full screen, maximised or minimised
// (then the size is the screen's, not the one the user gave it).
void rememberWindowSize(const QWindow& window, const QString& folder);

} // namespace app
