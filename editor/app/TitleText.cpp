/*
 * Builds the window title and the strip caption from the base title and the shown movie's name,
 * frame and frame count.
 */
#include "editor/app/TitleText.h"

namespace joyvane {

TitleText ComposeTitle(const QString& baseTitle, const QString& name, int frame, int totalFrames,
                       Modified modified) {
    if (name.isEmpty())
        return {baseTitle, QString()};
    const QString marker = modified == Modified::Yes ? QStringLiteral("*") : QString();
    // frame is 0-based, so frame 4 of 40 reads "(5/40 Frames)".
    const QString tail =
        QStringLiteral(" - %1%2 (%3/%4 Frames)").arg(name, marker).arg(frame + 1).arg(totalFrames);
    return {baseTitle + tail, tail};
}

} // namespace joyvane
