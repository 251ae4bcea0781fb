#pragma once

#include "editor/generation/GenerationHost.h"

#include <filesystem>
#include <functional>

namespace joyvane {

class UserAsker;

// Generation as the editor's windows show it: reports in message boxes, each
// written movie handed on to the preview.
class EditorHost final : public GenerationHost {
public:
    using MovieHandler =
        std::function<void(const std::filesystem::path& movieFile, MovieBytes bytes)>;

    explicit EditorHost(UserAsker& asker) : m_asker(asker) {}

    void SetMovieHandler(MovieHandler handler) { m_movieHandler = std::move(handler); }
    // While muted, written movies are not handed on: a save stages its movie
    // in a temporary file that must not become the preview's movie.
    void SetMuted(bool muted) { m_muted = muted; }

    void ReportObjectError(std::string_view objectName, std::string_view message,
                           std::string_view reason) override;
    void ReportStageError(std::string_view message, std::string_view reason) override;
    void ObjectInserted(int index) override;
    void MovieWritten(const std::filesystem::path& movieFile, MovieBytes bytes) override;
    void Trace(std::string_view text) override;

private:
    UserAsker& m_asker;
    MovieHandler m_movieHandler;
    bool m_muted = false;
};

} // namespace joyvane
