/*
 * Keeps the event voices and one stream channel under a single mutex, and on each pull sums them
 * into 32-bit accumulators before saturating to 16 bits. Public methods take the lock and call the
 * Locked helpers, which expect it held, so Start can stop or count voices without locking twice.
 */
#include "viewer/sound/SoundMixer.h"

#include "viewer/sound/SoundLimits.h"

#include <algorithm>
#include <limits>

namespace sound {

void SoundMixer::Start(uint16_t soundId, std::shared_ptr<const PcmSound> sound,
                       const StartOptions& options) {
    std::lock_guard lock(m_mutex);
    // A Stop rule only stops; the sound passed in is not used.
    if (options.sync == SyncRule::Stop) {
        StopLocked(soundId);
        return;
    }
    if (options.sync == SyncRule::NoMultiple && PlayingCountLocked(soundId) > 0) {
        return;
    }
    Voice voice(soundId, std::move(sound), options);
    if (voice.Finished()) {
        return; // its in point lies at or past its end
    }
    // At the voice cap the oldest voice is dropped; new voices are appended, so it is the one at
    // the front.
    if (m_voices.size() >= kMaxVoices) {
        m_voices.erase(m_voices.begin());
    }
    m_voices.push_back(std::move(voice));
}

void SoundMixer::Stop(uint16_t soundId) {
    std::lock_guard lock(m_mutex);
    StopLocked(soundId);
}

void SoundMixer::StopLocked(uint16_t soundId) {
    std::erase_if(m_voices, [soundId](const Voice& voice) { return voice.SoundId() == soundId; });
}

void SoundMixer::StopAll() {
    std::lock_guard lock(m_mutex);
    m_voices.clear();
    m_stream.Clear();
}

std::size_t SoundMixer::PlayingCount(uint16_t soundId) const {
    std::lock_guard lock(m_mutex);
    return PlayingCountLocked(soundId);
}

std::size_t SoundMixer::PlayingCountLocked(uint16_t soundId) const {
    return static_cast<std::size_t>(
        std::count_if(m_voices.begin(), m_voices.end(),
                      [soundId](const Voice& voice) { return voice.SoundId() == soundId; }));
}

void SoundMixer::RestartStream(std::size_t framesPerBlock) {
    std::lock_guard lock(m_mutex);
    m_stream.Restart(framesPerBlock);
}

void SoundMixer::QueueStream(std::span<const int16_t> interleavedStereo) {
    std::lock_guard lock(m_mutex);
    m_stream.Queue(interleavedStereo);
}

void SoundMixer::Mix(std::span<int16_t> interleavedStereo) {
    std::lock_guard lock(m_mutex);
    // An odd trailing sample has no partner, so the accumulator covers only whole frames, and that
    // sample is zeroed at the end.
    m_accumulator.assign(interleavedStereo.size() - interleavedStereo.size() % 2, 0);
    for (Voice& voice : m_voices) {
        voice.MixInto(m_accumulator);
    }
    // Voices that ran out during this pull are removed only after mixing, so their last frames
    // still sound.
    std::erase_if(m_voices, [](const Voice& voice) { return voice.Finished(); });
    m_stream.MixInto(m_accumulator);
    // Saturates each sum: 40000 becomes 32767 and -40000 becomes -32768.
    std::transform(
        m_accumulator.begin(), m_accumulator.end(), interleavedStereo.begin(), [](int32_t sum) {
            return static_cast<int16_t>(std::clamp<int32_t>(
                sum, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
        });
    if (interleavedStereo.size() % 2 != 0) {
        interleavedStereo.back() = 0;
    }
}

} // namespace sound
