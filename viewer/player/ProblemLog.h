#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace player {

// What went wrong while playing a movie (a damaged definition, a limit met),
// one line each. It holds a bounded number of lines, so a movie that fails
// the same way on every frame cannot fill memory with messages.
class ProblemLog {
public:
    static constexpr size_t kMaxLines = 100;

    void Add(const std::string& line);
    const std::vector<std::string>& Lines() const { return m_lines; }
    bool Empty() const { return m_lines.empty(); }

private:
    std::vector<std::string> m_lines;
    size_t m_dropped = 0;
};

} // namespace player
