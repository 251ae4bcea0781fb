#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace joyvane {

enum class MessageKind { Information, Error };

// How a dialog tells the user how a command ended. The editor shows a message
// box; tests put a function in its place that records the text, so that they
// never wait for a click.
using UserMessageBox = std::function<void(QWidget* parent, MessageKind kind, const QString& text)>;

// The desktop's modal message box.
UserMessageBox DesktopMessageBox();

} // namespace joyvane
