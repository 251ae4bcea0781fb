#pragma once

#include "viewer/swf/ReadError.h"

#include <cstddef>
#include <string>
#include <vector>

namespace player {

// One thing a movie could not show: what kind of problem it was, the words a
// person reads for it, and the details a developer needs (the exact figures,
// the tag and its byte offset).
struct Problem {
    swf::ReadProblem kind = swf::ReadProblem::Damaged;
    std::string words;
    std::string details;
    bool operator==(const Problem&) const = default;
};

// What went wrong while playing a movie (a damaged definition, a limit met),
// one entry each. It holds a bounded number of entries, so a movie that fails
// the same way on every frame cannot fill memory with them.
class ProblemLog {
public:
    static constexpr size_t kMaxEntries = 100;

    void Add(const swf::ReadError& error);
    // The same, with what became of the part that could not be read
    // ("character 4 (DefineShape3) is left out") after the details.
    void Add(const swf::ReadError& error, const std::string& consequence);
    // A limit met while playing, outside any reading.
    void Add(swf::ReadProblem kind, const std::string& details);
    // A problem in words of its own, for what is not read from the movie
    // (a sound the output cannot play).
    void Add(Problem problem);
    const std::vector<Problem>& Entries() const { return m_entries; }
    // Whether entries were left out once the log was full.
    bool Overflowed() const { return m_dropped > 0; }
    bool Empty() const { return m_entries.empty(); }

private:
    std::vector<Problem> m_entries;
    size_t m_dropped = 0;
};

} // namespace player
