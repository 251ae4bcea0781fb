#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct SRC_STATE_tag;

namespace joyvane {

// Mixes sound of any number of channels down to one and converts it to
// another sample rate with libsamplerate, giving 16-bit samples. Failures
// throw std::runtime_error.
class MonoResampler {
public:
    MonoResampler(int channels, int inputRate, int outputRate);
    ~MonoResampler();
    MonoResampler(const MonoResampler&) = delete;
    MonoResampler& operator=(const MonoResampler&) = delete;

    // Takes frames with their channels interleaved and appends what they
    // give to `output`.
    void Push(std::span<const float> frames, std::vector<std::int16_t>& output);
    // Appends what the converter still holds.
    void Finish(std::vector<std::int16_t>& output);

private:
    void Convert(bool last, std::vector<std::int16_t>& output);

    int m_channels;
    double m_ratio;
    SRC_STATE_tag* m_converter = nullptr;
    std::vector<float> m_mono;
    std::vector<float> m_converted;
};

} // namespace joyvane
