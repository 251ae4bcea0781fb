/*
 * Loads and decodes a whole movie so that each tag is decoded in full. ReadMovieBytes reads the
 * file under the size limit. ReadMovie inflates a compressed body, checks the header's length
 * against the data and has ReadTags decode tags one at a time until End. Each tag is charged to
 * the tag budget and the frame limit as soon as it is read, so an oversized movie stops as soon as
 * it passes a limit. TagsByFrame then splits the decoded tags at each ShowFrame.
 */
#include "viewer/swf/Movie.h"

#include "viewer/swf/ReadError.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagIndex.h"
#include "viewer/swf/TagNames.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace swf {

namespace {

// The same tag and frame limits as the player's index, so that printing a
// movie costs no more than playing it.
std::vector<Tag> ReadTags(std::span<const uint8_t> movie, size_t headerLength) {
    // The reader sees only the bytes after the header, but it is given headerLength as its start,
    // so tag offsets and error offsets count from the start of the movie.
    Reader stream(movie.subspan(headerLength), headerLength);
    std::vector<Tag> tags;
    TagBudget budget;
    size_t frames = 0;
    // Running out of bytes before an End tag is an error, and it is checked before each tag is
    // read.
    do {
        if (stream.AtEnd()) {
            stream.Fail("the movie ends without an End tag");
        }
        tags.push_back(ReadTag(stream));
        budget.Take(tags.back().code, tags.back().offset);
        // Only ShowFrame tags are counted: with kMaxFrames of N, the (N+1)-th ShowFrame throws.
        if (tags.back().code == TagCode::ShowFrame && ++frames > limits::kMaxFrames) {
            throw ReadError(ReadProblem::TooManyFrames,
                            "more than " + std::to_string(limits::kMaxFrames) +
                                " frames (kMaxFrames)",
                            TagCode::ShowFrame, tags.back().offset);
        }
    } while (tags.back().code != TagCode::End);
    return tags;
}

} // namespace

Movie ReadMovie(std::span<const uint8_t> file) {
    std::vector<uint8_t> inflated;
    std::span<const uint8_t> data = file;
    // A leading 'C' marks a compressed movie. The inflated copy is held in `inflated`, so `data`
    // stays valid for the rest of the function.
    if (file.size() >= 3 && file[0] == 'C') {
        inflated = UncompressedMovie(file);
        data = inflated;
    }
    Movie movie;
    movie.header = ReadHeader(data);
    const Header& header = movie.header;
    // Tags are read only within the first fileLength bytes, so extra data after them is counted as
    // trailing bytes. Data shorter than fileLength cannot be read and fails here.
    if (header.fileLength > data.size()) {
        throw ReadError("truncated: the header gives " + std::to_string(header.fileLength) +
                            " bytes, the movie has " + std::to_string(data.size()),
                        std::nullopt, data.size());
    }
    if (header.fileLength < header.headerLength) {
        throw ReadError("the file length " + std::to_string(header.fileLength) +
                            " is shorter than the header",
                        std::nullopt, 4);
    }
    movie.tags = ReadTags(data.first(header.fileLength), header.headerLength);
    const Tag& end = movie.tags.back();
    // The End tag's header takes 2 bytes, or 6 in the long form. For example, a short End at
    // offset 1000 with length 0 leaves data.size() - 1002 trailing bytes.
    movie.trailingBytes = data.size() - (end.offset + (end.longHeader ? 6 : 2) + end.length);
    return movie;
}

std::vector<uint8_t> ReadMovieBytes(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Because status is given an error code, it does not throw. A missing file passes these checks
    // and is reported by the failed open with errno.
    if (std::filesystem::is_directory(status)) {
        throw std::runtime_error("cannot read " + path.string() + ": it is a folder");
    }
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("cannot read " + path.string() + ": it is not a regular file");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
    }
    // The file is read whole into memory of its size at once; a file that
    // grows meanwhile is read on in pieces up to the limit.
    std::vector<uint8_t> bytes;
    // When the size is known and within the limit, the file comes in one read. Otherwise the
    // chunked loop below reads everything and stops at the limit.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size <= limits::kMaxInflatedBytes) {
        bytes.resize(static_cast<size_t>(size));
        file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
        bytes.resize(static_cast<size_t>(file.gcount()));
    }
    char buffer[64 * 1024];
    // This loop also runs after the single read, to pick up bytes added since file_size. A short
    // last chunk makes read fail, but gcount still counts those bytes, which is why the second
    // test is there.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + file.gcount());
        if (bytes.size() > limits::kMaxInflatedBytes) {
            throw ReadError(ReadProblem::FileTooLarge,
                            path.string() + " is larger than the limit of " +
                                std::to_string(limits::kMaxInflatedBytes) +
                                " bytes (kMaxInflatedBytes)",
                            std::nullopt, 0);
        }
    }
    if (file.bad()) {
        throw std::runtime_error("cannot read " + path.string() + ": " + std::strerror(errno));
    }
    return bytes;
}

Movie ReadMovieFile(const std::filesystem::path& path) { return ReadMovie(ReadMovieBytes(path)); }

// The pointers point into movie.tags, so they are valid only while that Movie lives unchanged. A
// ShowFrame with no tags before it gives an empty group: A, ShowFrame, ShowFrame, B, End gives
// {A}, {}, {B}.
std::vector<std::vector<const Tag*>> TagsByFrame(const Movie& movie) {
    std::vector<std::vector<const Tag*>> frames;
    std::vector<const Tag*> current;
    for (const Tag& tag : movie.tags) {
        if (tag.code == TagCode::ShowFrame) {
            frames.push_back(std::move(current));
            current.clear();
        } else if (tag.code != TagCode::End) {
            current.push_back(&tag);
        }
    }
    if (!current.empty()) {
        frames.push_back(std::move(current));
    }
    return frames;
}

} // namespace swf
