#pragma once

#include "common/ReadOnlyFile.h"

namespace joyvane {

// For a RIFF wave file, checks that each chunk up to the samples lies within
// the file, so that a file whose sizes lie (cut short, or a header written
// wrong) is refused with what is wrong instead of being taken for a shorter
// sound. Other files pass unread. Throws std::runtime_error with a message
// for the user.
void CheckWaveSizes(const common::ReadOnlyFile& file);

} // namespace joyvane
