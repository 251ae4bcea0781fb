/*
 * Decodes the text, asks the shared rasterizer who draws each distinct character, and keeps those
 * drawn by a fallback family or by nothing.
 */
#include "writer/text/GlyphCoverage.h"

#include "writer/text/FontRasterizer.h"
#include "writer/text/TextCharacters.h"

#include <set>

namespace quillot {

std::vector<UncoveredCharacter> UncoveredCharacters(const std::string& faceName,
                                                    std::string_view text) {
    std::vector<UncoveredCharacter> uncovered;
    std::set<char32_t> seen;
    for (const char32_t character : TextCharacters(text)) {
        // A repeated character fails to insert and is skipped, which keeps first-use order.
        if (!seen.insert(character).second) {
            continue;
        }
        std::string family;
        switch (FontRasterizer::Instance().DrawnBy(faceName, character, family)) {
        case FontRasterizer::Drawer::NamedFace:
            break;
        case FontRasterizer::Drawer::Fallback:
            uncovered.push_back({character, family});
            break;
        case FontRasterizer::Drawer::Nothing:
            // No installed font has it, so no fallback family is given.
            uncovered.push_back({character, std::nullopt});
            break;
        }
    }
    return uncovered;
}

} // namespace quillot
