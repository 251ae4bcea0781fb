#include "editor/export/GifLzw.h"

#include <algorithm>
#include <unordered_map>

namespace joyvane {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr uint32_t kMaxCodes = 1u << kMaxCodeBits;
constexpr std::size_t kSubBlockBytes = 255;

// Codes go out least significant bit first, packed across bytes.
class CodeWriter {
public:
    void Put(uint32_t code, int bits) {
        m_pending |= code << m_pendingBits;
        m_pendingBits += bits;
        while (m_pendingBits >= 8) {
            m_bytes.push_back(uint8_t(m_pending & 0xFF));
            m_pending >>= 8;
            m_pendingBits -= 8;
        }
    }
    std::vector<uint8_t> Finish() {
        if (m_pendingBits > 0) {
            m_bytes.push_back(uint8_t(m_pending & 0xFF));
        }
        return std::move(m_bytes);
    }

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_pending = 0;
    int m_pendingBits = 0;
};

std::vector<uint8_t> CompressCodes(std::span<const uint8_t> indices, int minimumCodeBits) {
    const uint32_t clear = 1u << minimumCodeBits;
    const uint32_t end = clear + 1;
    CodeWriter writer;
    // A string of the table is its prefix's code and its last index.
    std::unordered_map<uint32_t, uint32_t> table;
    table.reserve(kMaxCodes);
    uint32_t nextCode = end + 1;
    int codeBits = minimumCodeBits + 1;
    writer.Put(clear, codeBits);
    if (indices.empty()) {
        writer.Put(end, codeBits);
        return writer.Finish();
    }
    uint32_t prefix = indices[0];
    for (std::size_t position = 1; position < indices.size(); ++position) {
        const uint32_t key = (prefix << 8) | indices[position];
        const auto found = table.find(key);
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        writer.Put(prefix, codeBits);
        if (nextCode < kMaxCodes) {
            table.emplace(key, nextCode++);
            // The decoder adds each string one code later than here, so the
            // code size grows one code later too.
            if (nextCode > (1u << codeBits) && codeBits < kMaxCodeBits) {
                ++codeBits;
            }
        } else {
            writer.Put(clear, codeBits);
            table.clear();
            nextCode = end + 1;
            codeBits = minimumCodeBits + 1;
        }
        prefix = indices[position];
    }
    writer.Put(prefix, codeBits);
    writer.Put(end, codeBits);
    return writer.Finish();
}

} // namespace

std::vector<uint8_t> GifImageData(std::span<const uint8_t> indices, int colorBits) {
    // Codes of one bit are not allowed: a two-colour picture uses two.
    const int minimumCodeBits = std::max(2, colorBits);
    const std::vector<uint8_t> codes = CompressCodes(indices, minimumCodeBits);
    std::vector<uint8_t> data;
    data.reserve(codes.size() + codes.size() / kSubBlockBytes + 3);
    data.push_back(uint8_t(minimumCodeBits));
    for (std::size_t start = 0; start < codes.size(); start += kSubBlockBytes) {
        const std::size_t length = std::min(kSubBlockBytes, codes.size() - start);
        data.push_back(uint8_t(length));
        data.insert(data.end(), codes.begin() + long(start), codes.begin() + long(start + length));
    }
    data.push_back(0);
    return data;
}

} // namespace joyvane
