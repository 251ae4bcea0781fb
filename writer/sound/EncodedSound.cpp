#include "writer/sound/EncodedSound.h"

#include <vector>

#include "writer/sound/AdpcmEncoder.h"

namespace quillot {

EncodedSound EncodedSound::FromWav(WavFile& file) {
    if (file.GetStatus() != WavFile::Status::Ready) {
        return {.problem = file.Problem()};
    }
    AdpcmEncoder encoder(file.Format().Channels());
    std::vector<std::int16_t> samples;
    for (std::uint32_t left = file.FrameCount(); left > 0;) {
        if (!file.ReadFrames(AdpcmEncoder::kBlockFrames, samples)) {
            return {.problem = "its sound data ends early (the file is damaged)"};
        }
        encoder.Encode(samples);
        left -= static_cast<std::uint32_t>(samples.size() /
                                           static_cast<std::size_t>(file.Format().Channels()));
    }
    return {.adpcm = true,
            .format = file.Format(),
            .sampleCount = file.FrameCount(),
            .data = encoder.Finish()};
}

} // namespace quillot
