#include "writer/movie/MovieFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include "writer/movie/CharacterIds.h"
#include "writer/movie/ControlTags.h"
#include "writer/movie/Records.h"

namespace quillot {

namespace {

constexpr std::uint8_t kSwfVersion = 5;
// The stage rectangle is written with 17-bit fields, so that ordinary
// headers are 22 bytes; larger stages widen the fields.
constexpr int kStageFieldBits = 17;

// Writes the header with a file length of 0, for `PatchFileLength` to fill
// in once the body is there.
void WriteHeader(TagBuffer& out, const MovieModel& movie) {
    const std::int32_t width = ClampToField(movie.stage.width);
    const std::int32_t height = ClampToField(movie.stage.height);
    const int bits = std::max(kStageFieldBits, SignedBitsFor({width, height}));
    out.WriteBytes("FWS", 3);
    out.WriteU8(kSwfVersion);
    out.WriteU32(0);
    out.WriteBits(static_cast<std::uint32_t>(bits), 5);
    for (std::int32_t value : {0, width, 0, height}) {
        out.WriteSignedBits(value, bits);
    }
    out.Align();
    out.WriteU8(0); // no fraction of a frame per second
    out.WriteU8(static_cast<std::uint8_t>(movie.stage.frameRate));
    out.WriteU16(static_cast<std::uint16_t>(movie.FrameCount()));
}

void PatchFileLength(TagBuffer& out) {
    constexpr std::size_t kFileLengthPosition = 4;
    out.PatchU32(kFileLengthPosition, static_cast<std::uint32_t>(out.TotalLength()));
}

// The whole file as pieces for one gathering write: the buffer's bytes with
// the external blocks between them.
std::vector<iovec> Pieces(const TagBuffer& buffer) {
    const std::span<const std::uint8_t> bytes = buffer.Bytes();
    std::vector<iovec> pieces;
    pieces.reserve(2 * buffer.ExternalBlocks().size() + 1);
    const auto add = [&pieces](const std::uint8_t* data, std::size_t size) {
        if (size > 0) {
            pieces.push_back({const_cast<std::uint8_t*>(data), size});
        }
    };
    std::size_t written = 0;
    for (const TagBuffer::ExternalBlock& block : buffer.ExternalBlocks()) {
        add(bytes.data() + written, block.position - written);
        add(block.data, block.size);
        written = block.position;
    }
    add(bytes.data() + written, bytes.size() - written);
    return pieces;
}

// One writev for a whole ordinary movie; further calls only where the system
// takes fewer pieces or bytes at once.
bool WriteAll(int descriptor, std::vector<iovec> pieces) {
    std::size_t first = 0;
    while (first < pieces.size()) {
        const int count = static_cast<int>(std::min<std::size_t>(pieces.size() - first, IOV_MAX));
        const ssize_t written = ::writev(descriptor, pieces.data() + first, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        auto left = static_cast<std::size_t>(written);
        while (first < pieces.size() && left >= pieces[first].iov_len) {
            left -= pieces[first++].iov_len;
        }
        if (left > 0) {
            pieces[first].iov_base = static_cast<std::uint8_t*>(pieces[first].iov_base) + left;
            pieces[first].iov_len -= left;
        }
    }
    return true;
}

std::string Describe(const std::filesystem::path& path, const char* what) {
    return "Cannot write the movie " + path.string() + ": " + what + " (" + std::strerror(errno) +
           ")";
}

// The pieces gathered into one block.
std::vector<std::uint8_t> Gathered(const std::vector<iovec>& pieces) {
    std::size_t size = 0;
    for (const iovec& piece : pieces) {
        size += piece.iov_len;
    }
    std::vector<std::uint8_t> bytes;
    bytes.reserve(size);
    for (const iovec& piece : pieces) {
        const auto* data = static_cast<const std::uint8_t*>(piece.iov_base);
        bytes.insert(bytes.end(), data, data + piece.iov_len);
    }
    return bytes;
}

// Writes the pieces to a fresh file beside `path`, then renames it over
// `path`.
bool WriteFileAtomically(const std::filesystem::path& path, std::vector<iovec> pieces,
                         std::string& error) {
    std::string temporary = path.string() + ".partial-XXXXXX";
    const int descriptor = mkstemp(temporary.data());
    if (descriptor < 0) {
        error = Describe(path, "the file cannot be created");
        return false;
    }
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, 0666 & ~mask);
    const bool written = WriteAll(descriptor, std::move(pieces));
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        error = Describe(path, "writing failed");
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Describe(path, "the file cannot be replaced");
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// A movie beyond these limits would repeat identifiers or depths, and show
// the wrong things; it is refused instead.
std::string DescribeExceededLimits(bool depthsFit) {
    if (CharacterIdsExhausted()) {
        return "it defines more than 65535 characters";
    }
    if (!depthsFit) {
        return "it shows more than 65536 objects on the stage at once";
    }
    return {};
}

} // namespace

bool WriteMovieFile(MovieModel& movie, const std::filesystem::path& path, std::string& error,
                    std::vector<std::uint8_t>* bytes) {
    const bool depthsFit = movie.AssignDepths();
    FinishMovie();
    const std::string tooLarge = DescribeExceededLimits(depthsFit);
    if (!tooLarge.empty()) {
        movie.DiscardFrames();
        // The identifiers of a movie that is not written are free again.
        ResetCharacterIds();
        error = "Cannot write the movie " + path.string() + ": " + tooLarge;
        return false;
    }
    TagBuffer& out = movie.Output();
    out.Clear();
    WriteHeader(out, movie);
    movie.WriteFrames(out);
    EndTag().Write(out);
    PatchFileLength(out);
    std::vector<iovec> pieces = Pieces(out);
    if (bytes) {
        // The frames' blocks are emptied below, so the bytes are copied out;
        // the file is then written from the copy in one piece.
        *bytes = Gathered(pieces);
        pieces = {{bytes->data(), bytes->size()}};
    }
    const bool written = WriteFileAtomically(path, std::move(pieces), error);
    movie.DiscardFrames();
    if (!written) {
        return false;
    }
    ResetCharacterIds();
    return true;
}

} // namespace quillot
