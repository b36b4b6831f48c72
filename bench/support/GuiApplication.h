// Painting, text and icons need a GUI application for fonts and screens, as the app has; a
// benchmark that paints asks for one first. The first call makes it, offscreen, for the whole run.
#pragma once

namespace bench {

void ensureGuiApplication();
// A benchmark that only needs later turns of the event loop asks for a core application
// instead: without a GUI application QPainter stays on the calling thread, as it does in the
// benchmarks that need no event loop, so that their figures compare.
void ensureCoreApplication();

} // namespace bench
