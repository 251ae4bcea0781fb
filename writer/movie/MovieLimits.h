#pragma once

#include <cstdint>

namespace quillot {

// Frames are numbered 0 to kMaxFrameCount - 1: the header's frame count is a
// 16-bit field.
inline constexpr std::int32_t kMaxFrameCount = 65535;

// The largest file ReadFileContent hands over whole: our own player refuses
// movies beyond 256 MiB, so no movie file of use is larger.
inline constexpr std::uint64_t kMaxFileContentBytes = 256u << 20;

} // namespace quillot
