/*
 * Turns a share source into a movie file. A movie is used as it is and only played silently to
 * learn whether it loops. A card is opened in a private folder, changed if a change is given, and
 * compiled to card.swf there. The card's loop setting and its lines about characters its fonts
 * lack are kept alongside.
 */
#include "editor/cli/SharedMovie.h"

#include "editor/export/CardGlyphCoverage.h"
#include "editor/export/MoviePlayback.h"
#include "editor/generation/ClockRandomSource.h"
#include "editor/generation/QuillotPool.h"
#include "editor/generation/TFlashCard.h"

#include <QString>

namespace cli {

bool IsCardFile(const std::filesystem::path& file) {
    // The extension is compared without regard to letter case, so "CARD.JVD" is a card; a file
    // with no extension gives an empty string and is taken as a movie.
    return QString::fromStdString(file.extension().string()).compare(".jvd", Qt::CaseInsensitive) ==
           0;
}

SharedMovie::SharedMovie(const std::filesystem::path& source, joyvane::HeadlessHost& host,
                         const CardChange& change) {
    if (!IsCardFile(source)) {
        m_movie = source;
        // The playback is made only to ask whether the movie plays on after its last frame; it
        // makes no sound.
        joyvane::MoviePlayback playback(source, joyvane::OfflineSound::Silent);
        m_loops = playback.PlaysOnAfterLastFrame();
        return;
    }
    m_folder.emplace("joyvane-share");
    // The card's working copy goes into the private folder rather than the default temporary
    // folder.
    joyvane::CardDocument document(m_folder->Path());
    document.Open(source);
    // The change comes before the loop setting, the coverage and the compile are taken, so all
    // three show the changed card.
    if (change) {
        change(document);
    }
    m_loops = document.Movie().IsLooping();
    m_coverage = joyvane::CoverageLines(joyvane::CardGlyphCoverage(document));
    m_movie = m_folder->Path() / "card.swf";
    joyvane::ClockRandomSource random;
    joyvane::TFlashCard driver(document, std::make_unique<joyvane::QuillotPool>(), random, host);
    driver.MakeSwf(m_movie);
}

} // namespace cli
