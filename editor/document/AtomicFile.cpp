/*
 * Writes and copies files so that a target is replaced whole or not at all. FileReplacement hands
 * the writer a temporary file, and Commit puts that file in place of the target. WriteNewFile is
 * the plain writer used for those temporary files and for the saved card document.
 */
#include "editor/document/AtomicFile.h"

#include "common/NewFile.h"
#include "editor/document/FileReplacement.h"

#include <stdexcept>
#include <string>
#include <system_error>

namespace joyvane {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& reason) {
    // For example: Could not write "card.swf": cannot copy "a.swf": No such file or directory.
    throw std::runtime_error("Could not write \"" + file.string() + "\": " + reason + ".");
}

} // namespace

void WriteNewFile(const std::filesystem::path& file, std::string_view bytes) {
    common::NewFile newFile(file);
    newFile.Write(bytes);
    newFile.Close();
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         Durability durability) {
    // If the writer throws, Commit is never reached and the target keeps its old contents.
    FileReplacement(
        target,
        [&](const std::filesystem::path& temporaryFile) { WriteNewFile(temporaryFile, bytes); },
        durability)
        .Commit();
}

void CopyFileAtomically(const std::filesystem::path& source, const std::filesystem::path& target) {
    // No durability is passed here, so FileReplacement's default applies.
    FileReplacement(target, [&](const std::filesystem::path& temporaryFile) {
        std::error_code error;
        // The error_code overload is used so that a failed copy becomes a runtime_error naming
        // both the target and the source.
        std::filesystem::copy_file(source, temporaryFile, error);
        if (error)
            Fail(target, "cannot copy \"" + source.string() + "\": " + error.message());
    }).Commit();
}

} // namespace joyvane
