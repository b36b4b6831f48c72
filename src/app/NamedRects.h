// A look into the running app for scripts that drive it through real input: while the
// environment setting HUELOO_NAMED_RECTS names a file, the app keeps that file up to date with
// where the design area stands in the window and every named element that is shown, its
// rectangle in stage units and, for text fields, its text. The end-to-end test finds the
// controls it taps by name this way, so a change of layout does not break it. The app's start
// owns the one writer; without the setting nothing runs.
#pragma once

#include <QString>

namespace stage {
class StageWindow;
}

namespace app {

// Starts rewriting the file that HUELOO_NAMED_RECTS names a few times a second; does nothing
// when the setting is absent. The writer lives as long as the application object.
void startNamedRectsFromEnvironment(const stage::StageWindow& window);

// First the line "window TAB x y width height TAB designWidth designHeight": the design area's
// rectangle in window pixels and its size in units, so that a script can turn units into
// pixels in either layout. Then one line per named, shown element of the window's stage, in tree
// order: name TAB x y width height TAB text (stage units; tabs and line breaks in the text
// become spaces).
QString describeNamedRects(const stage::StageWindow& window);

} // namespace app
