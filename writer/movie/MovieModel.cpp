#include "writer/movie/MovieModel.h"

#include <algorithm>
#include <numeric>

#include "writer/movie/ControlTags.h"
#include "writer/movie/WriterTrace.h"

namespace quillot {

namespace {

template <class Item> std::size_t CapacityBytes(const std::vector<Item>& items) {
    return items.capacity() * sizeof(Item);
}
} // namespace

void MovieModel::AddFramesBeyond(std::size_t index) {
    const std::size_t grown = index + 8;
    m_frames.reserve(grown);
    while (m_frames.size() < grown) {
        m_frames.push_back(std::make_unique<Frame>(*this, static_cast<int>(m_frames.size())));
    }
}

void MovieModel::RecordPlacement(std::uint16_t characterId, std::uint16_t requestedDepth,
                                 TagPosition position, std::size_t depthPosition) {
    // Identifiers are given out from 1 upwards, so the table stays as small
    // as the number of characters.
    if (m_latestPlacement.size() <= characterId) {
        m_latestPlacement.resize(std::size_t{characterId} + 1, {kNoPlacement, {}});
    }
    m_latestPlacement[characterId] = {static_cast<std::uint32_t>(m_placements.size()), position};
    m_placements.push_back({static_cast<std::uint32_t>(depthPosition), position.index, 0,
                            static_cast<std::uint16_t>(position.frame), kNotRemoved, characterId,
                            requestedDepth});
}

std::uint32_t MovieModel::RemovablePlacement(std::uint16_t characterId,
                                             TagPosition position) const {
    if (m_latestPlacement.size() <= characterId) {
        return kNoPlacement;
    }
    // An identifier never placed has kNoPlacement there, at the very start.
    const LatestPlacement& latest = m_latestPlacement[characterId];
    // A removal ahead of the placement (in an earlier frame) would take off
    // whatever stands at that depth then.
    if (position < latest.position) {
        return kNoPlacement;
    }
    return latest.placement;
}

void MovieModel::RecordRemoval(std::uint32_t placement, TagPosition position,
                               std::size_t depthPosition) {
    m_removals.push_back({placement, static_cast<std::uint32_t>(depthPosition),
                          static_cast<std::uint32_t>(position.frame)});
    Placement& removed = m_placements[placement];
    if (removed.removedFrame == kNotRemoved ||
        position < TagPosition{removed.removedFrame, removed.removedTagIndex}) {
        removed.removedFrame = static_cast<std::uint16_t>(position.frame);
        removed.removedTagIndex = position.index;
    }
}

// A counting sort on the key (requested depth, identifier): each pass is
// stable, so placements of equal keys keep their order of placement. Movies
// use few depths and identifiers, so the counts go only up to the largest
// key met, in one pass where the key's range is small and else in two, the
// identifier's and then the depth's.
void MovieModel::SortIntoDrawingOrder() {
    constexpr std::size_t kLargestOnePassRange = std::size_t{1} << 17;
    std::uint16_t largestId = 0;
    std::uint16_t largestDepth = 0;
    for (const Placement& placement : m_placements) {
        largestId = std::max(largestId, placement.characterId);
        largestDepth = std::max(largestDepth, placement.requestedDepth);
    }
    const std::size_t idRange = std::size_t{largestId} + 1;
    m_order.resize(m_placements.size());
    std::iota(m_order.begin(), m_order.end(), 0u);
    if (idRange * (std::size_t{largestDepth} + 1) <= kLargestOnePassRange) {
        SortPass([idRange](const Placement& placement) {
            return placement.requestedDepth * idRange + placement.characterId;
        });
        return;
    }
    SortPass([](const Placement& placement) { return std::size_t{placement.characterId}; });
    SortPass([](const Placement& placement) { return std::size_t{placement.requestedDepth}; });
}

template <class KeyOf> void MovieModel::SortPass(KeyOf keyOf) {
    std::size_t largest = 0;
    for (const Placement& placement : m_placements) {
        largest = std::max(largest, keyOf(placement));
    }
    m_digitStarts.assign(largest + 2, 0u);
    for (const Placement& placement : m_placements) {
        ++m_digitStarts[keyOf(placement) + 1];
    }
    std::partial_sum(m_digitStarts.begin(), m_digitStarts.end(), m_digitStarts.begin());
    m_scratch.resize(m_order.size());
    for (std::uint32_t placement : m_order) {
        m_scratch[m_digitStarts[keyOf(m_placements[placement])]++] = placement;
    }
    m_order.swap(m_scratch);
}

// Numbers the moments of the movie by its tags: a frame's first slot
// follows every tag of the frames before it, so a tag's slot is that plus
// its index in the frame. The slot after the last tag is "forever".
std::size_t MovieModel::NumberSlots() {
    m_firstSlot.assign(static_cast<std::size_t>(m_frameCount) + 1, 0);
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(m_frameCount); ++frame) {
        m_firstSlot[frame + 1] = m_firstSlot[frame] + m_frames[frame]->TagCount();
    }
    return std::size_t{m_firstSlot.back()} + 1;
}

