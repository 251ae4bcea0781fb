#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace quillot {

// Stores a 16-bit field at `at`, low byte first, as the format has them.
inline void StoreU16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

// The growable bytes under a TagBuffer. Unlike a vector it hands out room at
// its end without zeroing it first, since every byte appended is written at
// once, and it grows through realloc by half its size: a movie's frames
// grow side by side, and a frame can then often take over the free room
// another one left behind instead of moving, while the room held beyond the
// bytes stays about a quarter of what doubling holds.
class ByteArray {
public:
    ByteArray() = default;
    ByteArray(const ByteArray& other) { Append(other.data(), other.size()); }
    ByteArray(ByteArray&& other) noexcept
        : m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity) {
        other.m_data = nullptr;
        other.m_size = 0;
        other.m_capacity = 0;
    }
    ByteArray& operator=(ByteArray other) noexcept {
        Swap(other);
        return *this;
    }
    ~ByteArray();

    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    std::uint8_t* data() { return m_data; }
    const std::uint8_t* data() const { return m_data; }
    std::uint8_t& operator[](std::size_t index) { return m_data[index]; }
    std::uint8_t operator[](std::size_t index) const { return m_data[index]; }
    std::span<const std::uint8_t> View() const { return {m_data, m_size}; }

    // Appends `count` bytes the caller then writes; valid until the next
    // append.
    std::uint8_t* Extend(std::size_t count) {
        if (m_capacity - m_size < count) {
            Grow(count);
        }
        std::uint8_t* added = m_data + m_size;
        m_size += count;
        return added;
    }
    void push_back(std::uint8_t value) { *Extend(1) = value; }
    void Append(const std::uint8_t* bytes, std::size_t count) {
        if (count > 0) {
            std::memcpy(Extend(count), bytes, count);
        }
    }
    // Precondition: size <= size().
    void Truncate(std::size_t size) { m_size = size; }
    // Removes the bytes [from, to), moving the rest back.
    void Erase(std::size_t from, std::size_t to) {
        std::memmove(m_data + from, m_data + to, m_size - to);
        m_size -= to - from;
    }
    void clear() { m_size = 0; }

private:
    // Makes room for `count` more bytes.
    void Grow(std::size_t count);
    void Swap(ByteArray& other) noexcept;

    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

} // namespace quillot
