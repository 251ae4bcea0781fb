#include "editor/export/GifEncoder.h"

#include "editor/export/GifLzw.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace joyvane {

namespace {

// Browsers show frames shorter than this for a tenth of a second instead.
constexpr int kShortestDelayCentiseconds = 2;
// A frame in the shared palette looks the same as in a palette of its own
// when its error stays below what the eye tells apart on a card...
constexpr double kUnnoticedError = 3.0;
// ...or within this of the error of its own palette.
constexpr double kSameLookMargin = 1.0;
// A palette whose estimated error is this far above the limit is passed over
// without a full match.
constexpr double kHopelessEstimate = 2.0 * kUnnoticedError;
constexpr int kColourEntriesBits = 8;

void PutWord(std::vector<uint8_t>& bytes, int value) {
    bytes.push_back(uint8_t(value & 0xFF));
    bytes.push_back(uint8_t((value >> 8) & 0xFF));
}

// The size field of a colour table: 2^(bits+1) entries.
int TableBits(std::size_t colours) {
    int bits = 1;
    while ((std::size_t(1) << bits) < colours) {
        ++bits;
    }
    return bits;
}

void PutColourTable(std::vector<uint8_t>& bytes, const IndexedPicture& picture) {
    const std::size_t entries = std::size_t(1) << TableBits(picture.palette.size());
    for (std::size_t entry = 0; entry < entries; ++entry) {
        const auto colour =
            entry < picture.palette.size() ? picture.palette[entry] : std::array<uint8_t, 3>{};
        bytes.insert(bytes.end(), colour.begin(), colour.end());
    }
}

} // namespace

int GifFrameDelay(std::size_t frame, double frameRate) {
    const auto start = std::llround(double(frame) * 100.0 / frameRate);
    const auto end = std::llround(double(frame + 1) * 100.0 / frameRate);
    return int(end - start);
}

GifEncoder::GifEncoder(const std::filesystem::path& file, const QSize& size, Looping looping)
    : m_file(file), m_stream(std::fopen(file.c_str(), "wb")), m_size(size), m_looping(looping) {
    if (m_stream == nullptr) {
        throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
    }
}

GifEncoder::~GifEncoder() {
    if (m_stream != nullptr) {
        std::fclose(m_stream);
    }
}

void GifEncoder::Write(const std::vector<uint8_t>& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_stream) != bytes.size()) {
        throw std::runtime_error("cannot write " + m_file.string() + ": " + std::strerror(errno));
    }
}

// The logical screen, with the first frame's palette as the global colour
// table that later frames share by having none of their own.
void GifEncoder::WriteHeader(const IndexedPicture& shared) {
    std::vector<uint8_t> bytes = {'G', 'I', 'F', '8', '9', 'a'};
    PutWord(bytes, m_size.width());
    PutWord(bytes, m_size.height());
    const int bits = TableBits(shared.palette.size());
    bytes.push_back(uint8_t(0x80 | (kColourEntriesBits - 1) << 4 | (bits - 1)));
    bytes.push_back(0); // background colour index
    bytes.push_back(0); // no pixel aspect ratio
    PutColourTable(bytes, shared);
    if (m_looping == Looping::Forever) {
        const char application[] = "NETSCAPE2.0";
        bytes.insert(bytes.end(), {0x21, 0xFF, 11});
        bytes.insert(bytes.end(), application, application + 11);
        bytes.insert(bytes.end(), {3, 1});
        PutWord(bytes, 0); // repeat for ever
        bytes.push_back(0);
    }
    Write(bytes);
}

