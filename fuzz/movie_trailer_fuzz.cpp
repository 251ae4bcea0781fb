// libFuzzer target: any byte string, read as a whole program file with either
// trailer layout, gives a movie that lies inside the file or no movie, from
// the bytes and from a file alike; a movie found is read from the file whole.
// The stage probe reads any movie of 25 bytes or more and refuses the rest.
#include "common/MovieTrailer.h"
#include "common/ReadOnlyFile.h"
#include "common/StageProbe.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One file in memory for the whole run, rewritten for every input and opened
// again by its name, as the programs open theirs.
int ScratchFile() {
    static const int handle = ::memfd_create("movie_trailer_fuzz", MFD_CLOEXEC);
    if (handle < 0)
        std::abort();
    return handle;
}

std::string WriteScratch(const uint8_t* data, size_t size) {
    const int handle = ScratchFile();
    if (::ftruncate(handle, 0) != 0 ||
        (size > 0 && ::pwrite(handle, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    return "/proc/self/fd/" + std::to_string(handle);
}

void CheckLayout(common::TrailerLayout layout, std::span<const std::uint8_t> bytes,
                 const common::ReadOnlyFile& file) {
    const common::AppendedMovie fromBytes = common::FindAppendedMovie(layout, bytes);
    const common::AppendedMovie fromFile = common::FindAppendedMovie(layout, file);
    if (fromBytes.status != fromFile.status || fromBytes.offset != fromFile.offset ||
        fromBytes.length != fromFile.length)
        std::abort();
    if (fromBytes.status != common::TrailerStatus::Found)
        return;
    if (fromBytes.offset + fromBytes.length + common::TrailerBytes(layout) != bytes.size())
        std::abort();
    std::vector<std::uint8_t> movie(fromBytes.length);
    file.ReadAt(fromBytes.offset, movie);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const common::ReadOnlyFile file(WriteScratch(data, size));
    CheckLayout(common::TrailerLayout::SelfRunningCard, bytes, file);
    CheckLayout(common::TrailerLayout::ScreenSaver, bytes, file);
    try {
        common::ProbeStage(bytes);
    } catch (const std::runtime_error&) {
        if (size >= common::kShortestProbedMovie)
            std::abort();
    }
    return 0;
}
