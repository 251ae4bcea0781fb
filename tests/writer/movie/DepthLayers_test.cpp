#include <gtest/gtest.h>

#include <random>

#include "writer/movie/DepthLayers.h"

namespace quillot {
namespace {

bool Meet(const SlotSpan& a, const SlotSpan& b) { return a.from < b.to && b.from < a.to; }

// The depths by their definition, one placement against every earlier one.
std::vector<int> DepthsByDefinition(const std::vector<SlotSpan>& placements) {
    std::vector<int> depths;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        int depth = 0;
        for (std::size_t earlier = 0; earlier < i; ++earlier) {
            if (Meet(placements[earlier], placements[i])) {
                depth = std::max(depth, depths[earlier] + 1);
            }
        }
        depths.push_back(depth);
    }
    return depths;
}

// Small crowded stages, and long ones whose time spans many words of the
// layering's bitmaps. A quarter of the placements stay to the end.
struct StageShape {
    int rounds;
    unsigned maxPlacements;
    unsigned slots;
    unsigned longestSpan;
};

TEST(DepthLayers, MatchTheirDefinitionOnRandomStages) {
    std::mt19937 random(7);
    // One layering for all rounds, as a movie model keeps it between movies.
    DepthLayering layering;
    for (const StageShape& shape :
         {StageShape{200, 60, 80, 24}, StageShape{4, 2000, 24000, 3600}}) {
        const std::uint32_t forever = shape.slots - 1;
        for (int round = 0; round < shape.rounds; ++round) {
            std::vector<SlotSpan> placements(random() % shape.maxPlacements);
            for (auto& span : placements) {
                span.from = static_cast<std::uint32_t>(random() % forever);
                const bool removed = random() % 4 != 0;
                span.to = removed ? std::min<std::uint32_t>(
                                        forever, span.from + 1 + random() % shape.longestSpan)
                                  : forever;
            }
            layering.Reset(shape.slots);
            std::vector<int> depths;
            for (const SlotSpan& span : placements) {
                depths.push_back(layering.Place(span));
            }
            ASSERT_EQ(depths, DepthsByDefinition(placements))
                << shape.slots << " slots, round " << round;
        }
    }
}

} // namespace
} // namespace quillot