QRect GifEncoder::ChangedRegion(const QImage& rgba) const {
    if (m_previous.isNull()) {
        return rgba.rect();
    }
    int top = rgba.height(), bottom = -1, left = rgba.width(), right = -1;
    const std::size_t rowBytes = std::size_t(rgba.width()) * 4;
    for (int row = 0; row < rgba.height(); ++row) {
        const uchar* now = rgba.constScanLine(row);
        const uchar* before = m_previous.constScanLine(row);
        if (std::memcmp(now, before, rowBytes) == 0) {
            continue;
        }
        top = std::min(top, row);
        bottom = row;
        int first = 0;
        while (std::memcmp(now + first * 4, before + first * 4, 4) == 0) {
            ++first;
        }
        int last = rgba.width() - 1;
        while (std::memcmp(now + last * 4, before + last * 4, 4) == 0) {
            --last;
        }
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The shared palette costs nothing; the palette of the last frame that had
// its own costs its table but no quantization, and frames of a slow fade or
// a moving photograph often look the same in it. Only a frame that looks
// right in neither is quantized anew.
GifEncoder::PendingFrame GifEncoder::Encode(const QImage& rgba, const QRect& region) {
    if (!m_shared) {
        IndexedPicture first = QuantizeRegion(rgba, region);
        m_shared.emplace(first.palette);
        return {region, std::move(first), false, 0};
    }
    if (m_shared->EstimateError(rgba, region) <= kHopelessEstimate) {
        IndexedPicture shared = m_shared->Match(rgba, region);
        if (shared.meanSquaredError <= kUnnoticedError) {
            return {region, std::move(shared), false, 0};
        }
    }
    if (m_recent && m_recent->EstimateError(rgba, region) <= kHopelessEstimate) {
        IndexedPicture recent = m_recent->Match(rgba, region);
        if (recent.meanSquaredError <= kUnnoticedError) {
            return {region, std::move(recent), true, 0};
        }
    }
    IndexedPicture own = QuantizeRegion(rgba, region);
    if (m_shared->EstimateError(rgba, region) <= own.meanSquaredError + kSameLookMargin) {
        return {region, m_shared->Match(rgba, region), false, 0};
    }
    m_recent.emplace(own.palette);
    return {region, std::move(own), true, 0};
}

void GifEncoder::AddFrame(const QImage& picture, int delayCentiseconds) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    if (m_pending && m_pending->delayCentiseconds < kShortestDelayCentiseconds) {
        m_pending->delayCentiseconds += delayCentiseconds;
        return;
    }
    const QRect region = ChangedRegion(rgba);
    if (m_pending && region.isNull()) {
        m_pending->delayCentiseconds += delayCentiseconds;
        return;
    }
    if (m_pending) {
        WriteFrame(*m_pending);
    }
    m_pending = Encode(rgba, region.isNull() ? rgba.rect() : region);
    m_pending->delayCentiseconds = delayCentiseconds;
    m_previous = rgba;
}

// A graphic control extension (the delay; each frame stays, as later frames
// draw only what changed), the image descriptor and the image data.
void GifEncoder::WriteFrame(const PendingFrame& frame) {
    if (!m_headerWritten) {
        WriteHeader(frame.picture);
        m_headerWritten = true;
    }
    std::vector<uint8_t> bytes = {0x21, 0xF9, 4, 1 << 2};
    PutWord(bytes, frame.delayCentiseconds);
    bytes.insert(bytes.end(), {0, 0, 0x2C});
    PutWord(bytes, frame.region.left());
    PutWord(bytes, frame.region.top());
    PutWord(bytes, frame.region.width());
    PutWord(bytes, frame.region.height());
    const int bits = TableBits(frame.picture.palette.size());
    bytes.push_back(frame.ownPalette ? uint8_t(0x80 | (bits - 1)) : 0);
    if (frame.ownPalette) {
        PutColourTable(bytes, frame.picture);
    }
    Write(bytes);
    Write(GifImageData(frame.picture.indices, bits));
}

void GifEncoder::Finish() {
    if (!m_pending && !m_headerWritten) {
        throw std::runtime_error("cannot write " + m_file.string() + ": the movie has no frames");
    }
    if (m_pending) {
        WriteFrame(*m_pending);
        m_pending.reset();
    }
    Write({0x3B});
    const int closed = std::fclose(m_stream);
    m_stream = nullptr;
    if (closed != 0) {
        throw std::runtime_error("cannot write " + m_file.string() + ": " + std::strerror(errno));
    }
}

} // namespace joyvane
