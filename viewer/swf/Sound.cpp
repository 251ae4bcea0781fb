/*
 * Reads the sound tags DefineSound, SoundStreamHead and StartSound from a tag body, and prints
 * them. ReadSettings reads the 4-bit rate/size/type group that all three tags share.
 * ReadDefineSound builds on ReadSoundDefinition and copies the borrowed data into an owned vector.
 * Each reader calls Reader in the exact order the fields are stored, bit fields included, so
 * reordering any call would misread every field after it.
 */
#include "viewer/swf/Sound.h"

#include "viewer/swf/Reader.h"

#include <ostream>

namespace swf {

namespace {

SoundSettings ReadSettings(Reader& reader) {
    SoundSettings settings;
    // Two bits, so the rate is 0 to 3.
    settings.rate = static_cast<uint8_t>(reader.Bits(2));
    settings.sixteenBit = reader.Flag();
    settings.stereo = reader.Flag();
    return settings;
}

const char* FormatName(uint8_t format) {
    switch (format) {
    case SoundFormat::UncompressedNativeEndian:
        return "uncompressed";
    case SoundFormat::Adpcm:
        return "ADPCM";
    case SoundFormat::Mp3:
        return "MP3";
    // Unnamed codes print a generic word; PrintFormat then appends the number.
    default:
        return "format";
    }
}

void PrintFormat(std::ostream& out, uint8_t format) {
    out << FormatName(format);
    // Code 3 prints as "format 3"; the named codes 0 to 2 print their names alone.
    if (format > SoundFormat::Mp3) {
        out << " " << int{format};
    }
}

} // namespace

int SoundSettings::SampleRate() const {
    constexpr int Rates[] = {5512, 11025, 22050, 44100};
    // The mask keeps the index within the four-entry table even if `rate` was set above 3. Rate 2
    // gives 22050.
    return Rates[rate & 3];
}

SoundDefinition ReadSoundDefinition(Reader& body) {
    SoundDefinition sound;
    sound.soundId = body.U16();
    sound.format = static_cast<uint8_t>(body.Bits(4));
    sound.settings = ReadSettings(body);
    sound.sampleCount = body.U32();
    // Takes every remaining byte, so the data runs to the end of the tag body.
    sound.data = body.Bytes(body.Remaining());
    return sound;
}

DefineSound ReadDefineSound(Reader& body) {
    const SoundDefinition sound = ReadSoundDefinition(body);
    // Copies the span into a vector so that the tag owns its data.
    return {sound.soundId, sound.format, sound.settings, sound.sampleCount,
            std::vector<uint8_t>(sound.data.begin(), sound.data.end())};
}

SoundStreamHead ReadSoundStreamHead(Reader& body) {
    SoundStreamHead tag;
    // These 4 bits are read only to keep the following fields aligned; their value is discarded.
    body.Bits(4); // reserved
    tag.playback = ReadSettings(body);
    tag.streamFormat = static_cast<uint8_t>(body.Bits(4));
    tag.stream = ReadSettings(body);
    tag.sampleCount = body.U16();
    // The latency seek is present only for MP3 streams; for other formats it stays empty.
    if (tag.streamFormat == SoundFormat::Mp3) {
        tag.latencySeek = body.S16();
    }
    return tag;
}

StartSound ReadStartSound(Reader& body) {
    StartSound tag;
    tag.soundId = body.U16();
    tag.info = ReadSoundInfo(body);
    return tag;
}

SoundInfo ReadSoundInfo(Reader& body) {
    SoundInfo info;
    body.Bits(2); // reserved
    info.syncStop = body.Flag();
    info.syncNoMultiple = body.Flag();
    // The flags are stored envelope first, but their fields follow in the reverse order, in-point
    // first.
    const bool hasEnvelope = body.Flag();
    const bool hasLoops = body.Flag();
    const bool hasOutPoint = body.Flag();
    const bool hasInPoint = body.Flag();
    if (hasInPoint) {
        info.inPoint = body.U32();
    }
    if (hasOutPoint) {
        info.outPoint = body.U32();
    }
    if (hasLoops) {
        info.loopCount = body.U16();
    }
    if (hasEnvelope) {
        info.envelope.emplace();
        // The count is a single byte, so there are at most 255 points. A count of zero still
        // leaves a present, empty envelope.
        for (uint8_t points = body.U8(); points > 0; --points) {
            SoundEnvelopePoint point;
            point.position44 = body.U32();
            point.leftLevel = body.U16();
            point.rightLevel = body.U16();
            info.envelope->push_back(point);
        }
    }
    return info;
}

std::ostream& operator<<(std::ostream& out, const SoundSettings& settings) {
    // Rate 3, 16-bit and stereo prints as "44100 Hz 16-bit stereo".
    return out << settings.SampleRate() << " Hz " << (settings.sixteenBit ? 16 : 8) << "-bit "
               << (settings.stereo ? "stereo" : "mono");
}

std::ostream& operator<<(std::ostream& out, const DefineSound& tag) {
    out << "DefineSound id " << tag.soundId << " ";
    PrintFormat(out, tag.format);
    return out << " " << tag.settings << ", " << tag.sampleCount << " sample(s), "
               << tag.data.size() << " byte(s) of data";
}

std::ostream& operator<<(std::ostream& out, const SoundStreamHead& tag) {
    out << "SoundStreamHead playback " << tag.playback << ", stream ";
    PrintFormat(out, tag.streamFormat);
    out << " " << tag.stream << ", " << tag.sampleCount << " sample(s) per block";
    if (tag.latencySeek) {
        out << ", latency seek " << *tag.latencySeek;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const StartSound& tag) {
    const SoundInfo& info = tag.info;
    out << "StartSound id " << tag.soundId;
    if (info.syncStop) {
        out << " stop";
    }
    if (info.syncNoMultiple) {
        out << " no-multiple";
    }
    // Presence is tested, not the value, so a present zero still prints, e.g. " loops 0".
    if (info.inPoint) {
        out << " in " << *info.inPoint;
    }
    if (info.outPoint) {
        out << " out " << *info.outPoint;
    }
    if (info.loopCount) {
        out << " loops " << *info.loopCount;
    }
    if (info.envelope) {
        out << " envelope of " << info.envelope->size() << " point(s)";
    }
    return out;
}

} // namespace swf
