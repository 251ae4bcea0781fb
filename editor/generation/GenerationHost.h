#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace joyvane {

// A written movie's bytes, shared between generation and a preview that
// shows them without reading the file back.
using MovieBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// What generation tells the program around it: the editor's windows (message
// boxes, the object list, the preview) or a headless front end.
class GenerationHost {
public:
    virtual ~GenerationHost() = default;

    // A picture or sound could not be compiled; generation goes on without
    // it. `message` is the fixed text shown to the user, `reason` says what
    // was wrong (the file and what is wrong with it) for a detail line.
    virtual void ReportObjectError(std::string_view objectName, std::string_view message,
                                   std::string_view reason) = 0;
    // A stage setting (size or frame rate) was beyond what a movie can hold;
    // generation goes on with the nearest value that fits, which `reason`
    // states.
    virtual void ReportStageError(std::string_view message, std::string_view reason) = 0;
    // A new object was appended at `index`; the object list shows and selects it.
    virtual void ObjectInserted(int index) = 0;
    // The movie file was written, with these bytes; a preview shows them.
    virtual void MovieWritten(const std::filesystem::path& movieFile, MovieBytes bytes) = 0;
    // Diagnostic trace texts; nothing depends on them.
    virtual void Trace(std::string_view text) = 0;
};

} // namespace joyvane
