/*
 * Takes the stage width, height and frame rate from the card and clamps each into the movie's
 * limits. Any value that was changed is reported to the host before generation goes on.
 */
#include "editor/generation/StageSettings.h"

#include "editor/generation/GenerationHost.h"

#include "editor/document/CardLimits.h"
#include "editor/document/IXMLMovie.h"

#include <algorithm>
#include <string>

namespace joyvane {

namespace {

// Shared headline for every stage report; the detail line names the setting.
constexpr std::string_view kStageChanged = "The stage was changed to fit in a movie.";

// std::clamp maps a value below `lowest` to `lowest` and one above `highest` to `highest`; values
// already inside pass through unchanged.
std::int32_t Fit(std::int32_t value, std::int32_t lowest, std::int32_t highest,
                 std::string_view setting, std::string_view unit, GenerationHost& host) {
    const std::int32_t fitted = std::clamp(value, lowest, highest);
    // Values inside the range produce no report; each changed setting is reported on its own.
    if (fitted != value)
        host.ReportStageError(kStageChanged,
                              "Its " + std::string(setting) + " of " + std::to_string(value) + " " +
                                  std::string(unit) + " is not between " + std::to_string(lowest) +
                                  " and " + std::to_string(highest) + "; the movie uses " +
                                  std::to_string(fitted) + ".");
    return fitted;
}

} // namespace

// Read in file order, so that a card with several faults is told of the first.
StageSettings FitStage(IXMLMovie& movie, GenerationHost& host) {
    StageSettings stage;
    stage.widthPixels =
        Fit(movie.Width(), kMinStagePixels, kMaxStagePixels, "width", "pixels", host);
    stage.heightPixels =
        Fit(movie.Height(), kMinStagePixels, kMaxStagePixels, "height", "pixels", host);
    stage.framesPerSecond =
        Fit(movie.Rate(), kMinFrameRate, kMaxFrameRate, "frame rate", "frames per second", host);
    return stage;
}

} // namespace joyvane
