// libFuzzer target: any byte string, read as a wave file, is refused with a
// reason or gives a sound whose frames can all be read and encoded; a sound
// that is refused says why.
#include "writer/sound/EncodedSound.h"
#include "writer/sound/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// One file in memory for the whole run, rewritten for every input and opened
// by its name, as the writer opens a sound file.
std::string WriteScratch(const uint8_t* data, size_t size) {
    static const int handle = ::memfd_create("wav_reader_fuzz", MFD_CLOEXEC);
    if (handle < 0 || ::ftruncate(handle, 0) != 0 ||
        (size > 0 && ::pwrite(handle, data, size, 0) != static_cast<ssize_t>(size)))
        std::abort();
    return "/proc/self/fd/" + std::to_string(handle);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quillot::WavFile file(WriteScratch(data, size));
    const bool ready = file.GetStatus() == quillot::WavFile::Status::Ready;
    if (ready != file.Problem().empty())
        std::abort();
    if (!ready)
        return 0;
    // A sound of more frames than the file has bytes would have lied its way
    // past the size checks.
    if (file.FrameCount() > size)
        std::abort();
    const quillot::EncodedSound sound = quillot::EncodedSound::FromWav(file);
    if (sound.HasSamples() != sound.problem.empty())
        std::abort();
    return 0;
}
