#include "viewer/player/ProblemLog.h"

#include <algorithm>

namespace player {

void ProblemLog::Add(const std::string& line) {
    if (std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end()) {
        return;
    }
    if (m_lines.size() < kMaxLines) {
        m_lines.push_back(line);
    } else if (++m_dropped == 1) {
        m_lines.back() = "(further problems not listed)";
    }
}

} // namespace player
