/*
 * Turns a DefineSound's data into 44.1 kHz stereo PCM for the mixer, choosing the path by codec.
 * Self-contained codecs are decoded whole by DecodeSamples and resampled in one pass; MP3 data
 * goes through Mp3Prefix, Mp3Decoder and an Mp3Collector that feeds a resampler able to switch
 * format mid-sound. The stated sample count is first capped by FramesWithinLimit for the format's
 * rate. The result always carries a PcmSound, empty when nothing decoded, and a problem text for a
 * cut, damaged, unplayable or short sound.
 */
#include "viewer/sound/DecodedSound.h"

#include "viewer/sound/Mp3Collector.h"
#include "viewer/sound/Mp3Decoder.h"
#include "viewer/sound/Mp3Prefix.h"
#include "viewer/sound/Resampler.h"
#include "viewer/sound/SampleDecoder.h"
#include "viewer/sound/SoundLimits.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace sound {

namespace {

// Push then Finish, so the frames owed after the last input frame are appended too. The reserve
// counts two samples per output frame: 100 mono input frames at a quarter of the output rate
// reserve 400 frames, 800 samples.
std::vector<int16_t> ToOutput(std::span<const int16_t> samples, const SoundFormat& format) {
    std::vector<int16_t> output;
    output.reserve(2 *
                   Resampler::OutputFrames(samples.size() / format.ChannelCount(), format.Rate()));
    Resampler resampler(format.Rate(), format.ChannelCount());
    resampler.Push(samples, output);
    resampler.Finish(output);
    return output;
}

// Decodes MP3 frames after the skip prefix, leaving out the leading samples
// the prefix names, up to `wantedFrames` at the data's own rate.
struct Mp3Result {
    // Already at the output rate and stereo, ready for PcmSound.
    std::vector<int16_t> output;
    // Counted at the data's own rate, so the caller can compare it with the stated sample count.
    std::size_t frames = 0;
    // Empty unless the decoder noted at least one failure.
    std::string failure;
};

// The resampler starts in the output format; the collector's Reformat switches it to the real
// format at the first decoded frame, finishing an empty piece that emits nothing.
Mp3Result DecodeMp3(std::span<const uint8_t> data, std::size_t wantedFrames) {
    Mp3Result result;
    const Mp3Prefix prefix = Mp3Prefix::Read(data, Mp3Prefix::Kind::EventSound);
    Resampler resampler(SampleRate::FromHertz(kOutputRate), kOutputChannels);
    // A local counted down by reference through the collector, so a skip can span several decoder
    // callbacks.
    std::size_t toSkip = prefix.SamplesToSkip();
    Mp3Collector collector(resampler, result.output, toSkip, wantedFrames);
    Mp3Decoder decoder;
    // The skipped frames are added to the limit so they do not eat into the frames kept.
    decoder.Decode(prefix.frames, wantedFrames + prefix.SamplesToSkip(), std::ref(collector));
    resampler.Finish(result.output);
    // The collector checks fullness only before each push, so the last push can overshoot; this
    // trims the output back to the longest sound accepted.
    result.output.resize(std::min(result.output.size(), kOutputChannels * kMaxSoundFrames));
    result.frames = collector.KeptFrames();
    if (decoder.Failures() > 0) {
        result.failure = "the MP3 data is damaged (" + decoder.LastFailure() + ")";
    }
    return result;
}

std::string Shortfall(std::size_t decodedFrames, uint32_t sampleCount) {
    return "the data holds " + std::to_string(decodedFrames) + " of the " +
           std::to_string(sampleCount) + " sample frames it states";
}

} // namespace

DecodedSound DecodeEventSound(const SoundFormat& format, uint32_t sampleCount,
                              std::span<const uint8_t> data) {
    DecodedSound decoded;
    const std::size_t limit = FramesWithinLimit(format.Rate());
    const std::size_t wanted = std::min<std::size_t>(sampleCount, limit);
    std::vector<int16_t> output;
    std::size_t frames = 0;
    if (IsSelfContained(format.codec)) {
        const auto samples = DecodeSamples(format, data, wanted);
        // Frames counted before resampling, at the data's own rate, to match `sampleCount`.
        frames = samples.size() / format.ChannelCount();
        output = ToOutput(samples, format);
    } else if (format.codec == Codec::Mp3) {
        Mp3Result mp3 = DecodeMp3(data, wanted);
        frames = mp3.frames;
        output = std::move(mp3.output);
        decoded.problem = mp3.failure;
    } else {
        // Nothing is decoded here, so the sound plays as silence of zero length.
        decoded.problem =
            "sound format " + std::to_string(static_cast<int>(format.codec)) + " cannot be played";
    }
    // A cut replaces any decode problem; minutes use integer division of the second limit.
    if (sampleCount > limit) {
        decoded.problem = "the sound lasts longer than " + std::to_string(kMaxSoundSeconds / 60) +
                          " minutes and was cut there";
    } else if (decoded.problem.empty() && frames < sampleCount) {
        decoded.problem = Shortfall(frames, sampleCount);
    }
    // Made even when empty, so a caller always gets a sound to cache and play.
    decoded.pcm = std::make_shared<const PcmSound>(std::move(output));
    return decoded;
}

} // namespace sound
