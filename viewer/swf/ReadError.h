#pragma once

#include "viewer/swf/ReadProblem.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace swf {

// The one error type of the SWF reader. It speaks to two readers: what()
// tells the person who opened the movie what is wrong in their words (the
// problem's), and details() tells a developer exactly what went wrong, in
// which tag (when inside one) and at which byte offset of the (decompressed)
// movie.
class ReadError : public std::runtime_error {
public:
    // A movie damaged as `message` says.
    ReadError(std::string message, std::optional<uint16_t> tagCode, size_t offset);
    // A movie that meets `problem`; `claimedBytes` is the size it claims, for
    // the problems that speak of one.
    ReadError(ReadProblem problem, std::string message, std::optional<uint16_t> tagCode,
              size_t offset, uint64_t claimedBytes = 0);

    ReadProblem problem() const { return m_problem; }
    const std::string& message() const { return m_message; }
    std::optional<uint16_t> tagCode() const { return m_tagCode; }
    size_t offset() const { return m_offset; }
    // The message with the byte offset and the tag.
    const std::string& details() const { return m_details; }

private:
    ReadProblem m_problem;
    std::string m_message;
    std::optional<uint16_t> m_tagCode;
    size_t m_offset;
    std::string m_details;
};

} // namespace swf
