/*
 * Checks a picture or sound the user chose and writes it into a card's media file, throwing
 * std::runtime_error with a message naming the file when it cannot be used. A picture is read
 * whole. If it starts with the JPEG marker, CheckJpeg examines it and its bytes are written
 * unchanged. Any other picture is decoded as a BMP and saved again as a JPEG. Both are refused
 * when larger than kMaxImportedPicture. A sound is checked from its first 64 KiB for a RIFF wave
 * with the PCM format tag, then copied whole. The target is written only once every check has
 * passed.
 */
#include "editor/editing/MediaImport.h"

#include "editor/document/AtomicFile.h"
#include "editor/document/CardLimits.h"
#include "editor/document/JpegCheck.h"

#include "common/ReadOnlyFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace joyvane {

namespace {

// Used only for BMPs re-encoded as JPEG; JPEG files are written as they were read.
constexpr int kJpegQuality = 75;
// Qt refuses to decode pictures that would take more memory than this.
constexpr int kDecodingLimitMegabytes = 256;
// The format tag that marks uncompressed PCM in a wave file's format chunk.
constexpr std::uint16_t kPcmFormat = 1;

std::string Quoted(const std::filesystem::path& file) { return "\"" + file.string() + "\""; }

// Marked [[noreturn]], so a catch handler or a check may end with it and no value needs returning
// after it.
[[noreturn]] void Refuse(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(Quoted(file) + " cannot be used: " + reason);
}

// The first `length` bytes of a file of at most `limit` bytes (all of a
// shorter one); a larger file is refused before anything is read.
std::vector<std::uint8_t> ReadStart(const std::filesystem::path& file, std::uint64_t limit,
                                    std::uint64_t length) {
    // The size is checked before any byte is read. The message shows the limit in whole MB,
    // rounded down: a limit of 5 MiB shows as "5 MB".
    const common::ReadOnlyFile input(file);
    if (input.Size() > limit)
        Refuse(file, "it is larger than the " + std::to_string(limit >> 20) +
                         " MB a card's media file may have.");
    // Reads whichever is smaller, the file or `length`. With a 3 KB file and a `length` of 64 KiB,
    // all 3 KB are read.
    std::vector<std::uint8_t> bytes(std::min(input.Size(), length));
    input.ReadAt(0, bytes);
    return bytes;
}

// Each side is compared on its own, so a picture exactly at the limit passes, and one that is one
// pixel too wide is refused whatever its height.
void CheckFits(const std::filesystem::path& file, PictureSize size) {
    if (size.width > kMaxImportedPicture.width || size.height > kMaxImportedPicture.height)
        Refuse(file, "The picture width>800 or height>600!");
}

// A view over the vector's bytes with no copy; it is valid only while that vector lives and is not
// resized.
std::string_view Text(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The reader is held to BMP, and the size comes from the header first, so a picture that is too
// large is refused before its pixels are decoded. Decoding itself is capped by the allocation
// limit.
PictureSize ImportBitmap(const std::filesystem::path& source, const std::filesystem::path& target,
                         const std::vector<std::uint8_t>& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "bmp");
    reader.setAllocationLimit(kDecodingLimitMegabytes);
    const QSize size = reader.size();
    // JPEG files never reach this point, so a header Qt cannot read as BMP means the file is
    // neither kind.
    if (!size.isValid())
        Refuse(source, "it is neither a JPEG nor a BMP picture.");
    CheckFits(source, {size.width(), size.height()});
    QImage image;
    if (!reader.read(&image))
        Refuse(source, "the picture is damaged (" + reader.errorString().toStdString() + ").");
    QByteArray jpeg;
    QBuffer output(&jpeg);
    // The buffer must be open for writing before QImage::save can write into it.
    output.open(QIODevice::WriteOnly);
    if (!image.convertToFormat(QImage::Format_RGB888).save(&output, "JPEG", kJpegQuality))
        Refuse(source, "it could not be turned into a JPEG picture.");
    // The target is replaced as a whole by the atomic write, so a failure leaves the old media
    // file as it was.
    WriteFileAtomically(target, std::string_view(jpeg.constData(), std::size_t(jpeg.size())),
                        Durability::Unflushed);
    return {image.width(), image.height()};
}

// Reads `count` bytes from `offset` as a little-endian number, starting from the highest byte.
// Bytes 0x10 0x00 give 16. Callers make sure `offset + count` lies within `bytes`.
std::uint32_t Little(const std::vector<std::uint8_t>& bytes, std::size_t offset, int count) {
    std::uint32_t value = 0;
    for (int index = count - 1; index >= 0; --index)
        value = (value << 8) | bytes[offset + std::size_t(index)];
    return value;
}

// The format chunk of a RIFF wave file, found by walking its chunks.
std::optional<std::size_t> FormatChunk(const std::vector<std::uint8_t>& bytes) {
    // Chunks begin after the 12-byte RIFF header: "RIFF", the size, then "WAVE".
    constexpr std::size_t kFirstChunk = 12;
    constexpr std::size_t kChunkHeader = 8;
    // The loop stops as soon as a whole chunk header no longer fits in the bytes read, so a format
    // chunk beyond the first bytes is not found.
    for (std::size_t at = kFirstChunk; at + kChunkHeader <= bytes.size();) {
        const std::uint32_t length = Little(bytes, at + 4, 4);
        // The chunk is accepted only if its body holds at least the 2-byte format tag and that tag
        // lies within the bytes read. The function then returns the offset of that tag.
        if (Text(bytes).substr(at, 4) == "fmt ")
            return length >= 2 && at + kChunkHeader + 2 <= bytes.size()
                       ? std::optional(at + kChunkHeader)
                       : std::nullopt;
        // Chunk bodies are padded to an even length. A chunk at 12 with length 5 puts the next
        // chunk at 12 + 8 + 5 + 1 = 26.
        at += kChunkHeader + length + (length & 1);
    }
    return std::nullopt;
}

} // namespace

