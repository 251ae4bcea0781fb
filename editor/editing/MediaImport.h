#pragma once

#include <functional>
#include <stdexcept>

namespace joyvane {

// What becomes of a picture larger than a card takes: the card's rule is to
// refuse it, and a user who asks gets it scaled down to fit instead.
enum class PictureFit { Refuse, ScaleDown };

// Told how much of a long import is done, from 0 to 1, now and then on the
// importing thread. Returning false cancels the import.
using ImportProgress = std::function<bool(double doneFraction)>;

// The user cancelled an import; like any refused import it leaves the media
// file and the card as they were.
struct ImportCancelled : std::runtime_error {
    ImportCancelled() : std::runtime_error("The import was cancelled.") {}
};

// A picture larger than a card takes, refused because the caller did not
// ask to scale it down; a window asks the user and tries again.
struct PictureTooLarge : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace joyvane
