/*
 * Builds the index a player works from. The movie is inflated if needed and held in shared
 * storage, IndexTags records where each top-level tag lies, and IndexDefinitions fills the lookup
 * tables from those entries. Only tag positions, the leading character identifiers and the
 * background colour are read here; tag bodies are read only when BodyReader is asked for them. The
 * entry points differ in where the bytes come from, and IndexMovieBytes keeps an FWS buffer
 * without copying it. The tag budget held in the index is charged here and later by sprite tag
 * lists.
 */
#include "viewer/swf/MovieIndex.h"

#include "viewer/swf/Movie.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>
#include <string_view>

namespace swf {

namespace {

// A switch rather than a table search: a movie holds hundreds of thousands
// of placements, and each is asked once as the movie is indexed.
bool IsDefinition(uint16_t code) {
    switch (code) {
    case TagCode::DefineShape:
    case TagCode::DefineShape2:
    case TagCode::DefineShape3:
    case TagCode::DefineShape4:
    case TagCode::DefineMorphShape:
    case TagCode::DefineMorphShape2:
    case TagCode::DefineBits:
    case TagCode::DefineBitsJpeg2:
    case TagCode::DefineBitsJpeg3:
    case TagCode::DefineBitsLossless:
    case TagCode::DefineBitsLossless2:
    case TagCode::DefineFont:
    case TagCode::DefineFont2:
    case TagCode::DefineFont3:
    case TagCode::DefineText:
    case TagCode::DefineText2:
    case TagCode::DefineEditText:
    case TagCode::DefineButton:
    case TagCode::DefineButton2:
    case TagCode::DefineSprite:
    case TagCode::DefineSound:
        return true;
    default:
        return false;
    }
}

// Every tag that names a character starts with its identifier; a body too
// short to hold one defines nothing.
std::optional<uint16_t> LeadingId(const MovieIndex& movie, const TagEntry& tag) {
    // Bodies of 0 or 1 bytes give no identifier, so such tags stay out of every table instead of
    // being read past their end.
    if (tag.length < 2) {
        return std::nullopt;
    }
    // The identifier is little-endian: body bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(movie.bytes[tag.bodyOffset] | movie.bytes[tag.bodyOffset + 1]
                                                                   << 8);
}

// The first tag of a kind for an identifier wins, as a player meets them.
void Remember(std::unordered_map<uint16_t, TagEntry>& table, const MovieIndex& movie,
              const TagEntry& tag) {
    if (auto id = LeadingId(movie, tag)) {
        // try_emplace leaves an existing entry as it is, so a later tag with the same identifier
        // is ignored.
        table.try_emplace(*id, tag);
    }
}

void IndexDefinitions(MovieIndex& movie) {
    for (const TagEntry& tag : movie.timeline.tags) {
        if (IsDefinition(tag.code)) {
            Remember(movie.definitions, movie, tag);
        } else if (tag.code == TagCode::DefineFontInfo || tag.code == TagCode::DefineFontInfo2) {
            Remember(movie.fontInfos, movie, tag);
        } else if (tag.code == TagCode::DefineButtonCxform) {
            Remember(movie.buttonCxforms, movie, tag);
        } else if (tag.code == TagCode::DefineButtonSound) {
            Remember(movie.buttonSounds, movie, tag);
        } else if (tag.code == TagCode::JpegTables && !movie.jpegTables) {
            movie.jpegTables = tag;
        } else if (tag.code == TagCode::SetBackgroundColor && !movie.background &&
                   tag.length >= 3) {
            Reader body = movie.BodyReader(tag);
            movie.background = ReadRgb(body);
        }
    }
}

} // namespace

std::span<const uint8_t> MovieIndex::Body(const TagEntry& tag) const {
    return bytes.subspan(tag.bodyOffset, tag.length);
}

// Passing bodyOffset keeps reader offsets relative to the whole movie, and the tag code lets
// errors name the tag.
Reader MovieIndex::BodyReader(const TagEntry& tag) const {
    return Reader(Body(tag), tag.bodyOffset, tag.code);
}

namespace {

MovieIndex IndexUncompressedMovie(std::shared_ptr<const std::vector<uint8_t>> bytes) {
    MovieIndex movie;
    movie.storage = std::move(bytes);
    // `bytes` views the vector owned by `storage`, so storage must outlive every span and reader
    // taken from this index.
    movie.bytes = *movie.storage;
    movie.header = ReadHeader(movie.bytes);
    // A length field that overstates the data is common in damaged movies;
    // the tags are read as far as the bytes go.
    const size_t end = std::min<size_t>(movie.bytes.size(), movie.header.fileLength);
    // The index fails only when too little is left for the header, since then no tag could start.
    if (end < movie.header.headerLength) {
        throw ReadError("the file length " + std::to_string(movie.header.fileLength) +
                            " is shorter than the header",
                        std::nullopt, 4);
    }
    movie.timeline = IndexTags(movie.bytes, movie.header.headerLength, end, movie.tagBudget);
    IndexDefinitions(movie);
    return movie;
}

} // namespace

MovieIndex IndexMovie(std::span<const uint8_t> file) {
    // UncompressedMovie returns a new vector, so this path makes a copy even for an uncompressed
    // input.
    return IndexUncompressedMovie(
        std::make_shared<const std::vector<uint8_t>>(UncompressedMovie(file)));
}

MovieIndex IndexMovieFile(const std::filesystem::path& path) {
    return IndexUncompressedMovie(
        std::make_shared<const std::vector<uint8_t>>(TakeUncompressedMovie(ReadMovieBytes(path))));
}

MovieIndex IndexMovieBytes(std::shared_ptr<const std::vector<uint8_t>> file) {
    // The size is checked before any inflating or indexing is done.
    if (file->size() > limits::kMaxInflatedBytes) {
        throw ReadError("the movie has " + std::to_string(file->size()) + " bytes, more than the " +
                            std::to_string(limits::kMaxInflatedBytes) +
                            " a movie may have (kMaxInflatedBytes)",
                        std::nullopt, 0);
    }
    constexpr std::string_view kUncompressedSignature = "FWS";
    const bool uncompressed =
        file->size() >= kUncompressedSignature.size() &&
        std::equal(kUncompressedSignature.begin(), kUncompressedSignature.end(), file->begin());
    return uncompressed ? IndexUncompressedMovie(std::move(file)) : IndexMovie(*file);
}

} // namespace swf
