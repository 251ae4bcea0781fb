/*
 * Makes the media the editing tests import, building each file in memory and then writing it out.
 * Pictures are encoded by Qt through a QBuffer. A GIF is built by hand with a four-colour table
 * and minimal LZW data. A progressive JPEG gets its last scan repeated, and pictures of a claimed
 * size have their header fields rewritten, with the PNG header's CRC recomputed through zlib.
 * Tones come from soundtest::Tone through ToneSamples and are written by libsndfile or as MP3
 * frames from soundtest::EncodeMp3. Each writer returns the path it wrote, so tests can use it
 * inline.
 */
#include "MediaFixtures.h"

#include "viewer/sound/SoundSignals.h"

#include <QBuffer>
#include <QImageWriter>

#include <sndfile.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>

namespace mediatest {

namespace {

// Replaces the file's contents with the bytes.
void WriteBytes(const std::filesystem::path& file, const QByteArray& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Encodes into memory and throws std::runtime_error naming the format when Qt cannot write it; the
// progressive setting is asked for only by the many-scan JPEG below.
QByteArray Encoded(const QImage& image, const char* format, bool progressive = false) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        throw std::runtime_error("Qt cannot write " + std::string(format));
    return bytes;
}

// Overwrites four bytes in place, most significant first; 800 becomes 00 00 03 20.
void PutBigEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
        bytes[at + index] = char(value >> (24 - 8 * index));
}

// Least significant byte first; 800 becomes 20 03 00 00.
void PutLittleEndian32(QByteArray& bytes, qsizetype at, std::uint32_t value) {
    for (int index = 0; index < 4; ++index)
        bytes[at + index] = char(value >> (8 * index));
}

// LZW codes of 3 bits, LSB first. A clear code before every second pixel
// keeps the code table from growing, so the codes never widen.
QByteArray LzwPixels(int pixelCount, int index) {
    // With a minimum code size of 2, codes 0 to 3 are colours, 4 clears the table and 5 ends the
    // data.
    constexpr int kClear = 4;
    constexpr int kEnd = 5;
    QByteArray packed;
    std::uint32_t bits = 0;
    int bitCount = 0;
    // Packs each 3-bit code above the bits already held and emits whole bytes as they fill. For
    // example, clear, a pixel, a pixel and end make 12 bits: one full byte, then 4 bits padded
    // into a second byte.
    const auto put = [&](int code) {
        bits |= std::uint32_t(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    for (int pixel = 0; pixel < pixelCount; ++pixel) {
        if (pixel % 2 == 0)
            put(kClear);
        put(index);
    }
    put(kEnd);
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    QByteArray blocks;
    // The data goes out in sub-blocks of at most 255 bytes, each after its length, and a
    // zero-length block ends it.
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks.append(char(block.size()));
        blocks.append(block);
    }
    return blocks.append(char(0));
}

// A 16-bit value, low byte first; 40 becomes 28 00.
void Append16(QByteArray& bytes, int value) {
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

} // namespace

std::filesystem::path WritePicture(const std::filesystem::path& file, QSize size, QColor colour,
                                   const char* format) {
    // Only a fully opaque colour gets an image without alpha, so a transparent fill reaches
    // formats that keep it.
    QImage image(size, colour.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    image.fill(colour);
    WriteBytes(file, Encoded(image, format));
    return file;
}

std::filesystem::path WriteGif(const std::filesystem::path& file, QSize size,
                               const std::vector<QColor>& colours) {
    constexpr int kPaletteEntries = 4;
    constexpr char kPaletteFlags = char(0x80 | 0x01); // a global table of 4 colours
    QByteArray bytes("GIF89a");
    Append16(bytes, size.width());
    Append16(bytes, size.height());
    // Background colour index 0 and no aspect ratio follow the flags.
    bytes.append(kPaletteFlags).append(char(0)).append(char(0));
    for (int entry = 0; entry < kPaletteEntries; ++entry) {
        // Colours beyond those given are filled with black; frame i is painted with palette entry
        // i.
        const QColor colour = entry < int(colours.size()) ? colours[std::size_t(entry)] : Qt::black;
        bytes.append(char(colour.red())).append(char(colour.green())).append(char(colour.blue()));
    }
    for (int frame = 0; frame < int(colours.size()); ++frame) {
        bytes.append(",");
        // Each frame is placed at 0, 0 and covers the whole screen.
        Append16(bytes, 0);
        Append16(bytes, 0);
        Append16(bytes, size.width());
        Append16(bytes, size.height());
        bytes.append(char(0)).append(char(2)); // no local table; LZW minimum code size 2
        bytes.append(LzwPixels(size.width() * size.height(), frame));
    }
    WriteBytes(file, bytes.append(";"));
    return file;
}

std::filesystem::path WriteManyScanJpeg(const std::filesystem::path& file, int scans) {
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    const QByteArray jpeg = Encoded(image, "jpeg", true);
    const QByteArray startOfScan("\xFF\xDA", 2);
    // Inside JPEG image data a 0xFF byte is followed by a stuffed zero, so counting 0xFF 0xDA
    // counts scans.
    qsizetype scanCount = jpeg.count(startOfScan);
    const qsizetype last = jpeg.lastIndexOf(startOfScan);
    // The last scan runs up to the final end marker, which is left off here and appended once at
    // the end.
    const QByteArray lastScan = jpeg.mid(last, jpeg.size() - 2 - last);
    QByteArray bytes = jpeg.left(jpeg.size() - 2);
    // Copies are added until the count reaches `scans`; a file that already has that many is left
    // as Qt wrote it.
    for (; scanCount < scans; ++scanCount)
        bytes.append(lastScan);
    WriteBytes(file, bytes.append("\xFF\xD9", 2));
    return file;
}

// A PNG's header chunk starts at byte 8 and is checked by its CRC; a BMP's
// width and height are at bytes 18 and 22.
std::filesystem::path WriteClaimedSize(const std::filesystem::path& file, QSize size,
                                       const char* format) {
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes = Encoded(image, format);
    if (std::string(format) == "png") {
        // The CRC covers the 4-byte chunk type and 13 data bytes, 17 in all, so it sits at 12 + 17
        // = 29. Width and height follow the type at 16 and 20.
        constexpr qsizetype kHeaderType = 12;
        constexpr qsizetype kHeaderCrc = 29;
        PutBigEndian32(bytes, kHeaderType + 4, std::uint32_t(size.width()));
        PutBigEndian32(bytes, kHeaderType + 8, std::uint32_t(size.height()));
        const auto* header = reinterpret_cast<const Bytef*>(bytes.constData() + kHeaderType);
        // Recomputing the CRC keeps the chunk valid, so a reader gets as far as the false size.
        PutBigEndian32(bytes, kHeaderCrc,
                       std::uint32_t(crc32(0, header, kHeaderCrc - kHeaderType)));
    } else {
        // Any format other than "png" is patched at these bitmap offsets.
        PutLittleEndian32(bytes, 18, std::uint32_t(size.width()));
        PutLittleEndian32(bytes, 22, std::uint32_t(size.height()));
    }
    WriteBytes(file, bytes);
    return file;
}

std::vector<std::int16_t> ToneSamples(int rate, int channels, double seconds) {
    // Both channels carry the same tone, and `channels` takes the first one or two entries; 1
    // second at 44100 gives 44100 frames.
    const std::array<double, 2> frequencies = {kToneHertz, kToneHertz};
    return soundtest::Tone(std::size_t(seconds * rate), rate,
                           std::span(frequencies).first(std::size_t(channels)), 0.5);
}

std::filesystem::path WriteTone(const std::filesystem::path& file, int format, int rate,
                                int channels, double seconds) {
    const std::vector<std::int16_t> samples = ToneSamples(rate, channels, seconds);
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
    if (sound == nullptr)
        throw std::runtime_error(std::string("libsndfile cannot write: ") + sf_strerror(nullptr));
    // libsndfile counts frames, so 88200 samples over 2 channels are 44100 frames.
    sf_writef_short(sound, samples.data(), sf_count_t(samples.size()) / channels);
    sf_close(sound);
    return file;
}

std::filesystem::path WriteMp3Tone(const std::filesystem::path& file, int rate, int channels,
                                   double seconds, int kilobits, int repeats) {
    // The tone is encoded once, and its frames are written `repeats` times over, with nothing else
    // added to the file.
    const soundtest::EncodedMp3 mp3 =
        soundtest::EncodeMp3(ToneSamples(rate, channels, seconds), channels, rate, kilobits);
    std::ofstream out(file, std::ios::binary);
    for (int copy = 0; copy < repeats; ++copy)
        out.write(reinterpret_cast<const char*>(mp3.frames.data()),
                  std::streamsize(mp3.frames.size()));
    return file;
}

} // namespace mediatest
