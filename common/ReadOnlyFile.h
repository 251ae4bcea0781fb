#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace common {

class NewFile;

// A regular file opened for reading, with its size taken once at opening.
// Every read is at an explicit offset and checked against the end of the
// file, so a length field read from the file can never take a read past it.
// Failures throw std::runtime_error naming the file and the cause.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::filesystem::path& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::uint64_t Size() const { return m_size; }

    // Fills `bytes` from `offset` on; fewer bytes before the end is an error.
    void ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const;

    // Appends `length` bytes from `offset` on to `target`, a piece at a time,
    // so a large range never sits in memory whole.
    void CopyTo(std::uint64_t offset, std::uint64_t length, NewFile& target) const;

private:
    [[noreturn]] void Fail(const std::string& reason) const;

    std::filesystem::path m_path;
    int m_handle = -1;
    std::uint64_t m_size = 0;
};

} // namespace common
