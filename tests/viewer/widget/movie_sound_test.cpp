// The movie's sound calls reach the mixer: a StartSound is heard, and a new
// movie's sound of the same identifier replaces the old movie's.
#include "viewer/HandMovies.h"
#include "viewer/RenderFixtures.h"

#include "viewer/player/Player.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/widget/MovieSound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace swftest {
namespace {

// A movie whose sound 7 (uncompressed little-endian, 44 kHz 16-bit mono, a
// tenth of a second at one level) starts on frame 0.
Bytes SteadySoundMovie(int16_t level) {
    constexpr uint32_t kSamples = 4410;
    Bytes defineSound{7, 0, 0x3A, 0, 0, 0, 0};
    defineSound[3] = static_cast<uint8_t>(kSamples);
    defineSound[4] = static_cast<uint8_t>(kSamples >> 8);
    for (uint32_t sample = 0; sample < kSamples; ++sample) {
        defineSound.push_back(static_cast<uint8_t>(level));
        defineSound.push_back(static_cast<uint8_t>(static_cast<uint16_t>(level) >> 8));
    }
    return MovieBytes(
        Concat({TagBytes(14, defineSound), TagBytes(15, {7, 0, 0x00}), ShowFrame(), EndTag()}), 1);
}

// The first output samples of the mix, left and right interleaved.
std::vector<int16_t> Heard(widget::MovieSound& sound) {
    std::vector<int16_t> mixed(2 * 441);
    sound.Mixer().Mix(mixed);
    return mixed;
}

TEST(MovieSound, StartedSoundsAreMixedAndEachMovieKeepsItsOwn) {
    testsupport::EnsureGuiApplication();
    widget::MovieSound sound;
    {
        player::Player first(swf::IndexMovie(SteadySoundMovie(1000)), &sound);
        EXPECT_EQ(sound.Mixer().PlayingCount(7), 1u);
        const std::vector<int16_t> heard = Heard(sound);
        EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](int16_t s) { return s == 1000; }))
            << heard[0];
    }
    sound.StopAll();
    player::Player second(swf::IndexMovie(SteadySoundMovie(-2000)), &sound);
    const std::vector<int16_t> heard = Heard(sound);
    EXPECT_TRUE(std::all_of(heard.begin(), heard.end(), [](int16_t s) { return s == -2000; }))
        << "the second movie's sound 7, not the first's: " << heard[0];
}

} // namespace
} // namespace swftest
