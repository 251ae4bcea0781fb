// The timeline: the display list by depth, stepping, jumps in both
// directions, looping, and the frame actions of the simple subset.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

// Objects() is iterated as depth and object pairs. Every expected vector below is in ascending
// order, so these comparisons hold only if Objects() yields its depths in ascending order.
std::vector<uint16_t> Depths(const player::Player& player) {
    std::vector<uint16_t> depths;
    for (const auto& [depth, object] : player.Root().Objects()) {
        depths.push_back(depth);
    }
    return depths;
}

// Frame 0 places A at depth 1, frame 1 adds B at depth 2 and moves A, frame
// 2 removes A, frame 3 replaces B's character with A.
Bytes DisplayListMovie() {
    // The last argument, 4, matches the four ShowFrame tags. The second PlaceObject2 at depth 1
    // gives no characterId, so it only moves what is already there.
    return MovieBytes(
        Concat({RectangleShape(3, 1, 0, 0, 100, 100, {255, 0, 0}),
                RectangleShape(3, 2, 0, 0, 100, 100, {0, 255, 0}),
                PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(),
                PlaceObject2({.depth = 2, .characterId = 2}),
                PlaceObject2({.depth = 1, .translateX = 500}), ShowFrame(), RemoveObject2(1),
                ShowFrame(), TagBytes(26, {0x03, 0x02, 0x00, 0x01, 0x00}), ShowFrame(), EndTag()}),
        4);
}

// A new player already shows frame 0, and each Tick advances exactly one frame. At frame 3 only
// depth 2 is left to check.
TEST(Timeline, DisplayListFollowsPlaceMoveRemoveAndReplace) {
    auto player = PlayerOf(DisplayListMovie());
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{1}));
    player->Tick();
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{1, 2}));
    // Frame 1's move sets tx to 500 and leaves characterId 1 in place.
    EXPECT_EQ(player->Root().Objects().at(1).matrix.tx, 500) << "a move keeps the character";
    EXPECT_EQ(player->Root().Objects().at(1).characterId, 1);
    player->Tick();
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{2}));
    player->Tick();
    EXPECT_EQ(player->Root().Objects().at(2).characterId, 1) << "a replace changes the character";
}

// Going from frame 1 back to frame 0 must bring tx back to 0, although frame 1 had moved A to 500.
// Only rebuilding from an empty list and replaying frame 0 gives that result.
TEST(Timeline, JumpsBackwardsRebuildTheFrame) {
    auto player = PlayerOf(DisplayListMovie());
    player->GotoFrame(2);
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{2}));
    player->GotoFrame(1);
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(player->Root().Objects().at(1).matrix.tx, 500);
    player->GotoFrame(0);
    EXPECT_EQ(Depths(*player), (std::vector<uint16_t>{1}));
    EXPECT_EQ(player->Root().Objects().at(1).matrix.tx, 0);
    // The frames are numbered from 0, so in this four-frame movie 99 is clamped to frame 3.
    player->GotoFrame(99);
    EXPECT_EQ(player->CurrentFrame(), 3u) << "a jump past the end goes to the last frame";
}

// Four ticks from frame 0 pass frames 1, 2 and 3. In loop mode the fourth tick wraps to frame 0,
// whose display list again holds only depth 1. In Once mode the fourth tick stays on frame 3 and
// playing stops.
TEST(Timeline, LoopsOrStopsOnTheLastFrame) {
    auto looping = PlayerOf(DisplayListMovie());
    auto once = PlayerOf(DisplayListMovie());
    once->SetLoop(player::LoopMode::Once);
    for (int tick = 0; tick < 4; ++tick) {
        looping->Tick();
        once->Tick();
    }
    EXPECT_EQ(looping->CurrentFrame(), 0u);
    EXPECT_EQ(Depths(*looping), (std::vector<uint16_t>{1}));
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_EQ(once->CurrentFrame(), 3u);
    EXPECT_FALSE(once->IsPlaying());
}

// Action bytes: Stop, Play, NextFrame, PreviousFrame, GotoFrame n, GotoLabel.
Bytes Stop() { return {0x07}; }
// Each action here is a single code byte with no payload.
Bytes Play() { return {0x06}; }
// The target frame goes in the fourth byte, so only frames 0 to 255 can be named.
Bytes GotoFrame(uint8_t frame) { return {0x81, 0x02, 0x00, frame, 0x00}; }
// The payload is the label plus its terminating zero. Its size goes in the byte after the action
// code, followed by a zero byte. Example: "FINALE" gives a payload of 7 bytes.
Bytes GotoLabel(const std::string& label) {
    Bytes payload(label.begin(), label.end());
    payload.push_back(0);
    return Concat({{0x8C, uint8_t(payload.size()), 0x00}, payload});
}

