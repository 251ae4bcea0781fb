// The rules of starting, stopping, looping and shaping event sounds, and
// how their sum is held within 16 bits.
#include "viewer/sound/SoundMixer.h"

#include "viewer/sound/SoundLimits.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using sound::PcmSound;
using sound::SoundMixer;
using sound::StartOptions;
using sound::SyncRule;

constexpr uint16_t kSoundId = 7;
constexpr size_t kRampFrames = 10;
constexpr int kRampStep = 100;

// Frame i holds (i + 1) * 100 on the left and its negative on the right, so
// every output frame shows which frame of the sound it came from.
std::shared_ptr<const PcmSound> Ramp() {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < kRampFrames; ++i) {
        samples.push_back(static_cast<int16_t>((i + 1) * kRampStep));
        samples.push_back(static_cast<int16_t>(-(static_cast<int>(i) + 1) * kRampStep));
    }
    return std::make_shared<const PcmSound>(std::move(samples));
}

std::shared_ptr<const PcmSound> Constant(size_t frames, int16_t left, int16_t right) {
    std::vector<int16_t> samples;
    for (size_t i = 0; i < frames; ++i) {
        samples.push_back(left);
        samples.push_back(right);
    }
    return std::make_shared<const PcmSound>(std::move(samples));
}

// Mixes `frames` frames in pulls of an awkward size, as an audio device might.
std::vector<int16_t> MixInPulls(SoundMixer& mixer, size_t frames) {
    constexpr size_t kPullFrames = 7;
    std::vector<int16_t> output(2 * frames);
    for (size_t start = 0; start < frames; start += kPullFrames) {
        const size_t pull = std::min(kPullFrames, frames - start);
        mixer.Mix(std::span(output).subspan(2 * start, 2 * pull));
    }
    return output;
}

// The ramp's frames from `from` to before `to`, as the left channel plays them.
std::vector<int> Stretch(size_t from, size_t to, int times = 1) {
    std::vector<int> left;
    for (size_t i = from; i < to; ++i) {
        left.push_back(static_cast<int>(i + 1) * kRampStep * times);
    }
    return left;
}

std::vector<int> Repeat(const std::vector<int>& part, int times) {
    std::vector<int> whole;
    for (int i = 0; i < times; ++i) {
        whole.insert(whole.end(), part.begin(), part.end());
    }
    return whole;
}

StartOptions With(SyncRule sync) {
    StartOptions options;
    options.sync = sync;
    return options;
}

StartOptions Points(uint32_t in, std::optional<uint32_t> out, uint16_t loops = 1) {
    StartOptions options;
    options.inPoint44 = in;
    options.outPoint44 = out;
    options.loopCount = loops;
    return options;
}

struct RuleCase {
    const char* name;
    std::vector<StartOptions> starts; // of the ramp, one after another
    size_t playing;                   // instances playing after the starts
    std::vector<int> left;            // then silence
};

void PrintTo(const RuleCase& testCase, std::ostream* out) { *out << testCase.name; }

class StartRules : public testing::TestWithParam<RuleCase> {};

TEST_P(StartRules, PlayAsTheRecordSays) {
    const RuleCase& rule = GetParam();
    SoundMixer mixer;
    const auto ramp = Ramp();
    for (const StartOptions& options : rule.starts) {
        mixer.Start(kSoundId, ramp, options);
    }
    EXPECT_EQ(mixer.PlayingCount(kSoundId), rule.playing);
    constexpr size_t kFrames = 40;
    const auto output = MixInPulls(mixer, kFrames);
    std::vector<int> left(rule.left);
    left.resize(kFrames, 0);
    for (size_t i = 0; i < kFrames; ++i) {
        ASSERT_EQ(output[2 * i], left[i]) << "frame " << i;
        ASSERT_EQ(output[2 * i + 1], -left[i]) << "frame " << i;
    }
    EXPECT_EQ(mixer.PlayingCount(kSoundId), 0u) << "every sound has ended";
}

