#include "editor/export/GifLzw.h"

#include <algorithm>

namespace joyvane {

namespace {

constexpr int kMaxCodeBits = 12;
constexpr uint32_t kMaxCodes = 1u << kMaxCodeBits;
constexpr std::size_t kSubBlockBytes = 255;

// The strings of the code table, by their prefix's code and last index, in
// open addressing: twice the codes a table holds, so probes stay short, and
// small enough to empty at every clear code.
class StringTable {
public:
    StringTable() : m_slots(kSlots) {}

    void Clear() { std::fill(m_slots.begin(), m_slots.end(), Slot{}); }

    // The code of the string, or 0 when the table does not hold it (code 0
    // is a single index, never a string of two or more).
    uint32_t Find(uint32_t key) const {
        for (uint32_t slot = Hash(key);; slot = (slot + 1) % kSlots) {
            if (m_slots[slot].code == 0 || m_slots[slot].key == key) {
                return m_slots[slot].code;
            }
        }
    }
    void Add(uint32_t key, uint32_t code) {
        uint32_t slot = Hash(key);
        while (m_slots[slot].code != 0) {
            slot = (slot + 1) % kSlots;
        }
        m_slots[slot] = {key, code};
    }

private:
    static constexpr uint32_t kSlots = 2 * kMaxCodes + 1;
    struct Slot {
        uint32_t key = 0;
        uint32_t code = 0;
    };
    static uint32_t Hash(uint32_t key) { return (key * 2654435761u) % kSlots; }

    std::vector<Slot> m_slots;
};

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
    StringTable table;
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
        if (const uint32_t code = table.Find(key); code != 0) {
            prefix = code;
            continue;
        }
        writer.Put(prefix, codeBits);
        if (nextCode < kMaxCodes) {
            table.Add(key, nextCode++);
            // The decoder adds each string one code later than here, so the
            // code size grows one code later too.
            if (nextCode > (1u << codeBits) && codeBits < kMaxCodeBits) {
                ++codeBits;
            }
        } else {
            writer.Put(clear, codeBits);
            table.Clear();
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
