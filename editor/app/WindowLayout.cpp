#include "editor/app/WindowLayout.h"

#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace joyvane {

namespace {

// The smallest preview; smaller movies are shown in a panel of this size.
constexpr int kMinimumPanelWidth = 380;
constexpr int kMinimumPanelHeight = 330;

// A damaged header's stage of billions of pixels must not overflow.
int Bounded(std::uint32_t pixels) {
    return int(std::min<std::uint32_t>(pixels, std::uint32_t(QWIDGETSIZE_MAX)));
}

} // namespace

QSize ClientSizeForStage(common::StageSize stage) {
    const int width = Bounded(stage.widthPixels);
    const int height = Bounded(stage.heightPixels);
    const int clientWidth = kPanelLeftWidth + std::max(width, kMinimumPanelWidth);
    const int clientHeight = height <= kMinimumPanelHeight
                                 ? kPanelTopHeight + kMinimumPanelHeight
                                 : height + kPanelTopHeight + kPanel1Height;
    return QSize(clientWidth, clientHeight);
}

QSize FittedClientSize(common::StageSize stage) {
    return ClientSizeForStage(stage).boundedTo(kMaximumWindowSize).expandedTo(kMinimumWindowSize);
}

QSize StageForClientSize(QSize client) {
    return QSize(client.width() - kPanelLeftWidth,
                 client.height() - kPanelTopHeight - kPanel1Height);
}

} // namespace joyvane
