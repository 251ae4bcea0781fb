#include "common/ReadOnlyFile.h"

#include "common/NewFile.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace common {

namespace {

constexpr std::size_t kCopyPieceBytes = 256 * 1024;

std::string LastError() { return std::generic_category().message(errno); }

} // namespace

// Anything but a regular file is refused at once: a folder cannot be read, and
// a pipe or a device has no end to find a trailer from. Opening does not
// wait, so a pipe without a writer is refused instead of blocking for ever;
// for a regular file the flag changes nothing.
ReadOnlyFile::ReadOnlyFile(const std::filesystem::path& path) : m_path(path) {
    m_handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_handle < 0)
        throw std::runtime_error("Cannot open file \"" + path.string() + "\": " + LastError() +
                                 ".");
    struct stat status {};
    if (::fstat(m_handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(m_handle);
        throw std::runtime_error("Cannot open file \"" + path.string() +
                                 "\": it is not a regular file.");
    }
    m_size = static_cast<std::uint64_t>(status.st_size);
}

ReadOnlyFile::~ReadOnlyFile() { ::close(m_handle); }

void ReadOnlyFile::Fail(const std::string& reason) const {
    throw std::runtime_error("Cannot read file \"" + m_path.string() + "\": " + reason + ".");
}

void ReadOnlyFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) const {
    if (offset > m_size || bytes.size() > m_size - offset)
        Fail("it ends before byte " + std::to_string(offset + bytes.size()));
    while (!bytes.empty()) {
        const ssize_t read =
            ::pread(m_handle, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            Fail(LastError());
        if (read == 0)
            Fail("it became shorter while it was read");
        bytes = bytes.subspan(static_cast<std::size_t>(read));
        offset += static_cast<std::uint64_t>(read);
    }
}

void ReadOnlyFile::CopyTo(std::uint64_t offset, std::uint64_t length, NewFile& target) const {
    std::vector<std::uint8_t> piece(
        static_cast<std::size_t>(std::min<std::uint64_t>(length, kCopyPieceBytes)));
    while (length > 0) {
        const std::span<std::uint8_t> part(
            piece.data(), static_cast<std::size_t>(std::min<std::uint64_t>(length, piece.size())));
        ReadAt(offset, part);
        target.Write(part);
        offset += part.size();
        length -= part.size();
    }
}

} // namespace common
