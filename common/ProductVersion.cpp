/*
 * Joins the JOYVANE_VERSION_ major, minor and patch macros into the About-box text.
 */
#include "common/ProductVersion.h"

namespace common {

std::string VersionText() {
    return "Version " + std::to_string(JOYVANE_VERSION_MAJOR) + "." +
           std::to_string(JOYVANE_VERSION_MINOR) + " (Build " +
           std::to_string(JOYVANE_VERSION_PATCH) + ")";
}

} // namespace common
