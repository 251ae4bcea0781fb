#pragma once

#include <QIODevice>

#include <cstdint>
#include <vector>

namespace sound {

class SoundMixer;

// The mixer as an endless read-only device, for an audio sink that pulls:
// every read is mixed on the spot.
class MixerDevice : public QIODevice {
public:
    explicit MixerDevice(SoundMixer& mixer);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    SoundMixer& m_mixer;
    std::vector<int16_t> m_buffer;
};

} // namespace sound
