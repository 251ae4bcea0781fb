#pragma once

#include <QByteArray>

#include <filesystem>
#include <string>

namespace playertest {

// The template cards compiled and packed by joyvane-cli, made once for the
// whole test program and kept in one scratch folder.
struct PackedCard {
    std::filesystem::path movie; // the compiled movie
    std::filesystem::path card;  // the Player with the movie appended
    std::filesystem::path screenSaver;
};
const PackedCard& PackedTemplate(const std::string& templateName);

QByteArray ReadBytes(const std::filesystem::path& path);

} // namespace playertest
