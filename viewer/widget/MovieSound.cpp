/*
 * Sends player sound events through a mixer to the audio output, passing failures to a reporter
 * that is looked up at each report.
 */
#include "viewer/widget/MovieSound.h"

namespace widget {

MovieSound::MovieSound()
    : m_output(m_mixer), m_timeline(m_mixer, [this](const std::string& message) {
          if (m_report)
              m_report(message);
      }) {}

} // namespace widget
