#pragma once

#include "viewer/player/DisplayObject.h"

#include <cstddef>
#include <map>
#include <optional>
#include <utility>

namespace player {

// Copies of a movie's display list every few frames, so that a jump starts
// from the nearest copy before its frame instead of rebuilding the list from
// frame 0. A copy holds no object tokens: it is not alive on the stage.
class FrameSnapshots {
public:
    // Enough for a card's movie to keep a copy every 16 frames: the busy card
    // of the benchmarks shows about 1 300 objects in each of its 813 frames.
    // A jump then steps at most 16 frames, well under a frame time. A movie
    // that shows more makes the copies sparser, not larger.
    static constexpr size_t kMaxBytes = 16u << 20;
    // Frames between copies at first, which bounds a jump to this many frames
    // stepped; doubled whenever the copies would pass kMaxBytes.
    static constexpr size_t kFirstInterval = 8;

    // Keeps a copy of `objects` as the list of `frame` when the frame falls
    // on the interval and has none yet.
    void Offer(size_t frame, const DisplayList& objects);
    // The latest copy of a frame before `frame`, if any.
    std::optional<std::pair<size_t, const DisplayList*>> Before(size_t frame) const;
    // The memory the copies take, as estimated from their objects.
    size_t Bytes() const { return m_bytes; }
    size_t Interval() const { return m_interval; }

private:
    struct Snapshot {
        DisplayList objects;
        size_t bytes = 0;
    };

    void Thin();

    std::map<size_t, Snapshot> m_snapshots;
    size_t m_interval = kFirstInterval;
    size_t m_bytes = 0;
};

} // namespace player
