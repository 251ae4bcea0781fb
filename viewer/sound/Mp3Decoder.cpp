#include "viewer/sound/Mp3Decoder.h"

#include <mpg123.h>

#include <new>

namespace sound {

namespace {

// A run of failures this long means the library has given up on the data;
// the rest of what was fed is dropped.
constexpr int kMaxFailuresInRow = 16;

mpg123_handle* OpenHandle() {
    int error = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (handle == nullptr) {
        throw std::bad_alloc();
    }
    // The movie states how many leading samples to skip; the library's own
    // gapless trimming would skip them a second time.
    mpg123_param(handle, MPG123_FLAGS, MPG123_QUIET, 0);
    // Always 16-bit signed, at whatever rate and channel count the data has.
    mpg123_format_none(handle);
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i) {
        mpg123_format(handle, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    }
    mpg123_open_feed(handle);
    return handle;
}

} // namespace

void Mp3Decoder::HandleDeleter::operator()(mpg123_handle_struct* handle) const {
    mpg123_delete(handle);
}

Mp3Decoder::Mp3Decoder() : m_handle(OpenHandle()) {}

Mp3Decoder::~Mp3Decoder() = default;

void Mp3Decoder::Restart() { m_handle.reset(OpenHandle()); }

void Mp3Decoder::NoteFailure(int code) {
    ++m_failures;
    m_lastFailure =
        code == MPG123_ERR ? mpg123_strerror(m_handle.get()) : mpg123_plain_strerror(code);
}

int Mp3Decoder::NextFrame(std::span<const int16_t>& samples) {
    for (;;) {
        off_t frameNumber = 0;
        unsigned char* audio = nullptr;
        size_t audioBytes = 0;
        const int result = mpg123_decode_frame(m_handle.get(), &frameNumber, &audio, &audioBytes);
        if (result != MPG123_NEW_FORMAT) {
            samples = {reinterpret_cast<const int16_t*>(audio), audioBytes / sizeof(int16_t)};
            return result;
        }
        long rate = 0;
        int encoding = 0;
        mpg123_getformat(m_handle.get(), &rate, &m_channels, &encoding);
        m_rate = SampleRate::FromHertz(static_cast<uint32_t>(rate));
    }
}

void Mp3Decoder::Decode(std::span<const uint8_t> bytes, std::size_t maxFrames,
                        const Consumer& consume) {
    const int fed =
        bytes.empty() ? MPG123_OK : mpg123_feed(m_handle.get(), bytes.data(), bytes.size());
    if (fed != MPG123_OK) {
        NoteFailure(fed);
        return;
    }
    std::size_t frames = 0;
    int failuresInRow = 0;
    while (failuresInRow < kMaxFailuresInRow && frames < maxFrames) {
        std::span<const int16_t> samples;
        const int result = NextFrame(samples);
        if (result == MPG123_NEED_MORE || result == MPG123_DONE) {
            return;
        }
        if (result != MPG123_OK) {
            NoteFailure(result);
            ++failuresInRow;
            continue;
        }
        failuresInRow = 0;
        consume(samples, m_rate, m_channels);
        frames += samples.size() / static_cast<size_t>(m_channels);
    }
    Restart();
}

} // namespace sound
