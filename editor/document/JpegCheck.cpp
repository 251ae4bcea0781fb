/*
 * Walks a JPEG's markers from the start marker to the end marker without decoding the picture, and
 * returns the size given in its single frame header. CheckJpeg steps from segment to segment by
 * each segment's stated length. A frame header goes to ReadFrameHeader, which checks the coding,
 * the sample precision, the component count and the pixel count. A start-of-scan segment is
 * followed by SkipScanData, which moves past the coded bytes to the next real marker. Each refusal
 * goes through Refuse or CutShort as a std::runtime_error.
 */
#include "editor/document/JpegCheck.h"

#include "editor/document/CardLimits.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

namespace joyvane {

namespace {

// Marker codes of the JPEG format (the byte after 0xFF).
constexpr std::uint8_t kMarkerPrefix = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kFirstRestart = 0xD0;
constexpr std::uint8_t kLastRestart = 0xD7;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kStuffedZero = 0x00;
// Frame headers: 0xC0 to 0xCF, except the Huffman table (C4), the JPEG
// extension (C8) and the arithmetic conditioning (CC) markers.
constexpr std::uint8_t kFirstFrame = 0xC0;
constexpr std::uint8_t kLastFrame = 0xCF;
// Baseline, extended sequential and progressive, all Huffman-coded: what
// players decode.
constexpr std::uint8_t kLastShownFrame = 0xC2;
constexpr std::size_t kFrameFieldsBytes = 6;
constexpr std::size_t kComponentBytes = 3;

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

[[noreturn]] void CutShort() { Refuse("the JPEG picture is cut short (the file is damaged)"); }

// Reads two bytes at `at` as a big-endian number, the way JPEG stores lengths and sizes: 0x01 0x2C
// gives 300. The caller makes sure both bytes lie within the span.
std::uint32_t BigEndian16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] << 8 | bytes[at + 1]);
}

bool IsFrameHeader(std::uint8_t marker) {
    return marker >= kFirstFrame && marker <= kLastFrame && marker != 0xC4 && marker != 0xC8 &&
           marker != 0xCC;
}

bool IsRestart(std::uint8_t marker) { return marker >= kFirstRestart && marker <= kLastRestart; }

// `fields` is the segment after its two length bytes. The precision is at 0, the height at 1, the
// width at 3 and the component count at 5, followed by three bytes for each component.
JpegSize ReadFrameHeader(std::uint8_t marker, std::span<const std::uint8_t> fields) {
    // Of the markers that pass IsFrameHeader, only C0, C1 and C2 get past this check. C3 and C5
    // onward are refused.
    if (marker > kLastShownFrame)
        Refuse("the JPEG picture is coded in a way movies cannot show (arithmetic, lossless or "
               "hierarchical coding)");
    if (fields.size() < kFrameFieldsBytes)
        Refuse("the JPEG picture's frame header is cut short (the file is damaged)");
    const std::uint8_t precision = fields[0];
    // JpegSize takes the width first, so the width at offset 3 is passed before the height at
    // offset 1.
    const JpegSize size{BigEndian16(fields, 3), BigEndian16(fields, 1)};
    const std::uint8_t components = fields[5];
    if (precision != 8)
        Refuse("the JPEG picture has " + std::to_string(precision) +
               "-bit samples; movies show only 8-bit ones");
    if (components != 1 && components != 3)
        Refuse("the JPEG picture has " + std::to_string(components) +
               " colour components; movies show only grey (1) and colour (3) pictures");
    // Checked only after the count is known to be 1 or 3, so the header needs 9 or 15 bytes here.
    if (fields.size() < kFrameFieldsBytes + kComponentBytes * components)
        Refuse("the JPEG picture's frame header is cut short (the file is damaged)");
    if (size.width == 0 || size.height == 0)
        Refuse("the JPEG picture states no size");
    if (std::uint64_t{size.width} * size.height > kMaxPicturePixels)
        Refuse("the JPEG picture of " + std::to_string(size.width) + " x " +
               std::to_string(size.height) + " pixels is larger than the " +
               std::to_string(kMaxPicturePixels) + " pixels a picture may have");
    return size;
}

