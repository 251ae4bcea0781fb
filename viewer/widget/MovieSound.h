#pragma once

#include "viewer/player/SoundSink.h"
#include "viewer/sound/AudioOutput.h"
#include "viewer/sound/MixerSoundSink.h"
#include "viewer/sound/SoundMixer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

namespace widget {

// The sound of the movies a widget plays: the timeline's sound calls, as the
// player makes them with the movie's records, handed to the mixer and heard
// through the audio device (silently when there is none). One per program
// window; give it to MovieWidget::SetSoundSink.
class MovieSound final : public player::SoundSink {
public:
    using Reporter = std::function<void(const std::string& message)>;

    MovieSound();

    // Where a sound that cannot be played is reported, for a window made
    // after the sound (the report is made on the interface thread).
    void SetReporter(Reporter report) { m_report = std::move(report); }

    void MovieLoaded() override;
    void StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) override;
    void StopSound(uint16_t soundId) override;
    void StreamHead(const swf::SoundStreamHead& head) override;
    void StreamBlock(uint32_t frame, std::span<const uint8_t> block) override;
    void StopAll() override;

    sound::AudioOutput& Output() { return m_output; }
    sound::SoundMixer& Mixer() { return m_mixer; }

private:
    // A sound is handed to the mixer once per movie, when it first starts.
    void DefineOnce(const swf::SoundDefinition& sound);

    Reporter m_report;
    sound::SoundMixer m_mixer;
    sound::AudioOutput m_output;
    sound::MixerSoundSink m_sink;
    std::unordered_set<uint16_t> m_defined;
};

} // namespace widget
