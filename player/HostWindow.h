#pragma once

#include <QRect>
#include <QStringList>
#include <QWindow>

#include <optional>

namespace cardplayer {

// The window an X screen saver hands the screen-saver program to draw into:
// named by the XSCREENSAVER_WINDOW environment variable or by "-window-id ID"
// (the argument wins), in decimal or "0x" hexadecimal as X programs write
// window numbers. None when neither is given; throws std::invalid_argument
// when the text is not a window number.
std::optional<WId> HostWindowId(const QStringList& arguments);

// The host window's area in its own coordinates, asked of the X server: Qt
// knows nothing of the size of a window another program made. Throws
// std::runtime_error when the window does not exist.
QRect HostWindowArea(WId window);

} // namespace cardplayer
