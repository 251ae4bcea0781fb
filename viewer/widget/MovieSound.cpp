#include "viewer/widget/MovieSound.h"

namespace widget {

MovieSound::MovieSound(Reporter report)
    : m_output(m_mixer), m_timeline(m_mixer, std::move(report)) {}

} // namespace widget
