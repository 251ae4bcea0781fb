/*
 * Writes a frame as its encoded bytes cut at each record's position, and empties it for reuse.
 */
#include "writer/movie/Frame.h"

namespace quillot {

void Frame::Write(TagBuffer& out) const {
    const std::span<const std::uint8_t> bytes = m_bytes.Bytes();
    std::size_t written = 0;
    for (const Record& record : m_records) {
        // The bytes encoded before the record was appended go out before it.
        out.AddExternalBlock(bytes.data() + written, record.position - written);
        record.tag->Write(out);
        written = record.position;
    }
    out.AddExternalBlock(bytes.data() + written, bytes.size() - written);
}

void Frame::Clear() {
    m_moment = 0;
    m_placedThisMoment = false;
    m_bytes.Clear();
    m_records.clear();
}

} // namespace quillot
