/*
 * Turns the player's sound records into sink calls. Formats and SOUNDINFO choices become
 * SoundFormat and StartOptions, each event sound is defined on its first start, and stops go out
 * as starts under SyncRule::Stop. m_defined remembers which ids have been handed over and is
 * cleared when a new movie loads.
 */
#include "viewer/sound/TimelineSound.h"

namespace sound {

namespace {

SoundFormat FormatOf(uint8_t codec, const swf::SoundSettings& settings) {
    return {.codec = static_cast<Codec>(codec),
            .rateCode = settings.rate,
            .sampleSize = settings.sixteenBit ? SampleSize::Bits16 : SampleSize::Bits8,
            .channels = settings.stereo ? ChannelLayout::Stereo : ChannelLayout::Mono};
}

StartOptions OptionsOf(const swf::SoundInfo& info) {
    StartOptions options;
    // A stop flag wins over the no-multiple flag; with neither set, the rule stays Always.
    if (info.syncStop)
        options.sync = SyncRule::Stop;
    else if (info.syncNoMultiple)
        options.sync = SyncRule::NoMultiple;
    // Missing fields take the defaults: start at 0, no out point, one play.
    options.inPoint44 = info.inPoint.value_or(0);
    options.outPoint44 = info.outPoint;
    options.loopCount = info.loopCount.value_or(1);
    if (info.envelope)
        for (const swf::SoundEnvelopePoint& point : *info.envelope)
            options.envelope.push_back({point.position44, point.leftLevel, point.rightLevel});
    return options;
}

} // namespace

TimelineSound::TimelineSound(SoundMixer& mixer, Reporter report)
    : m_sink(mixer, std::move(report)) {}

void TimelineSound::MovieLoaded() {
    m_sink.StopAll();
    // Clearing the set makes the next movie's sounds get defined again, even under ids the last
    // movie used.
    m_defined.clear();
}

void TimelineSound::DefineOnce(const swf::SoundDefinition& sound) {
    // insert reports false for an id already seen, so a repeated start skips the definition and
    // the copy of its data.
    if (!m_defined.insert(sound.soundId).second)
        return;
    m_sink.DefineEventSound(sound.soundId, FormatOf(sound.format, sound.settings),
                            sound.sampleCount, {sound.data.begin(), sound.data.end()});
}

void TimelineSound::StartSound(const swf::SoundDefinition& sound, const swf::SoundInfo& info) {
    DefineOnce(sound);
    m_sink.StartSound(sound.soundId, OptionsOf(info));
}

void TimelineSound::StopSound(uint16_t soundId) {
    StartOptions stop;
    stop.sync = SyncRule::Stop;
    // A stop goes through StartSound with SyncRule::Stop, which starts nothing and stops every
    // instance.
    m_sink.StartSound(soundId, stop);
}

void TimelineSound::StreamHead(const swf::SoundStreamHead& head) {
    m_sink.StreamHead(FormatOf(head.streamFormat, head.stream), head.sampleCount);
}

void TimelineSound::StreamBlock(uint32_t frame, std::span<const uint8_t> block) {
    m_sink.StreamBlock(frame, block);
}

void TimelineSound::StopAll() { m_sink.StopAll(); }

} // namespace sound
