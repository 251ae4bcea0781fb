#include "editor/generation/ObjectLabel.h"

namespace joyvane {

namespace {

constexpr std::size_t kLongestShownName = 60;

// The length of the longest prefix of at most `limit` bytes that does not
// split a UTF-8 character.
std::size_t WholeCharacters(std::string_view text, std::size_t limit) {
    std::size_t length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

} // namespace

std::string ObjectLabel(std::string_view objectName) {
    if (objectName.size() <= kLongestShownName)
        return "\"" + std::string(objectName) + "\"";
    const std::size_t shown = WholeCharacters(objectName, kLongestShownName);
    return "\"" + std::string(objectName.substr(0, shown)) + "...\" (" +
           std::to_string(objectName.size()) + " bytes)";
}

} // namespace joyvane
