#pragma once

namespace cli {

// Text in edit fields needs the font database of a GUI application; the
// offscreen platform gives one without a display. Made once, on first need.
void EnsureGuiApplication();

} // namespace cli
