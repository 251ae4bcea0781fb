#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The arguments of a card subcommand: words in order, options that take a
// value (`--start 5`) and switches (`--json`), in any order.
struct CardArguments {
    std::vector<std::string> words;
    std::map<std::string, std::string> options;
    std::set<std::string> switches;

    const std::string* Option(std::string_view name) const;
};

// Nothing when an option is unknown or lacks its value.
std::optional<CardArguments> ParseCardArguments(const std::vector<std::string>& arguments,
                                                const std::set<std::string>& valueOptions,
                                                const std::set<std::string>& switchOptions);

} // namespace cli
