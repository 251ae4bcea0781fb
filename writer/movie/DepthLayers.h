#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillot {

// How long a placement is on the stage, in time slots: the moments at which
// tags are met, numbered in the order a player meets them. It stands from
// its own slot up to (not including) the slot of its removal, or the last
// slot of all ("forever") when it is never removed.
struct SlotSpan {
    std::uint32_t from;
    std::uint32_t to;
};

// Gives placements, taken in drawing order (back to front), the lowest depth
// above every earlier placement that is on the stage at the same time.
// Objects that are never on the stage together may so share a depth, while
// any two that meet keep their drawing order.
//
// The depths standing over time are kept as runs of time slots that share
// one depth. A placement asks for the highest depth over its span and then
// covers the span with a depth above it, so the runs it meets merge into
// one: each placement adds at most two runs and every run it walks goes
// away, which keeps the walks short. The runs' starts are found through a
// bitmap of slots and a bitmap of its non-empty words. The memory stays for
// the next movie.
class DepthLayering {
public:
    // Starts an empty stage of `slotCount` slots.
    void Reset(std::size_t slotCount);
    // Precondition: the span lies within [0, slotCount). Returns its depth.
    int Place(SlotSpan span);
    std::size_t CapacityBytes() const;

private:
    static constexpr std::size_t kWordBits = 64;

    void StartRun(std::size_t slot, std::size_t end, int depth);
    void MarkStart(std::size_t slot);
    void ClearStart(std::size_t slot);
    // The start of the run holding `slot`: the last start at or before it.
    std::size_t RunContaining(std::size_t slot) const;

    std::vector<std::uint64_t> m_starts;
    std::vector<std::uint64_t> m_startWords;
    // At the start of each run, where it ends and its depth; side by side,
    // since a walk reads both. Valid at the starts of runs only, so never
    // cleared as a whole.
    struct Run {
        std::uint32_t end;
        int depth;
    };
    std::unique_ptr<Run[]> m_runs;
    std::size_t m_slotCapacity = 0;
};

} // namespace quillot
