#include "viewer/widget/MovieSound.h"

namespace widget {

namespace {

sound::SoundFormat FormatOf(uint8_t codec, const swf::SoundSettings& settings) {
    return {
        .codec = static_cast<sound::Codec>(codec),
        .rateCode = settings.rate,
        .sampleSize = settings.sixteenBit ? sound::SampleSize::Bits16 : sound::SampleSize::Bits8,
        .channels = settings.stereo ? sound::ChannelLayout::Stereo : sound::ChannelLayout::Mono};
}

sound::StartOptions OptionsOf(const swf::SoundInfo& info) {
    sound::StartOptions options;
    if (info.syncStop)
        options.sync = sound::SyncRule::Stop;
    else if (info.syncNoMultiple)
        options.sync = sound::SyncRule::NoMultiple;
    options.inPoint44 = info.inPoint.value_or(0);
    options.outPoint44 = info.outPoint;
    options.loopCount = info.loopCount.value_or(1);
    if (info.envelope)
        for (const swf::SoundEnvelopePoint& point : *info.envelope)
            options.envelope.push_back({point.position44, point.leftLevel, point.rightLevel});
    return options;
}

} // namespace

MovieSound::MovieSound()
    : m_output(m_mixer), m_sink(m_mixer, [this](const std::string& message) {
          if (m_report)
              m_report(message);
      }) {}

void MovieSound::MovieLoaded() {
    m_sink.StopAll();
    m_defined.clear();
}

void MovieSound::DefineOnce(const swf::SoundDefinition& sound) {
    if (!m_defined.insert(sound.soundId).second)
        return;
    m_sink.DefineEventSound(sound.soundId, FormatOf(sound.format, sound.settings),
                            sound.sampleCount, {sound.data.begin(), sound.data.end()});
}

void MovieSound::StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) {
    DefineOnce(sound);
    m_sink.StartSound(sound.soundId, OptionsOf(info));
}

void MovieSound::StopSound(uint16_t soundId) {
    sound::StartOptions stop;
    stop.sync = sound::SyncRule::Stop;
    m_sink.StartSound(soundId, stop);
}

void MovieSound::StreamHead(const swf::SoundStreamHead& head) {
    m_sink.StreamHead(FormatOf(head.streamFormat, head.stream), head.sampleCount);
}

void MovieSound::StreamBlock(uint32_t frame, std::span<const uint8_t> block) {
    m_sink.StreamBlock(frame, block);
}

void MovieSound::StopAll() { m_sink.StopAll(); }

} // namespace widget
