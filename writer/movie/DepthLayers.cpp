#include "writer/movie/DepthLayers.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace quillot {

namespace {

// The depths standing over time, as runs of time slots that share one
// depth. A placement asks for the highest depth over its lifetime and then
// covers that lifetime with a depth above it, so the runs it meets merge into
// one: each placement adds at most two runs and every run it walks goes
// away, which keeps the walks short. The runs' starts are found through a
// bitmap of slots and a bitmap of its non-empty words.
class DepthRuns {
public:
    explicit DepthRuns(std::size_t slots)
        : m_starts((slots + kWordBits - 1) / kWordBits, 0),
          m_startWords((m_starts.size() + kWordBits - 1) / kWordBits, 0),
          m_end(new std::uint32_t[slots]), m_depth(new int[slots]) {
        StartRun(0, slots, -1);
    }

    int Highest(std::size_t from, std::size_t to) const {
        if (from >= to) {
            return -1;
        }
        std::size_t run = RunContaining(from);
        int highest = m_depth[run];
        for (run = m_end[run]; run < to; run = m_end[run]) {
            highest = std::max(highest, m_depth[run]);
        }
        return highest;
    }

    // Precondition: `depth` is above every depth in [from, to).
    void Cover(std::size_t from, std::size_t to, int depth) {
        if (from >= to) {
            return;
        }
        const std::size_t first = RunContaining(from);
        if (first < from) {
            StartRun(from, m_end[first], m_depth[first]);
            m_end[first] = static_cast<std::uint32_t>(from);
        }
        int lastDepth = m_depth[from];
        std::size_t end = m_end[from];
        while (end < to) {
            lastDepth = m_depth[end];
            const std::size_t next = m_end[end];
            ClearStart(end);
            end = next;
        }
        if (end > to) {
            StartRun(to, end, lastDepth);
        }
        m_end[from] = static_cast<std::uint32_t>(to);
        m_depth[from] = depth;
    }

private:
    static constexpr std::size_t kWordBits = 64;

    void StartRun(std::size_t slot, std::size_t end, int depth) {
        MarkStart(slot);
        m_end[slot] = static_cast<std::uint32_t>(end);
        m_depth[slot] = depth;
    }

    void MarkStart(std::size_t slot) {
        const std::size_t word = slot / kWordBits;
        m_starts[word] |= std::uint64_t{1} << (slot % kWordBits);
        m_startWords[word / kWordBits] |= std::uint64_t{1} << (word % kWordBits);
    }

    void ClearStart(std::size_t slot) {
        const std::size_t word = slot / kWordBits;
        m_starts[word] &= ~(std::uint64_t{1} << (slot % kWordBits));
        if (m_starts[word] == 0) {
            m_startWords[word / kWordBits] &= ~(std::uint64_t{1} << (word % kWordBits));
        }
    }

    static std::size_t HighestBit(std::uint64_t bits) {
        return kWordBits - 1 - static_cast<std::size_t>(std::countl_zero(bits));
    }

    // The start of the run holding `slot`: the last start at or before it.
    // Slot 0 always starts a run.
    std::size_t RunContaining(std::size_t slot) const {
        std::size_t word = slot / kWordBits;
        const std::uint64_t upToSlot =
            m_starts[word] & (~std::uint64_t{0} >> (kWordBits - 1 - slot % kWordBits));
        if (upToSlot != 0) {
            return word * kWordBits + HighestBit(upToSlot);
        }
        std::size_t summary = word / kWordBits;
        std::uint64_t earlierWords =
            m_startWords[summary] & ((std::uint64_t{1} << (word % kWordBits)) - 1);
        while (earlierWords == 0) {
            earlierWords = m_startWords[--summary];
        }
        word = summary * kWordBits + HighestBit(earlierWords);
        return word * kWordBits + HighestBit(m_starts[word]);
    }

    std::vector<std::uint64_t> m_starts;
    std::vector<std::uint64_t> m_startWords;
    // Valid at the starts of runs only, so never cleared as a whole.
    std::unique_ptr<std::uint32_t[]> m_end;
    std::unique_ptr<int[]> m_depth;
};

} // namespace

std::vector<int> LayeredDepths(const std::vector<SlotSpan>& placements, std::size_t slotCount) {
    DepthRuns runs(slotCount);
    std::vector<int> depths;
    depths.reserve(placements.size());
    for (const SlotSpan& span : placements) {
        const int depth = runs.Highest(span.from, span.to) + 1;
        runs.Cover(span.from, span.to, depth);
        depths.push_back(depth);
    }
    return depths;
}

} // namespace quillot
