/*
 * Reset lays one run of depth -1 over every slot; Place splits runs at a span's ends and merges
 * those inside into one run above their highest depth. Start bits live in m_starts, its non-empty
 * words in m_startWords.
 */
#include "writer/movie/DepthLayers.h"

#include <algorithm>
#include <bit>

namespace quillot {

namespace {
std::size_t HighestBit(std::uint64_t bits) {
    return 63 - static_cast<std::size_t>(std::countl_zero(bits));
}
} // namespace

void DepthLayering::Reset(std::size_t slotCount) {
    m_starts.assign((slotCount + kWordBits - 1) / kWordBits, 0);
    m_startWords.assign((m_starts.size() + kWordBits - 1) / kWordBits, 0);
    if (m_slotCapacity < slotCount) {
        m_runs = std::make_unique_for_overwrite<Run[]>(slotCount);
        m_slotCapacity = slotCount;
    }
    // Depth -1 gives the first placement over free slots depth 0.
    StartRun(0, slotCount, -1);
}

// One walk over the runs the span meets finds their highest depth and merges
// them into one run of the new depth.
int DepthLayering::Place(SlotSpan span) {
    const std::size_t from = span.from;
    const std::size_t to = span.to;
    if (from >= to) {
        return 0;
    }
    const std::size_t first = RunContaining(from);
    int highest = m_runs[first].depth;
    // Splits the run begun before the span, so the span starts a run of its own.
    if (first < from) {
        StartRun(from, m_runs[first].end, m_runs[first].depth);
        m_runs[first].end = static_cast<std::uint32_t>(from);
    }
    int lastDepth = m_runs[from].depth;
    std::size_t end = m_runs[from].end;
    // Runs starting inside the span lose their start bits; lastDepth keeps the last one's depth
    // for a tail.
    while (end < to) {
        lastDepth = m_runs[end].depth;
        highest = std::max(highest, lastDepth);
        const std::size_t next = m_runs[end].end;
        ClearStart(end);
        end = next;
    }
    // A tail past the span keeps its depth: runs [0,10) at depth 2 and span [3,5) leave [0,3) and
    // [5,10) at 2, and give [3,5) depth 3.
    if (end > to) {
        StartRun(to, end, lastDepth);
    }
    const int depth = highest + 1;
    m_runs[from] = {static_cast<std::uint32_t>(to), depth};
    return depth;
}

std::size_t DepthLayering::CapacityBytes() const {
    return (m_starts.capacity() + m_startWords.capacity()) * sizeof(std::uint64_t) +
           m_slotCapacity * sizeof(Run);
}

void DepthLayering::StartRun(std::size_t slot, std::size_t end, int depth) {
    MarkStart(slot);
    m_runs[slot] = {static_cast<std::uint32_t>(end), depth};
}

void DepthLayering::MarkStart(std::size_t slot) {
    const std::size_t word = slot / kWordBits;
    m_starts[word] |= std::uint64_t{1} << (slot % kWordBits);
    m_startWords[word / kWordBits] |= std::uint64_t{1} << (word % kWordBits);
}

void DepthLayering::ClearStart(std::size_t slot) {
    const std::size_t word = slot / kWordBits;
    m_starts[word] &= ~(std::uint64_t{1} << (slot % kWordBits));
    if (m_starts[word] == 0) {
        m_startWords[word / kWordBits] &= ~(std::uint64_t{1} << (word % kWordBits));
    }
}

// Slot 0 always starts a run, so the search ends.
std::size_t DepthLayering::RunContaining(std::size_t slot) const {
    std::size_t word = slot / kWordBits;
    const std::uint64_t upToSlot =
        m_starts[word] & (~std::uint64_t{0} >> (kWordBits - 1 - slot % kWordBits));
    if (upToSlot != 0) {
        return word * kWordBits + HighestBit(upToSlot);
    }
    std::size_t summary = word / kWordBits;
    // No start up to the slot in its word, so the summary bitmap finds the last earlier non-empty
    // word.
    std::uint64_t earlierWords =
        m_startWords[summary] & ((std::uint64_t{1} << (word % kWordBits)) - 1);
    while (earlierWords == 0) {
        earlierWords = m_startWords[--summary];
    }
    word = summary * kWordBits + HighestBit(earlierWords);
    return word * kWordBits + HighestBit(m_starts[word]);
}

} // namespace quillot
