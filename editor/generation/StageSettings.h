#pragma once

#include <cstdint>
#include <string_view>

namespace joyvane {

class IXMLMovie;
class GenerationHost;

// The stage of a movie: its size in pixels and its frame rate.
struct StageSettings {
    std::int32_t widthPixels = 0;
    std::int32_t heightPixels = 0;
    std::int32_t framesPerSecond = 0;
};

// The stage the card asks for, brought within what a movie can hold (see
// CardLimits.h). A value beyond the limits would otherwise wrap around or
// give a negative stage; it is replaced by the nearest one that fits and the
// host is told. Values that are no numbers throw ConversionError.
StageSettings FitStage(IXMLMovie& movie, GenerationHost& host);

} // namespace joyvane
