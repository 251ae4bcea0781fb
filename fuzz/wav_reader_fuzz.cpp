// libFuzzer target: any byte string, read as a wave file, is refused with a
// reason or gives a sound whose frames can all be read and encoded; a sound
// that is refused says why.
#include "ScratchFiles.h"

#include "writer/sound/EncodedSound.h"
#include "writer/sound/WavFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quillot::WavFile file(fuzzsupport::WriteScratchInput(data, size));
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
