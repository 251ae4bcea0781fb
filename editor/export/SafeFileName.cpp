#include "editor/export/SafeFileName.h"

#include <string_view>

namespace joyvane {

namespace {

// Room for the longest suffix added ("-frames", a number, an extension)
// within the 255 bytes a file name may have.
constexpr std::size_t kLongestNameBytes = 200;
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

bool IsContinuationByte(char character) {
    return (static_cast<unsigned char>(character) & 0xC0) == 0x80;
}

} // namespace

std::string SafeFileName(const std::string& name, const std::string& fallback) {
    std::string safe;
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        safe += byte < 0x20 || byte == 0x7F || kForbidden.find(character) != kForbidden.npos
                    ? '_'
                    : character;
    }
    if (safe.size() > kLongestNameBytes) {
        std::size_t cut = kLongestNameBytes;
        while (cut > 0 && IsContinuationByte(safe[cut])) {
            --cut;
        }
        safe.resize(cut);
    }
    safe.erase(0, safe.find_first_not_of('.'));
    while (!safe.empty() && (safe.back() == '.' || safe.back() == ' ')) {
        safe.pop_back();
    }
    return safe.empty() ? fallback : safe;
}

} // namespace joyvane
