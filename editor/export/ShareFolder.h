#pragma once

#include "common/PrivateFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace joyvane {

// The folder that shared files go to, written as a whole or not at all.
// Every file is first made under a hidden staging folder inside it (a rename
// works only within one file system), flushed to the disk, and renamed into
// place only when all of them are whole; a share that is cancelled or fails
// before Commit removes the staging folder, and the folder itself when it was
// made for the share, so the folder is left as it was. A staging folder left
// by a share that was killed is removed by the next share into the folder.
//
// Failures throw std::runtime_error naming the file and the system's reason,
// a full disk among them.
class ShareFolder {
public:
    explicit ShareFolder(std::filesystem::path folder);
    ~ShareFolder();
    ShareFolder(const ShareFolder&) = delete;
    ShareFolder& operator=(const ShareFolder&) = delete;

    // Where the file or subfolder `name` is made before Commit. A subfolder
    // replaces the folder of that name as a whole.
    std::filesystem::path Staged(const std::string& name);
    // Makes the staged subfolder `name`.
    std::filesystem::path StagedFolder(const std::string& name);

    void Commit();

    const std::filesystem::path& Folder() const { return m_folder; }

private:
    void Flush(const std::filesystem::path& path) const;
    void Place(const std::string& name);

    std::filesystem::path m_folder;
    std::optional<common::PrivateFolder> m_staging;
    std::vector<std::string> m_names;
    bool m_folderMade = false;
    bool m_committed = false;
};

} // namespace joyvane
