#include "writer/movie/MovieModel.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "writer/movie/ControlTags.h"
#include "writer/movie/WriterTrace.h"

namespace quillot {

namespace {
constexpr std::uint32_t kNoPlacement = std::numeric_limits<std::uint32_t>::max();
} // namespace

Frame& MovieModel::GetFrame(int index) {
    const auto wanted = static_cast<std::size_t>(index);
    if (m_frames.size() <= wanted) {
        const std::size_t grown = wanted + 8;
        m_frames.reserve(grown);
        while (m_frames.size() < grown) {
            m_frames.push_back(std::make_unique<Frame>(*this, static_cast<int>(m_frames.size())));
        }
    }
    m_frameCount = std::max(m_frameCount, index + 1);
    return *m_frames[wanted];
}

void MovieModel::RecordPlacement(std::uint16_t characterId, std::uint16_t requestedDepth,
                                 TagPosition position, std::size_t depthPosition) {
    // Identifiers are given out from 1 upwards, so the table stays as small
    // as the number of characters.
    if (m_latestPlacement.size() <= characterId) {
        m_latestPlacement.resize(std::size_t{characterId} + 1, kNoPlacement);
    }
    m_latestPlacement[characterId] = static_cast<std::uint32_t>(m_placements.size());
    m_placements.push_back({static_cast<std::uint32_t>(depthPosition),
                            characterId,
                            requestedDepth,
                            {position, false, {}}});
}

std::optional<std::uint32_t> MovieModel::RemovablePlacement(std::uint16_t characterId,
                                                            TagPosition position) const {
    if (m_latestPlacement.size() <= characterId || m_latestPlacement[characterId] == kNoPlacement) {
        return std::nullopt;
    }
    const std::uint32_t latest = m_latestPlacement[characterId];
    // A removal ahead of the placement (in an earlier frame) would take off
    // whatever stands at that depth then.
    if (position < m_placements[latest].lifetime.placed) {
        return std::nullopt;
    }
    return latest;
}

void MovieModel::RecordRemoval(std::uint32_t placement, TagPosition position,
                               std::size_t depthPosition) {
    m_removals.push_back({placement, static_cast<std::uint32_t>(depthPosition), position.frame});
    StageLifetime& lifetime = m_placements[placement].lifetime;
    if (!lifetime.removed || position < lifetime.removedAt) {
        lifetime.removed = true;
        lifetime.removedAt = position;
    }
}

// A radix sort, the identifier's 16 bits first and then the requested
// depth's: each pass is stable, so placements of equal keys keep their order
// of placement.
std::vector<std::uint32_t> MovieModel::DrawingOrder() const {
    constexpr std::size_t kDigitValues = std::size_t{1} << 16;
    std::vector<std::uint32_t> order(m_placements.size());
    std::iota(order.begin(), order.end(), 0u);
    std::vector<std::uint32_t> sorted(order.size());
    std::vector<std::uint32_t> firstOfDigit(kDigitValues + 1);
    for (const auto digitOf :
         {+[](const Placement& placement) { return placement.characterId; },
          +[](const Placement& placement) { return placement.requestedDepth; }}) {
        std::fill(firstOfDigit.begin(), firstOfDigit.end(), 0u);
        for (std::uint32_t placement : order) {
            ++firstOfDigit[std::size_t{digitOf(m_placements[placement])} + 1];
        }
        std::partial_sum(firstOfDigit.begin(), firstOfDigit.end(), firstOfDigit.begin());
        for (std::uint32_t placement : order) {
            sorted[firstOfDigit[digitOf(m_placements[placement])]++] = placement;
        }
        order.swap(sorted);
    }
    return order;
}

bool MovieModel::AssignDepths() {
    TraceWriter("Depth sorting: %d shapes\n", static_cast<int>(m_placements.size()));
    const std::vector<std::uint32_t> order = DrawingOrder();
    const std::vector<int> depths = FinalDepths(order);
    const bool fits =
        depths.empty() || *std::max_element(depths.begin(), depths.end()) <= kLargestDepth;
    std::vector<int> depthOf(m_placements.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        depthOf[order[i]] = depths[i];
    }
    for (std::size_t i = 0; i < m_placements.size(); ++i) {
        const Placement& placement = m_placements[i];
        PatchDepth(placement.lifetime.placed.frame, placement.depthPosition, depthOf[i]);
    }
    for (const Removal& removal : m_removals) {
        PatchDepth(removal.frame, removal.depthPosition, depthOf[removal.placement]);
    }
    m_placements = {};
    m_removals = {};
    m_latestPlacement = {};
    TraceWriter("Depth sorting: complete\n");
    return fits;
}

// Depths beyond the field are cut here as they always were; a movie that
// needs them is refused before it is written.
void MovieModel::PatchDepth(int frame, std::uint32_t position, int depth) {
    m_frames[static_cast<std::size_t>(frame)]->EncodedTags().PatchU16(
        position, static_cast<std::uint16_t>(depth));
}

std::vector<int> MovieModel::FinalDepths(const std::vector<std::uint32_t>& backToFront) const {
    if (backToFront.size() <= kLargestDepth + 1) {
        std::vector<int> depths(backToFront.size());
        std::iota(depths.begin(), depths.end(), 0);
        return depths;
    }
    std::vector<StageLifetime> lifetimes;
    lifetimes.reserve(backToFront.size());
    for (std::uint32_t placement : backToFront) {
        lifetimes.push_back(m_placements[placement].lifetime);
    }
    return LayeredDepths(lifetimes);
}

std::size_t MovieModel::EncodedSize() const {
    std::size_t size = 0;
    for (int index = 0; index < m_frameCount; ++index) {
        size += m_frames[static_cast<std::size_t>(index)]->EncodedSize();
    }
    return size;
}

void MovieModel::WriteFrames(TagBuffer& out) {
    for (int index = 0; index < m_frameCount; ++index) {
        Frame& frame = *m_frames[static_cast<std::size_t>(index)];
        frame.Write(out);
        ShowFrameTag().Write(out);
        frame.ReleaseEncodedTags();
    }
}

void MovieModel::DiscardFrames() {
    m_frames.clear();
    m_frameCount = 0;
}

} // namespace quillot
