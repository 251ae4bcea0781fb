/*
 * Builds RIFF/WAVE files byte by byte for tests. Fields on WavBuilder choose the format values.
 * Samples16 and Samples8 fill the data bytes, and Bytes assembles the fmt and data chunks in
 * either order, along with raw extra chunks placed before or after fmt. Optional overrides of the
 * data and RIFF length fields let a test write headers that disagree with the bytes present.
 * WriteTo stores the result and returns the path as a string.
 */
#include "writer/sound/WavBuilder.h"

#include <fstream>

namespace quillot::test {

namespace {

// Little-endian: the low byte goes first, and each cast keeps only the lowest 8 bits, so 0x1234 is
// written as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // The low half goes first, so the four bytes come out least significant first.
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

void PutId(std::vector<std::uint8_t>& out, const char* id) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(id[i]));
    }
}

} // namespace

// A chunk is a four-character id, its body length as a 32-bit little-endian value, then the body
// bytes as given.
std::vector<std::uint8_t> Chunk(const char* id, const std::vector<std::uint8_t>& body) {
    std::vector<std::uint8_t> chunk;
    PutId(chunk, id);
    Put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

WavBuilder& WavBuilder::Samples16(const std::vector<std::int16_t>& samples) {
    bitsPerSample = 16;
    // Replaces any earlier samples. The cast to uint16 keeps the two's-complement bits, so −300
    // (0xFED4) is written as D4 FE.
    data.clear();
    for (std::int16_t sample : samples) {
        Put16(data, static_cast<std::uint16_t>(sample));
    }
    return *this;
}

WavBuilder& WavBuilder::Samples8(const std::vector<std::uint8_t>& samples) {
    bitsPerSample = 8;
    // 8-bit samples are copied unchanged, so callers pass them already unsigned.
    data = samples;
    return *this;
}

std::vector<std::uint8_t> WavBuilder::Bytes() const {
    std::vector<std::uint8_t> format;
    // Bytes per frame is channels times bytes per sample, rounded up. Stereo 8-bit gives 2 and
    // mono 16-bit gives 2.
    const std::uint32_t blockAlign = channels * ((bitsPerSample + 7u) / 8u);
    Put16(format, formatTag);
    Put16(format, channels);
    Put32(format, sampleRate);
    // The byte rate is frames per second times bytes per frame, for example 22050 · 2 = 44100.
    Put32(format, sampleRate * blockAlign);
    Put16(format, blockAlign);
    Put16(format, bitsPerSample);

    std::vector<std::uint8_t> dataChunk = Chunk("data", data);
    // Overwrites bytes 4..7, the length field, after Chunk has sized it from the real data, so the
    // header can claim a length the data does not have.
    if (dataSize) {
        dataChunk[4] = static_cast<std::uint8_t>(*dataSize);
        dataChunk[5] = static_cast<std::uint8_t>(*dataSize >> 8);
        dataChunk[6] = static_cast<std::uint8_t>(*dataSize >> 16);
        dataChunk[7] = static_cast<std::uint8_t>(*dataSize >> 24);
    }
    std::vector<std::uint8_t> body;
    PutId(body, "WAVE");
    body.insert(body.end(), chunksBeforeFormat.begin(), chunksBeforeFormat.end());
    // dataBeforeFormat puts the data chunk ahead of fmt; exactly one of the two inserts runs.
    if (dataBeforeFormat) {
        body.insert(body.end(), dataChunk.begin(), dataChunk.end());
    }
    const auto formatChunk = Chunk("fmt ", format);
    body.insert(body.end(), formatChunk.begin(), formatChunk.end());
    body.insert(body.end(), chunksAfterFormat.begin(), chunksAfterFormat.end());
    if (!dataBeforeFormat) {
        body.insert(body.end(), dataChunk.begin(), dataChunk.end());
    }
    std::vector<std::uint8_t> file;
    PutId(file, "RIFF");
    // The RIFF length counts from the WAVE id onward and excludes the 8-byte RIFF header itself,
    // unless riffSize overrides it.
    Put32(file, riffSize.value_or(static_cast<std::uint32_t>(body.size())));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

std::string WavBuilder::WriteTo(const std::filesystem::path& path) const {
    const auto bytes = Bytes();
    // The temporary stream is flushed and closed when it is destroyed at the end of this
    // statement, before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

} // namespace quillot::test
