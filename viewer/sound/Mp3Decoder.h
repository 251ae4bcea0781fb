#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "viewer/sound/SampleRate.h"

struct mpg123_handle_struct;

namespace sound {

// An MP3 decoder over libmpg123's feed interface: bytes go in as they come,
// decoded frames come out as 16-bit samples at the data's own rate and
// channel count. It keeps its state between calls, since a frame may need
// bits of the frames before it, and it may be restarted when the sound jumps.
// Damaged frames are skipped: the decoder searches for the next frame header.
class Mp3Decoder {
public:
    using Consumer =
        std::function<void(std::span<const int16_t> interleaved, SampleRate rate, int channels)>;

    Mp3Decoder();
    ~Mp3Decoder();
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    // Decodes what `bytes` complete and hands each frame to `consume`. After
    // `maxFrames` sample frames the rest of the data is dropped and the
    // decoder starts afresh, so hostile data cannot make it produce more.
    void Decode(std::span<const uint8_t> bytes, std::size_t maxFrames, const Consumer& consume);
    // Forgets the frames fed so far.
    void Restart();

    // How often the data could not be decoded, and the library's last word on why.
    int Failures() const { return m_failures; }
    const std::string& LastFailure() const { return m_lastFailure; }

private:
    struct HandleDeleter {
        void operator()(mpg123_handle_struct* handle) const;
    };
    void NoteFailure(int code);
    // The next decoded frame, taking note of format changes on the way; the
    // library's result code.
    int NextFrame(std::span<const int16_t>& samples);

    std::unique_ptr<mpg123_handle_struct, HandleDeleter> m_handle;
    SampleRate m_rate = SampleRate::FromHertz(44100);
    int m_channels = 2;
    int m_failures = 0;
    std::string m_lastFailure;
};

} // namespace sound
