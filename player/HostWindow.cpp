/*
 * Finds the X window that a screen saver hands this program, and measures it. HostWindowId takes
 * the environment variable unless a -window-id argument overrides it. HostWindowArea asks the X
 * server for that window's geometry over Qt's own XCB connection.
 */
#include "player/HostWindow.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

namespace cardplayer {

std::optional<WId> HostWindowId(const QStringList& arguments) {
    QString text = qEnvironmentVariable("XSCREENSAVER_WINDOW");
    const qsizetype option = arguments.indexOf(QStringLiteral("-window-id"));
    if (option >= 0)
        text = arguments.value(option + 1);
    if (option < 0 && text.isEmpty())
        return std::nullopt;
    bool valid = false;
    // Base 0 follows C rules: "0x" means hexadecimal, a leading 0 means octal, and anything else
    // is decimal.
    const WId window = text.trimmed().toULongLong(&valid, 0);
    if (!valid || window == 0)
        throw std::invalid_argument("\"" + text.left(40).toStdString() +
                                    "\" is not a window number.");
    return window;
}

QRect HostWindowArea(WId window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        throw std::runtime_error("Drawing into another program's window needs an X display.");
    xcb_connection_t* connection = x11->connection();
    const auto xcbWindow = static_cast<xcb_window_t>(window);
    // XCB allocates the reply with malloc, so free releases it; a failed request returns null.
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, xcbWindow), nullptr),
        &std::free);
    if (!geometry)
        throw std::runtime_error("There is no window " + std::to_string(window) + " to draw into.");
    return QRect(0, 0, geometry->width, geometry->height);
}

} // namespace cardplayer
