#include "viewer/sound/MixerDevice.h"

#include "viewer/sound/SoundLimits.h"
#include "viewer/sound/SoundMixer.h"

#include <cstring>

namespace sound {

namespace {
constexpr qint64 kBytesPerFrame = kOutputChannels * sizeof(int16_t);
// What the device claims to hold: there is always more sound, silence at worst.
constexpr qint64 kAlwaysAvailableBytes = kOutputRate * kBytesPerFrame;
} // namespace

MixerDevice::MixerDevice(SoundMixer& mixer) : m_mixer(mixer) {}

qint64 MixerDevice::bytesAvailable() const {
    return kAlwaysAvailableBytes + QIODevice::bytesAvailable();
}

qint64 MixerDevice::readData(char* data, qint64 maxSize) {
    const qint64 frames = maxSize / kBytesPerFrame;
    // The sink's buffer need not be aligned for 16-bit samples.
    m_buffer.resize(static_cast<size_t>(frames * kOutputChannels));
    m_mixer.Mix(m_buffer);
    std::memcpy(data, m_buffer.data(), static_cast<size_t>(frames * kBytesPerFrame));
    return frames * kBytesPerFrame;
}

qint64 MixerDevice::writeData(const char*, qint64) { return -1; }

} // namespace sound
