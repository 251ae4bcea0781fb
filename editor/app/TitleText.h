#pragma once

#include <QString>

namespace joyvane {

// What the title timer shows: the window caption and the text of the title
// label beside the version.
struct TitleText {
    QString windowTitle;
    QString caption;
};

enum class Modified { No, Yes };

// The caption reads "Joyvane 3.5 - party.jvd (5/40 Frames)" while a movie is
// shown (`name` is the card's or movie's file name, `frame` 0-based), and
// only the base title without one (an empty `name`). A card with unsaved
// edits carries a "*" after its name.
TitleText ComposeTitle(const QString& baseTitle, const QString& name, int frame, int totalFrames,
                       Modified modified);

} // namespace joyvane
