/*
 * Receives each decoded MP3 frame, drops the leading frames still owed to the skip count, keeps
 * frames up to the stated limit and pushes them through the resampler, reformatting it whenever
 * the data's rate or channel count changes.
 */
#include "viewer/sound/Mp3Collector.h"

#include "viewer/sound/SoundLimits.h"

#include <algorithm>

namespace sound {

Mp3Collector::Mp3Collector(Resampler& resampler, std::vector<int16_t>& output,
                           std::size_t& framesToSkip, std::size_t maxFrames)
    : m_resampler(resampler), m_output(output), m_framesToSkip(framesToSkip),
      m_maxFrames(maxFrames) {}

void Mp3Collector::operator()(std::span<const int16_t> samples, SampleRate rate, int channels) {
    const auto channelCount = static_cast<std::size_t>(channels);
    const std::size_t frames = samples.size() / channelCount;
    // With 1152 frames, 576 left to skip and 1000 still allowed, 576 are skipped and the other 576
    // kept.
    const std::size_t skipped = std::min(m_framesToSkip, frames);
    m_framesToSkip -= skipped;
    const bool full = m_output.size() >= kOutputChannels * kMaxSoundFrames;
    // Once the output is full nothing more is kept, though skipping still counts down.
    const std::size_t kept = full ? 0 : std::min(frames - skipped, m_maxFrames - m_keptFrames);
    m_keptFrames += kept;
    // Before the push, so a format change finishes the piece decoded so far in the old format.
    m_resampler.Reformat(rate, channels, m_output);
    m_resampler.Push(samples.subspan(skipped * channelCount, kept * channelCount), m_output);
}

} // namespace sound
