#include "editor/editing/MonoResampler.h"

#include <samplerate.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace joyvane {

namespace {

// The fastest of libsamplerate's band-limited converters: its pass band of
// 80 % is far beyond what a card's 22 kHz sound keeps, and it converts
// minutes of sound in a fraction of a second.
constexpr int kConverterType = SRC_SINC_FASTEST;

[[noreturn]] void Fail(int error) {
    throw std::runtime_error(std::string("the sound could not be converted (") +
                             src_strerror(error) + ").");
}

} // namespace

MonoResampler::MonoResampler(int channels, int inputRate, int outputRate)
    : m_channels(channels), m_ratio(double(outputRate) / inputRate) {
    int error = 0;
    m_converter = src_new(kConverterType, 1, &error);
    if (m_converter == nullptr)
        Fail(error);
}

MonoResampler::~MonoResampler() { src_delete(m_converter); }

void MonoResampler::Push(std::span<const float> frames, std::vector<std::int16_t>& output) {
    const std::size_t count = frames.size() / std::size_t(m_channels);
    m_mono.resize(count);
    for (std::size_t frame = 0; frame < count; ++frame) {
        float sum = 0;
        for (int channel = 0; channel < m_channels; ++channel)
            sum += frames[frame * std::size_t(m_channels) + std::size_t(channel)];
        m_mono[frame] = sum / float(m_channels);
    }
    Convert(false, output);
}

void MonoResampler::Finish(std::vector<std::int16_t>& output) {
    m_mono.clear();
    Convert(true, output);
}

// The converter may keep part of the input back; it is called until it has
// taken all of it and, at the end, given all it holds.
void MonoResampler::Convert(bool last, std::vector<std::int16_t>& output) {
    constexpr long kSpareFrames = 64;
    m_converted.resize(std::size_t(std::ceil(double(m_mono.size()) * m_ratio)) + kSpareFrames);
    SRC_DATA data{};
    data.data_in = m_mono.data();
    data.input_frames = long(m_mono.size());
    data.data_out = m_converted.data();
    data.output_frames = long(m_converted.size());
    data.src_ratio = m_ratio;
    data.end_of_input = last ? 1 : 0;
    for (;;) {
        if (const int error = src_process(m_converter, &data))
            Fail(error);
        const std::size_t start = output.size();
        output.resize(start + std::size_t(data.output_frames_gen));
        src_float_to_short_array(data.data_out, output.data() + start, int(data.output_frames_gen));
        const bool stuck = data.input_frames_used == 0 && data.output_frames_gen == 0;
        data.data_in += data.input_frames_used;
        data.input_frames -= data.input_frames_used;
        if (stuck || (data.input_frames == 0 && !last))
            return;
    }
}

} // namespace joyvane
