/*
 * Builds the two texts of a ReadError. what() gets the words for people from PeopleWords, and
 * details() gets the developer's message prefixed with the byte offset and, when known, the tag's
 * code and name.
 */
#include "viewer/swf/ReadError.h"

#include "viewer/swf/TagNames.h"

namespace swf {

namespace {

std::string Describe(const std::string& message, std::optional<uint16_t> tagCode, size_t offset) {
    std::string text = "SWF read error at byte " + std::to_string(offset);
    if (tagCode) {
        text += " in tag " + std::to_string(*tagCode) + " (" + std::string(TagName(*tagCode)) + ")";
    }
    return text + ": " + message;
}

} // namespace

// A plain message means the Damaged problem, with claimedBytes of 0.
ReadError::ReadError(std::string message, std::optional<uint16_t> tagCode, size_t offset)
    : ReadError(ReadProblem::Damaged, std::move(message), tagCode, offset) {}

// Describe reads m_message, which is declared before m_details, so it has already been set when
// m_details is built.
ReadError::ReadError(ReadProblem problem, std::string message, std::optional<uint16_t> tagCode,
                     size_t offset, uint64_t claimedBytes)
    : std::runtime_error(PeopleWords(problem, claimedBytes)), m_problem(problem),
      m_message(std::move(message)), m_tagCode(tagCode), m_offset(offset),
      m_details(Describe(m_message, tagCode, offset)) {}

} // namespace swf
