#pragma once

#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/TagIndex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace player {

// What a run of skipped frames leaves on a display list, where placements
// and removals are the frames' only effect: the depths whose objects from
// before the run are gone, and the placements that still count, in their
// order. Most placements of a long run are removed again before its end, so
// these are few, and applying them gives the list that applying every frame
// would give.
struct SkippedFrames {
    std::vector<uint16_t> clearedDepths;
    std::vector<swf::TagEntry> placements;
};

// The run of frames `first` to `last` of `tags`, read from the last tag
// back, from the few bytes of each tag that hold its depth. Nothing when a
// tag is too short to tell: the frames are then applied one by one, which
// reports it.
std::optional<SkippedFrames> SkipFrames(const swf::MovieIndex& movie, const swf::TagList& tags,
                                        size_t first, size_t last);

} // namespace player
