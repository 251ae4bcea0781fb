#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The arguments of a command that turns one file into another: the input, at
// most one `-o OUTPUT`, and any of the command's own switches, in any order.
struct FileArguments {
    std::filesystem::path input;
    std::filesystem::path output; // empty when no -o was given
    std::vector<std::string> switches;

    bool Has(std::string_view name) const;
};

// Nothing when the arguments do not have that shape: no input or two, an -o
// without its file or given twice, a switch the command does not know.
std::optional<FileArguments>
ParseFileArguments(const std::vector<std::string>& arguments,
                   std::initializer_list<std::string_view> knownSwitches = {});

} // namespace cli
