#pragma once

namespace testsupport {

// Makes the test program's QApplication, on the offscreen platform, the
// first time it is called.
void EnsureGuiApplication();

} // namespace testsupport
