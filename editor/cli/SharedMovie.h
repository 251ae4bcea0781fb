#pragma once

#include "common/PrivateFolder.h"
#include "editor/document/CardDocument.h"
#include "editor/generation/HeadlessHost.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The movie that a card or a movie file is shared from: a movie is used as it
// is, a card is compiled into a private folder first. Throws what opening,
// compiling or reading the movie throws.
class SharedMovie {
public:
    // Changes the opened card before it is compiled, as a merge fills its
    // texts in.
    using CardChange = std::function<void(joyvane::CardDocument& card)>;

    SharedMovie(const std::filesystem::path& source, joyvane::HeadlessHost& host,
                const CardChange& change = {});

    const std::filesystem::path& Movie() const { return m_movie; }
    // A card loops as its stage setting says; a movie loops unless it stops
    // itself at its end.
    bool Loops() const { return m_loops; }
    // For a card, each character of its texts that their fonts lack, with the
    // font that draws it instead, one line each.
    const std::vector<std::string>& CoverageLines() const { return m_coverage; }

private:
    std::optional<common::PrivateFolder> m_folder;
    std::filesystem::path m_movie;
    bool m_loops = true;
    std::vector<std::string> m_coverage;
};

// Whether the file is a card (".jvd" in any letter case) rather than a movie.
bool IsCardFile(const std::filesystem::path& file);

} // namespace cli
