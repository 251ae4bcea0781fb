// Conversion of every rate a movie can state to 44.1 kHz stereo.
#include "viewer/sound/Resampler.h"

#include "SoundSignals.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>
#include <random>
#include <vector>

namespace {

using sound::Resampler;
using sound::SampleRate;

std::vector<int16_t> Resample(const std::vector<int16_t>& input, SampleRate rate, int channels) {
    std::vector<int16_t> output;
    Resampler resampler(rate, channels);
    resampler.Push(input, output);
    resampler.Finish(output);
    return output;
}

struct RateCase {
    const char* name;
    uint8_t rateCode;
    int factor; // output frames per input frame
};

void PrintTo(const RateCase& testCase, std::ostream* out) { *out << testCase.name; }

class MovieRates : public testing::TestWithParam<RateCase> {};

// Input frames keep their values at every factor-th output frame, with
// straight lines between; the channels stay apart. The input bends, so an
// output frame taken from the wrong place shows.
TEST_P(MovieRates, InputFramesKeepTheirPlacesAndLinesJoinThem) {
    const RateCase& rate = GetParam();
    constexpr int kFrames = 24;
    std::vector<int16_t> input;
    for (int i = 0; i < kFrames; ++i) {
        input.push_back(static_cast<int16_t>(i * i * 40 - 9000));
        input.push_back(static_cast<int16_t>(20000 - i * 1500));
    }
    const auto output = Resample(input, SampleRate::FromRateCode(rate.rateCode), 2);
    ASSERT_EQ(output.size(), input.size() * static_cast<size_t>(rate.factor));
    for (size_t n = 0; n < output.size() / 2; ++n) {
        const size_t k = n / static_cast<size_t>(rate.factor);
        const int step = static_cast<int>(n % static_cast<size_t>(rate.factor));
        const size_t next = std::min<size_t>(k + 1, kFrames - 1);
        for (size_t channel = 0; channel < 2; ++channel) {
            const int from = input[2 * k + channel];
            const int to = input[2 * next + channel];
            EXPECT_EQ(output[2 * n + channel], from + (to - from) * step / rate.factor)
                << "output frame " << n << " channel " << channel;
        }
    }
}

TEST_P(MovieRates, MonoPlaysOnBothChannels) {
    const RateCase& rate = GetParam();
    const std::vector<int16_t> input = {100, -200, 300, 32767, -32768};
    const auto output = Resample(input, SampleRate::FromRateCode(rate.rateCode), 1);
    ASSERT_EQ(output.size(), 2 * input.size() * static_cast<size_t>(rate.factor));
    for (size_t n = 0; n < output.size() / 2; ++n) {
        EXPECT_EQ(output[2 * n], output[2 * n + 1]);
    }
    EXPECT_EQ(output[2 * 3 * static_cast<size_t>(rate.factor)], 32767);
}

INSTANTIATE_TEST_SUITE_P(Resampler, MovieRates,
                         testing::Values(RateCase{"Rate5k", 0, 8}, RateCase{"Rate11k", 1, 4},
                                         RateCase{"Rate22k", 2, 2}, RateCase{"Rate44k", 3, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stream blocks and decoder output arrive in pieces of any size; joined,
// they must give what the whole gives.
TEST(Resampler, PiecesJoinWithoutASeam) {
    const std::array<double, 2> frequencies = {300, 1700};
    for (const auto& [rate, channels] :
         {std::pair{SampleRate::FromRateCode(0), 2}, std::pair{SampleRate::FromHertz(48000), 1},
          std::pair{SampleRate::FromRateCode(1), 1}}) {
        const auto input =
            soundtest::Tone(5000, 11025, std::span(frequencies).first(channels), 0.8);
        std::mt19937 random(3);
        std::vector<int16_t> pieces;
        Resampler resampler(rate, channels);
        for (size_t start = 0; start < input.size();) {
            const size_t frames = std::uniform_int_distribution<size_t>(0, 300)(random);
            const size_t end = std::min(input.size(), start + frames * channels);
            resampler.Push(std::span(input).subspan(start, end - start), pieces);
            start = end;
        }
        resampler.Finish(pieces);
        EXPECT_EQ(pieces, Resample(input, rate, channels)) << rate.HalfHertz() / 2 << " Hz";
    }
}

// MP3 data may come at rates the movie fields cannot state; a tone keeps its
// pitch and its length.
TEST(Resampler, OtherRatesKeepPitchAndLength) {
    const std::array<double, 1> frequency = {1000};
    for (const int hertz : {8000, 16000, 24000, 32000, 48000}) {
        const auto input = soundtest::Tone(static_cast<size_t>(hertz), hertz, frequency, 0.5);
        const auto output = Resample(input, SampleRate::FromHertz(static_cast<uint32_t>(hertz)), 1);
        EXPECT_EQ(output.size() / 2, 44100u) << hertz << " Hz";
        const auto expected = soundtest::Tone(44100, 44100, frequency, 0.5);
        EXPECT_GT(soundtest::SignalToNoiseDb(expected, soundtest::Channel(output, 0)), 25)
            << hertz << " Hz";
    }
}

} // namespace
