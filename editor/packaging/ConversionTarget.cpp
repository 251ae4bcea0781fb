#include "editor/packaging/ConversionTarget.h"

#include <stdexcept>
#include <system_error>

namespace joyvane {

namespace {

// Replacing a source by its own conversion would destroy it while it is
// still being read; the check follows links, since a link to the source is
// the source.
void RefuseSource(const std::filesystem::path& target, const std::filesystem::path& source) {
    std::error_code error;
    if (std::filesystem::equivalent(target, source, error))
        throw std::runtime_error("Cannot write \"" + target.string() + "\": it is the file \"" +
                                 source.string() + "\" that the conversion reads.");
}

} // namespace

std::filesystem::path ConversionTarget(const std::filesystem::path& target,
                                       const std::filesystem::path& defaultExtension,
                                       std::initializer_list<std::filesystem::path> sources) {
    const std::filesystem::path chosen =
        target.empty() ? std::filesystem::path(*sources.begin()).replace_extension(defaultExtension)
                       : target;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(chosen, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw std::runtime_error("Cannot write \"" + chosen.string() +
                                 "\": it exists and is not a regular file.");
    for (const std::filesystem::path& source : sources)
        RefuseSource(chosen, source);
    return chosen;
}

} // namespace joyvane
