#pragma once

#include "common/ReadOnlyFile.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct sf_private_tag;

namespace joyvane {

// A sound file the user chose, decoded in-process by libsndfile: WAV of any
// encoding, MP3, FLAC or Ogg. libsndfile reads only through this object,
// which keeps every read within the file. Failures throw std::runtime_error
// with a message for the user.
class SoundFileReader {
public:
    explicit SoundFileReader(const std::filesystem::path& file);
    SoundFileReader(const SoundFileReader&) = delete;
    SoundFileReader& operator=(const SoundFileReader&) = delete;

    int Channels() const { return m_channels; }
    int SampleRate() const { return m_sampleRate; }
    // The frames (one sample of each channel) the file says it holds; none
    // when it does not say.
    std::optional<std::int64_t> Frames() const { return m_frames; }

    // Decodes the next frames into `samples`, channels interleaved, as many
    // as it has room for. Returns the number of frames, 0 at the end.
    std::size_t Read(std::span<float> samples);

    // What a virtual file of libsndfile does: public for its callbacks.
    std::int64_t Length() const { return std::int64_t(m_file->Size()); }
    std::int64_t Seek(std::int64_t offset, int whence);
    std::int64_t ReadBytes(void* bytes, std::int64_t count);
    std::int64_t Position() const { return m_position; }

private:
    [[noreturn]] void Refuse(const std::string& reason) const;

    std::filesystem::path m_path;
    std::unique_ptr<common::ReadOnlyFile> m_file;
    std::int64_t m_position = 0;
    std::string m_readError;
    // Closed by its deleter, also when the constructor refuses the sound.
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> m_sound;
    int m_channels = 0;
    int m_sampleRate = 0;
    std::optional<std::int64_t> m_frames;
};

} // namespace joyvane