PictureSize ImportPicture(const std::filesystem::path& source,
                          const std::filesystem::path& target) {
    // The limit is also the length to read, so a picture within the limit is read whole.
    const std::vector<std::uint8_t> bytes =
        ReadStart(source, kMaxPictureFileBytes, kMaxPictureFileBytes);
    // A JPEG always begins with the bytes FF D8; anything else is tried as a BMP.
    const bool jpeg = bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
    if (!jpeg)
        return ImportBitmap(source, target, bytes);
    JpegSize size;
    try {
        size = CheckJpeg(bytes);
    } catch (const std::exception& error) {
        // The JPEG check's own message is kept and prefixed with the quoted file name.
        Refuse(source, error.what());
    }
    const PictureSize picture{int(size.width), int(size.height)};
    CheckFits(source, picture);
    // The JPEG bytes are written exactly as read, with no re-encoding, so the quality is not
    // lowered.
    WriteFileAtomically(target, Text(bytes), Durability::Unflushed);
    return picture;
}

// Only the start of a sound is read for its format: the chunks before the
// samples are small, and the samples are copied in pieces.
void ImportSound(const std::filesystem::path& source, const std::filesystem::path& target) {
    // The format chunk is expected within this many bytes at the start of the file.
    constexpr std::uint64_t kHeaderBytes = 64 * 1024;
    const std::vector<std::uint8_t> bytes = ReadStart(source, kMaxSoundFileBytes, kHeaderBytes);
    const std::string_view text = Text(bytes);
    // The length is checked first so that both substr calls stay within the bytes read.
    if (bytes.size() < 12 || text.substr(0, 4) != "RIFF" || text.substr(8, 4) != "WAVE")
        Refuse(source, "it is not a wave (.wav) sound.");
    const std::optional<std::size_t> format = FormatChunk(bytes);
    if (!format || Little(bytes, *format, 2) != kPcmFormat)
        Refuse(source, "the wave sound is not plain PCM, the only kind a card plays.");
    // The copy is taken from the source file again, not from the bytes checked, so the whole sound
    // is copied.
    CopyFileAtomically(source, target);
}

} // namespace joyvane
