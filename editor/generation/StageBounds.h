#pragma once

namespace joyvane {

// A rectangle on the stage in pixels.
struct StageBounds {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const StageBounds&) const = default;
};

} // namespace joyvane
