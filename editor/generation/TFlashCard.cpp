#include "editor/generation/TFlashCard.h"

#include "editor/generation/Twips.h"

#include "editor/generation/ArgumentError.h"
#include "editor/generation/GenerationHost.h"
#include "editor/generation/ObjectLabel.h"
#include "editor/generation/StageSettings.h"
#include "editor/generation/WriterError.h"

#include "editor/document/CardDocument.h"

#include "writer/movie/MovieLimits.h"

#include <string>

namespace joyvane {

namespace {

// Errors of the document name their element themselves; those of numbers and
// of the writer learn here which object they belong to.
std::string InObject(TXMLObj object, const std::exception& error) {
    return "The object " + ObjectLabel(object.ObjName()) + ": " + error.what();
}

// Frames are shown to the user counted from 1.
void ReportPlacementsOutsideMovie(TXMLObj object, WriterPool& pool, GenerationHost& host) {
    const std::int64_t outside = pool.TakePlacementsOutsideMovie();
    if (outside > 0)
        host.ReportObjectError(
            object.ObjName(), "Part of the object is left out of the movie.",
            std::to_string(outside) + " of its frames lie before frame 1 or after frame " +
                std::to_string(quillot::kMaxFrameCount) + ", the last a movie can have.");
}

} // namespace

TFlashCard::TFlashCard(CardDocument& document, std::unique_ptr<WriterPool> pool,
                       RandomSource& random, GenerationHost& host)
    : m_document(document), m_pool(std::move(pool)), m_context{document, *m_pool, random, host},
      m_textCompiler(m_context), m_picCompiler(m_context), m_soundCompiler(m_context) {}

// Each kind word is compared exactly: objects of other kinds stay in the card
// uncompiled. Compiling changes no object of the card, so the objects are
// found in one pass; looking each up by its index would take time growing
// with the square of their number, and a card file may hold millions.
void TFlashCard::ProcessSwf() {
    m_context.host.Trace("FlashCard.ProcessSwf");
    TFlashTextF text(m_context);
    TFlashPicF picture(m_context);
    TFlashSoundF sound(m_context);
    for (TXMLObj object : m_document.Movie().Obj().Items()) {
        const std::string kind = object.ObjTypeName();
        try {
            if (kind == text.KindWord())
                text.CompileObject(object);
            else if (kind == picture.KindWord())
                picture.CompileObject(object);
            else if (kind == sound.KindWord())
                sound.CompileObject(object);
        } catch (const ArgumentError& error) {
            throw ArgumentError(InObject(object, error));
        } catch (const WriterError& error) {
            throw WriterError(InObject(object, error));
        }
        ReportPlacementsOutsideMovie(object, *m_pool, m_context.host);
    }
}

// Every generation starts from an empty movie, so frames left by one that
// was aborted half-way never reach the next.
void TFlashCard::MakeSwf(const std::filesystem::path& movieFile) {
    BuildMovie();
    WriteMovie(movieFile);
}

void TFlashCard::BuildMovie() {
    m_pool->NewMovie();
    SetUpStage();
    ProcessSwf();
}

void TFlashCard::WriteMovie(const std::filesystem::path& movieFile) {
    const std::filesystem::path target =
        movieFile.empty() ? m_document.WorkingMoviePath() : movieFile;
    m_context.host.MovieWritten(
        target, std::make_shared<const std::vector<std::uint8_t>>(m_pool->WriteMovie(target)));
}

// The background tag goes into frame 0, which every movie therefore has.
void TFlashCard::SetUpStage() {
    IXMLMovie& movie = m_document.Movie();
    const StageSettings stage = FitStage(movie, m_context.host);
    const double widthTwips = static_cast<double>(stage.widthPixels) * kTwipsPerPixel;
    const double heightTwips = static_cast<double>(stage.heightPixels) * kTwipsPerPixel;
    m_pool->SetSize(widthTwips, heightTwips);
    m_pool->SetFrameRate(stage.framesPerSecond);
    m_pool->GotoFrame(0);
    const std::int32_t colour = movie.BgColorValue();
    m_pool->SetFrameBkColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

} // namespace joyvane
