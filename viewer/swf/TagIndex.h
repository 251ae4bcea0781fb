#pragma once

#include "viewer/swf/ReadError.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace swf {

// Where one tag's body lies in the uncompressed movie. The player keeps only
// this for each tag and decodes a body when it needs it.
struct TagEntry {
    uint32_t bodyOffset = 0; // from the start of the movie
    uint32_t length = 0;
    uint16_t code = 0;
};

// A stream of tags (the movie's or a sprite's) split into frames. Frame i
// holds the tags from frameStarts[i] up to the ShowFrame that closes it.
struct TagList {
    std::vector<TagEntry> tags;
    std::vector<uint32_t> frameStarts;
    // Why the list ends before its End tag (a tag header cut short, or a body
    // cut at the end of the data and kept as far as it goes), if it does.
    std::optional<ReadError> damage;

    size_t FrameCount() const { return frameStarts.size(); }
    // The tags of `frame`, its closing ShowFrame included.
    std::span<const TagEntry> FrameTags(size_t frame) const;
};

// Counts tags across every list of one movie, so that the main stream and its
// sprites together stay within limits::kMaxTags.
class TagBudget {
public:
    // Throws ReadError naming the limit when one more tag would exceed it.
    void Take(uint16_t code, size_t offset);

private:
    size_t m_used = 0;
};

// Indexes the tags of `movie` from `start` up to End or `end`, whichever comes
// first. Every tag header is checked against the bytes it claims: a body cut
// short by the end is kept as far as it goes, a header cut short ends the
// list, and `damage` says so, so that a damaged movie shows as far as it is
// sound. Frames beyond limits::kMaxFrames and
// tags beyond the budget are errors. Tags after the last ShowFrame form one
// more frame, so a list always has at least one.
TagList IndexTags(std::span<const uint8_t> movie, size_t start, size_t end, TagBudget& budget);

} // namespace swf
