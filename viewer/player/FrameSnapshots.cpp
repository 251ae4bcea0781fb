/*
 * Keeps copies of display lists keyed by frame number, within a memory budget estimated per
 * object. Offer admits only frames on the current interval. When a new copy would pass kMaxBytes,
 * Thin doubles the interval and drops the copies now off it, repeating until the copy fits or its
 * frame no longer lies on the interval. Before finds the latest copy earlier than a frame, for a
 * jump to resume from.
 */
#include "viewer/player/FrameSnapshots.h"

#include <iterator>

namespace player {

namespace {

// A map node's own bookkeeping beside its value.
constexpr size_t kMapNodeOverhead = 32;

size_t EstimatedBytes(const DisplayList& objects) {
    size_t bytes = 0;
    for (const auto& [depth, object] : objects) {
        bytes += sizeof(DisplayList::value_type) + kMapNodeOverhead;
        // A name shorter than a std::string object is taken as stored inside it; a longer one adds
        // its heap capacity.
        if (object.name.size() >= sizeof(std::string)) {
            bytes += object.name.capacity();
        }
    }
    return bytes;
}

} // namespace

void FrameSnapshots::Offer(size_t frame, const DisplayList& objects) {
    if (frame == 0 || frame % m_interval != 0 || m_snapshots.contains(frame)) {
        return;
    }
    const size_t bytes = EstimatedBytes(objects);
    while (m_bytes + bytes > kMaxBytes && !m_snapshots.empty()) {
        Thin();
        // Thinning may take this frame off the interval: when 8 becomes 16, frame 24 is no longer
        // kept.
        if (frame % m_interval != 0) {
            return;
        }
    }
    // A single list over the budget is never kept, even with every other copy gone.
    if (bytes > kMaxBytes) {
        return;
    }
    Snapshot snapshot{objects, bytes};
    for (auto& [depth, object] : snapshot.objects) {
        // Each copied token is replaced with a default one, so the copy holds none of the live
        // objects' tokens.
        object.token = ObjectToken();
    }
    m_snapshots.emplace(frame, std::move(snapshot));
    m_bytes += bytes;
}

std::optional<std::pair<size_t, const DisplayList*>> FrameSnapshots::Before(size_t frame) const {
    // lower_bound finds the first copy at or after `frame`, so the one before it is strictly
    // earlier; there is none when that is the first copy.
    auto after = m_snapshots.lower_bound(frame);
    if (after == m_snapshots.begin()) {
        return std::nullopt;
    }
    const auto& [snapshotFrame, snapshot] = *std::prev(after);
    return std::make_pair(snapshotFrame, &snapshot.objects);
}

// Every other copy goes, which halves the memory and doubles the steps a
// jump may need.
void FrameSnapshots::Thin() {
    m_interval *= 2;
    for (auto snapshot = m_snapshots.begin(); snapshot != m_snapshots.end();) {
        if (snapshot->first % m_interval != 0) {
            m_bytes -= snapshot->second.bytes;
            snapshot = m_snapshots.erase(snapshot);
        } else {
            ++snapshot;
        }
    }
}

} // namespace player
