#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace benchcards {

// A working folder of its own for one benchmark, named by the benchmark
// program and the process, removed afterwards.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& program)
        : m_path(std::filesystem::temp_directory_path() /
                 (program + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~BenchFolder() { std::filesystem::remove_all(m_path); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace benchcards
