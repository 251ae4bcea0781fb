/*
 * Builds and measures test sounds for the MP3 playback tests: sine tones, LAME encoding to bare
 * frames, and the little-endian prefixes that DefineSound data and stream blocks put before those
 * frames. SplitMp3Frames cuts encoded data into frames by reading each header, so a test can
 * spread them over stream blocks. LeadingSamples gives how many samples of a decoder's output come
 * before the sound. Past those, the output can be compared with the tone through SignalToNoiseDb
 * or MatchLevel. The functions keep no state between calls.
 */
#include "SoundSignals.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace soundtest {

namespace {
// The MPEG synthesis filter bank delays its output by this many samples.
constexpr int kDecoderDelay = 529;
} // namespace

// Sample i of each channel is amplitude * 32767 * sin(2π f i / rate), rounded, and the channels
// alternate within each frame. At 1000 Hz and 44100 Hz, the phase reaches π/2 near frame 11.
std::vector<int16_t> Tone(std::size_t frames, int rate, std::span<const double> frequencies,
                          double amplitude) {
    std::vector<int16_t> samples;
    samples.reserve(frames * frequencies.size());
    for (std::size_t i = 0; i < frames; ++i) {
        for (const double frequency : frequencies) {
            const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / rate;
            samples.push_back(
                static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(phase))));
        }
    }
    return samples;
}

// The energy of the expected signal over the energy of the difference, taken over the shorter
// length. The noise has a floor of 1, so identical inputs give a finite value. An error of 1% on
// every sample gives 40 dB.
double SignalToNoiseDb(std::span<const int16_t> expected, std::span<const int16_t> actual) {
    const std::size_t count = std::min(expected.size(), actual.size());
    double signal = 0;
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double error = static_cast<double>(expected[i]) - actual[i];
        signal += static_cast<double>(expected[i]) * expected[i];
        noise += error * error;
    }
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

LevelMatch MatchLevel(std::span<const int16_t> expected, std::span<const int16_t> actual) {
    const std::size_t count = std::min(expected.size(), actual.size());
    double product = 0;
    double energy = 0;
    for (std::size_t i = 0; i < count; ++i) {
        product += static_cast<double>(expected[i]) * actual[i];
        energy += static_cast<double>(expected[i]) * expected[i];
    }
    LevelMatch match;
    // The least-squares gain: the level L that brings L * expected closest to actual. If actual is
    // exactly 0.9 times expected, L is 0.9 and the remaining noise is 0.
    match.level = product / std::max(energy, 1.0);
    double noise = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double error = match.level * expected[i] - actual[i];
        noise += error * error;
    }
    // The signal energy is that of the scaled expected signal, so a uniform change in loudness
    // costs no decibels.
    match.snrDb = 10 * std::log10(match.level * match.level * energy / std::max(noise, 1.0));
    return match;
}

// Takes the samples at channel, channel + 2 and so on: 0 gives the left channel, 1 the right.
std::vector<int16_t> Channel(std::span<const int16_t> interleavedStereo, int channel) {
    std::vector<int16_t> samples;
    for (std::size_t i = static_cast<std::size_t>(channel); i < interleavedStereo.size(); i += 2) {
        samples.push_back(interleavedStereo[i]);
    }
    return samples;
}

EncodedMp3 EncodeMp3(std::span<const int16_t> interleaved, int channels, int rate, int kilobits) {
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_num_channels(lame, channels);
    lame_set_mode(lame, channels == 2 ? STEREO : MONO);
    lame_set_brate(lame, kilobits);
    lame_set_bWriteVbrTag(lame, 0); // movies carry bare frames
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        throw std::runtime_error("LAME refuses the parameters");
    }
    const int frames = static_cast<int>(interleaved.size()) / channels;
    // Room for the encoded data, plus what the flush adds after it.
    std::vector<uint8_t> buffer(static_cast<std::size_t>(frames) * 5 / 4 + 7200 * 2);
    std::vector<int16_t> samples(interleaved.begin(), interleaved.end());
    int size = channels == 2
                   ? lame_encode_buffer_interleaved(lame, samples.data(), frames, buffer.data(),
                                                    static_cast<int>(buffer.size()))
                   : lame_encode_buffer(lame, samples.data(), samples.data(), frames, buffer.data(),
                                        static_cast<int>(buffer.size()));
    // The flush writes out the frames still held inside the encoder, after the data already in the
    // buffer.
    size += lame_encode_flush(lame, buffer.data() + size, static_cast<int>(buffer.size()) - size);
    EncodedMp3 mp3;
    // Read before lame_close releases the encoder.
    mp3.encoderDelay = lame_get_encoder_delay(lame);
    lame_close(lame);
    buffer.resize(static_cast<std::size_t>(size));
    mp3.frames = std::move(buffer);
    return mp3;
}