SlotSpan MovieModel::SpanOf(const Placement& placement) const {
    const std::uint32_t from = m_firstSlot[placement.frame] + placement.tagIndex;
    if (placement.removedFrame == kNotRemoved) {
        return {from, m_firstSlot.back()};
    }
    return {from, m_firstSlot[placement.removedFrame] + placement.removedTagIndex};
}

int MovieModel::ChooseDepths() {
    DepthOf().resize(m_placements.size());
    if (m_order.size() <= kLargestDepth + 1) {
        for (std::size_t rank = 0; rank < m_order.size(); ++rank) {
            DepthOf()[m_order[rank]] = static_cast<std::uint32_t>(rank);
        }
        return static_cast<int>(m_order.size()) - 1;
    }
    m_layering.Reset(NumberSlots());
    int largest = 0;
    for (std::uint32_t placement : m_order) {
        const int depth = m_layering.Place(SpanOf(m_placements[placement]));
        DepthOf()[placement] = static_cast<std::uint32_t>(depth);
        largest = std::max(largest, depth);
    }
    return largest;
}

bool MovieModel::AssignDepths() {
    TraceWriter("Depth sorting: %d shapes\n", static_cast<int>(m_placements.size()));
    SortIntoDrawingOrder();
    const bool fits = ChooseDepths() <= kLargestDepth;
    // The frames' bytes are not written to while depths are patched in.
    m_frameBytes.clear();
    for (int frame = 0; frame < m_frameCount; ++frame) {
        m_frameBytes.push_back(
            m_frames[static_cast<std::size_t>(frame)]->EncodedTags().PatchableBytes());
    }
    for (std::size_t index = 0; index < m_placements.size(); ++index) {
        const Placement& placement = m_placements[index];
        PatchDepth(placement.frame, placement.depthPosition, DepthOf()[index]);
    }
    for (const Removal& removal : m_removals) {
        PatchDepth(removal.frame, removal.depthPosition, DepthOf()[removal.placement]);
    }
    TraceWriter("Depth sorting: complete\n");
    return fits;
}

// Depths beyond the field are cut here as they always were; a movie that
// needs them is refused before it is written.
void MovieModel::PatchDepth(std::uint32_t frame, std::uint32_t position, int depth) {
    std::uint8_t* field = m_frameBytes[frame] + position;
    field[0] = static_cast<std::uint8_t>(depth);
    field[1] = static_cast<std::uint8_t>(depth >> 8);
}

void MovieModel::WriteFrames(TagBuffer& out) {
    for (int index = 0; index < m_frameCount; ++index) {
        m_frames[static_cast<std::size_t>(index)]->Write(out);
        ShowFrameTag().Write(out);
    }
}

void MovieModel::DiscardFrames() {
    for (int index = 0; index < m_frameCount; ++index) {
        m_frames[static_cast<std::size_t>(index)]->Clear();
    }
    m_frameCount = 0;
    m_placements.clear();
    m_removals.clear();
    m_latestPlacement.clear();
}

void MovieModel::Recycle() {
    DiscardFrames();
    stage = {};
}

std::size_t MovieModel::RetainedBytes() const {
    std::size_t bytes = CapacityBytes(m_placements) + CapacityBytes(m_removals) +
                        CapacityBytes(m_latestPlacement) + CapacityBytes(m_order) +
                        CapacityBytes(m_scratch) + CapacityBytes(m_digitStarts) +
                        CapacityBytes(m_firstSlot) + CapacityBytes(m_frameBytes) +
                        m_layering.CapacityBytes() + m_output.Capacity();
    for (const auto& frame : m_frames) {
        bytes += sizeof(Frame) + frame->CapacityBytes();
    }
    return bytes;
}

} // namespace quillot
