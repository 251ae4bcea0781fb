/*
 * Gives each test its own folder, made uniquely under the system temporary folder. The folder and
 * everything in it is removed when the object is destroyed. Write puts a binary file there and
 * throws if the write fails.
 */
#include "support/ScratchFolder.h"

#include <fstream>
#include <stdexcept>
#include <stdlib.h>

namespace testsupport {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "joyvane-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be writable, and afterwards
    // it holds the name of the created folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch folder");
    }
    m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // Uses the error_code overload so that a failed removal is ignored instead of throwing from a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path ScratchFolder::Write(const std::string& name,
                                           const std::vector<std::uint8_t>& bytes) const {
    const std::filesystem::path file = m_path / name;
    std::ofstream output(file, std::ios::binary);
    output.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    // A file that could not be opened also ends up here, because the failed stream refuses the
    // write.
    if (!output) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}

} // namespace testsupport