// For an encoder delay of 576, this is 576 + 529 = 1105 samples.
int LeadingSamples(const EncodedMp3& mp3) { return mp3.encoderDelay + kDecoderDelay; }

// Two bytes, low byte first. A negative count is stored as two's complement, so -1 becomes FF FF
// and 300 becomes 2C 01.
std::vector<uint8_t> WithSkipPrefix(int16_t seekSamples, std::span<const uint8_t> frames) {
    const auto seek = static_cast<uint16_t>(seekSamples);
    std::vector<uint8_t> data(2 + frames.size());
    data[0] = static_cast<uint8_t>(seek & 0xFF);
    data[1] = static_cast<uint8_t>(seek >> 8);
    std::copy(frames.begin(), frames.end(), data.begin() + 2);
    return data;
}

namespace {

// Bytes of a layer III frame: its bit rate and sample rate come from the
// header; MPEG-1 frames hold 1152 samples, the later versions 576.
std::size_t Mp3FrameBytes(std::span<const uint8_t> header) {
    constexpr std::array<int, 16> kMpeg1Kilobits = {0,   32,  40,  48,  56,  64,  80,  96,
                                                    112, 128, 160, 192, 224, 256, 320, 0};
    constexpr std::array<int, 16> kMpeg2Kilobits = {0,  8,  16, 24,  32,  40,  48,  56,
                                                    64, 80, 96, 112, 128, 144, 160, 0};
    constexpr std::array<int, 3> kMpeg1Rates = {44100, 48000, 32000};
    const int version = (header[1] >> 3) & 3; // 3 = MPEG-1, 2 = MPEG-2, 0 = MPEG-2.5
    const bool mpeg1 = version == 3;
    // MPEG-2 halves the MPEG-1 sample rates and MPEG-2.5 quarters them.
    const int divisor = mpeg1 ? 1 : version == 2 ? 2 : 4;
    const int kilobits = (mpeg1 ? kMpeg1Kilobits : kMpeg2Kilobits)[header[2] >> 4];
    const int rate = kMpeg1Rates[(header[2] >> 2) & 3] / divisor;
    const int padding = (header[2] >> 1) & 1;
    // Bytes are 144000 * kilobits / rate for MPEG-1 and 72000 * kilobits / rate for the later
    // versions, in integer division, plus one byte when the padding bit is set. At 128 kilobits
    // and 44100 Hz this gives 417, or 418 with padding.
    return static_cast<std::size_t>((mpeg1 ? 144000 : 72000) * kilobits / rate + padding);
}

} // namespace

std::vector<std::span<const uint8_t>> SplitMp3Frames(std::span<const uint8_t> data) {
    std::vector<std::span<const uint8_t>> frames;
    // Each step needs a whole 4-byte header; fewer bytes left at the end are dropped.
    for (std::size_t start = 0; start + 4 <= data.size();) {
        // The 11 sync bits: a whole 0xFF byte, then the top three bits of the next byte.
        if (data[start] != 0xFF || (data[start + 1] & 0xE0) != 0xE0) {
            throw std::runtime_error("no MP3 frame header at byte " + std::to_string(start));
        }
        // A frame running past the end of the data is cut short there. The spans point into
        // `data`, which must outlive them.
        const std::size_t size = std::min(Mp3FrameBytes(data.subspan(start)), data.size() - start);
        frames.push_back(data.subspan(start, size));
        start += size;
    }
    return frames;
}

std::vector<uint8_t> StreamBlock(uint16_t sampleCount, int16_t seekSamples,
                                 std::span<const uint8_t> frames) {
    // Layout: sample count low byte, then high byte, then the seek count in the same order, then
    // the frames.
    std::vector<uint8_t> block = WithSkipPrefix(seekSamples, frames);
    block.insert(block.begin(), {static_cast<uint8_t>(sampleCount & 0xFF),
                                 static_cast<uint8_t>(sampleCount >> 8)});
    return block;
}

} // namespace soundtest
