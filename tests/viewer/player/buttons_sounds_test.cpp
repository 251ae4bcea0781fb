// Buttons (states, hit shapes, condition actions, addresses opened only on a
// click) and the sound hook the timeline calls.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "viewer/player/ActionRunner.h"
#include "viewer/swf/MovieIndex.h"

#include <gtest/gtest.h>

namespace swftest {
namespace {

// GetURL with an empty target.
Bytes GetUrl(const std::string& url) {
    Bytes payload(url.begin(), url.end());
    payload.insert(payload.end(), {0, 0});
    return Concat({{0x83, uint8_t(payload.size()), 0x00}, payload});
}

// A DefineButton2 (id 10) showing shape 1 when up, 2 when over, 3 when down,
// hit on shape 4; its one condition runs `actions` on `conditions`.
Bytes ButtonTag(uint16_t conditions, const Bytes& actions) {
    BitWriter out;
    // The button's character id, which ButtonMovie's PlaceObject2 refers to; a zero byte follows
    // it.
    out.U16(10);
    out.U8(0);
    // Each record is a state-flags byte, a character id and a depth (both low byte first), then
    // the empty matrix and colour transform; a lone 0x00 ends the list.
    const Bytes records = Concat({
        {0x01, 1, 0, 1, 0, 0x00, 0x00}, // up: character 1, depth 1, empty matrix and cxform
        {0x02, 2, 0, 2, 0, 0x00, 0x00},
        {0x04, 3, 0, 3, 0, 0x00, 0x00},
        {0x08, 4, 0, 4, 0, 0x00, 0x00},
        {0x00},
    });
    // The offset to the condition actions counts its own 2 bytes plus the records: 4 records of 7
    // bytes and the end byte give 29 + 2 = 31.
    out.U16(uint16_t(records.size() + 2));
    out.Append(records);
    // An offset of 0 to the next condition record marks this one as the last.
    out.U16(0); // the last condition record
    out.U16(conditions);
    out.Append(actions);
    // A zero byte closes the action list.
    out.U8(0);
    return TagBytes(34, out.Take());
}

// The button at the stage origin; its hit area is 0..100 x 0..100 pixels.
Bytes ButtonMovie(uint16_t conditions, const Bytes& actions, const Bytes& frameActions = {}) {
    // Each shape is 2000 twips, 100 pixels, square: red when up, green when over, blue when down,
    // and black only as the hit area, which is never drawn. Frame actions, when given, go into the
    // first frame only.
    return MovieBytes(
        Concat({RectangleShape(3, 1, 0, 0, 2000, 2000, {255, 0, 0}),
                RectangleShape(3, 2, 0, 0, 2000, 2000, {0, 255, 0}),
                RectangleShape(3, 3, 0, 0, 2000, 2000, {0, 0, 255}),
                RectangleShape(3, 4, 0, 0, 2000, 2000, {0, 0, 0}), ButtonTag(conditions, actions),
                PlaceObject2({.depth = 1, .characterId = 10}),
                frameActions.empty() ? Bytes{} : DoActionTag(frameActions), ShowFrame(),
                ShowFrame(), EndTag()}),
        2);
}

// At 20 twips per pixel, 1000 is 50 pixels in, inside the 100-pixel button, and 3000 is 150
// pixels, outside it.
constexpr double kInside = 1000, kOutside = 3000; // twips

// Point (50, 50) lies inside the button, so its colour shows which state is drawn.
QColor ShownColour(player::Player& player) { return Draw(player, 550, 400).pixelColor(50, 50); }

TEST(Button, ShowsTheStateOfThePointer) {
    auto player = PlayerOf(ButtonMovie(swf::ButtonCondition::OverDownToOverUp, {}));
    EXPECT_EQ(ShownColour(*player), QColor(255, 0, 0));
    player->PointerMove(kInside, kInside);
    EXPECT_TRUE(player->PointerOverButton());
    EXPECT_EQ(ShownColour(*player), QColor(0, 255, 0));
    player->PointerPress();
    EXPECT_EQ(ShownColour(*player), QColor(0, 0, 255));
    player->PointerRelease();
    // Releasing first ends the press, so moving out returns to the up state.
    player->PointerMove(kOutside, kInside);
    EXPECT_FALSE(player->PointerOverButton());
    EXPECT_EQ(ShownColour(*player), QColor(255, 0, 0));
}

struct UrlCase {
    const char* name;
    std::string url;
    bool opens;
};

void PrintTo(const UrlCase& urlCase, std::ostream* out) { *out << urlCase.name; }

class ClickedUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(ClickedUrl, OpensOnlyWebAndMailAddresses) {
    auto player =
        PlayerOf(ButtonMovie(swf::ButtonCondition::OverDownToOverUp, GetUrl(GetParam().url)));
    std::vector<std::string> opened;
    // The second argument, the target, is ignored; only addresses are recorded.
    player->SetUrlHandler(
        [&opened](const std::string& url, const std::string&) { opened.push_back(url); });
    player->PointerMove(kInside, kInside);
    player->PointerPress();
    EXPECT_TRUE(opened.empty()) << "the address opens on release, not on press";
    // OverDownToOverUp fires on this release while the pointer is still over the button.
    player->PointerRelease();
    EXPECT_EQ(opened, GetParam().opens ? std::vector<std::string>{GetParam().url}
                                       : std::vector<std::string>{});
}

// Only web and mail addresses with something after the scheme open, whatever the case of the
// scheme; a bare scheme, file and script addresses and relative paths do not.
INSTANTIATE_TEST_SUITE_P(Button, ClickedUrl,
                         testing::Values(UrlCase{"http", "http://example.com/card", true},
                                         UrlCase{"https in capitals", "HTTPS://example.com", true},
                                         UrlCase{"mailto", "mailto:friend@example.com", true},
                                         UrlCase{"local file", "file:///etc/passwd", false},
                                         UrlCase{"script", "javascript:alert(1)", false},
                                         UrlCase{"scheme alone", "http://", false},
                                         UrlCase{"relative path", "card.html", false}),
                         [](const auto& info) { return TestNameOf(info.param.name); });

TEST(Button, ReleaseOutsideTheButtonIsNoClick) {
    auto player =
        PlayerOf(ButtonMovie(swf::ButtonCondition::OverDownToOverUp, GetUrl("http://a.b")));
    std::vector<std::string> opened;
    player->SetUrlHandler(
        [&opened](const std::string& url, const std::string&) { opened.push_back(url); });
    player->PointerMove(kInside, kInside);
    player->PointerPress();
    // Moving out while pressed means the release does not happen over the button, so its condition
    // is not met.
    player->PointerMove(kOutside, kOutside);
    player->PointerRelease();
    EXPECT_TRUE(opened.empty());
}

TEST(Button, FrameActionsNeverOpenAddresses) {
    // Condition 0 leaves the button with no click actions; the GetURL runs as a frame action of
    // frame 0.
    auto player = PlayerOf(ButtonMovie(0, {}, GetUrl("http://example.com")));
    std::vector<std::string> opened;
    player->SetUrlHandler(
        [&opened](const std::string& url, const std::string&) { opened.push_back(url); });
    player->GotoFrame(1);
    // Going back to frame 0 runs its actions once more, still without opening anything.
    player->GotoFrame(0);
    EXPECT_TRUE(opened.empty());
}

TEST(Button, RollOverConditionRunsItsActions) {
    // 0x07 is the Stop action, run when the pointer rolls over from idle.
    auto player = PlayerOf(ButtonMovie(swf::ButtonCondition::IdleToOverUp, {0x07}));
    player->PointerMove(kInside, kInside);
    EXPECT_FALSE(player->IsPlaying()) << "the roll-over ran Stop";
}

// Records what the timeline sends.
class RecordingSink : public player::SoundSink {
public:
    void StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo&) override {
        calls.push_back("start " + std::to_string(sound.soundId) + " " +
                        std::to_string(sound.data.size()) + " byte(s)");
    }
    void StopSound(uint16_t soundId) override {
        calls.push_back("stop " + std::to_string(soundId));
    }
    void StreamHead(const swf::SoundStreamHead& head) override {
        calls.push_back("head " + std::to_string(head.sampleCount));
    }
    void StreamBlock(uint32_t frame, std::span<const uint8_t> block) override {
        calls.push_back("block " + std::to_string(frame) + " " + std::to_string(block.size()));
    }
    void StopAll() override { calls.push_back("stop all"); }
    void MovieLoaded() override { calls.push_back("movie"); }

