#include "writer/movie/swfMovie.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/ReadOnlyFile.h"
#include "writer/interactive/swfAction.h"
#include "writer/movie/CharacterIds.h"
#include "writer/movie/ControlTags.h"
#include "writer/movie/MovieFile.h"
#include "writer/movie/MovieModel.h"
#include "writer/movie/TempFolder.h"
#include "writer/objects/WriterObject.h"
#include "writer/objects/swfObject.h"

namespace quillot {

namespace {

// The editor builds its card's movie again on every edit, each time a new
// movie of the same size. Touching fresh memory costs more than encoding the
// movie, so the model of the last movie of a thread is kept, emptied, for the
// next one, unless it holds more than an ordinary movie needs.
constexpr std::size_t kLargestKeptModelBytes = std::size_t{64} << 20;
thread_local std::unique_ptr<MovieModel> t_keptModel;

std::unique_ptr<MovieModel> TakeModel() {
    if (t_keptModel) {
        return std::move(t_keptModel);
    }
    return std::make_unique<MovieModel>();
}

void KeepModel(std::unique_ptr<MovieModel> model) {
    model->Recycle();
    if (model->RetainedBytes() <= kLargestKeptModelBytes) {
        t_keptModel = std::move(model);
    }
}

} // namespace

swfMovie::swfMovie() : m_model(TakeModel()), m_tempFolder(SystemTempFolder()) {}

// A movie let go with frames it never wrote is discarded, as a refused one
// is: the identifiers it drew are free again, and what it defined counts for
// no later movie. Movies are built one at a time, so the next one then
// numbers its characters from 1 and defines what it places.
swfMovie::~swfMovie() {
    if (m_model->FrameCount() > 0) {
        FinishMovie();
        ResetCharacterIds();
    }
    KeepModel(std::move(m_model));
}

HRESULT swfMovie::WriteMovie(const std::string& fname) {
    m_lastError.clear();
    return WriteMovieFile(*m_model, fname, m_lastError) ? S_OK : STG_E_CANTSAVE;
}

HRESULT swfMovie::WriteMovie(const std::string& fname, std::vector<std::uint8_t>& bytes) {
    m_lastError.clear();
    if (WriteMovieFile(*m_model, fname, m_lastError, &bytes)) {
        return S_OK;
    }
    bytes.clear();
    return STG_E_CANTSAVE;
}

HRESULT swfMovie::SetSize(std::int32_t cx, std::int32_t cy) {
    m_model->stage.width = cx;
    m_model->stage.height = cy;
    return S_OK;
}

HRESULT swfMovie::SetFrameRate(std::int32_t framerate) {
    m_model->stage.frameRate = framerate;
    return S_OK;
}

HRESULT swfMovie::get_filename(std::string& filename) const {
    filename = m_fileName;
    return S_OK;
}

HRESULT swfMovie::put_filename(const std::string&) { return S_OK; }

// Inline: every placement and removal asks for it.
inline Frame* swfMovie::CurrentFrame() {
    if (m_currentFrame < 0 || m_currentFrame >= kMaxFrameCount) {
        return nullptr;
    }
    return &m_model->GetFrame(m_currentFrame);
}

HRESULT swfMovie::AddObject(swfObject* object) {
    return ApplyOnCurrentFrame(object, &WriterObject::AddToFrame);
}

HRESULT swfMovie::RemoveObject(swfObject* object) {
    return ApplyOnCurrentFrame(object, &WriterObject::RemoveFromFrame);
}

HRESULT swfMovie::ApplyOnCurrentFrame(swfObject* object, void (WriterObject::*step)(Frame&)) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (object->Kind() <= 0 || object->Internal() == nullptr) {
        return S_OK; // not made yet
    }
    Frame* frame = CurrentFrame();
    if (frame == nullptr) {
        return S_FALSE;
    }
    (object->Internal()->*step)(*frame);
    return S_OK;
}

HRESULT swfMovie::AddAction(swfAction* action) {
    if (action == nullptr) {
        return E_POINTER;
    }
    if (action->Kind() <= 0) {
        return S_OK;
    }
    Frame* frame = CurrentFrame();
    if (frame == nullptr) {
        return S_FALSE;
    }
    auto tag = std::make_unique<DoActionTag>();
    action->Template().AddToDoAction(*tag);
    frame->Append(std::move(tag));
    return S_OK;
}

HRESULT swfMovie::GotoFrame(std::int32_t index) {
    m_currentFrame = index;
    return S_OK;
}

HRESULT swfMovie::SetFrameBkColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    Frame* frame = CurrentFrame();
    if (frame == nullptr) {
        return S_FALSE;
    }
    frame->Append(std::make_unique<SetBackgroundColorTag>(PackRgba(red, green, blue, 255)));
    return S_OK;
}

HRESULT swfMovie::MakeMovie() {
    const std::string name = UniqueTempName(m_tempFolder);
    if (name.empty()) {
        return E_POINTER;
    }
    m_fileName = name + ".swf";
    return WriteMovie(TempFilePath());
}

HRESULT swfMovie::SetTempDir(const std::string& tempDir) {
    m_tempFolder = tempDir;
    return S_OK;
}

HRESULT swfMovie::get_Content(std::vector<std::uint8_t>& content) {
    return ReadFileContent(TempFilePath(), content);
}

HRESULT swfMovie::DeleteTempFile() {
    std::remove(TempFilePath().c_str());
    return S_OK;
}

// A file that cannot be opened reads as a missing one, as callers expect.
HRESULT swfMovie::ReadFileContent(const std::string& fname, std::vector<std::uint8_t>& content) {
    content.clear();
    m_lastError.clear();
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(fname, error);
    if (!std::filesystem::exists(status)) {
        return S_FALSE;
    }
    if (!std::filesystem::is_regular_file(status)) {
        m_lastError = "Cannot read \"" + fname + "\": it is not a regular file.";
        return E_INVALIDARG;
    }
    try {
        const common::ReadOnlyFile file(fname);
        if (file.Size() > kMaxFileContentBytes) {
            m_lastError = "Cannot read \"" + fname + "\": it is larger than the " +
                          std::to_string(kMaxFileContentBytes >> 20) + " MiB a movie may have.";
            return E_INVALIDARG;
        }
        content.resize(static_cast<std::size_t>(file.Size()));
        file.ReadAt(0, content);
    } catch (const std::runtime_error&) {
        content.clear();
        return S_FALSE;
    }
    // Callers that treat the bytes as text find them terminated.
    content.push_back(0);
    return S_OK;
}

} // namespace quillot
