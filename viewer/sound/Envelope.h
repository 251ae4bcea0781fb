#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "viewer/sound/StartOptions.h"

namespace sound {

// A sound's volume over time for each channel, straight between its points
// and level before the first and after the last.
class Envelope {
public:
    static constexpr int32_t kFullLevel = 32768;
    using Levels = std::array<int32_t, 2>;

    // The points may come in any order; levels above full are taken as full.
    explicit Envelope(std::vector<EnvelopePoint> points);

    bool IsEmpty() const { return m_points.empty(); }
    Levels LevelsAt(uint64_t position44) const;

private:
    std::vector<EnvelopePoint> m_points;
};

} // namespace sound
