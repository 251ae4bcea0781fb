/*
 * Quotes a card text for a message, keeping at most its first 40 bytes and marking a cut with
 * "...".
 */
#include "editor/document/QuotedExcerpt.h"

namespace joyvane {

std::string QuotedExcerpt(std::string_view text) {
    constexpr std::size_t shownLength = 40;
    if (text.size() > shownLength)
        return "\"" + std::string(text.substr(0, shownLength)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

} // namespace joyvane
