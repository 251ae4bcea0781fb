// The player engine's sound: decoding throughput for ADPCM and MP3, and
// what mixing costs per second of audio.
#include "SoundSignals.h"
#include "viewer/sound/DecodedSound.h"
#include "viewer/sound/SoundMixer.h"
#include "writer/sound/AdpcmEncoder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

constexpr int kSeconds = 10;
constexpr std::array<double, 2> kTones = {440, 1000};

sound::SoundFormat Format(sound::Codec codec, uint8_t rateCode) {
    return {codec, rateCode, sound::SampleSize::Bits16, sound::ChannelLayout::Stereo};
}

// Items are seconds of sound, so the rate reads as seconds decoded per second.
void DecodeEach(benchmark::State& state, const sound::SoundFormat& format, uint32_t frames,
                const std::vector<uint8_t>& data) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(sound::DecodeEventSound(format, frames, data));
    }
    state.SetItemsProcessed(state.iterations() * kSeconds);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(data.size()));
}

void BM_DecodeAdpcm22kStereo(benchmark::State& state) {
    constexpr int kRate = 22050;
    quillot::AdpcmEncoder encoder(2);
    encoder.Encode(soundtest::Tone(kSeconds * kRate, kRate, kTones, 0.5));
    DecodeEach(state, Format(sound::Codec::Adpcm, 2), kSeconds * kRate, encoder.Finish().Flatten());
}
BENCHMARK(BM_DecodeAdpcm22kStereo)->Unit(benchmark::kMillisecond);

void BM_DecodeMp3At128k44kStereo(benchmark::State& state) {
    constexpr int kRate = 44100;
    const auto mp3 =
        soundtest::EncodeMp3(soundtest::Tone(kSeconds * kRate, kRate, kTones, 0.5), 2, kRate, 128);
    DecodeEach(state, Format(sound::Codec::Mp3, 3), kSeconds * kRate,
               soundtest::WithSkipPrefix(static_cast<int16_t>(soundtest::LeadingSamples(mp3)),
                                         mp3.frames));
}
BENCHMARK(BM_DecodeMp3At128k44kStereo)->Unit(benchmark::kMillisecond);

// Eight sounds playing at once, pulled in pieces of 1024 frames as an audio
// device asks; one iteration mixes one second. The argument gives the voices
// an envelope, which costs a level per frame.
void BM_MixEightVoicesOneSecond(benchmark::State& state) {
    constexpr int kVoices = 8;
    constexpr size_t kPullFrames = 1024;
    const auto tone =
        std::make_shared<const sound::PcmSound>(soundtest::Tone(44100, 44100, kTones, 0.2));
    sound::StartOptions options;
    options.loopCount = 65535;
    if (state.range(0) != 0) {
        options.envelope = {{0, 0, 32768}, {44100, 32768, 0}};
    }
    sound::SoundMixer mixer;
    for (uint16_t id = 0; id < kVoices; ++id) {
        mixer.Start(id, tone, options);
    }
    std::vector<int16_t> output(2 * kPullFrames);
    for (auto _ : state) {
        for (size_t frames = 0; frames < 44100; frames += kPullFrames) {
            mixer.Mix(output);
        }
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MixEightVoicesOneSecond)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
