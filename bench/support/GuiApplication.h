// Painting, text and icons need a GUI application for fonts and screens, as the app has; a
// benchmark that paints asks for one first. The first call makes it, offscreen, for the whole run.
#pragma once

namespace bench {

void ensureGuiApplication();

} // namespace bench
