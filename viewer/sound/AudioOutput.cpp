#include "viewer/sound/AudioOutput.h"

#include "viewer/sound/SoundLimits.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

namespace sound {

namespace {

// About 46 ms: short enough that sound follows the pictures within a frame
// at the frame rates cards use, long enough not to run dry between pulls.
constexpr int kBufferFrames = 2048;

QAudioFormat MixFormat() {
    QAudioFormat format;
    format.setSampleRate(kOutputRate);
    format.setChannelCount(kOutputChannels);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

AudioOutput::AudioOutput(SoundMixer& mixer) : m_device(mixer) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    const QAudioFormat format = MixFormat();
    if (device.isNull() || !device.isFormatSupported(format)) {
        return;
    }
    // Unbuffered, so that the device mixes only what the sink asks for and
    // sound is not mixed ahead of the pictures.
    m_device.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    m_sink = std::make_unique<QAudioSink>(device, format);
    m_sink->setBufferSize(kBufferFrames * format.bytesPerFrame());
    m_sink->start(&m_device);
    if (m_sink->error() != QAudio::NoError) {
        m_sink.reset();
    }
}

AudioOutput::~AudioOutput() {
    if (m_sink) {
        m_sink->stop();
    }
}

bool AudioOutput::IsAudible() const { return m_sink && m_sink->state() != QAudio::StoppedState; }

void AudioOutput::SetVolume(double volume) {
    if (m_sink) {
        m_sink->setVolume(volume);
    }
}

} // namespace sound
