/*
 * Maps each conversion status to the fixed text its dialog shows.
 */
#include "editor/packaging/ConversionResult.h"

namespace joyvane {

std::string_view UserMessage(ConversionStatus status) {
    switch (status) {
    case ConversionStatus::Converted:
        return "File has been converted successfully!";
    case ConversionStatus::ProgramCopyFailed:
        return "Something error!";
    case ConversionStatus::UnknownExecutable:
        return "Unknown type of executable flash file!";
    }
    // A value matching no enumerator falls through to the generic error text.
    return "Something error!";
}

} // namespace joyvane