// Five frames; frame 1 runs `actions`, frame 3 is labelled "Finale".
Bytes ActionMovie(const Bytes& actions) {
    return MovieBytes(Concat({ShowFrame(), DoActionTag(actions), ShowFrame(), ShowFrame(),
                              FrameLabelTag("Finale"), ShowFrame(), ShowFrame(), EndTag()}),
                      5);
}

// Each case gives the actions run at frame 1, the number of ticks from frame 0, and the frame and
// playing state expected after them.
struct ActionCase {
    const char* name;
    Bytes actions;
    size_t ticks;
    size_t frame;
    bool playing;
};

// With this, gtest prints a failing case by its name rather than by the bytes of its fields.
void PrintTo(const ActionCase& actionCase, std::ostream* out) { *out << actionCase.name; }

class FrameAction : public testing::TestWithParam<ActionCase> {};

// The first tick enters frame 1 and runs its actions during that same tick. Example: GotoFrame(4)
// ends on frame 4 after one tick.
TEST_P(FrameAction, MovesTheTimelineAsTheActionSays) {
    auto player = PlayerOf(ActionMovie(GetParam().actions));
    for (size_t tick = 0; tick < GetParam().ticks; ++tick) {
        player->Tick();
    }
    EXPECT_EQ(player->CurrentFrame(), GetParam().frame);
    EXPECT_EQ(player->IsPlaying(), GetParam().playing);
}

// In "goto frame then stop", the first tick enters frame 1, jumps to 3 and stops, and the second
// tick leaves it on frame 3. In "stop then play", Play lifts the Stop, so the second tick reaches
// frame 2. In the last case, Stop still runs after the two actions before it are passed over.
INSTANTIATE_TEST_SUITE_P(
    Timeline, FrameAction,
    testing::Values(ActionCase{"stop holds the frame", Stop(), 3, 1, false},
                    ActionCase{"stop then play plays on", Concat({Stop(), Play()}), 2, 2, true},
                    ActionCase{"goto frame jumps and plays on", GotoFrame(4), 1, 4, true},
                    ActionCase{"goto frame then stop", Concat({GotoFrame(3), Stop()}), 2, 3, false},
                    ActionCase{"goto label ignores case", GotoLabel("FINALE"), 1, 3, true},
                    ActionCase{"unknown label stays", GotoLabel("nowhere"), 1, 1, true},
                    ActionCase{"next frame stops there", {0x04}, 1, 2, false},
                    ActionCase{"previous frame stops there", {0x05}, 1, 0, false},
                    ActionCase{"actions beyond the subset are passed over",
                               Concat({{0x96, 0x02, 0x00, 0x08, 0x00}, {0x0B}, Stop()}), 2, 1,
                               false}),
    [](const auto& info) { return TestNameOf(info.param.name); });

TEST(Timeline, JumpsThatTriggerEachOtherEndWithAMessage) {
    // Frame 0 jumps to 1, whose actions jump back to 0, forever.
    const Bytes movie = MovieBytes(Concat({DoActionTag(GotoFrame(1)), ShowFrame(),
                                           DoActionTag(GotoFrame(0)), ShowFrame(), EndTag()}),
                                   2);
    // Frame 0's actions already run while the player is built, so the endless jumping is reported
    // before any Tick.
    auto player = PlayerOf(movie);
    ASSERT_FALSE(player->Problems().Empty());
    EXPECT_EQ(player->Problems().Entries().front().kind, swf::ReadProblem::TooManyActions);
}

TEST(Timeline, SpritesNestedBeyondTheLimitAreNotShown) {
    // Sprite 1 places itself: each level would open another.
    const Bytes self =
        Concat({PlaceObject2({.depth = 1, .characterId = 1}), ShowFrame(), EndTag()});
    auto player = PlayerOf(
        MovieBytes(Concat({SpriteTag(1, 1, self), PlaceObject2({.depth = 1, .characterId = 1}),
                           ShowFrame(), EndTag()}),
                   1));
    // The self-placing sprite is reported while the player is built.
    ASSERT_FALSE(player->Problems().Empty());
    EXPECT_EQ(player->Problems().Entries().front().kind, swf::ReadProblem::SpritesTooDeep);
    // This Tick has no expectation; the test only needs it to return.
    player->Tick();
}

} // namespace
} // namespace swftest
