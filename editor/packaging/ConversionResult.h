#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace joyvane {

// How a conversion ended, as the conversion dialogs tell the user. Faults
// that have no message of their own (a movie that cannot be opened, a damaged
// card) are thrown instead and reach the application's error handler.
enum class ConversionStatus {
    Converted,
    ProgramCopyFailed, // the Player or the screen-saver stub could not be copied
    UnknownExecutable, // the program file carries no self-running card trailer
};

struct ConversionResult {
    ConversionStatus status = ConversionStatus::Converted;
    std::filesystem::path target;
    std::string reason; // what went wrong, for a status other than Converted
    std::string notice; // what the user should know about a converted file, if anything
};

// The dialogs' fixed texts.
std::string_view UserMessage(ConversionStatus status);

} // namespace joyvane
