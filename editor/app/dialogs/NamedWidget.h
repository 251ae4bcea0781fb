#pragma once

#include <QLatin1String>

namespace joyvane {

// Gives `widget` its component name, by which the language files address its
// texts, and hands it back, so that a widget is made and named in one go.
template <typename Widget> Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace joyvane
