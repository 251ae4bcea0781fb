/*
 * Reads an uncompressed PCM wave file for encoding. The constructor opens the file and parses the
 * header, accepting only a RIFF WAVE file whose format chunk is followed directly by its data
 * chunk. Any refusal keeps a sentence for the user in the problem text. Once the file is ready,
 * ReadFrames hands out the data as interleaved signed 16-bit samples, a few frames at a time,
 * counting down the frames left.
 */
#include "writer/sound/WavFile.h"

#include <string>

#include <array>
#include <cstring>
#include <system_error>

#include "writer/movie/WriterTrace.h"

namespace quillot {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint32_t kFormatFieldsBytes = 16;
constexpr std::uint32_t kChunkHeaderBytes = 8;

std::uint32_t U32At(const std::uint8_t* bytes) {
    // The bytes are read little-endian. The top byte is widened to unsigned before its shift, so a
    // value of 128 or more does not overflow int.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t U16At(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

bool IsId(const std::uint8_t* bytes, const char* id) { return std::memcmp(bytes, id, 4) == 0; }

// The rate code of a sample rate: its multiple of 5000 Hz must be 1, 2, 4
// or 8, so 8000 Hz plays as 5.5 kHz while 32000 or 48000 Hz are refused.
bool RateCode(std::uint32_t sampleRate, std::uint8_t& code) {
    // 11025 Hz divides to 2 and gets code 1, 22050 gives 4 and code 2, and 44100 gives 8 and code
    // 3.
    switch (sampleRate / 5000) {
    case 1:
        code = 0;
        return true;
    case 2:
        code = 1;
        return true;
    case 4:
        code = 2;
        return true;
    case 8:
        code = 3;
        return true;
    default:
        return false;
    }
}

} // namespace

WavFile::WavFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        // Failing here leaves m_status at its initial value; only a file that opens and is parsed
        // becomes Ready or Unsupported.
        m_problem = "it is missing or not a regular file";
        return;
    }
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    m_file.open(path, std::ios::binary);
    if (error || !m_file) {
        m_problem = "it cannot be opened";
        return;
    }
    m_status = ReadHeader(fileSize) ? Status::Ready : Status::Unsupported;
}

bool WavFile::ReadHeader(std::uint64_t fileSize) {
    std::array<std::uint8_t, 12> riff{};
    if (!m_file.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        !IsId(&riff[0], "RIFF")) {
        TraceWriter("Not a RIFF format file\n");
        return Refuse("it is not a WAV file (no RIFF header)");
    }
    if (!IsId(&riff[8], "WAVE")) {
        TraceWriter("Not a WAVE file\n");
        return Refuse("it is a RIFF file but not a WAV file");
    }
    // The RIFF size counts the bytes after its first eight, so the chunks end 8 bytes past it.
    const std::uint64_t riffEnd = 8 + static_cast<std::uint64_t>(U32At(&riff[4]));
    std::uint64_t position = riff.size();
    bool haveFormat = false;
    for (;;) {
        std::array<std::uint8_t, kChunkHeaderBytes> header{};
        if (!m_file.read(reinterpret_cast<char*>(header.data()), header.size())) {
            TraceWriter("No Data Chunk\n");
            return Refuse("it holds no sound data");
        }
        const std::uint32_t size = U32At(&header[4]);
        // With the format chunk at offset 12 and 16 bytes long, its body starts at 20 and the next
        // header at 36, so a data chunk there has its body at 44.
        const std::uint64_t bodyStart = position + kChunkHeaderBytes;
        if (IsId(&header[0], "fmt ")) {
            TraceWriter("Format Chunk\n");
            if (!ReadFormatChunk(size)) {
                return false;
            }
            haveFormat = true;
            position = bodyStart + size;
            if (position >= riffEnd || position >= fileSize) {
                TraceWriter("No Data Chunk\n");
                return Refuse("it holds no sound data");
            }
            // The seek skips any format bytes beyond the 16 fields that were read.
            m_file.seekg(static_cast<std::streamoff>(position));
        } else if (IsId(&header[0], "data") && haveFormat) {
            TraceWriter("Data Chunk\n");
            return AcceptDataChunk(bodyStart, size, fileSize);
        } else {
            // A data chunk that comes before the format chunk lands here, as does any other chunk.
            TraceWriter("Unknown Chunk\n");
            return Refuse("it holds a part other than the format and the sound data");
        }
    }
}

