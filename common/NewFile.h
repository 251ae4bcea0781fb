#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace common {

// A file that this program creates and fills: opening refuses a name that
// already exists (a file, a folder or a link planted there), so nothing but
// our own bytes ends up in it. Failures throw std::runtime_error naming the
// file and the cause; the caller removes what was left.
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& path);
    ~NewFile();
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;

    void Write(std::span<const std::uint8_t> bytes);
    void Write(std::string_view bytes);

    // Closing reports what the file system held back until then (a full disk
    // on a network file system); a file dropped without Close is closed
    // without that check.
    void Close();

private:
    [[noreturn]] void Fail(const std::string& reason) const;

    std::filesystem::path m_path;
    int m_handle = -1;
};

} // namespace common
