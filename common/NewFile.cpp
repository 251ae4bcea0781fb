/*
 * Creates a file exclusively with POSIX open and writes until every byte is out, turning each
 * failure into an exception through Fail. Close gives up the descriptor and reports its error; the
 * destructor closes only a descriptor that Close has not taken.
 */
#include "common/NewFile.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace common {

namespace {

std::string LastError() { return std::generic_category().message(errno); }

} // namespace

NewFile::NewFile(const std::filesystem::path& path) : m_path(path) {
    // With O_CREAT, O_EXCL makes open fail on any existing name, a symbolic link included.
    m_handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (m_handle < 0)
        Fail(LastError());
}

NewFile::~NewFile() {
    if (m_handle >= 0)
        ::close(m_handle);
}

void NewFile::Fail(const std::string& reason) const {
    throw std::runtime_error("Could not write \"" + m_path.string() + "\": " + reason + ".");
}

void NewFile::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_handle, bytes.data(), bytes.size());
        // A write interrupted by a signal is retried.
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            Fail(LastError());
        // A write that takes no bytes would loop for ever, so it is reported as an I/O error.
        if (written == 0)
            Fail(std::generic_category().message(EIO));
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
}

void NewFile::Write(std::string_view bytes) {
    Write({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
}

void NewFile::Close() {
    const int handle = m_handle;
    // The handle is cleared before close, so the destructor never closes it a second time, even
    // when close fails.
    m_handle = -1;
    if (::close(handle) != 0)
        Fail(LastError());
}

} // namespace common
