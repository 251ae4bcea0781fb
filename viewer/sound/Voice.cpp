/*
 * Plays one sound between clamped in and out points, looping back to the in point until the loops
 * run out. Each frame is added to the mixer's accumulator, scaled by the envelope when there is
 * one. Finished() turns true once m_loopsLeft reaches zero.
 */
#include "viewer/sound/Voice.h"

#include <algorithm>

namespace sound {

Voice::Voice(uint16_t soundId, std::shared_ptr<const PcmSound> sound, const StartOptions& options)
    : m_soundId(soundId), m_sound(std::move(sound)),
      m_begin(std::min<std::size_t>(options.inPoint44, m_sound->Frames())),
      m_end(std::clamp<std::size_t>(options.outPoint44.value_or(m_sound->Frames()), m_begin,
                                    m_sound->Frames())),
      m_position(m_begin), m_loopsLeft(std::max<uint32_t>(options.loopCount, 1)),
      m_envelope(options.envelope) {
    if (m_begin == m_end) {
        m_loopsLeft = 0; // nothing to play
    }
}

void Voice::MixInto(std::span<int32_t> accumulator) {
    std::size_t done = 0;
    const std::size_t wanted = accumulator.size() / 2;
    while (done < wanted && !Finished()) {
        // Each run stops at the end of the request or of the stretch, whichever comes first, so a
        // short looping sound fills a long pull over several runs.
        const std::size_t run = std::min(wanted - done, m_end - m_position);
        AddRun(accumulator.subspan(2 * done, 2 * run), run);
        done += run;
        m_position += run;
        m_played += run;
        if (m_position == m_end && --m_loopsLeft > 0) {
            m_position = m_begin;
        }
    }
}

void Voice::AddRun(std::span<int32_t> accumulator, std::size_t frames) {
    // Samples are read two per frame from the current position.
    const int16_t* source = m_sound->Samples().data() + 2 * m_position;
    if (m_envelope.IsEmpty()) {
        for (std::size_t i = 0; i < 2 * frames; ++i) {
            accumulator[i] += source[i];
        }
        return;
    }
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The envelope is read at the in point plus frames played, so its clock keeps running
        // across loops instead of restarting with each one.
        const Envelope::Levels levels = m_envelope.LevelsAt(m_begin + m_played + frame);
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const std::size_t i = 2 * frame + channel;
            accumulator[i] += source[i] * levels[channel] / Envelope::kFullLevel;
        }
    }
}

} // namespace sound
