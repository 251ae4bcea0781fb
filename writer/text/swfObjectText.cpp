// The font and text operations of swfObject.
#include "writer/movie/WriterTrace.h"
#include "writer/objects/swfObject.h"
#include "writer/text/FontObject.h"
#include "writer/text/FontRasterizer.h"
#include "writer/text/GlyphOutline.h"
#include "writer/text/TextFitting.h"
#include "writer/text/TextObject.h"

namespace quillot {

namespace {

// The glyph code a whole-string text is looked up by: the text "A".
constexpr std::int32_t kSimpleTextCode = 65;

// Valid until the next outline is built.
const GlyphOutline& BuildOutline(const std::string& faceName, const std::string& text,
                                 OutlineDetail detail = OutlineDetail::Shape) {
    const GlyphOutline& outline = FontRasterizer::Instance().StringOutline(faceName, text, detail);
    if (!outline.Complete()) {
        TraceWriter("Outline incomplete: face \"%s\", text \"%s\"\n", faceName.c_str(),
                    text.c_str());
    }
    return outline;
}

// A character whose outline could not be had was skipped: the call goes on,
// and the caller learns of it through S_FALSE and the problem.
HRESULT OutlineResult(const GlyphOutline& outline, const std::string& faceName,
                      std::string& problem) {
    if (outline.Complete())
        return S_OK;
    problem = "Some characters have no outline in the font \"" + faceName + "\" and are left out.";
    return S_FALSE;
}

// The font offset table holds 16-bit offsets; a glyph beyond them is refused.
HRESULT AddOutlineGlyph(EmbeddedFont& font, const GlyphOutline& outline, std::int32_t code,
                        std::int32_t advance, const std::string& faceName, std::string& problem) {
    if (!font.AddGlyph(outline.Records(), code, advance)) {
        TraceWriter("Font full: glyph %d not added\n", code);
        problem = "The font \"" + faceName + "\" is full: its glyph outlines pass the 64 KiB a " +
                  "movie's font can hold.";
        return E_FAIL;
    }
    return OutlineResult(outline, faceName, problem);
}

std::string FaceNameTooLong(const std::string& name) {
    return "The font name \"" + name.substr(0, 40) + "...\" is longer than the " +
           std::to_string(EmbeddedFont::kMaxFaceNameBytes) + " bytes a movie can hold.";
}

} // namespace

HRESULT swfObject::MakeFont(const std::string& name) {
    Delete();
    if (name.size() > EmbeddedFont::kMaxFaceNameBytes) {
        return Refuse(E_INVALIDARG, FaceNameTooLong(name));
    }
    Replace(std::make_unique<FontObject>(std::make_shared<EmbeddedFont>(name)), ObjectKind::Font);
    return S_OK;
}

// Glyphs need a font made by MakeFont; on any other object the call does
// nothing, as operations of another kind do.
HRESULT swfObject::AddGlyph(const std::string& font, const std::string& Text,
                            std::int32_t unicode) {
    auto* fontObject = InternalAs<FontObject>(ObjectKind::Font);
    if (fontObject == nullptr) {
        return S_OK;
    }
    const GlyphOutline& outline = BuildOutline(font, Text);
    std::string problem;
    return Refuse(
        AddOutlineGlyph(fontObject->Font(), outline, unicode, outline.Advance(), font, problem),
        problem);
}

HRESULT swfObject::AddGlyphEx(const std::string& font, const std::string& Text,
                              std::int32_t unicode, std::int32_t advance) {
    auto* fontObject = InternalAs<FontObject>(ObjectKind::Font);
    if (fontObject == nullptr) {
        return S_OK;
    }
    std::string problem;
    return Refuse(AddOutlineGlyph(fontObject->Font(), BuildOutline(font, Text), unicode, advance,
                                  font, problem),
                  problem);
}

// Measuring is a query: it leaves the object, its kind included, as it was.
HRESULT swfObject::GetTextWidth(const std::string& font, const std::string& Text,
                                std::int32_t& width) {
    const GlyphOutline& outline = BuildOutline(font, Text, OutlineDetail::BoundsOnly);
    width = outline.Advance();
    std::string problem;
    return Refuse(OutlineResult(outline, font, problem), problem);
}

// The font is taken before this object is emptied, so an object may be made
// into a text of its own font; the text shares the font from then on.
HRESULT swfObject::MakeText(const std::string& Text, swfObject* pUnkz) {
    if (pUnkz == nullptr) {
        return Refuse(E_POINTER, "A text needs a font object, and none was given.");
    }
    const auto* fontObject = pUnkz->InternalAs<FontObject>(ObjectKind::Font);
    if (fontObject == nullptr) {
        return Refuse(E_INVALIDARG, "The object given as the text's font holds no font.");
    }
    std::shared_ptr<EmbeddedFont> font = fontObject->SharedFont();
    Delete();
    Replace(std::make_unique<TextObject>(Text, std::move(font)), ObjectKind::StaticText);
    return S_OK;
}

HRESULT swfObject::MakeTextEx(const std::string& Text, swfObject* pUnk, std::int32_t x,
                              std::int32_t y, std::int32_t size) {
    const HRESULT made = MakeText(Text, pUnk);
    if (Succeeded(made)) {
        FitText(*Shape(), x, y, size);
    }
    return made;
}

// The private font belongs to the text alone and goes with it.
HRESULT swfObject::MakeTextSimple(const std::string& fontname, const std::string& Text,
                                  std::int32_t x, std::int32_t y, std::int32_t size) {
    Delete();
    if (fontname.size() > EmbeddedFont::kMaxFaceNameBytes) {
        return Refuse(E_INVALIDARG, FaceNameTooLong(fontname));
    }
    auto font = std::make_shared<EmbeddedFont>(fontname);
    const GlyphOutline& outline = BuildOutline(fontname, Text);
    std::string problem;
    const HRESULT added = Refuse(
        AddOutlineGlyph(*font, outline, kSimpleTextCode, outline.Advance(), fontname, problem),
        problem);
    if (Failed(added)) {
        return added;
    }
    Replace(std::make_unique<TextObject>("A", std::move(font)), ObjectKind::SimpleText);
    FitText(*Shape(), x, y, size);
    return added;
}

} // namespace quillot
