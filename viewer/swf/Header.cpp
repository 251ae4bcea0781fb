/*
 * Turns a movie file's bytes into uncompressed form and reads its header. An "FWS" file is passed
 * on as it is. A "CWS" file keeps its first 8 bytes and has the rest inflated by InflateInto,
 * which grows its output in 64 KiB steps up to a byte limit. UncompressedStart inflates only a
 * prefix. UncompressedMovie checks the length field against limits::kMaxInflatedBytes before
 * inflating, then demands the full length. ReadHeader expects bytes that are already uncompressed.
 */
#include "viewer/swf/Header.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/Reader.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <ostream>

namespace swf {

namespace {

constexpr size_t SignatureAndLength = 8;
constexpr size_t InflateChunk = 64 * 1024;

bool HasSignature(std::span<const uint8_t> file, std::string_view signature) {
    return file.size() >= 3 && std::equal(signature.begin(), signature.end(), file.begin());
}

uint32_t FileLengthField(std::span<const uint8_t> file) {
    Reader reader(file, 0);
    reader.Bytes(4);
    return reader.U32();
}

// Ends the zlib stream however inflating ends; safe after a failed init too.
struct InflateStream {
    z_stream zlib{};
    ~InflateStream() { inflateEnd(&zlib); }
};

// Inflates `compressed` into `out` until the stream ends or `out` holds
// `limit` bytes. The output grows with the data actually inflated, so a lying
// length field cannot make us allocate more than the stream produces.
void InflateInto(std::span<const uint8_t> compressed, size_t limit, std::vector<uint8_t>& out) {
    InflateStream stream;
    z_stream& zlib = stream.zlib;
    if (inflateInit(&zlib) != Z_OK) {
        // Error offsets count from the file start, and the compressed data begins after the 8
        // header bytes.
        throw ReadError("cannot initialise zlib", std::nullopt, SignatureAndLength);
    }
    auto fail = [&zlib](const std::string& message) {
        // total_in counts the compressed bytes consumed so far, so the offset points near where
        // inflating stopped.
        throw ReadError(message, std::nullopt, SignatureAndLength + zlib.total_in);
    };
    zlib.next_in = const_cast<Bytef*>(compressed.data());
    zlib.avail_in = static_cast<uInt>(std::min<size_t>(compressed.size(), UINT_MAX));
    // `out` may already hold bytes, such as the 8 header bytes from UncompressedStart, and `limit`
    // counts them too. With 8 bytes held and a limit of 150000, chunks of 65536, 65536 and 18920
    // bytes are offered.
    size_t produced = out.size();
    while (produced < limit) {
        size_t chunk = std::min(InflateChunk, limit - produced);
        out.resize(produced + chunk);
        zlib.next_out = out.data() + produced;
        zlib.avail_out = static_cast<uInt>(chunk);
        int status = inflate(&zlib, Z_NO_FLUSH);
        // avail_out is what this call left unused, so the difference is what it wrote.
        produced += chunk - zlib.avail_out;
        if (status == Z_STREAM_END) {
            break;
        }
        // Z_BUF_ERROR means no progress was possible. Z_OK with all input consumed and output room
        // left means the input ran out before the stream's end. Either way the data is short.
        if (status == Z_BUF_ERROR ||
            (status == Z_OK && zlib.avail_in == 0 && zlib.avail_out != 0)) {
            fail("compressed movie is truncated");
        }
        if (status != Z_OK) {
            fail(std::string("compressed movie is damaged: ") +
                 (zlib.msg ? zlib.msg : "zlib error " + std::to_string(status)));
        }
    }
    // Drops the unused tail of the last chunk.
    out.resize(produced);
}

} // namespace

bool HasMovieSignature(std::span<const uint8_t> start) {
    return HasSignature(start, "FWS") || HasSignature(start, "CWS");
}

std::vector<uint8_t> UncompressedStart(std::span<const uint8_t> start, size_t count) {
    if (HasSignature(start, "FWS")) {
        return {start.begin(), start.begin() + std::min(count, start.size())};
    }
    if (!HasSignature(start, "CWS")) {
        throw ReadError(ReadProblem::NotAMovie, "not a SWF movie (signature is not FWS or CWS)",
                        std::nullopt, 0);
    }
    std::vector<uint8_t> movie(start.begin(),
                               start.begin() + std::min(SignatureAndLength, start.size()));
    // Nothing is inflated when only header bytes are asked for, or when `start` lacks the full 8
    // header bytes; the short copy comes back as it is.
    if (count > SignatureAndLength && start.size() >= SignatureAndLength) {
        InflateInto(start.subspan(SignatureAndLength), count, movie);
    }
    return movie;
}

std::vector<uint8_t> UncompressedMovie(std::span<const uint8_t> file) {
    if (HasSignature(file, "FWS")) {
        return {file.begin(), file.end()};
    }
    if (!HasSignature(file, "CWS")) {
        throw ReadError(ReadProblem::NotAMovie, "not a SWF movie (signature is not FWS or CWS)",
                        std::nullopt, 0);
    }
    uint32_t fileLength = FileLengthField(file);
    // Checked before any inflating, so the limit bounds the allocation.
    if (fileLength > limits::kMaxInflatedBytes) {
        throw ReadError(ReadProblem::UnpacksTooLarge,
                        "compressed movie claims " + std::to_string(fileLength) +
                            " bytes, more than the limit of " +
                            std::to_string(limits::kMaxInflatedBytes) + " (kMaxInflatedBytes)",
                        std::nullopt, 4, fileLength);
    }
    std::vector<uint8_t> movie = UncompressedStart(file, fileLength);
    // Inflating stops at fileLength, so only a shorter result is an error; its offset is the end
    // of the file.
    if (movie.size() < fileLength) {
        throw ReadError("compressed movie inflates to " + std::to_string(movie.size()) +
                            " bytes, its header says " + std::to_string(fileLength),
                        std::nullopt, file.size());
    }
    return movie;
}

std::vector<uint8_t> TakeUncompressedMovie(std::vector<uint8_t> file) {
    if (HasSignature(file, "FWS")) {
        // A by-value parameter is moved out on return, so no copy is made.
        return file;
    }
    return UncompressedMovie(file);
}

Header ReadHeader(std::span<const uint8_t> movie) {
    if (!HasMovieSignature(movie)) {
        throw ReadError(ReadProblem::NotAMovie, "not a SWF movie (signature is not FWS or CWS)",
                        std::nullopt, 0);
    }
    Reader reader(movie, 0);
    Header header;
    auto signature = reader.Bytes(3);
    header.signature.assign(signature.begin(), signature.end());
    header.version = reader.U8();
    header.fileLength = reader.U32();
    header.frameRect = ReadRect(reader);
    header.frameRate = reader.Fixed8();
    header.frameCount = reader.U16();
    // The RECT is bit-packed with its own field width, so the header size is known only after
    // reading it, as the reader's position.
    header.headerLength = reader.Position();
    return header;
}

std::ostream& operator<<(std::ostream& out, const Header& header) {
    out << header.signature << " version " << int{header.version} << ", " << header.fileLength
        << " bytes, stage " << header.frameRect << " twips, frame rate " << (header.frameRate >> 8);
    if (header.frameRate & 0xFF) {
        out << " + " << (header.frameRate & 0xFF) << "/256";
    }
    return out << ", " << header.frameCount << " frame(s), header " << header.headerLength
               << " bytes";
}

} // namespace swf
