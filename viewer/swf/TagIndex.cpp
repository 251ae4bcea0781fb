/*
 * Indexes the tags of a movie without decoding their bodies. IndexTags walks the stream from
 * `start`. ReadEntry parses each header and checks it against `end`, and each ShowFrame closes a
 * frame. Truncated data is recorded in `damage` and stops or shortens the list without throwing.
 * The tag and frame limits are thrown. One TagBudget is shared across all lists of a movie.
 */
#include "viewer/swf/TagIndex.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/TagNames.h"

namespace swf {

namespace {

constexpr uint16_t kLongLengthMarker = 63;
constexpr size_t kShortHeaderBytes = 2;
constexpr size_t kLongLengthBytes = 4;

// Assembles up to 4 bytes, low byte first: bytes 0x3F 0x03 give 0x033F. Callers check the range
// first.
uint32_t LittleEndian(std::span<const uint8_t> bytes, size_t offset, size_t count) {
    uint32_t value = 0;
    for (size_t index = 0; index < count; ++index) {
        value |= uint32_t{bytes[offset + index]} << (8 * index);
    }
    return value;
}

// Reads the header at `offset`. A body that runs past `end` is cut there and
// `cut` says so: players read a movie that stops inside a tag (a download
// broken off) as far as it goes.
TagEntry ReadEntry(std::span<const uint8_t> movie, size_t offset, size_t end,
                   std::optional<ReadError>& cut) {
    // The caller keeps `offset` below `end`, so this subtraction cannot underflow.
    if (end - offset < kShortHeaderBytes) {
        throw ReadError("truncated tag header", std::nullopt, offset);
    }
    const uint32_t word = LittleEndian(movie, offset, kShortHeaderBytes);
    TagEntry entry;
    // The top 10 bits hold the code and the low 6 bits the length. 0x033F gives code 12 and length
    // 63, which marks the 4-byte long form.
    entry.code = static_cast<uint16_t>(word >> 6);
    entry.length = word & kLongLengthMarker;
    size_t bodyOffset = offset + kShortHeaderBytes;
    if (entry.length == kLongLengthMarker) {
        if (end - bodyOffset < kLongLengthBytes) {
            throw ReadError("truncated long tag header", entry.code, offset);
        }
        entry.length = LittleEndian(movie, bodyOffset, kLongLengthBytes);
        bodyOffset += kLongLengthBytes;
    }
    // The check is written as a subtraction so that bodyOffset + length cannot overflow. The error
    // is stored, not thrown, and the length is cut to the bytes left.
    if (entry.length > end - bodyOffset) {
        cut = ReadError("tag length " + std::to_string(entry.length) + " runs past the end (" +
                            std::to_string(end - bodyOffset) +
                            " byte(s) left); the tag is read as far as it goes",
                        entry.code, offset);
        entry.length = static_cast<uint32_t>(end - bodyOffset);
    }
    entry.bodyOffset = static_cast<uint32_t>(bodyOffset);
    return entry;
}

} // namespace

std::span<const TagEntry> TagList::FrameTags(size_t frame) const {
    // at() throws out_of_range for a bad frame. The last frame runs to the end of `tags`.
    const size_t first = frameStarts.at(frame);
    const size_t last = frame + 1 < frameStarts.size() ? frameStarts[frame + 1] : tags.size();
    return std::span<const TagEntry>(tags).subspan(first, last - first);
}

void TagBudget::Take(uint16_t code, size_t offset) {
    // The counter is incremented first, so tag kMaxTags + 1 is the one that throws.
    if (++m_used > limits::kMaxTags) {
        throw ReadError(ReadProblem::TooManyTags,
                        "the movie has more than " + std::to_string(limits::kMaxTags) +
                            " tags (kMaxTags)",
                        code, offset);
    }
}

TagList IndexTags(std::span<const uint8_t> movie, size_t start, size_t end, TagBudget& budget) {
    TagList list;
    list.frameStarts.push_back(0);
    size_t offset = start;
    while (offset < end) {
        TagEntry entry;
        try {
            // A cut body sets list.damage and its entry is still kept. A header error breaks the
            // loop instead.
            entry = ReadEntry(movie, offset, end, list.damage);
        } catch (const ReadError& error) {
            list.damage = error;
            break;
        }
        // End is not stored and ends the list, even if bytes remain.
        if (entry.code == TagCode::End) {
            break;
        }
        budget.Take(entry.code, offset);
        list.tags.push_back(entry);
        // After a cut body this equals `end`, so the loop stops.
        offset = size_t{entry.bodyOffset} + entry.length;
        if (entry.code == TagCode::ShowFrame) {
            // The check runs before the push, so `frameStarts.size()` counts the frames opened so
            // far.
            if (list.frameStarts.size() > limits::kMaxFrames) {
                throw ReadError(ReadProblem::TooManyFrames,
                                "more than " + std::to_string(limits::kMaxFrames) +
                                    " frames (kMaxFrames)",
                                entry.code, entry.bodyOffset - kShortHeaderBytes);
            }
            // The next frame starts with the tag after this ShowFrame.
            list.frameStarts.push_back(static_cast<uint32_t>(list.tags.size()));
        }
    }
    // The last ShowFrame opened a frame that holds no tags: it is not one.
    if (list.frameStarts.size() > 1 && list.frameStarts.back() == list.tags.size()) {
        // Tags A and ShowFrame give frameStarts [0,2] with 2 tags; the pop leaves [0], one frame.
        list.frameStarts.pop_back();
    }
    return list;
}

} // namespace swf
