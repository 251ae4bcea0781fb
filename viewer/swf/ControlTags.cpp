/*
 * Reads the simple control tags and formats them, along with undecoded tags, for a one-line
 * listing. End and ShowFrame have no body fields, so their readers consume nothing. RemoveObject2
 * reuses RemoveObject's struct and leaves the character at 0.
 */
#include "viewer/swf/ControlTags.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/Reader.h"
#include "viewer/swf/TagNames.h"

#include <ostream>

namespace swf {

End ReadEnd(Reader&) { return {}; }

ShowFrame ReadShowFrame(Reader&) { return {}; }

SetBackgroundColor ReadSetBackgroundColor(Reader& body) { return {ReadRgb(body)}; }

RemoveObject ReadRemoveObject(Reader& body) {
    RemoveObject tag;
    tag.characterId = body.U16();
    tag.depth = body.U16();
    return tag;
}

RemoveObject ReadRemoveObject2(Reader& body) {
    RemoveObject tag;
    tag.depth = body.U16();
    return tag;
}

// Only the string is read; any bytes after it stay unread in the body.
std::string ReadFrameLabel(Reader& body) { return body.String(); }

std::ostream& operator<<(std::ostream& out, const End&) { return out << "End"; }

std::ostream& operator<<(std::ostream& out, const ShowFrame&) { return out << "ShowFrame"; }

std::ostream& operator<<(std::ostream& out, const SetBackgroundColor& tag) {
    return out << "SetBackgroundColor " << tag.color;
}

std::ostream& operator<<(std::ostream& out, const RemoveObject& tag) {
    return out << "RemoveObject character " << tag.characterId << " depth " << tag.depth;
}

std::ostream& operator<<(std::ostream& out, const UnknownTag& tag) {
    // The first bytes are enough to recognise a tag; long bodies are elided.
    constexpr size_t Shown = 16;
    // Tags the player reads but this listing does not decode still show their
    // format name.
    const std::string_view name = TagName(tag.code);
    // TagName's Unknown is printed as UnknownTag, while codes it does name show that name even
    // though their bodies are not decoded.
    out << (name == "Unknown" ? "UnknownTag" : name) << " code " << tag.code << ", "
        << tag.body.size() << " byte(s)";
    if (!tag.body.empty()) {
        out << ":";
    }
    // At most 16 bytes are printed: a 20-byte body shows 16 hex bytes followed by ..., and an
    // empty body shows no colon.
    for (size_t index = 0; index < tag.body.size() && index < Shown; ++index) {
        out << " " << HexDigits(tag.body[index]);
    }
    return out << (tag.body.size() > Shown ? " ..." : "");
}

} // namespace swf
