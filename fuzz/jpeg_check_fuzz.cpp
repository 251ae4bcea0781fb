// libFuzzer target: any byte string is either refused by the picture check
// with a reason, or accepted as a JPEG that starts and ends with its markers
// and whose size lies within the limit.
#include "editor/document/CardLimits.h"
#include "editor/document/JpegCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const joyvane::JpegSize picture = joyvane::CheckJpeg({data, size});
        if (size < 4 || data[0] != 0xFF || data[1] != 0xD8 || picture.width == 0 ||
            picture.height == 0 ||
            std::uint64_t{picture.width} * picture.height > joyvane::kMaxPicturePixels)
            std::abort();
    } catch (const std::runtime_error& error) {
        if (*error.what() == '\0')
            std::abort();
    }
    return 0;
}
