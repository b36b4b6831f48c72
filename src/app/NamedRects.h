// A look into the running app for scripts that drive it through real input: while the
// environment setting HUELOO_NAMED_RECTS names a file, the app keeps that file up to date with
// every named element that is shown, its rectangle in stage units and, for text fields, its
// text. The end-to-end test finds the controls it taps by name this way, so a change of layout
// does not break it. The app's start owns the one writer; without the setting nothing runs.
#pragma once

#include <QString>

namespace stage {
class Stage;
}

namespace app {

// Starts rewriting the file that HUELOO_NAMED_RECTS names a few times a second; does nothing
// when the setting is absent. The writer lives as long as the application object.
void startNamedRectsFromEnvironment(const stage::Stage& stage);

// One line per named, shown element below `stage`, in tree order:
// name TAB x y width height TAB text (tabs and line breaks in the text become spaces).
QString describeNamedRects(const stage::Stage& stage);

} // namespace app
