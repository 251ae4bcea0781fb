/*
 * Splits a command line into plain words, known switches and known options that take one value
 * each, and rejects anything else.
 */
#include "editor/cli/CardArguments.h"

namespace cli {

const std::string* CardArguments::Option(std::string_view name) const {
    const auto found = options.find(std::string(name));
    // The returned pointer points into the map, so it stays valid only while this object lives and
    // the entry is not removed.
    return found == options.end() ? nullptr : &found->second;
}

std::optional<CardArguments> ParseCardArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& valueOptions,
                                                const std::set<std::string>& switchOptions) {
    CardArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // Anything that does not start with two dashes, and a bare "--", is a word. For example,
        // {"in.swf","--out","x.exe"}, with --out as a value option, gives the word in.swf and out
        // mapped to x.exe.
        if (!argument.starts_with("--") || argument == "--") {
            parsed.words.push_back(argument);
        } else if (switchOptions.contains(argument)) {
            parsed.switches.insert(argument);
        } else if (valueOptions.contains(argument) && index + 1 < arguments.size()) {
            parsed.options[argument] = arguments[++index];
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

} // namespace cli
