#pragma once

#include "viewer/player/SoundSink.h"
#include "viewer/sound/AudioOutput.h"
#include "viewer/sound/SoundMixer.h"
#include "viewer/sound/TimelineSound.h"

#include <cstdint>
#include <functional>
#include <string>

namespace widget {

// The sound of the movies a widget plays, heard through the audio device
// (silently when there is none). One per program window; give it to
// MovieWidget::SetSoundSink.
class MovieSound final : public player::SoundSink {
public:
    using Reporter = sound::TimelineSound::Reporter;

    MovieSound();

    // Where a sound that cannot be played is reported, for a window made
    // after the sound (the report is made on the interface thread).
    void SetReporter(Reporter report) { m_report = std::move(report); }

    void MovieLoaded() override { m_timeline.MovieLoaded(); }
    void StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) override {
        m_timeline.StartSound(sound, info);
    }
    void StopSound(uint16_t soundId) override { m_timeline.StopSound(soundId); }
    void StreamHead(const swf::SoundStreamHead& head) override { m_timeline.StreamHead(head); }
    void StreamBlock(uint32_t frame, std::span<const uint8_t> block) override {
        m_timeline.StreamBlock(frame, block);
    }
    void StopAll() override { m_timeline.StopAll(); }

    sound::AudioOutput& Output() { return m_output; }
    sound::SoundMixer& Mixer() { return m_mixer; }

private:
    Reporter m_report;
    sound::SoundMixer m_mixer;
    sound::AudioOutput m_output;
    sound::TimelineSound m_timeline;
};

} // namespace widget
