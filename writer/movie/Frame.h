#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "writer/movie/TagBuffer.h"
#include "writer/movie/TagRecord.h"

namespace quillot {

class MovieModel;

// The tags of one frame, in the order they were added. Placements and
// removals, by far the most frequent tags, and definitions that are complete
// when added are encoded at once into the frame's bytes (placements' depths
// are patched in when the movie assigns them); every other tag is kept as a
// record until the movie is written, since a definition may still learn of
// its content until then.
class Frame {
public:
    Frame(MovieModel& movie, int index) : m_movie(movie), m_index(index) {}

    // Returns the appended tag, so callers can keep a handle on it.
    template <class Tag> Tag& Append(std::unique_ptr<Tag> tag) {
        Tag& added = *tag;
        m_records.push_back({m_bytes.Bytes().size(), std::move(tag)});
        return added;
    }
    // Encodes a tag that will not change any more into the frame's bytes.
    void AppendComplete(const TagRecord& tag) { tag.Write(m_bytes); }
    // The bytes of the tags encoded at once; a caller appends one complete
    // tag and then says which kind it was.
    TagBuffer& EncodedTags() { return m_bytes; }
    // Both return the moment of the tag just appended.
    std::uint32_t PlacementAppended() {
        m_placedThisMoment = true;
        return m_moment;
    }
    std::uint32_t RemovalAppended() {
        if (m_placedThisMoment) {
            ++m_moment;
            m_placedThisMoment = false;
        }
        return m_moment;
    }
    // The moments of the frame, counted from 0: what the depths of shared
    // placements depend on is only which placements come before which
    // removals, so a moment ends only where a removal follows a placement.
    // Every other tag, and a run of removals and then placements, shares
    // one moment. The count keeps the last moment apart from the next
    // frame's first.
    std::uint32_t MomentCount() const { return m_moment + 1; }

    MovieModel& Movie() const { return m_movie; }
    int Index() const { return m_index; }
    // Appends the frame's tags to `out`: the encoded bytes as blocks of
    // `out` that stay in the frame (alive until the frame is cleared), the
    // records encoded between them.
    void Write(TagBuffer& out) const;
    // Empties the frame for another movie, keeping the memory of its bytes.
    void Clear();
    // The memory the frame holds, empty or not.
    std::size_t CapacityBytes() const {
        return m_bytes.Capacity() + m_records.capacity() * sizeof(Record);
    }

private:
    // A tag written when the movie is written, before the encoded bytes from
    // `position` on.
    struct Record {
        std::size_t position;
        std::unique_ptr<TagRecord> tag;
    };

    MovieModel& m_movie;
    int m_index;
    std::uint32_t m_moment = 0;
    bool m_placedThisMoment = false;
    TagBuffer m_bytes;
    std::vector<Record> m_records;
};

} // namespace quillot
