#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <filesystem>
#include <vector>

// Pictures and sounds made where the tests need them, small enough to show
// each fault.
namespace mediatest {

// A picture of `size` in one colour, written in Qt's `format` ("bmp", "png",
// "jpeg", "webp").
std::filesystem::path WritePicture(const std::filesystem::path& file, QSize size, QColor colour,
                                   const char* format);

// A GIF of one frame in each of `colours`: Qt reads GIFs but does not write
// them.
std::filesystem::path WriteGif(const std::filesystem::path& file, QSize size,
                               const std::vector<QColor>& colours);

// A progressive JPEG whose last scan is repeated until it has `scans`.
std::filesystem::path WriteManyScanJpeg(const std::filesystem::path& file, int scans);

// A 1 x 1 PNG or BMP picture whose header claims `size`.
std::filesystem::path WriteClaimedSize(const std::filesystem::path& file, QSize size,
                                       const char* format);

// A 440 Hz tone of `seconds` on every channel, written by libsndfile in
// `format` (its SF_FORMAT_* major and minor type).
std::filesystem::path WriteTone(const std::filesystem::path& file, int format, int rate,
                                int channels, double seconds);

// The same tone as bare MP3 frames from LAME at `kilobits` a second, as
// many players' files are, written `repeats` times over.
std::filesystem::path WriteMp3Tone(const std::filesystem::path& file, int rate, int channels,
                                   double seconds, int kilobits = 128, int repeats = 1);

// The tone at `rate`, 1 to 2 channels.
std::vector<std::int16_t> ToneSamples(int rate, int channels, double seconds);

inline constexpr double kToneHertz = 440;

} // namespace mediatest
