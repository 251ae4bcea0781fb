#pragma once

class QWidget;

namespace joyvane {

// Places the top-level `window` in the middle of the screen it is on (the
// primary screen before it is shown), inside the part that panels leave free.
void MoveToScreenCentre(QWidget& window);

} // namespace joyvane
