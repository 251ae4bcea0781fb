// The writer's growing storage: bytes grown in place or moved by realloc,
// and records grown by chunks.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "writer/movie/ByteArray.h"
#include "writer/movie/ChunkedArray.h"

namespace quillot {
namespace {

// Appended a byte, a run and a stretch of room at a time, through many
// growths, the bytes stay what was written; a copy is a copy, and erasing
// moves the rest back.
TEST(ByteArray, KeepsItsBytesThroughGrowthCopiesAndErasing) {
    ByteArray bytes;
    std::vector<std::uint8_t> expected;
    for (int round = 0; round < 3000; ++round) {
        const auto value = static_cast<std::uint8_t>(round);
        bytes.push_back(value);
        const std::uint8_t run[] = {value, static_cast<std::uint8_t>(value + 1)};
        bytes.Append(run, sizeof run);
        std::uint8_t* room = bytes.Extend(3);
        room[0] = room[1] = room[2] = static_cast<std::uint8_t>(value ^ 0x5A);
        expected.insert(expected.end(), {value, value, static_cast<std::uint8_t>(value + 1)});
        expected.insert(expected.end(), 3, static_cast<std::uint8_t>(value ^ 0x5A));
    }
    ASSERT_EQ(std::vector<std::uint8_t>(bytes.View().begin(), bytes.View().end()), expected);

    const ByteArray copy = bytes;
    bytes.Erase(1, 5);
    bytes.Truncate(10);
    expected.erase(expected.begin() + 1, expected.begin() + 5);
    expected.resize(10);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.View().begin(), bytes.View().end()), expected);
    EXPECT_EQ(copy.size(), 6u * 3000u);
    EXPECT_EQ(copy[5], 0x5A);
}

// Items stay in order across chunk edges, and an emptied array refills its
// chunks without growing.
TEST(ChunkedArray, IndexesAcrossChunksAndRefillsItsChunks) {
    ChunkedArray<int, 4> items;
    for (int value = 0; value < 10; ++value) {
        items.push_back(value);
    }
    std::vector<int> visited;
    items.ForEach([&](int item) { visited.push_back(item); });
    std::vector<int> expected(10);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(items[4], 4);
    EXPECT_EQ(items[9], 9);

    const std::size_t capacity = items.CapacityBytes();
    items.clear();
    for (int value = 0; value < 12; ++value) {
        items.push_back(100 + value);
    }
    EXPECT_EQ(items.CapacityBytes(), capacity);
    EXPECT_EQ(items.size(), 12u);
    EXPECT_EQ(items[11], 111);
}

} // namespace
} // namespace quillot
