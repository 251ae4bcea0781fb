#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "viewer/sound/PcmSound.h"
#include "viewer/sound/SoundLimits.h"
#include "viewer/sound/SoundMixer.h"
#include "viewer/sound/SoundSink.h"
#include "viewer/sound/StreamDecoder.h"

namespace sound {

// The sound of one movie, played through a mixer. Event sounds are decoded
// when they first start and kept while the cache has room; a sound that
// cannot be decoded whole plays as far as it goes and is reported once.
// A mixer serves one sink and must outlive it; destroying the sink silences
// the movie. The sink is called from the interface thread only; the mixer
// takes care of the audio thread.
class MixerSoundSink : public SoundSink {
public:
    using Reporter = std::function<void(const std::string& message)>;

    // `cachedFramesLimit` bounds the decoded sound kept at a time.
    explicit MixerSoundSink(SoundMixer& mixer, Reporter report = {},
                            std::size_t cachedFramesLimit = kMaxCachedFrames);
    ~MixerSoundSink() override;

    void DefineEventSound(uint16_t soundId, const SoundFormat& format, uint32_t sampleCount,
                          std::vector<uint8_t> data) override;
    void StartSound(uint16_t soundId, const StartOptions& options) override;
    void StreamHead(const SoundFormat& format, uint16_t samplesPerBlock) override;
    void StreamBlock(uint32_t frame, std::span<const uint8_t> data) override;
    void Seek(uint32_t frame) override;
    void StopAll() override;

    // The decoded frames the cache holds now.
    std::size_t CachedFrames() const;

private:
    struct Definition {
        SoundFormat format;
        uint32_t sampleCount = 0;
        std::vector<uint8_t> data;
        std::shared_ptr<const PcmSound> decoded;
        uint64_t lastStart = 0;
        // Each fault is reported once, not at every start.
        bool decodeReported = false;
        bool refusalReported = false;
    };

    std::shared_ptr<const PcmSound> Decoded(uint16_t soundId, Definition& definition);
    bool MakeRoom(std::size_t frames, uint16_t keep);
    void Report(const std::string& message) const;
    void RestartStream();

    SoundMixer& m_mixer;
    Reporter m_report;
    std::size_t m_cachedFramesLimit;
    std::map<uint16_t, Definition> m_sounds;
    std::set<uint16_t> m_reportedMissing;
    uint64_t m_starts = 0;
    std::optional<StreamDecoder> m_stream;
    std::optional<uint32_t> m_nextStreamFrame;
};

} // namespace sound
