#pragma once

#include "viewer/player/SoundSink.h"
#include "viewer/sound/MixerSoundSink.h"
#include "viewer/sound/SoundMixer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>

namespace sound {

// The timeline's sound calls, as the player makes them with the movie's
// records, handed to a mixer. Whoever owns the mixer decides where the mix
// goes: an audio device for a window, a file for a movie played offline, so
// that both hear the same sound.
class TimelineSound final : public player::SoundSink {
public:
    using Reporter = std::function<void(const std::string& message)>;

    explicit TimelineSound(SoundMixer& mixer, Reporter report = {});

    void MovieLoaded() override;
    void StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) override;
    void StopSound(uint16_t soundId) override;
    void StreamHead(const swf::SoundStreamHead& head) override;
    void StreamBlock(uint32_t frame, std::span<const uint8_t> block) override;
    void StopAll() override;

private:
    // A sound is handed to the mixer once per movie, when it first starts.
    void DefineOnce(const swf::SoundDefinition& sound);

    MixerSoundSink m_sink;
    std::unordered_set<uint16_t> m_defined;
};

} // namespace sound
