/*
 * Turns a file-to-file command's argument list into one input, an optional -o output and the known
 * switches seen, or into nothing when any argument fits none of these; Has then tells whether a
 * switch was given.
 */
#include "editor/cli/FileArguments.h"

#include <algorithm>

namespace cli {

bool FileArguments::Has(std::string_view name) const {
    return std::find(switches.begin(), switches.end(), name) != switches.end();
}

std::optional<FileArguments>
ParseFileArguments(const std::vector<std::string>& arguments,
                   std::initializer_list<std::string_view> knownSwitches) {
    FileArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool known =
            std::find(knownSwitches.begin(), knownSwitches.end(), argument) != knownSwitches.end();
        // The -o branch is tried first, so its file is taken even when it looks like a switch. A
        // trailing -o, a second -o or a repeated switch falls to the failure branch. Example:
        // a.swf --screen-saver -o b gives input a.swf, output b and one switch.
        if (argument == "-o" && index + 1 < arguments.size() && parsed.output.empty())
            parsed.output = arguments[++index];
        else if (known && !parsed.Has(argument))
            parsed.switches.push_back(argument);
        else if (argument != "-o" && !argument.starts_with("--") && parsed.input.empty())
            parsed.input = argument;
        else
            return std::nullopt;
    }
    if (parsed.input.empty())
        return std::nullopt;
    return parsed;
}

} // namespace cli
