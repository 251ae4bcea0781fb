/*
 * Supplies glyph outlines of named faces through FreeType and caches them at three levels: open
 * faces by file location, one record per face name holding its character outlines, and
 * whole-string outlines keyed by detail, face name and text. A face name is resolved once;
 * characters its face lacks are drawn by a face found through a coverage query. Load and DrawnBy
 * both go through CoveringFace, so both choose the same face.
 */
#include "writer/text/FontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "writer/text/FreeTypeFace.h"
#include "writer/text/GlyphOutline.h"

namespace quillot {

FontRasterizer& FontRasterizer::Instance() {
    static FontRasterizer rasterizer;
    return rasterizer;
}

FontRasterizer::FontRasterizer() {
    // On failure the library stays null, OpenFace then yields no face, and every outline comes out
    // empty rather than construction failing.
    if (FT_Init_FreeType(&m_library) != 0) {
        m_library = nullptr;
    }
}

FontRasterizer::~FontRasterizer() {
    // Faces made from the library are released while the library still exists.
    ClearCache();
    if (m_library != nullptr) {
        FT_Done_FreeType(m_library);
    }
}

void FontRasterizer::ClearCache() {
    m_stringOutlines.clear();
    m_namedFaces.clear();
    m_openFaces.clear();
}

const CharacterOutline& FontRasterizer::Outline(const std::string& faceName, char32_t character) {
    NamedFace& named = FaceNamed(faceName);
    auto found = named.outlines.find(character);
    if (found == named.outlines.end()) {
        // A miss loads and keeps the outline; returned references survive later inserts because
        // unordered_map elements do not move on rehash.
        found = named.outlines.emplace(character, Load(named, faceName, character)).first;
    }
    return found->second;
}

const GlyphOutline& FontRasterizer::StringOutline(const std::string& faceName,
                                                  const std::string& text, OutlineDetail detail) {
    // Far more than the characters and texts of any card, a few megabytes.
    constexpr std::size_t kMostStrings = 4096;
    std::string key;
    key.reserve(1 + faceName.size() + 1 + text.size());
    // The leading detail letter and the zero byte after the name keep pairs apart: ("ab", "c") and
    // ("a", "bc") get different keys.
    key += detail == OutlineDetail::Shape ? 'S' : 'B';
    key += faceName;
    key += '\0';
    key += text;
    auto found = m_stringOutlines.find(key);
    if (found == m_stringOutlines.end()) {
        // Past 4096 strings the whole cache is dropped at once, which invalidates every reference
        // handed out earlier.
        if (m_stringOutlines.size() >= kMostStrings) {
            m_stringOutlines.clear();
        }
        found = m_stringOutlines
                    .emplace(std::move(key),
                             std::make_unique<GlyphOutline>(*this, faceName, text, detail))
                    .first;
    }
    return *found->second;
}

FontRasterizer::NamedFace& FontRasterizer::FaceNamed(const std::string& faceName) {
    auto found = m_namedFaces.find(faceName);
    if (found == m_namedFaces.end()) {
        NamedFace named;
        // A name that resolves to no font is kept too, with a null face, so it is not resolved
        // again.
        named.face = OpenFace(m_resolver.Resolve(faceName));
        found = m_namedFaces.emplace(faceName, std::move(named)).first;
    }
    return found->second;
}

FreeTypeFace* FontRasterizer::CoveringFace(const NamedFace& named, const std::string& faceName,
                                           char32_t character) {
    if (named.face == nullptr || named.face->HasCharacter(character)) {
        return named.face;
    }
    FreeTypeFace* covering = OpenFace(m_resolver.ResolveCovering(faceName, character));
    // fontconfig returns its best match even when nothing covers the character, so the match is
    // checked before use.
    return covering != nullptr && covering->HasCharacter(character) ? covering : nullptr;
}

// A character no font has is drawn as the named face's replacement glyph.
CharacterOutline FontRasterizer::Load(const NamedFace& named, const std::string& faceName,
                                      char32_t character) {
    if (named.face == nullptr) {
        return {};
    }
    FreeTypeFace* covering = CoveringFace(named, faceName, character);
    // When no face covers the character, the named face draws it, giving its replacement glyph.
    return (covering != nullptr ? covering : named.face)->Outline(character);
}

FontRasterizer::Drawer FontRasterizer::DrawnBy(const std::string& faceName, char32_t character,
                                               std::string& family) {
    const NamedFace& named = FaceNamed(faceName);
    const FreeTypeFace* covering = CoveringFace(named, faceName, character);
    if (covering == nullptr) {
        family.clear();
        return Drawer::Nothing;
    }
    family = covering->FamilyName();
    // Open faces are shared by location, so a fallback that resolves to the named face's own file
    // counts as NamedFace.
    return covering == named.face ? Drawer::NamedFace : Drawer::Fallback;
}

FreeTypeFace* FontRasterizer::OpenFace(const std::optional<FaceLocation>& location) {
    if (!location || m_library == nullptr) {
        return nullptr;
    }
    auto found = m_openFaces.find(*location);
    if (found == m_openFaces.end()) {
        // Whatever Open returns is kept under the location, so each file and face index is opened
        // at most once.
        found = m_openFaces.emplace(*location, FreeTypeFace::Open(m_library, *location)).first;
    }
    return found->second.get();
}

} // namespace quillot
