/*
 * Splits text into plain stretches and brace-delimited names with one scanner, which serves both
 * to list the names and to substitute values.
 */
#include "editor/export/Placeholders.h"

namespace joyvane {

namespace {

// Calls `visit` with each stretch of plain text and each placeholder name.
template <typename Visit> void Split(const std::string& text, Visit visit) {
    std::size_t position = 0;
    while (position < text.size()) {
        const std::size_t open = text.find('{', position);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open + 1);
        // With no '{' left, or no '}' after it, the rest is plain text, so "a{b" is all text.
        if (close == std::string::npos) {
            visit(text.substr(position), false);
            return;
        }
        const std::size_t nested = text.find('{', open + 1);
        // "{{name}" keeps its first brace, and "{}" is no placeholder.
        const std::size_t plainEnd = nested < close ? nested : close == open + 1 ? close + 1 : open;
        visit(text.substr(position, plainEnd - position), false);
        position = plainEnd;
        if (plainEnd == open) {
            visit(text.substr(open + 1, close - open - 1), true);
            position = close + 1;
        }
    }
}

} // namespace

std::vector<std::string> PlaceholderNames(const std::string& text) {
    std::vector<std::string> names;
    Split(text, [&](const std::string& piece, bool placeholder) {
        if (placeholder) {
            names.push_back(piece);
        }
    });
    return names;
}

std::optional<std::string>
FillPlaceholders(const std::string& text,
                 const std::function<std::optional<std::string>(const std::string&)>& value,
                 std::string& unknown) {
    std::string filled;
    bool known = true;
    Split(text, [&](const std::string& piece, bool placeholder) {
        if (!placeholder) {
            filled += piece;
            return;
        }
        // Filling goes on past an unknown name, but only the first one is recorded. `unknown` is
        // left untouched when every name is known.
        const std::optional<std::string> found = value(piece);
        if (!found && known) {
            known = false;
            unknown = piece;
        }
        filled += found.value_or("");
    });
    if (!known) {
        return std::nullopt;
    }
    return filled;
}

} // namespace joyvane
