#pragma once

#include "viewer/swf/Color.h"
#include "viewer/swf/Header.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagIndex.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace swf {

// A movie as a player holds it: the uncompressed bytes, where each tag lies,
// and which tag defines each character. Nothing is decoded beyond the tag
// headers; the player decodes a definition when it first draws it and a
// control tag when its timeline reaches it.
struct MovieIndex {
    Header header{};
    // The uncompressed movie, shared with whoever handed it over (an editor
    // keeps the movie it wrote), and a view of it that the tags point into.
    std::shared_ptr<const std::vector<uint8_t>> storage;
    std::span<const uint8_t> bytes;
    TagList timeline;
    // The defining tag of each character, and the tags that add to a font or
    // a button by its identifier.
    std::unordered_map<uint16_t, TagEntry> definitions;
    std::unordered_map<uint16_t, TagEntry> fontInfos;
    std::unordered_map<uint16_t, TagEntry> buttonCxforms;
    std::unordered_map<uint16_t, TagEntry> buttonSounds;
    std::optional<TagEntry> jpegTables;
    // The first SetBackgroundColor of the movie, the colour of its stage.
    std::optional<Rgb> background;
    // Shared with the sprites' tag lists, which are indexed when first used.
    TagBudget tagBudget;

    std::span<const uint8_t> Body(const TagEntry& tag) const;
    // A reader bounded to the tag's body, whose errors name the tag.
    Reader BodyReader(const TagEntry& tag) const;
};

// Indexes a movie (FWS or CWS, versions 1 to 10). Throws ReadError for a
// damaged header or tag header, or a movie beyond the limits of ReadLimits.h.
MovieIndex IndexMovie(std::span<const uint8_t> file);
// The same for a file, which must be a regular file within
// limits::kMaxInflatedBytes; other failures to read it are std::runtime_error.
MovieIndex IndexMovieFile(const std::filesystem::path& path);
// The same for a movie in memory, kept without a copy unless compressed;
// beyond limits::kMaxInflatedBytes it is a ReadError.
MovieIndex IndexMovieBytes(std::shared_ptr<const std::vector<uint8_t>> file);

} // namespace swf