// The position of the marker that ends the coded data of a scan starting at
// `at`: stuffed zeros and restart markers belong to the data.
std::size_t SkipScanData(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Each 0xFF is judged together with the byte after it. FF 00 (a stuffed zero) and FF D0 to FF
    // D7 (restarts) are skipped as two bytes. FF FF advances one byte, so the second FF is tried
    // as a prefix. Any other pair ends the scan, and the position of its 0xFF is returned.
    for (;;) {
        const auto prefix =
            std::find(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.end(), kMarkerPrefix);
        at = static_cast<std::size_t>(prefix - bytes.begin());
        // If no 0xFF is found, find gives the end. If a 0xFF is the very last byte, no marker can
        // follow it. In both cases the file stops inside the scan.
        if (at + 1 >= bytes.size())
            CutShort();
        const std::uint8_t next = bytes[at + 1];
        if (next != kStuffedZero && !IsRestart(next) && next != kMarkerPrefix)
            return at;
        at += next == kMarkerPrefix ? 1 : 2;
    }
}

} // namespace

JpegSize CheckJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2 || bytes[0] != kMarkerPrefix || bytes[1] != kStartOfImage)
        Refuse("it is not a JPEG picture");
    // Empty until the frame header is read. Once it is set, a scan may follow, and it is what the
    // function returns at the end.
    std::optional<JpegSize> size;
    int scans = 0;
    // Starts just past the start marker FF D8.
    std::size_t at = 2;
    for (;;) {
        if (at >= bytes.size())
            CutShort();
        // Between segments only a marker may stand. Coded data appears only inside a scan, and
        // SkipScanData has already stepped over it.
        if (bytes[at] != kMarkerPrefix)
            Refuse("the JPEG picture is damaged (data where a marker must be)");
        while (at < bytes.size() && bytes[at] == kMarkerPrefix)
            ++at; // fill bytes before a marker
        if (at >= bytes.size())
            CutShort();
        const std::uint8_t marker = bytes[at++];
        if (marker == kEndOfImage)
            break;
        // TEM and restart markers stand alone, with no length field, so the walk goes straight on
        // to the next marker.
        if (marker == kTemporary || IsRestart(marker))
            continue;
        if (marker == kStuffedZero || marker == kStartOfImage)
            Refuse("the JPEG picture is damaged (a marker out of place)");
        // Every other marker is followed by a two-byte length that counts itself but not the
        // marker, so a length of 2 means an empty segment.
        if (at + 2 > bytes.size())
            CutShort();
        const std::size_t length = BigEndian16(bytes, at);
        if (length < 2)
            Refuse("the JPEG picture is damaged (a segment of impossible length)");
        // Example: with `at` at 20 and a length of 17, the segment covers bytes 20 to 36, so the
        // file needs at least 37 bytes.
        if (at + length > bytes.size())
            CutShort();
        // The fields skip the length bytes. After this, `at` points at the next marker, or at the
        // coded data after a start-of-scan header.
        const std::span<const std::uint8_t> fields = bytes.subspan(at + 2, length - 2);
        at += length;
        if (IsFrameHeader(marker)) {
            if (size)
                Refuse("the JPEG picture is damaged (two frame headers)");
            size = ReadFrameHeader(marker, fields);
        } else if (marker == kStartOfScan) {
            if (!size)
                Refuse("the JPEG picture is damaged (image data before the frame header)");
            // Counted before the data is skipped, so a file is refused at its first scan over the
            // limit.
            if (++scans > kMaxPictureScans)
                Refuse("the JPEG picture has more than " + std::to_string(kMaxPictureScans) +
                       " scans, more than a player decodes");
            // The walk resumes at the marker that ended the scan's data.
            at = SkipScanData(bytes, at);
        }
    }
    // The end marker may come before any scan, and a frame header alone is no picture. A scan is
    // accepted only after the frame header, so a count above zero also means `size` holds a value.
    if (scans == 0)
        Refuse("the JPEG picture holds no image data");
    return *size;
}

} // namespace joyvane
