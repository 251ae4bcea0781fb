/*
 * Plays one movie's sound: event sound definitions are kept by id as raw data, decoded into PCM at
 * first start and cached, the PCM shared with the mixer's voices. A frame limit bounds the cache;
 * room is made by dropping the least recently started sounds that no voice holds any more. Stream
 * blocks go through one StreamDecoder per stream head, and the decoder and the mixer's stream
 * restart together when block frame numbers jump, on seek, or on a new head. Faults go to the
 * optional reporter, each one once per definition or sound id.
 */
#include "viewer/sound/MixerSoundSink.h"

#include "viewer/sound/DecodedSound.h"

#include <numeric>

namespace sound {

MixerSoundSink::MixerSoundSink(SoundMixer& mixer, Reporter report, std::size_t cachedFramesLimit)
    : m_mixer(mixer), m_report(std::move(report)), m_cachedFramesLimit(cachedFramesLimit) {}

MixerSoundSink::~MixerSoundSink() { m_mixer.StopAll(); }

void MixerSoundSink::Report(const std::string& message) const {
    if (m_report) {
        m_report(message);
    }
}

void MixerSoundSink::DefineEventSound(uint16_t soundId, const SoundFormat& format,
                                      uint32_t sampleCount, std::vector<uint8_t> data) {
    // A voice still playing the old sound keeps its own copy to the end.
    Definition& definition = m_sounds[soundId];
    // Resets the cached PCM, the start order and the report flags, so a redefined sound is decoded
    // and reported afresh.
    definition = Definition{};
    definition.format = format;
    definition.sampleCount = sampleCount;
    definition.data = std::move(data);
}

void MixerSoundSink::StartSound(uint16_t soundId, const StartOptions& options) {
    if (options.sync == SyncRule::Stop) {
        m_mixer.Stop(soundId);
        return;
    }
    const auto found = m_sounds.find(soundId);
    if (found == m_sounds.end()) {
        // True only the first time an id is missing, so each undefined id is reported once.
        if (m_reportedMissing.insert(soundId).second) {
            Report("sound " + std::to_string(soundId) + " is started but never defined");
        }
        return;
    }
    // Null when the cache cannot make room; the sound then does not start.
    std::shared_ptr<const PcmSound> pcm = Decoded(soundId, found->second);
    if (pcm) {
        // A rising counter, so the eviction in MakeRoom can tell which sound started longest ago.
        found->second.lastStart = ++m_starts;
        m_mixer.Start(soundId, std::move(pcm), options);
    }
}

std::shared_ptr<const PcmSound> MixerSoundSink::Decoded(uint16_t soundId, Definition& definition) {
    if (definition.decoded) {
        return definition.decoded;
    }
    DecodedSound result =
        DecodeEventSound(definition.format, definition.sampleCount, definition.data);
    // When room is refused the decoded result is dropped and the next start decodes again; this
    // flag keeps that repeat from reporting the same problem.
    if (!result.problem.empty() && !definition.decodeReported) {
        Report("sound " + std::to_string(soundId) + ": " + result.problem);
    }
    definition.decodeReported = true;
    // The cache is checked before the PCM is kept, so its total never passes the limit.
    if (!MakeRoom(result.pcm->Frames(), soundId)) {
        if (!definition.refusalReported) {
            Report("sound " + std::to_string(soundId) +
                   " is not played: the sounds playing already fill the " +
                   std::to_string(m_cachedFramesLimit / kOutputRate) +
                   " seconds of sound kept decoded");
        }
        definition.refusalReported = true;
        return nullptr;
    }
    definition.decoded = std::move(result.pcm);
    return definition.decoded;
}

std::size_t MixerSoundSink::CachedFrames() const {
    return std::accumulate(m_sounds.begin(), m_sounds.end(), std::size_t{0},
                           [](std::size_t sum, const auto& entry) {
                               const auto& decoded = entry.second.decoded;
                               // Walks every definition on each call, so its cost grows with the
                               // number of sounds defined.
                               return sum + (decoded ? decoded->Frames() : 0);
                           });
}

// Evicts until the new frames fit: with limit 100, 80 cached and 30 wanted, sounds are dropped
// until at most 70 remain. Returns false when no idle sound is left to drop.
bool MixerSoundSink::MakeRoom(std::size_t frames, uint16_t keep) {
    while (CachedFrames() + frames > m_cachedFramesLimit) {
        // The sound started longest ago that no voice holds any more.
        Definition* oldest = nullptr;
        for (auto& [soundId, definition] : m_sounds) {
            // A use count of one means only this cache holds the PCM; a voice's copy raises it.
            const bool idle = definition.decoded && definition.decoded.use_count() == 1;
            if (soundId != keep && idle && (!oldest || definition.lastStart < oldest->lastStart)) {
                oldest = &definition;
            }
        }
        if (!oldest) {
            return false;
        }
        // Only the cached PCM goes; the definition's data stays, so a later start decodes it
        // again.
        oldest->decoded.reset();
    }
    return true;
}

void MixerSoundSink::StreamHead(const SoundFormat& format, uint16_t samplesPerBlock) {
    // Replaces any earlier stream's decoder and its state.
    m_stream.emplace(format, samplesPerBlock);
    const std::string problem = m_stream->FormatProblem();
    if (!problem.empty()) {
        Report(problem);
    }
    // Cleared, so the first block after a head is never taken for a jump.
    m_nextStreamFrame.reset();
    m_mixer.RestartStream(m_stream->FramesPerBlock());
}

void MixerSoundSink::RestartStream() {
    if (m_stream) {
        m_stream->Restart();
        m_mixer.RestartStream(m_stream->FramesPerBlock());
    }
}

void MixerSoundSink::StreamBlock(uint32_t frame, std::span<const uint8_t> data) {
    if (!m_stream) {
        return; // a block before any head has no format to be read in
    }
    // A block that does not follow the last one, such as frame 7 after frame 5, restarts the
    // decoder before decoding.
    if (m_nextStreamFrame && *m_nextStreamFrame != frame) {
        RestartStream();
    }
    m_mixer.QueueStream(m_stream->DecodeBlock(data));
    // At the largest frame number this wraps to zero.
    m_nextStreamFrame = frame + 1;
}

void MixerSoundSink::Seek(uint32_t frame) {
    RestartStream();
    // The block for the frame sought then continues without a second restart.
    m_nextStreamFrame = frame;
}

void MixerSoundSink::StopAll() {
    // The stream's format is kept, so blocks may follow without a new head.
    m_mixer.StopAll();
    if (m_stream) {
        m_stream->Restart();
    }
    m_nextStreamFrame.reset();
}

} // namespace sound
