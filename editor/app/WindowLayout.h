#pragma once

#include "common/StageProbe.h"

#include <QSize>

namespace joyvane {

// The main window's fixed measures, in pixels.
inline constexpr int kPanelTopHeight = 83;
inline constexpr int kPanelLeftWidth = 195;
inline constexpr int kPanel1Height = 18;
inline constexpr QSize kMinimumWindowSize{570, 420};
inline constexpr QSize kMaximumWindowSize{1034, 800};

// The client size for a movie's stage: the panels around a stage of at least
// 380 × 330 pixels (the slider row included in the smaller height).
QSize ClientSizeForStage(common::StageSize stage);
// The same within the window's size limits.
QSize FittedClientSize(common::StageSize stage);
// The stage that fills the preview panel of a window of `client` size.
QSize StageForClientSize(QSize client);

} // namespace joyvane
