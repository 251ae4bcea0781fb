#pragma once

#include <cstddef>
#include <cstdint>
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

// Gives each placement, in drawing order (back to front), the lowest depth
// above every earlier placement that is on the stage at the same time.
// Objects that are never on the stage together may so share a depth, while
// any two that meet keep their drawing order. Every span lies within
// [0, slotCount). Returns the depths.
std::vector<int> LayeredDepths(const std::vector<SlotSpan>& placementsBackToFront,
                               std::size_t slotCount);

} // namespace quillot
