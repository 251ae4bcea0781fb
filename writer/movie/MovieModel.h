#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "writer/movie/ChunkedArray.h"
#include "writer/movie/DepthLayers.h"
#include "writer/movie/Frame.h"
#include "writer/movie/MovieLimits.h"

namespace quillot {

// The frames of one movie, its stage settings, and the index of placements
// from which final depths are assigned when the movie is written. Emptied,
// it keeps its memory for the next movie.
class MovieModel {
public:
    static constexpr int kLargestDepth = 0xFFFF;

    struct Stage {
        std::int32_t width = 11000;
        std::int32_t height = 8000;
        std::int32_t frameRate = 12;
    };

    // Precondition: 0 <= index < kMaxFrameCount. Inline, since every
    // placement and removal asks for its frame.
    Frame& GetFrame(int index) {
        const auto wanted = static_cast<std::size_t>(index);
        if (wanted >= m_frames.size()) {
            AddFramesBeyond(wanted);
        }
        m_frameCount = std::max(m_frameCount, index + 1);
        return *m_frames[wanted];
    }
    int FrameCount() const { return m_frameCount; }

    // Records a placement just encoded into `frame` at `moment`, its depth
    // field at `depthPosition` of the frame's bytes.
    void RecordPlacement(std::uint16_t characterId, std::uint16_t requestedDepth, int frame,
                         std::uint32_t moment, std::size_t depthPosition);
    static constexpr std::uint32_t kNoPlacement = 0xFFFFFFFF;
    // The character's latest placement, which a removal appended to `frame`
    // takes away; kNoPlacement when the character was never placed or only
    // later: such a removal must not be written, since at its depth there
    // may be another object. (A plain number: an optional one comes back
    // through memory, at a cost felt on every removal.) Inline, as every
    // removal asks.
    std::uint32_t RemovablePlacement(std::uint16_t characterId, int frame) const {
        if (m_latestPlacement.size() <= characterId) {
            return kNoPlacement;
        }
        // An identifier never placed has kNoPlacement there, at frame 0.
        const LatestPlacement latest = m_latestPlacement[characterId];
        // A removal ahead of the placement (in an earlier frame) would take
        // off whatever stands at that depth then. In the placement's own
        // frame the removal comes after it, since tags are appended.
        if (frame < static_cast<int>(latest.frame)) {
            return kNoPlacement;
        }
        return latest.placement;
    }
    // Records a removal of the placement just encoded into `frame` at
    // `moment`. A character removed twice keeps both removals in step.
    void RecordRemoval(std::uint32_t placement, int frame, std::uint32_t moment,
                       std::size_t depthPosition);

    // Gives every placement its final depth 0, 1, 2, ... in the order of the
    // requested depths (equal ones keep the lower identifier first, then the
    // order of placement) and patches it into the placements and their
    // removals; `DiscardFrames` then empties the placement index. A movie with more
    // placements than depths lets placements that never meet on the stage
    // share a depth; returns false when even that does not fit.
    bool AssignDepths();
    // Appends every frame's tags, each frame closed by a ShowFrame. The
    // frames' encoded bytes, and the data of their records, are not copied:
    // `out` points to them as external blocks until `DiscardFrames`, and the
    // file is written from there.
    void WriteFrames(TagBuffer& out);
    // The buffer the movie file is put together in (the header, the records,
    // the frames' ends, and the places of the frames' bytes), kept with the
    // model so that the next movie finds its memory.
    TagBuffer& Output() { return m_output; }
    // Empties the frames and the placement index, once the movie is written
    // or refused; the stage settings stay.
    void DiscardFrames();
    // Empties everything, stage settings included, for another movie.
    void Recycle();
    // The memory an empty model still holds.
    std::size_t RetainedBytes() const;

    Stage stage;

private:
    // Adds empty frames up to `index` and a few more.
    void AddFramesBeyond(std::size_t index);

    static constexpr std::uint16_t kNotRemoved = 0xFFFF;
    static_assert(kMaxFrameCount <= kNotRemoved, "frame numbers stay below the mark");

    // 24 bytes for each of possibly hundreds of thousands of placements,
    // with the first of its removals: nearly every placement is removed
    // once, in the next frame.
    struct Placement {
        std::uint32_t depthPosition;
        std::uint32_t moment;
        std::uint32_t removalDepthPosition;
        std::uint32_t removalMoment;
        std::uint16_t frame;
        std::uint16_t removalFrame;
        std::uint16_t characterId;
        // The depth asked for, and once depths are chosen the final one, cut
        // to its field.
        std::uint16_t depth;
    };
    // Any removal of a placement after its first.
    struct LaterRemoval {
        std::uint32_t placement;
        std::uint32_t depthPosition;
        std::uint32_t frame;
    };

    // Puts the placements back to front into m_order: by requested depth,
    // then identifier, then order of placement.
    void SortIntoDrawingOrder();
    // One stable counting pass by the key `keyOf` gives, up to
    // `largestKey`, over the placements listed in `from` (all in their
    // order when null).
    template <class KeyOf>
    void SortPass(KeyOf keyOf, std::size_t largestKey, const std::vector<std::uint32_t>* from,
                  std::vector<std::uint32_t>& to);
    // Gives every placement its depth: one of its own while they fit, as
    // earlier movies had; else shared depths for placements that never meet.
    // Returns the largest depth.
    int ChooseDepths();
    // Fills m_firstSlot; returns the number of time slots.
    std::size_t NumberSlots();
    SlotSpan SpanOf(const Placement& placement) const;

    std::vector<std::unique_ptr<Frame>> m_frames;
    int m_frameCount = 0;
    ChunkedArray<Placement> m_placements;
    std::vector<LaterRemoval> m_laterRemovals;
    // The largest identifier and requested depth placed, for the sort.
    std::uint16_t m_largestId = 0;
    std::uint16_t m_largestDepth = 0;
    // The latest placement of each character identifier placed so far, and
    // its frame, which every removal looks at.
    struct LatestPlacement {
        std::uint32_t placement;
        std::uint32_t frame;
    };
    std::vector<LatestPlacement> m_latestPlacement;
    // Working memory of the depth pass, kept for the next movie.
    std::vector<std::uint32_t> m_order;
    // The first pass's result where the sort takes two.
    std::vector<std::uint32_t> m_firstPass;
    std::vector<std::uint32_t> m_digitStarts;
    // The first time slot of each frame, and one past the last frame.
    std::vector<std::uint32_t> m_firstSlot;
    DepthLayering m_layering;
    // Each frame's encoded bytes, while depths are patched in.
    std::vector<std::uint8_t*> m_frameBytes;
    TagBuffer m_output;
};

} // namespace quillot
