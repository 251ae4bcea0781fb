/*
 * Keeps a volume envelope's points ordered by position and answers each position's per-channel
 * level by binary search and linear interpolation between the points around it. The sort is
 * stable, so points at the same position keep the order they came in.
 */
#include "viewer/sound/Envelope.h"

#include <algorithm>

namespace sound {

namespace {

// Only the upper end is clamped; each channel is clamped on its own.
Envelope::Levels LevelsOf(const EnvelopePoint& point) {
    return {std::min<int32_t>(point.leftLevel, Envelope::kFullLevel),
            std::min<int32_t>(point.rightLevel, Envelope::kFullLevel)};
}

} // namespace

Envelope::Envelope(std::vector<EnvelopePoint> points) : m_points(std::move(points)) {
    std::stable_sort(
        m_points.begin(), m_points.end(),
        [](const EnvelopePoint& a, const EnvelopePoint& b) { return a.position44 < b.position44; });
}

// Needs at least one point, as front and back do.
Envelope::Levels Envelope::LevelsAt(uint64_t position44) const {
    // The first point strictly after the position; a point exactly at the position counts as
    // before it.
    const auto next = std::upper_bound(
        m_points.begin(), m_points.end(), position44,
        [](uint64_t position, const EnvelopePoint& point) { return position < point.position44; });
    if (next == m_points.begin()) {
        return LevelsOf(m_points.front());
    }
    if (next == m_points.end()) {
        return LevelsOf(m_points.back());
    }
    const EnvelopePoint& before = *(next - 1);
    const Levels from = LevelsOf(before);
    const Levels to = LevelsOf(*next);
    // Positive, since the next point lies strictly after the position and the one before at or
    // before it.
    const int64_t span = int64_t{next->position44} - before.position44;
    const int64_t into = static_cast<int64_t>(position44) - before.position44;
    Levels levels{};
    for (size_t channel = 0; channel < 2; ++channel) {
        // Points at 0 with level 0 and at 100 with level 32768 give 0 + 32768 × 25 / 100 = 8192 at
        // position 25.
        levels[channel] =
            static_cast<int32_t>(from[channel] + (to[channel] - from[channel]) * into / span);
    }
    return levels;
}

} // namespace sound
