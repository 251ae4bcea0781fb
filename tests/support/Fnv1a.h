#pragma once

#include <cstdint>
#include <span>

namespace testsupport {

// A 64-bit FNV-1a digest: enough to pin the bytes of a movie in a table, and
// small enough to print in a failure message.
template <class Byte> std::uint64_t Fnv1a(std::span<const Byte> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (Byte byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
    return hash;
}

} // namespace testsupport
