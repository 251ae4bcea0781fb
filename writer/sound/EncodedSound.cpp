/*
 * Turns a ready wave file into an EncodedSound by streaming its frames through an AdpcmEncoder. If
 * the file was refused or its data ends early, it returns a sound that holds only the problem
 * text.
 */
#include "writer/sound/EncodedSound.h"

#include <vector>

#include "writer/sound/AdpcmEncoder.h"

namespace quillot {

namespace {

EncodedSound WithoutSamples(std::string problem) {
    EncodedSound sound;
    sound.problem = std::move(problem);
    return sound;
}

} // namespace

EncodedSound EncodedSound::FromWav(WavFile& file) {
    if (file.GetStatus() != WavFile::Status::Ready) {
        return WithoutSamples(file.Problem());
    }
    AdpcmEncoder encoder(file.Format().Channels());
    std::vector<std::int16_t> samples;
    for (std::uint32_t left = file.FrameCount(); left > 0;) {
        if (!file.ReadFrames(AdpcmEncoder::kBlockFrames, samples)) {
            return WithoutSamples("its sound data ends early (the file is damaged)");
        }
        encoder.Encode(samples);
        // The count drops by the frames actually read, which is samples over channels; for
        // example, 4096 stereo samples count as 2048 frames.
        left -= static_cast<std::uint32_t>(samples.size() /
                                           static_cast<std::size_t>(file.Format().Channels()));
    }
    return {.adpcm = true,
            .format = file.Format(),
            .sampleCount = file.FrameCount(),
            .data = encoder.Finish(),
            .problem = {}};
}

} // namespace quillot