bool WavFile::ReadFormatChunk(std::uint32_t chunkSize) {
    std::array<std::uint8_t, kFormatFieldsBytes> fields{};
    if (chunkSize < fields.size() ||
        !m_file.read(reinterpret_cast<char*>(fields.data()), fields.size())) {
        TraceWriter("Format Chunk too short\n");
        return Refuse("its format description is cut short");
    }
    const std::uint16_t formatTag = U16At(&fields[0]);
    const std::uint16_t channels = U16At(&fields[2]);
    const std::uint32_t sampleRate = U32At(&fields[4]);
    // The byte rate and block alignment at offsets 8 and 12 are skipped; the frame size is derived
    // from the channels and depth instead.
    const std::uint16_t bitsPerSample = U16At(&fields[14]);
    if (formatTag != kFormatPcm) {
        TraceWriter("Format tag %u unsupported\n", formatTag);
        return Refuse("it is compressed (format " + std::to_string(formatTag) +
                      "); only uncompressed PCM sound can be used");
    }
    TraceWriter("WAVE_FORMAT_PCM\n");
    // The movie states one channel or two in a single bit.
    if (channels != 1 && channels != 2) {
        TraceWriter("%u channels unsupported\n", channels);
        return Refuse("it has " + std::to_string(channels) +
                      " channels; only mono and stereo can be used");
    }
    if (!RateCode(sampleRate, m_format.rateCode)) {
        TraceWriter("Sample rate %u unsupported\n", sampleRate);
        return Refuse("its sample rate of " + std::to_string(sampleRate) +
                      " Hz is not one of 5.5, 11, 22 or 44 kHz");
    }
    // Other depths would be read as 8-bit samples, which is noise.
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        TraceWriter("%u bits per sample unsupported\n", bitsPerSample);
        return Refuse("it has " + std::to_string(bitsPerSample) +
                      "-bit samples; only 8 and 16 bits can be used");
    }
    m_format.sixteenBit = bitsPerSample == 16;
    m_format.stereo = channels == 2;
    return true;
}

bool WavFile::AcceptDataChunk(std::uint64_t dataStart, std::uint32_t dataSize,
                              std::uint64_t fileSize) {
    // Both sides are 64-bit, so the sum cannot wrap.
    if (dataStart + dataSize > fileSize) {
        TraceWriter("Data Chunk larger than the file\n");
        return Refuse("its sound data is cut short (the file is damaged)");
    }
    if (dataSize > kMaxWavDataBytes) {
        TraceWriter("Data Chunk too large\n");
        return Refuse("its sound data is larger than the 256 MiB a movie can carry");
    }
    // A trailing partial frame is left out.
    m_frameCount = static_cast<std::uint32_t>(dataSize / FrameBytes());
    m_framesLeft = m_frameCount;
    return true;
}

bool WavFile::Refuse(std::string problem) {
    m_problem = std::move(problem);
    return false;
}

std::size_t WavFile::FrameBytes() const {
    return static_cast<std::size_t>(m_format.Channels()) * (m_format.sixteenBit ? 2 : 1);
}

bool WavFile::ReadFrames(std::size_t maxFrames, std::vector<std::int16_t>& samples) {
    const std::size_t frames = std::min<std::size_t>(maxFrames, m_framesLeft);
    // The read asks for at most the frames left, so the last call returns a shorter piece.
    m_raw.resize(frames * FrameBytes());
    if (!m_file.read(reinterpret_cast<char*>(m_raw.data()),
                     static_cast<std::streamsize>(m_raw.size()))) {
        // A failed read leaves m_framesLeft and the caller's samples unchanged.
        return false;
    }
    m_framesLeft -= static_cast<std::uint32_t>(frames);
    samples.clear();
    if (m_format.sixteenBit) {
        for (std::size_t at = 0; at < m_raw.size(); at += 2) {
            // Each little-endian pair is taken as a signed sample.
            samples.push_back(static_cast<std::int16_t>(U16At(&m_raw[at])));
        }
    } else {
        for (std::uint8_t sample : m_raw) {
            // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255
            // becomes 32512.
            samples.push_back(static_cast<std::int16_t>((sample - 128) * 256));
        }
    }
    return true;
}

} // namespace quillot
