/*
 * Decodes character definitions the first time they are asked for and keeps the results by
 * identifier. Each typed accessor names the kind it expects. Find rejects identifiers of any other
 * kind, decodes the tag with a per-kind function, charges the result against kMaxDecodedBytes
 * through Account, and caches it. A ReadError from decoding or from the byte budget is cached as
 * an empty entry, so the problem is logged once and later requests return null without decoding
 * again. Fonts and buttons also apply the companion tags the movie index holds for the same
 * identifier. Sounds are not cached and are read again on every request.
 */
#include "viewer/player/CharacterDictionary.h"

#include "viewer/swf/BitmapDecoder.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/TagNames.h"

namespace player {

namespace {

// A DefineSprite body starts with a 16-bit identifier and a 16-bit frame count, followed by the
// sprite's own tags.
constexpr size_t kSpriteHeaderBytes = 4; // identifier and frame count

// A failed entry costs nothing against the budget.
size_t SizeOf(const std::monostate&) { return 0; }
// Counts the struct and the characters of its two strings.
size_t SizeOf(const swf::DefineEditText& text) {
    return sizeof(text) + text.variableName.size() +
           (text.initialText ? text.initialText->size() : 0);
}
// Every other decoded type reports its own size.
template <class T> size_t SizeOf(const T& decoded) { return decoded.DecodedBytes(); }

// How the problem log names a character: "character 4 (DefineShape3)".
std::string CharacterName(uint16_t id, const swf::TagEntry& tag) {
    return "character " + std::to_string(id) + " (" + std::string(swf::TagName(tag.code)) + ")";
}

} // namespace

CharacterDictionary::CharacterDictionary(swf::MovieIndex& movie, ProblemLog& problems)
    : m_movie(movie), m_problems(problems) {}

// An identifier without a definition reads as None. Defining tags that KindOfTag does not list
// read as Unsupported.
CharacterKind CharacterDictionary::KindOf(uint16_t id) const {
    auto found = m_movie.definitions.find(id);
    return found == m_movie.definitions.end() ? CharacterKind::None : KindOfTag(found->second.code);
}

template <class T, class DecodeFunction>
const T* CharacterDictionary::Find(uint16_t id, CharacterKind kind, DecodeFunction decode) {
    // An absent identifier, or one of another kind, returns null without touching the cache.
    if (KindOf(id) != kind) {
        return nullptr;
    }
    auto cached = m_decoded.find(id);
    if (cached == m_decoded.end()) {
        // at() cannot fail here, because KindOf has just found the identifier in the definitions.
        const swf::TagEntry& tag = m_movie.definitions.at(id);
        auto decoded = std::make_unique<Decoded>();
        try {
            *decoded = decode(tag);
            Account(*decoded, tag);
        } catch (const swf::ReadError& error) {
            *decoded = std::monostate{};
            m_problems.Add(error, CharacterName(id, tag) + " is left out");
        }
        cached = m_decoded.emplace(id, std::move(decoded)).first;
    }
    // get_if on the empty entry yields null, so a failed character reads as absent.
    return std::get_if<T>(cached->second.get());
}

// Keeps the total within the budget: a character that would exceed it is
// dropped and reported, so memory stays bounded however many there are.
void CharacterDictionary::Account(Decoded& decoded, const swf::TagEntry& tag) {
    // The check is made for each character alone. With the total at kMaxDecodedBytes minus 10, a
    // 20-byte character is refused and the total stays as it was, while a later 8-byte character
    // still fits.
    const size_t bytes = std::visit([](const auto& value) { return SizeOf(value); }, decoded);
    if (m_decodedBytes + bytes > swf::limits::kMaxDecodedBytes) {
        throw swf::ReadError(swf::ReadProblem::TooMuchToDecode,
                             "decoded characters would exceed the limit of " +
                                 std::to_string(swf::limits::kMaxDecodedBytes) +
                                 " bytes (kMaxDecodedBytes)",
                             tag.code, tag.bodyOffset);
    }
    m_decodedBytes += bytes;
}

template <class Drawing, class ReadFunction>
const Drawing* CharacterDictionary::FindDrawing(uint16_t id, CharacterKind kind,
                                                ReadFunction read) {
    return Find<Drawing>(id, kind, [this, id, read](const swf::TagEntry& tag) {
        swf::Reader body = m_movie.BodyReader(tag);
        Drawing drawing = read(body, tag.code);
        // A partly read drawing is logged, but it is still kept, cached and charged.
        if (drawing.damage) {
            m_problems.Add(*drawing.damage,
                           CharacterName(id, tag) + " is drawn as far as it could be read");
        }
        return drawing;
    });
}

const swf::ShapeGeometry* CharacterDictionary::Shape(uint16_t id) {
    return FindDrawing<swf::ShapeGeometry>(id, CharacterKind::Shape, swf::ReadShapeGeometry);
}

const swf::MorphGeometry* CharacterDictionary::Morph(uint16_t id) {
    return FindDrawing<swf::MorphGeometry>(id, CharacterKind::Morph, swf::ReadMorphGeometry);
}

const swf::DecodedBitmap* CharacterDictionary::Bitmap(uint16_t id) {
    return Find<swf::DecodedBitmap>(id, CharacterKind::Bitmap, [this](const swf::TagEntry& tag) {
        swf::Reader body = m_movie.BodyReader(tag);
        // Skips the character identifier at the start of the body. The movie's JPEGTables body is
        // passed along when there is one, and an empty span otherwise.
        body.U16();
        std::span<const uint8_t> tables;
        if (m_movie.jpegTables) {
            tables = m_movie.Body(*m_movie.jpegTables);
        }
        return swf::ReadBitmap(body, tag.code, tables);
    });
}

swf::FontDefinition CharacterDictionary::DecodeFont(const swf::TagEntry& tag) {
    swf::Reader body = m_movie.BodyReader(tag);
    swf::FontDefinition font = swf::ReadFontDefinition(body, tag.code);
    // Font info tagged with the same font identifier is merged into the font. Its leading 16-bit
    // identifier is skipped first.
    if (auto info = m_movie.fontInfos.find(font.fontId); info != m_movie.fontInfos.end()) {
        swf::Reader infoBody = m_movie.BodyReader(info->second);
        infoBody.U16();
        swf::ApplyFontInfo(infoBody, info->second.code, font);
    }
    return font;
}

const swf::FontDefinition* CharacterDictionary::Font(uint16_t id) {
    return Find<swf::FontDefinition>(id, CharacterKind::Font,
                                     [this](const swf::TagEntry& tag) { return DecodeFont(tag); });
}

const swf::StaticText* CharacterDictionary::Text(uint16_t id) {
    return Find<swf::StaticText>(id, CharacterKind::Text, [this](const swf::TagEntry& tag) {
        swf::Reader body = m_movie.BodyReader(tag);
        return swf::ReadStaticText(body, tag.code);
    });
}

const swf::DefineEditText* CharacterDictionary::EditText(uint16_t id) {
    return Find<swf::DefineEditText>(id, CharacterKind::EditText, [this](const swf::TagEntry& tag) {
        swf::Reader body = m_movie.BodyReader(tag);
        return swf::ReadDefineEditText(body);
    });
}

ButtonDefinition CharacterDictionary::DecodeButton(const swf::TagEntry& tag) {
    swf::Reader body = m_movie.BodyReader(tag);
    ButtonDefinition button;
    // DefineButton is read into the DefineButton2 form, so both are handled alike afterwards.
    button.button = tag.code == swf::TagCode::DefineButton ? swf::ReadDefineButton(body)
                                                           : swf::ReadDefineButton2(body);
    const uint16_t id = button.button.buttonId;
    // Companion tags are found by the identifier read from the body. A ReadError from either of
    // them fails the whole button.
    if (auto cxform = m_movie.buttonCxforms.find(id); cxform != m_movie.buttonCxforms.end()) {
        swf::Reader cxformBody = m_movie.BodyReader(cxform->second);
        button.recordTransform =
            ColorTransform::FromSwf(swf::ReadDefineButtonCxform(cxformBody).colorTransform);
    }
    if (auto sounds = m_movie.buttonSounds.find(id); sounds != m_movie.buttonSounds.end()) {
        swf::Reader soundBody = m_movie.BodyReader(sounds->second);
        button.sounds = swf::ReadDefineButtonSound(soundBody);
    }
    return button;
}

const ButtonDefinition* CharacterDictionary::Button(uint16_t id) {
    return Find<ButtonDefinition>(id, CharacterKind::Button,
                                  [this](const swf::TagEntry& tag) { return DecodeButton(tag); });
}

SpriteDefinition CharacterDictionary::DecodeSprite(const swf::TagEntry& tag) {
    // A body shorter than four bytes cannot hold the header.
    if (tag.length < kSpriteHeaderBytes) {
        throw swf::ReadError("sprite too short for its header", tag.code, tag.bodyOffset);
    }
    const size_t start = tag.bodyOffset + kSpriteHeaderBytes;
    // Indexes the nested tags from just after the header to the end of the sprite body, under the
    // movie's tag budget.
    SpriteDefinition sprite{swf::IndexTags(m_movie.bytes, start,
                                           size_t{tag.bodyOffset} + tag.length, m_movie.tagBudget)};
    // Damage in the nested tags is logged, and the part that could be read is kept.
    if (sprite.tags.damage) {
        m_problems.Add(*sprite.tags.damage);
    }
    return sprite;
}

const SpriteDefinition* CharacterDictionary::Sprite(uint16_t id) {
    return Find<SpriteDefinition>(id, CharacterKind::Sprite,
                                  [this](const swf::TagEntry& tag) { return DecodeSprite(tag); });
}

// Each call reads the tag again, without caching or charging the byte budget, so a damaged sound
// is logged every time it is asked for.
std::optional<swf::SoundDefinition> CharacterDictionary::Sound(uint16_t id) {
    if (KindOf(id) != CharacterKind::Sound) {
        return std::nullopt;
    }
    const swf::TagEntry& tag = m_movie.definitions.at(id);
    try {
        swf::Reader body = m_movie.BodyReader(tag);
        return swf::ReadSoundDefinition(body);
    } catch (const swf::ReadError& error) {
        m_problems.Add(error, CharacterName(id, tag) + " is not played");
        return std::nullopt;
    }
}

} // namespace player
