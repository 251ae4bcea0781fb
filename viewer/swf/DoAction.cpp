/*
 * Reads ACTIONRECORD lists and formats them. A list runs until a zero action code. Codes of 0x80
 * and up carry a 16-bit length and that many payload bytes, which are always kept raw. For
 * GotoFrame and GetURL the payload is also decoded into typed fields by a sub-reader that sees the
 * payload alone. The same list reader serves DoAction and the button readers.
 */
#include "viewer/swf/DoAction.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/Reader.h"

#include <ostream>

namespace swf {

namespace {

// Only these four codes have names; a null return makes the printer fall back to the hex code and
// payload size.
const char* ActionName(uint8_t code) {
    switch (code) {
    case ActionCode::Play:
        return "Play";
    case ActionCode::Stop:
        return "Stop";
    case ActionCode::GotoFrame:
        return "GotoFrame";
    case ActionCode::GetUrl:
        return "GetURL";
    default:
        return nullptr;
    }
}

// Decodes the payloads we know; the payload reader must be consumed exactly.
void DecodeFields(ActionRecord& action, Reader& payload) {
    // Other codes keep empty fields, and their payload length is not checked.
    if (action.code == ActionCode::GotoFrame) {
        action.fields = ActionGotoFrame{payload.U16()};
    } else if (action.code == ActionCode::GetUrl) {
        ActionGetUrl fields;
        fields.url = payload.String();
        fields.target = payload.String();
        action.fields = fields;
    } else {
        return;
    }
    // The sub-reader sees only the declared length, so over-reads fail inside it, while leftovers
    // are caught here: a GotoFrame with a 3-byte payload reports 1 byte too many.
    if (!payload.AtEnd()) {
        payload.Fail(std::string(ActionName(action.code)) + " payload has " +
                     std::to_string(payload.Remaining()) + " byte(s) too many");
    }
}

} // namespace

std::vector<ActionRecord> ReadActionRecords(Reader& reader) {
    std::vector<ActionRecord> actions;
    while (uint8_t code = reader.U8()) {
        ActionRecord action;
        action.code = code;
        if (code >= 0x80) {
            // The 2 skips the length field about to be read, so the sub-reader's offsets point at
            // the payload bytes themselves.
            size_t payloadOffset = reader.AbsoluteOffset() + 2;
            uint16_t length = reader.U16();
            std::span<const uint8_t> bytes = reader.Bytes(length);
            action.payload.assign(bytes.begin(), bytes.end());
            // The sub-reader keeps the parent's tag code for its messages.
            Reader payload(bytes, payloadOffset, reader.TagCode());
            DecodeFields(action, payload);
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

DoAction ReadDoAction(Reader& body) { return {ReadActionRecords(body)}; }

std::ostream& operator<<(std::ostream& out, const ActionRecord& action) {
    if (const char* name = ActionName(action.code)) {
        out << name;
    } else {
        out << "action 0x" << HexDigits(action.code) << " (" << action.payload.size()
            << " byte(s))";
    }
    if (const auto* gotoFrame = std::get_if<ActionGotoFrame>(&action.fields)) {
        out << " " << gotoFrame->frame;
    } else if (const auto* getUrl = std::get_if<ActionGetUrl>(&action.fields)) {
        out << " \"" << getUrl->url << "\" target \"" << getUrl->target << "\"";
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const DoAction& tag) {
    out << "DoAction";
    // The first action follows the tag name after a space, and later ones follow semicolons.
    const char* separator = " ";
    for (const ActionRecord& action : tag.actions) {
        out << separator << action;
        separator = "; ";
    }
    return out;
}

} // namespace swf
