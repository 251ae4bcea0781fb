#include "writer/movie/MovieModel.h"

#include <algorithm>
#include <numeric>
#include <utility>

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

void MovieModel::RecordPlacement(std::uint16_t characterId, std::uint16_t requestedDepth, int frame,
                                 std::uint32_t moment, std::size_t depthPosition) {
    // Identifiers are given out from 1 upwards, so the table stays as small
    // as the number of characters.
    if (m_latestPlacement.size() <= characterId) {
        m_latestPlacement.resize(std::size_t{characterId} + 1, {kNoPlacement, 0});
    }
    m_latestPlacement[characterId] = {static_cast<std::uint32_t>(m_placements.size()),
                                      static_cast<std::uint32_t>(frame)};
    m_largestId = std::max(m_largestId, characterId);
    m_largestDepth = std::max(m_largestDepth, requestedDepth);
    m_placements.push_back({static_cast<std::uint32_t>(depthPosition), moment, 0, 0,
                            static_cast<std::uint16_t>(frame), kNotRemoved, characterId,
                            requestedDepth});
}

// The placement keeps its earliest removal, which ends its time on the
// stage; the others only need their depths patched.
void MovieModel::RecordRemoval(std::uint32_t placement, int frame, std::uint32_t moment,
                               std::size_t depthPosition) {
    Placement& removed = m_placements[placement];
    const bool removedBefore = removed.removalFrame != kNotRemoved;
    if (removedBefore &&
        std::pair(int{removed.removalFrame}, removed.removalMoment) <= std::pair(frame, moment)) {
        m_laterRemovals.push_back({placement, static_cast<std::uint32_t>(depthPosition),
                                   static_cast<std::uint32_t>(frame)});
        return;
    }
    if (removedBefore) {
        // A removal in an earlier frame came after this one was recorded.
        m_laterRemovals.push_back({placement, removed.removalDepthPosition, removed.removalFrame});
    }
    removed.removalFrame = static_cast<std::uint16_t>(frame);
    removed.removalMoment = moment;
    removed.removalDepthPosition = static_cast<std::uint32_t>(depthPosition);
}

// A counting sort on the key (requested depth, identifier): each pass is
// stable, so placements of equal keys keep their order of placement. Movies
// use few depths and identifiers, so the counts go only up to the largest
// key met, in one pass where the key's range is small and else in two, the
// identifier's and then the depth's.
void MovieModel::SortIntoDrawingOrder() {
    constexpr std::size_t kLargestOnePassRange = std::size_t{1} << 17;
    const std::size_t idRange = std::size_t{m_largestId} + 1;
    const std::size_t largestKey = m_largestDepth * idRange + m_largestId;
    if (largestKey < kLargestOnePassRange) {
        SortPass(
            [idRange](const Placement& placement) {
                return placement.depth * idRange + placement.characterId;
            },
            largestKey, nullptr, m_order);
        return;
    }
    SortPass([](const Placement& placement) { return std::size_t{placement.characterId}; },
             m_largestId, nullptr, m_firstPass);
    SortPass([](const Placement& placement) { return std::size_t{placement.depth}; },
             m_largestDepth, &m_firstPass, m_order);
}

template <class KeyOf>
void MovieModel::SortPass(KeyOf keyOf, std::size_t largestKey,
                          const std::vector<std::uint32_t>* from, std::vector<std::uint32_t>& to) {
    m_digitStarts.assign(largestKey + 2, 0u);
    m_placements.ForEach(
        [&](const Placement& placement) { ++m_digitStarts[keyOf(placement) + 1]; });
    std::partial_sum(m_digitStarts.begin(), m_digitStarts.end(), m_digitStarts.begin());
    to.resize(m_placements.size());
    if (from == nullptr) {
        std::uint32_t index = 0;
        m_placements.ForEach(
            [&](const Placement& placement) { to[m_digitStarts[keyOf(placement)]++] = index++; });
        return;
    }
    for (std::uint32_t placement : *from) {
        to[m_digitStarts[keyOf(m_placements[placement])]++] = placement;
    }
}

// A frame's first slot follows every moment of the frames before it, so a
// tag's slot is that plus its moment in the frame. The slot after the last
// frame is "forever".
std::size_t MovieModel::NumberSlots() {
    m_firstSlot.assign(static_cast<std::size_t>(m_frameCount) + 1, 0);
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(m_frameCount); ++frame) {
        m_firstSlot[frame + 1] = m_firstSlot[frame] + m_frames[frame]->MomentCount();
    }
    return std::size_t{m_firstSlot.back()} + 1;
}

SlotSpan MovieModel::SpanOf(const Placement& placement) const {
    const std::uint32_t from = m_firstSlot[placement.frame] + placement.moment;
    if (placement.removalFrame == kNotRemoved) {
        return {from, m_firstSlot.back()};
    }
    return {from, m_firstSlot[placement.removalFrame] + placement.removalMoment};
}

int MovieModel::ChooseDepths() {
    if (m_order.size() <= kLargestDepth + 1) {
        for (std::size_t rank = 0; rank < m_order.size(); ++rank) {
            m_placements[m_order[rank]].depth = static_cast<std::uint16_t>(rank);
        }
        return static_cast<int>(m_order.size()) - 1;
    }
    m_layering.Reset(NumberSlots());
    int largest = 0;
    for (std::uint32_t index : m_order) {
        Placement& placement = m_placements[index];
        const int depth = m_layering.Place(SpanOf(placement));
        placement.depth = static_cast<std::uint16_t>(depth);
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
    // Depths beyond the field were cut, as they always were; a movie that
    // needs them is refused before it is written.
    std::uint8_t* const* frameBytes = m_frameBytes.data();
    m_placements.ForEach([frameBytes](const Placement& placement) {
        StoreU16(frameBytes[placement.frame] + placement.depthPosition, placement.depth);
        if (placement.removalFrame != kNotRemoved) {
            StoreU16(frameBytes[placement.removalFrame] + placement.removalDepthPosition,
                     placement.depth);
        }
    });
    for (const LaterRemoval& removal : m_laterRemovals) {
        StoreU16(frameBytes[removal.frame] + removal.depthPosition,
                 m_placements[removal.placement].depth);
    }
    TraceWriter("Depth sorting: complete\n");
    return fits;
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
    m_laterRemovals.clear();
    m_largestId = 0;
    m_largestDepth = 0;
    m_latestPlacement.clear();
}

void MovieModel::Recycle() {
    DiscardFrames();
    stage = {};
}

std::size_t MovieModel::RetainedBytes() const {
    std::size_t bytes = m_placements.CapacityBytes() + CapacityBytes(m_laterRemovals) +
                        CapacityBytes(m_latestPlacement) + CapacityBytes(m_order) +
                        CapacityBytes(m_firstPass) + CapacityBytes(m_digitStarts) +
                        CapacityBytes(m_firstSlot) + CapacityBytes(m_frameBytes) +
                        m_layering.CapacityBytes() + m_output.Capacity();
    for (const auto& frame : m_frames) {
        bytes += sizeof(Frame) + frame->CapacityBytes();
    }
    return bytes;
}

} // namespace quillot
