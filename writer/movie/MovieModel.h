#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "writer/movie/Frame.h"
#include "writer/movie/MovieLimits.h"

namespace quillot {

// The frames of one movie, its stage settings, and the index of placements
// from which final depths are assigned when the movie is written.
class MovieModel {
public:
    static constexpr int kLargestDepth = 0xFFFF;

    // Precondition: 0 <= index < kMaxFrameCount.
    Frame& GetFrame(int index);
    int FrameCount() const { return m_frameCount; }

    // Records a placement just encoded into the frame at `position`, its
    // depth field at `depthPosition` of the frame's bytes.
    void RecordPlacement(std::uint16_t characterId, std::uint16_t requestedDepth,
                         TagPosition position, std::size_t depthPosition);
    // The character's latest placement, which a removal at `position` takes
    // away; none when the character was never placed or only later: such a
    // removal must not be written, since at its depth there may be another
    // object.
    std::optional<std::uint32_t> RemovablePlacement(std::uint16_t characterId,
                                                    TagPosition position) const;
    // Records a removal of the placement just encoded at `position`. A
    // character removed twice keeps both removals in step.
    void RecordRemoval(std::uint32_t placement, TagPosition position, std::size_t depthPosition);

    // Gives every placement its final depth 0, 1, 2, ... in the order of the
    // requested depths (equal ones keep the lower identifier first, then the
    // order of placement), patches it into the placements and their
    // removals, and empties the placement index. A movie with more
    // placements than depths lets placements that never meet on the stage
    // share a depth; returns false when even that does not fit.
    bool AssignDepths();
    // The bytes of all frames' tags, without ShowFrames, to size the output.
    std::size_t EncodedSize() const;
    // Appends every frame's tags, each frame closed by a ShowFrame, giving
    // back the memory of the encoded tags as it goes. The frames keep their
    // records, which external blocks of `out` point into, until
    // `DiscardFrames`.
    void WriteFrames(TagBuffer& out);
    // Empties the frames, once the movie is written or refused.
    void DiscardFrames();

    std::int32_t width = 11000;
    std::int32_t height = 8000;
    std::int32_t frameRate = 12;

private:
    struct Placement {
        std::uint32_t depthPosition;
        std::uint16_t characterId;
        std::uint16_t requestedDepth;
        StageLifetime lifetime;
    };
    struct Removal {
        std::uint32_t placement;
        std::uint32_t depthPosition;
        int frame;
    };

    // The placements back to front: by requested depth, then identifier,
    // then order of placement.
    std::vector<std::uint32_t> DrawingOrder() const;
    // A depth of its own for every placement while they fit, as earlier
    // movies had; else shared depths for placements that never meet.
    std::vector<int> FinalDepths(const std::vector<std::uint32_t>& backToFront) const;
    void PatchDepth(int frame, std::uint32_t position, int depth);

    std::vector<std::unique_ptr<Frame>> m_frames;
    int m_frameCount = 0;
    std::vector<Placement> m_placements;
    std::vector<Removal> m_removals;
    // The latest placement of each character identifier placed so far.
    std::vector<std::uint32_t> m_latestPlacement;
};

} // namespace quillot
