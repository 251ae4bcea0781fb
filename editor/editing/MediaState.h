#pragma once

#include <filesystem>
#include <memory>
#include <optional>

namespace joyvane {

// What a media file of the card folder held at one moment: its bytes, kept
// as a copy in the history's folder, or that there was no such file.
// Restoring puts the folder back as it was for this file, byte for byte.
// The copy goes with the last state that shares it.
class MediaState {
public:
    static MediaState Take(const std::filesystem::path& file,
                           const std::filesystem::path& historyFolder);

    const std::filesystem::path& File() const { return m_file; }
    bool Existed() const { return m_copy != nullptr; }
    void Restore() const;

private:
    struct Copy;

    std::filesystem::path m_file;
    std::shared_ptr<const Copy> m_copy;
};

} // namespace joyvane
