#pragma once

#include <memory>

#include "viewer/sound/MixerDevice.h"

class QAudioSink;

namespace sound {

class SoundMixer;

// Plays a mixer through the desktop's default audio output at 44.1 kHz
// stereo. Without a device, or with one that cannot take the format, it
// stays silent; that is no error, and everything else works as before.
// Needs a running QCoreApplication, as Qt Multimedia does.
class AudioOutput {
public:
    explicit AudioOutput(SoundMixer& mixer);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Whether a device is playing the mix.
    bool IsAudible() const;
    // From 0 (silent) to 1 (as mixed).
    void SetVolume(double volume);

private:
    MixerDevice m_device;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace sound
