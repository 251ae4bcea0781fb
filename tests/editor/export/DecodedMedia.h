#pragma once

#include <QImage>

#include <filesystem>
#include <vector>

namespace exporttest {

// A video or animated GIF decoded back through FFmpeg's libraries, as a
// player of the shared file would show and play it.
struct DecodedMedia {
    std::vector<QImage> frames;
    // The first channel of the sound, at `sampleRate`; empty without sound.
    std::vector<float> sound;
    int sampleRate = 0;
    bool hasAudioStream = false;
};

DecodedMedia DecodeMedia(const std::filesystem::path& file);

// The mean of the absolute differences of the colour channels, 0 to 255.
double MeanDifference(const QImage& first, const QImage& second);

} // namespace exporttest