    std::vector<std::string> calls;
};

// Frame 0 holds the stream head, a StartSound of sound 7 and a 4-byte stream block; frame 1 holds
// a 2-byte block and a StartSound whose flags 0x20 stop sound 7.
Bytes SoundMovie() {
    // DefineSound 7: ADPCM (1), 5.5 kHz 16-bit mono, 4 samples, 3 data bytes.
    const Bytes defineSound{7, 0, 0x12, 4, 0, 0, 0, 0xAA, 0xBB, 0xCC};
    // SoundStreamHead: 5.5 kHz 16-bit mono playback, ADPCM stream, 50 samples.
    const Bytes streamHead{0x02, 0x12, 50, 0};
    return MovieBytes(
        Concat({TagBytes(14, defineSound), TagBytes(18, streamHead), TagBytes(15, {7, 0, 0x00}),
                TagBytes(19, {1, 2, 3, 4}), ShowFrame(), TagBytes(19, {5, 6}),
                TagBytes(15, {7, 0, 0x20}), ShowFrame(), EndTag()}),
        2);
}

TEST(SoundHook, GetsSoundsStreamBlocksAndStopsInFrameOrder) {
    RecordingSink sink;
    // The sink is declared first, so it outlives the player that holds its address.
    player::Player player(swf::IndexMovie(SoundMovie()), &sink);
    player.GotoFrame(1);
    player.Tick(); // loops to frame 0
    // The expected order shows that construction reports the movie and frame 0's head, start and
    // block; the jump to frame 1 stops all sounds before its block and stop; the loop back stops
    // all sounds again and replays frame 0's head, start and block.
    EXPECT_EQ(sink.calls,
              (std::vector<std::string>{"movie", "head 50", "start 7 3 byte(s)", "block 0 4",
                                        "stop all", "block 1 2", "stop 7", "stop all", "head 50",
                                        "start 7 3 byte(s)", "block 0 4"}))
        << "the first frame's sounds reach the sink too";
}

} // namespace
} // namespace swftest
