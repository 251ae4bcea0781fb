/*
 * Builds Problem entries from read errors, or from a kind and its details, and keeps each distinct
 * one in a list of at most kMaxEntries, counting any more as dropped.
 */
#include "viewer/player/ProblemLog.h"

#include <algorithm>

namespace player {

void ProblemLog::Add(const swf::ReadError& error) {
    Add(Problem{error.problem(), error.what(), error.details()});
}

void ProblemLog::Add(const swf::ReadError& error, const std::string& consequence) {
    Add(Problem{error.problem(), error.what(), error.details() + "; " + consequence});
}

void ProblemLog::Add(swf::ReadProblem kind, const std::string& details) {
    Add(Problem{kind, swf::PeopleWords(kind), details});
}

void ProblemLog::Add(Problem problem) {
    // Repeats are ignored before the size check, so they never count as dropped.
    if (std::find(m_entries.begin(), m_entries.end(), problem) != m_entries.end()) {
        return;
    }
    if (m_entries.size() < kMaxEntries) {
        m_entries.push_back(std::move(problem));
    } else {
        ++m_dropped;
    }
}

} // namespace player
