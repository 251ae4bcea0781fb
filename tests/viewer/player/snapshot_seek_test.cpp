// Jumps land on exactly the list that stepping from frame 0 builds, in
// either direction: those that start from a snapshot of the display list,
// and those that pass over frames in one change of the list.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "viewer/player/FrameSnapshots.h"

#include <gtest/gtest.h>

#include <tuple>

namespace swftest {
namespace {

constexpr uint16_t kFrames = 70;
constexpr uint16_t kDepths = 12;

// Each frame moves every object, places one at a depth that rotates with the
// frame, and removes another, so that every frame's list differs.
Bytes BusyMovie() {
    Bytes tags = Concat({RectangleShape(3, 1, 0, 0, 100, 100, {255, 0, 0}),
                         RectangleShape(3, 2, 0, 0, 100, 100, {0, 0, 255})});
    for (uint16_t frame = 0; frame < kFrames; ++frame) {
        const auto placed = static_cast<uint16_t>(1 + frame % kDepths);
        const auto removed = static_cast<uint16_t>(1 + (frame * 5 + 3) % kDepths);
        tags = Concat({tags, RemoveObject2(placed),
                       PlaceObject2({.depth = placed, .characterId = uint16_t(1 + frame % 2)})});
        for (uint16_t depth = 1; depth <= kDepths; ++depth) {
            if (depth != placed)
                tags = Concat({tags, PlaceObject2({.depth = depth, .translateX = frame * depth})});
        }
        tags = Concat({tags, RemoveObject2(removed), ShowFrame()});
    }
    return MovieBytes(Concat({tags, EndTag()}), kFrames);
}

// Every kind of tag that changes a depth, over 40 frames: a first-version
// placement after a first-version removal, a move that changes the
// character, a colour change, a placement that is neither a move nor names a
// character (it does nothing), a move of an empty depth, and a placement too
// short to read.
Bytes MixedPlacementsMovie() {
    Bytes tags = Concat({RectangleShape(3, 1, 0, 0, 100, 100, {255, 0, 0}),
                         RectangleShape(3, 2, 0, 0, 100, 100, {0, 0, 255}),
                         PlaceObject2({.depth = 2, .characterId = 1}),
                         PlaceObject2({.depth = 3, .characterId = 2})});
    for (int32_t frame = 0; frame < 40; ++frame) {
        const auto otherShape = uint8_t(1 + frame % 2);
        tags = Concat({tags, frame % 5 == 0 ? Concat({TagBytes(5, {1, 0, 1, 0}),
                                                      PlaceObject1(1, 1, frame * 20, 0)})
                                            : PlaceObject2({.depth = 1, .translateY = frame})});
        tags = Concat({tags, frame % 3 == 0
                                 ? TagBytes(26, {0x03, 2, 0, otherShape, 0})
                                 : PlaceObject2({.depth = 2,
                                                 .colorTransform = ColorTerms{
                                                     .multiply = {frame, 256, 256, 256}}})});
        tags = Concat({tags, TagBytes(26, {0x00, 3, 0})});
        if (frame % 4 == 0)
            tags = Concat({tags, RemoveObject2(4)});
        else if (frame % 4 == 2)
            tags = Concat({tags, PlaceObject2({.depth = 4, .characterId = 2})});
        else
            tags = Concat({tags, PlaceObject2({.depth = 4, .translateX = frame})});
        if (frame == 20 || frame == 33)
            tags = Concat({tags, TagBytes(26, {0x06, 5, 0, 1, 0})});
        tags = Concat({tags, ShowFrame()});
    }
    return MovieBytes(Concat({tags, EndTag()}), 40);
}

using ObjectState =
    std::tuple<uint16_t, uint16_t, double, double, double, double, double, double, double>;

std::vector<ObjectState> ListOf(const player::Player& player) {
    std::vector<ObjectState> list;
    for (const auto& [depth, object] : player.Root().Objects()) {
        const player::Matrix2D& m = object.matrix;
        list.emplace_back(depth, object.characterId, m.a, m.b, m.c, m.d, m.tx, m.ty,
                          object.colorTransform.multiply[0]);
    }
    return list;
}

// The list each frame shows, stepped frame by frame from the first.
std::vector<std::vector<ObjectState>> SteppedLists(const Bytes& movie) {
    auto player = PlayerOf(movie);
    std::vector<std::vector<ObjectState>> lists{ListOf(*player)};
    for (size_t frame = 1; frame < player->FrameCount(); ++frame) {
        player->Tick();
        lists.push_back(ListOf(*player));
    }
    return lists;
}

TEST(SnapshotSeek, EveryJumpGivesTheSteppedList) {
    const Bytes movie = BusyMovie();
    const auto stepped = SteppedLists(movie);
    auto player = PlayerOf(movie);
    // Forward past every snapshot, then back and forth across them, onto
    // them, just after them and onto frame 0.
    const size_t jumps[] = {69, 1, 68, 8, 9, 7, 16, 63, 40, 0, 17, 33, 32, 64, 65, 2, 69, 24, 25};
    for (const size_t frame : jumps) {
        player->GotoFrame(frame);
        ASSERT_EQ(player->CurrentFrame(), frame);
        EXPECT_EQ(ListOf(*player), stepped[frame]) << "frame " << frame;
    }
    const player::FrameSnapshots& snapshots = player->Snapshots();
    EXPECT_GT(snapshots.Bytes(), 0u) << "the jumps went through snapshots";
    EXPECT_LE(snapshots.Bytes(), player::FrameSnapshots::kMaxBytes);
}

TEST(SnapshotSeek, JumpsOverEveryKindOfPlacementGiveTheSteppedList) {
    const Bytes movie = MixedPlacementsMovie();
    const auto stepped = SteppedLists(movie);
    const size_t jumps[] = {39, 0, 19, 21, 34, 2, 32, 8, 25};
    for (const size_t frame : jumps) {
        auto fresh = PlayerOf(movie);
        fresh->GotoFrame(frame);
        EXPECT_EQ(ListOf(*fresh), stepped[frame]) << "a fresh movie at frame " << frame;
    }
    auto player = PlayerOf(movie);
    for (const size_t frame : jumps) {
        player->GotoFrame(frame);
        EXPECT_EQ(ListOf(*player), stepped[frame]) << "frame " << frame;
    }
}

// A list too large for the cap alongside the others makes the snapshots
// sparser; they never pass the cap.
TEST(SnapshotSeek, SnapshotsStayWithinTheirCap) {
    player::DisplayList list;
    for (uint16_t depth = 0; depth < 20'000; ++depth)
        list[depth].characterId = 1;
    player::FrameSnapshots snapshots;
    for (size_t frame = 0; frame < 2'000; ++frame) {
        snapshots.Offer(frame, list);
        ASSERT_LE(snapshots.Bytes(), player::FrameSnapshots::kMaxBytes) << frame;
    }
    EXPECT_GT(snapshots.Interval(), player::FrameSnapshots::kFirstInterval);
    EXPECT_TRUE(snapshots.Before(1'999).has_value());
}

} // namespace
} // namespace swftest
