#pragma once

#include <QSize>
#include <QStringList>

#include <filesystem>
#include <string>

namespace joyvane {

// What the Share dialog shares: the open card's movie, written for it, and
// what the card says about itself.
struct ShareSubject {
    std::filesystem::path movie;
    // The files' names: NAME.mp4, NAME.gif...
    std::string name;
    bool loops = true;
    QSize stage;
    // The characters of the texts that their fonts lack, one line each.
    QStringList coverage;
};

} // namespace joyvane
