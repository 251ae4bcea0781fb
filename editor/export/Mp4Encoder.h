#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace joyvane {

// Writes a movie's frames and sound as an MP4 file that phones and browsers
// play: H.264 in yuv420p at the movie's frame rate and, when the movie has
// sound, AAC at 44.1 kHz stereo. Frames come one by one with the sound of
// their frame time, so the sound stays where the frames put it.
//
// Failures throw std::runtime_error naming the file and FFmpeg's reason.
class Mp4Encoder {
public:
    enum class Audio { Track, None };

    // `size` must have even sides, as yuv420p needs.
    Mp4Encoder(const std::filesystem::path& file, const QSize& size, double frameRate, Audio audio);
    ~Mp4Encoder();
    Mp4Encoder(const Mp4Encoder&) = delete;
    Mp4Encoder& operator=(const Mp4Encoder&) = delete;

    // `picture` is of `size`; `sound` is interleaved 16-bit stereo at 44.1 kHz.
    void AddFrame(const QImage& picture, std::span<const int16_t> sound);
    // Drains the encoders and completes the file.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace joyvane