INSTANTIATE_TEST_SUITE_P(
    Mixer, StartRules,
    testing::Values(
        RuleCase{"PlaysOnce", {StartOptions{}}, 1, Stretch(0, 10)},
        RuleCase{"StartsAnotherInstance", {{}, {}}, 2, Stretch(0, 10, 2)},
        RuleCase{"NoMultipleWhilePlaying", {{}, With(SyncRule::NoMultiple)}, 1, Stretch(0, 10)},
        RuleCase{"NoMultipleWhenSilent", {With(SyncRule::NoMultiple)}, 1, Stretch(0, 10)},
        RuleCase{"StopEndsEveryInstance", {{}, {}, With(SyncRule::Stop)}, 0, {}},
        RuleCase{"Loops", {Points(0, std::nullopt, 3)}, 1, Repeat(Stretch(0, 10), 3)},
        RuleCase{"NoLoopsPlaysOnce", {Points(0, std::nullopt, 0)}, 1, Stretch(0, 10)},
        RuleCase{"InAndOutPoints", {Points(2, 5)}, 1, Stretch(2, 5)},
        RuleCase{"LoopsBetweenThePoints", {Points(7, 9, 4)}, 1, Repeat(Stretch(7, 9), 4)},
        RuleCase{"OutPointPastTheEnd", {Points(8, 1000)}, 1, Stretch(8, 10)},
        RuleCase{"InPointPastTheEnd", {Points(50, std::nullopt, 5)}, 0, {}},
        RuleCase{"OutPointBeforeIn", {Points(6, 3)}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The envelope's points may come in any order; the level runs straight
// between them, its clock runs on across loops, and levels above full are
// full.
TEST(Mixer, EnvelopeShapesEachChannel) {
    SoundMixer mixer;
    StartOptions options;
    options.loopCount = 2;
    options.envelope = {{200, 32768, 0}, {0, 0, 40000}};
    mixer.Start(kSoundId, Constant(100, 20000, -20000), options);
    const auto output = MixInPulls(mixer, 201);
    const std::vector<std::tuple<size_t, int, int>> expected = {
        {0, 0, -20000},      {50, 5000, -15000}, {100, 10000, -10000},
        {150, 15000, -5000}, {199, 19900, -100}, {200, 0, 0}};
    for (const auto& [frame, left, right] : expected) {
        // Levels and gains round down, by one step at most.
        EXPECT_NEAR(output[2 * frame], left, 1) << "frame " << frame;
        EXPECT_NEAR(output[2 * frame + 1], right, 1) << "frame " << frame;
    }
}

// Two loud sounds together stop at the ends of the range instead of
// wrapping round to the other sign.
TEST(Mixer, SumSaturates) {
    struct Pair {
        int16_t first, second, sum;
    };
    for (const Pair& pair : {Pair{30000, 30000, 32767}, Pair{-30000, -30000, -32768},
                             Pair{32767, 1, 32767}, Pair{30000, -30000, 0}}) {
        SoundMixer mixer;
        mixer.Start(1, Constant(4, pair.first, pair.second), {});
        mixer.Start(2, Constant(4, pair.second, pair.first), {});
        const auto output = MixInPulls(mixer, 4);
        EXPECT_EQ(output, std::vector<int16_t>(8, pair.sum)) << pair.first << " + " << pair.second;
    }
}

TEST(Mixer, StartingBeyondTheVoiceLimitEndsTheOldest) {
    SoundMixer mixer;
    for (uint16_t id = 0; id < sound::kMaxVoices + 8; ++id) {
        mixer.Start(id, Constant(10, 1, 1), {});
    }
    EXPECT_EQ(mixer.PlayingCount(0), 0u);
    EXPECT_EQ(mixer.PlayingCount(sound::kMaxVoices + 7), 1u);
    EXPECT_EQ(MixInPulls(mixer, 1)[0], static_cast<int16_t>(sound::kMaxVoices));
}

TEST(Mixer, StopAllSilencesSoundsAndStream) {
    SoundMixer mixer;
    mixer.Start(1, Ramp(), {});
    mixer.RestartStream(4);
    const std::vector<int16_t> block(8, 1000);
    mixer.QueueStream(block);
    mixer.StopAll();
    EXPECT_EQ(MixInPulls(mixer, 4), std::vector<int16_t>(8, 0));
}

} // namespace
