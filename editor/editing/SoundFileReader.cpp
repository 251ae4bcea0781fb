/*
 * Decodes a sound the user chose through libsndfile's virtual-file interface, so that libsndfile
 * reads only through this object's Length, Seek, ReadBytes and Position. The file is opened within
 * the size limit and its wave chunk sizes are checked before libsndfile sees it. The constructor
 * then refuses containers other than WAV, MP3, FLAC or Ogg and records the channels, rate and
 * frame count. A failed byte read is stored rather than thrown, then raised as the refusal once
 * libsndfile returns.
 */
#include "editor/editing/SoundFileReader.h"

#include "editor/document/CardLimits.h"
#include "editor/editing/ImportedFile.h"
#include "editor/editing/WaveSizeCheck.h"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

namespace joyvane {

namespace {

struct KnownFormat {
    int type;
    const char* name;
};

// The containers a card takes sounds from, as libsndfile names them.
constexpr std::array<KnownFormat, 5> kKnownFormats = {{{SF_FORMAT_WAV, "WAV"},
                                                       {SF_FORMAT_WAVEX, "WAV"},
                                                       {SF_FORMAT_MPEG, "MP3"},
                                                       {SF_FORMAT_FLAC, "FLAC"},
                                                       {SF_FORMAT_OGG, "Ogg"}}};

// The user-data pointer is the reader that the constructor passes to sf_open_virtual.
SoundFileReader& ReaderOf(void* reader) { return *static_cast<SoundFileReader*>(reader); }

sf_count_t VirtualLength(void* reader) { return ReaderOf(reader).Length(); }
sf_count_t VirtualSeek(sf_count_t offset, int whence, void* reader) {
    return ReaderOf(reader).Seek(offset, whence);
}
sf_count_t VirtualRead(void* bytes, sf_count_t count, void* reader) {
    return ReaderOf(reader).ReadBytes(bytes, count);
}
// The sound is opened for reading only, so a write takes no bytes.
sf_count_t VirtualWrite(const void*, sf_count_t, void*) { return 0; }
sf_count_t VirtualTell(void* reader) { return ReaderOf(reader).Position(); }

SF_VIRTUAL_IO kVirtualFile = {VirtualLength, VirtualSeek, VirtualRead, VirtualWrite, VirtualTell};

} // namespace

// A wave file's chunk sizes are checked first: libsndfile would quietly
// take a file whose sizes lie for a shorter sound.
SoundFileReader::SoundFileReader(const std::filesystem::path& file)
    : m_path(file), m_file(OpenChosenFile(file, kMaxSoundFileBytes)), m_sound(nullptr, sf_close) {
    CheckWaveSizes(*m_file);
    SF_INFO info{};
    // `this` is handed to libsndfile as the callbacks' user data, which is why the reader cannot
    // be copied.
    m_sound.reset(sf_open_virtual(&kVirtualFile, SFM_READ, &info, this));
    if (m_sound == nullptr)
        Refuse(m_readError.empty() ? "it is not a sound the editor reads: WAV, MP3, FLAC or Ogg (" +
                                         std::string(sf_strerror(nullptr)) + ")."
                                   : m_readError);
    // The mask keeps only the container bits of the format, not the encoding.
    const int type = info.format & SF_FORMAT_TYPEMASK;
    if (std::ranges::none_of(kKnownFormats,
                             [&](const KnownFormat& known) { return known.type == type; })) {
        SF_FORMAT_INFO format{};
        format.format = type;
        sf_command(m_sound.get(), SFC_GET_FORMAT_INFO, &format, sizeof format);
        // The throw happens while m_sound already holds the handle, so its deleter closes the
        // sound.
        Refuse("it is a sound of the kind \"" + std::string(format.name ? format.name : "unknown") +
               "\"; the editor reads WAV, MP3, FLAC and Ogg sounds.");
    }
    m_channels = info.channels;
    m_sampleRate = info.samplerate;
    // A negative count or SF_COUNT_MAX means the length is not known, so m_frames stays empty.
    if (info.frames >= 0 && info.frames != SF_COUNT_MAX)
        m_frames = info.frames;
}

void SoundFileReader::Refuse(const std::string& reason) const {
    throw std::runtime_error(CannotUse(m_path, reason));
}

std::size_t SoundFileReader::Read(std::span<float> samples) {
    // Only whole frames are asked for: room for 1000 samples with 3 channels gives 333 frames, and
    // the last sample is left unused.
    const sf_count_t wanted = sf_count_t(samples.size()) / m_channels;
    const sf_count_t frames = sf_readf_float(m_sound.get(), samples.data(), wanted);
    // A byte read that failed inside libsndfile is raised here, before the frame count is trusted.
    if (!m_readError.empty())
        Refuse(m_readError);
    // A short read with no error is the end of the sound; only a short read with an error is
    // called damage.
    if (frames < wanted && sf_error(m_sound.get()) != SF_ERR_NO_ERROR)
        Refuse("the sound is damaged (" + std::string(sf_strerror(m_sound.get())) + ").");
    return std::size_t(std::max<sf_count_t>(frames, 0));
}

std::int64_t SoundFileReader::Seek(std::int64_t offset, int whence) {
    // SEEK_CUR counts from the current position, SEEK_END from the length, and anything else
    // (SEEK_SET) from 0.
    const std::int64_t base = whence == SEEK_CUR ? m_position : whence == SEEK_END ? Length() : 0;
    std::int64_t position = 0;
    // On overflow or a negative result, -1 is returned and the position is left as it was. A
    // position past the end is allowed, and reads there give 0.
    if (__builtin_add_overflow(base, offset, &position) || position < 0)
        return -1;
    m_position = position;
    return m_position;
}

// Reads end at the end of the file; a failure is kept for the message,
// since an exception must not pass through libsndfile's C code.
std::int64_t SoundFileReader::ReadBytes(void* bytes, std::int64_t count) {
    // Clamped to what is left: at position 90 of a 100-byte file, a request for 50 bytes reads 10.
    const std::int64_t length = std::min(count, Length() - m_position);
    if (length <= 0)
        return 0;
    try {
        m_file->ReadAt(std::uint64_t(m_position),
                       {static_cast<std::uint8_t*>(bytes), std::size_t(length)});
    } catch (const std::exception& error) {
        m_readError = error.what();
        // Returning 0 makes libsndfile see the end of the file, and the position does not move.
        return 0;
    }
    m_position += length;
    return length;
}

} // namespace joyvane
