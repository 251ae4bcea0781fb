#pragma once

#include <cstdint>

namespace quillot {

// Frames are numbered 0 to kMaxFrameCount - 1: the header's frame count is a
// 16-bit field.
inline constexpr std::int32_t kMaxFrameCount = 65535;

} // namespace quillot
