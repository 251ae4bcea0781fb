#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "writer/text/CharacterOutline.h"
#include "writer/text/FaceResolver.h"

struct FT_LibraryRec_;

namespace quillot {

class FreeTypeFace;
class GlyphOutline;
enum class OutlineDetail;

// The system's font rasteriser as the writer sees it: character outlines and
// advances of a named face at a cell height of 1024 units. Characters the
// face lacks come from an installed font that has them, as desktop text
// rendering does.
//
// Outlines are built on every edit of a card, so open faces and decomposed
// outlines are kept per face name and character; a cached outline is the
// same value a fresh request gives. Like the rest of the writer, it is used
// from one thread at a time.
class FontRasterizer {
public:
    static FontRasterizer& Instance();

    FontRasterizer();
    ~FontRasterizer();
    FontRasterizer(const FontRasterizer&) = delete;
    FontRasterizer& operator=(const FontRasterizer&) = delete;

    // Stays valid until ClearCache.
    const CharacterOutline& Outline(const std::string& faceName, char32_t character);
    // The outline of a whole string as GlyphOutline builds it from this
    // rasteriser. Kept too: each compile of a card splits its texts into
    // characters, outlines each one for its font and measures it, and the
    // same strings come back edit after edit. Stays valid until the next
    // call (the kept strings are let go when there are many) or ClearCache.
    const GlyphOutline& StringOutline(const std::string& faceName, const std::string& text,
                                      OutlineDetail detail);
    // Who draws the character in a text of the named face: the face itself,
    // another installed font that has it (with that font's family), or
    // nothing, when no installed font has it. Outline draws it the same way.
    enum class Drawer { NamedFace, Fallback, Nothing };
    Drawer DrawnBy(const std::string& faceName, char32_t character, std::string& family);
    // Closes every face and forgets every outline.
    void ClearCache();

private:
    struct NamedFace {
        FreeTypeFace* face = nullptr; // none when no font could be opened
        std::unordered_map<char32_t, CharacterOutline> outlines;
    };

    NamedFace& FaceNamed(const std::string& faceName);
    CharacterOutline Load(const NamedFace& named, const std::string& faceName, char32_t character);
    // The face that has the character: the named one, else the best
    // installed font that has it; none when no font has it.
    FreeTypeFace* CoveringFace(const NamedFace& named, const std::string& faceName,
                               char32_t character);
    FreeTypeFace* OpenFace(const std::optional<FaceLocation>& location);

    FT_LibraryRec_* m_library = nullptr;
    FaceResolver m_resolver;
    std::map<FaceLocation, std::unique_ptr<FreeTypeFace>> m_openFaces;
    std::unordered_map<std::string, NamedFace> m_namedFaces;
    // By the detail, the face name and the text, separated by a zero byte.
    std::unordered_map<std::string, std::unique_ptr<GlyphOutline>> m_stringOutlines;
};

} // namespace quillot
