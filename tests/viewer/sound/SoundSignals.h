#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace soundtest {

// A sine tone per channel (`frequencies` has one entry per channel),
// interleaved, at `amplitude` of full scale.
std::vector<int16_t> Tone(std::size_t frames, int rate, std::span<const double> frequencies,
                          double amplitude);

// Signal-to-noise ratio of `actual` against `expected` over their common
// length, in decibels.
double SignalToNoiseDb(std::span<const int16_t> expected, std::span<const int16_t> actual);

// How closely `actual` follows `expected` once its level is allowed for: the
// level that fits best (1 for the same loudness) and the signal-to-noise
// ratio that remains, in decibels. Encoders may scale a signal a little.
struct LevelMatch {
    double level = 0;
    double snrDb = 0;
};
LevelMatch MatchLevel(std::span<const int16_t> expected, std::span<const int16_t> actual);

// One channel of interleaved stereo samples.
std::vector<int16_t> Channel(std::span<const int16_t> interleavedStereo, int channel);

// MP3 frames from LAME for interleaved samples, with the number of samples
// the encoder puts in front of the sound.
struct EncodedMp3 {
    std::vector<uint8_t> frames;
    int encoderDelay = 0;
};
EncodedMp3 EncodeMp3(std::span<const int16_t> interleaved, int channels, int rate, int kilobits);

// The samples that come out of a decoder ahead of the sound: the encoder's
// delay plus the one of the decoder's synthesis filter.
int LeadingSamples(const EncodedMp3& mp3);

// A DefineSound's MP3 data: the count of leading samples to skip, then frames.
std::vector<uint8_t> WithSkipPrefix(int16_t seekSamples, std::span<const uint8_t> frames);

// The frames of MPEG layer III data, each a view into `data`, found by
// walking their headers.
std::vector<std::span<const uint8_t>> SplitMp3Frames(std::span<const uint8_t> data);

// A stream block's MP3 data: its sample count, the leading samples to skip,
// then frames.
std::vector<uint8_t> StreamBlock(uint16_t sampleCount, int16_t seekSamples,
                                 std::span<const uint8_t> frames);

} // namespace soundtest
