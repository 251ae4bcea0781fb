#pragma once

#include "support/ScratchFolder.h"

#include <filesystem>

namespace exporttest {

// A small card made through joyvane-cli, as a user makes one: a text that
// comes in on a 160 x 120 stage at 12 frames a second, and when asked a
// click sound that starts at frame kClickFrame. Its movie is compiled beside it.
struct ShareCard {
    static constexpr int kFrameRate = 12;
    static constexpr int kClickFrame = 6;
    enum class Sound { Click, None };

    ShareCard(const testsupport::ScratchFolder& scratch, Sound sound);

    std::filesystem::path card;
    std::filesystem::path movie;
};

} // namespace exporttest
