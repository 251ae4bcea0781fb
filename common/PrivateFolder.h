#pragma once

#include <filesystem>
#include <string_view>

namespace common {

// A program that works on files of its own (the editor's working copy and
// working movie, a command of the headless front end) keeps them in a folder
// of its own in the temporary folder, removed when it is done, so that two
// runs never share them. The folder's name holds the process number, so that
// folders left by a run that was killed are known as such and removed by the
// next run.
class PrivateFolder {
public:
    // `prefix` names the program or command, as in "joyvane-compile". Throws
    // std::runtime_error when no folder can be made.
    explicit PrivateFolder(std::string_view prefix);
    // The same inside `parent`, for work that must end in a rename there.
    PrivateFolder(std::string_view prefix, const std::filesystem::path& parent);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    // Removes the folders of `prefix` in `temporaryFolder` whose process is
    // gone. Only this user's own folders are touched; errors are ignored,
    // since a folder left over costs only disk space.
    static void RemoveStale(const std::filesystem::path& temporaryFolder, std::string_view prefix);

private:
    std::filesystem::path m_path;
};

} // namespace common
