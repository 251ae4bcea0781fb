/*
 * Parses the button definition tags into the DefineButton2 form and prints it as one line. Both
 * button readers take state-flag bytes until a zero byte, each non-zero byte opening a button
 * record. DefineButton then reads one plain action list, wrapped as a single condition.
 * DefineButton2 instead checks its stated action offset against where the records ended, then
 * reads the chained condition records. The colour transform and sound tags are read separately,
 * each naming the button it applies to.
 */
#include "viewer/swf/Button.h"

#include "viewer/swf/HexText.h"
#include "viewer/swf/Reader.h"

#include <ostream>

namespace swf {

namespace {

// The low four bits name the states; the high ones are reserved in version 5.
constexpr uint8_t StateBits = 0x0F;

// A flags byte with any bit above the four state bits is reported through Fail; a zero byte never
// arrives here because both callers end the record list on it. Only Button2 records read a colour
// transform, so Button1 records keep one with neither term set.
ButtonRecord ReadButtonRecord(Reader& body, uint8_t flags, ButtonVersion version) {
    if (flags & ~StateBits) {
        body.Fail("button record with reserved flags " + HexDigits(flags));
    }
    ButtonRecord record;
    record.states = flags;
    record.characterId = body.U16();
    record.depth = body.U16();
    record.matrix = ReadMatrix(body);
    if (version == ButtonVersion::Button2) {
        record.colorTransform = ReadColorTransformWithAlpha(body);
    }
    return record;
}

// Condition records follow one another; each but the last states the
// distance to the next, which must match where its actions end.
std::vector<ButtonCondition> ReadConditions(Reader& body) {
    std::vector<ButtonCondition> conditions;
    for (;;) {
        // The start is taken before the offset field, so nextOffset counts from the record's own
        // first byte: offset, condition word, a Play action and the terminating zero make 2 + 2 +
        // 1 + 1 = 6.
        const size_t start = body.Position();
        const uint16_t nextOffset = body.U16();
        ButtonCondition condition;
        condition.conditions = body.U16();
        condition.actions = ReadActionRecords(body);
        conditions.push_back(std::move(condition));
        // A zero offset marks the last record, which is returned without a size check because its
        // length is not stated.
        if (nextOffset == 0) {
            return conditions;
        }
        // Comparing here, after the actions are parsed, catches a stated size that disagrees with
        // what the action list actually occupied.
        if (body.Position() - start != nextOffset) {
            body.Fail("condition record size " + std::to_string(nextOffset) +
                      " does not match its " + std::to_string(body.Position() - start) +
                      " byte(s)");
        }
    }
}

void PrintStates(std::ostream& out, uint8_t states) {
    // Names are joined with + in up, over, down, hit order, so states 0x05 print as up+down; the
    // separator starts empty so no leading + appears.
    const char* separator = "";
    for (auto [bit, name] :
         {std::pair{ButtonState::Up, "up"}, std::pair{ButtonState::Over, "over"},
          std::pair{ButtonState::Down, "down"}, std::pair{ButtonState::HitTest, "hit"}}) {
        if (states & bit) {
            out << separator << name;
            separator = "+";
        }
    }
}

} // namespace

DefineButton2 ReadDefineButton2(Reader& body) {
    DefineButton2 tag;
    tag.buttonId = body.U16();
    // Only bit 0 of this byte is kept; the remaining bits are dropped.
    tag.trackAsMenu = body.U8() & 0x01;
    // The action offset counts from the first byte of its own field, so the position is recorded
    // before the field is read.
    const size_t offsetPosition = body.Position();
    const uint16_t actionOffset = body.U16();
    while (uint8_t flags = body.U8()) {
        tag.records.push_back(ReadButtonRecord(body, flags, ButtonVersion::Button2));
    }
    // A zero offset means the button has no condition actions, and nothing after the record list
    // is read.
    if (actionOffset == 0) {
        return tag;
    }
    // With 10 bytes of records, the offset must be 2 for itself + 10 + 1 for the zero end byte =
    // 13.
    if (body.Position() - offsetPosition != actionOffset) {
        body.Fail("action offset " + std::to_string(actionOffset) + " does not point past the " +
                  "button records");
    }
    tag.conditions = ReadConditions(body);
    return tag;
}

DefineButton2 ReadDefineButton(Reader& body) {
    DefineButton2 tag;
    tag.buttonId = body.U16();
    while (uint8_t flags = body.U8()) {
        tag.records.push_back(ReadButtonRecord(body, flags, ButtonVersion::Button1));
    }
    // The version 1 action list becomes one condition carrying OverDownToOverUp, the release-over
    // transition.
    tag.conditions.push_back({ButtonCondition::OverDownToOverUp, ReadActionRecords(body)});
    return tag;
}

DefineButtonCxform ReadDefineButtonCxform(Reader& body) {
    DefineButtonCxform tag;
    tag.buttonId = body.U16();
    tag.colorTransform = ReadColorTransform(body);
    return tag;
}

DefineButtonSound ReadDefineButtonSound(Reader& body) {
    DefineButtonSound tag;
    tag.buttonId = body.U16();
    // All four slots are read in order; an id of 0 is followed by no sound info, so that slot
    // keeps its default info.
    for (ButtonSound& sound : tag.sounds) {
        sound.soundId = body.U16();
        if (sound.soundId != 0) {
            sound.info = ReadSoundInfo(body);
        }
    }
    return tag;
}

std::ostream& operator<<(std::ostream& out, const DefineButton2& tag) {
    out << "DefineButton2 id " << tag.buttonId << (tag.trackAsMenu ? " menu" : "");
    for (const ButtonRecord& record : tag.records) {
        out << "; ";
        PrintStates(out, record.states);
        out << " character " << record.characterId << " depth " << record.depth << " matrix "
            << record.matrix << " " << record.colorTransform;
    }
    for (const ButtonCondition& condition : tag.conditions) {
        // The condition word prints as four hex digits, high byte first, e.g. 0x0108 for
        // OverDownToIdle together with OverDownToOverUp.
        out << "; on 0x" << HexDigits(static_cast<uint8_t>(condition.conditions >> 8))
            << HexDigits(static_cast<uint8_t>(condition.conditions)) << ":";
        for (const ActionRecord& action : condition.actions) {
            out << " " << action;
        }
    }
    return out;
}

} // namespace swf
