#pragma once

#include <QSize>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace joyvane {

// The forms a card is shared in.
enum class ShareForm : unsigned {
    Mp4 = 1,
    Gif = 2,
    Png = 4,
    WebPage = 8,
    // The movie and the self-running card, which the web page offers too.
    Movie = 16,
    SelfRunningCard = 32,
};
// The forms for people who cannot play a movie.
constexpr unsigned kEveryShareForm = 15;

struct ShareRequest {
    // The card's movie, already compiled, and whether the card loops.
    std::filesystem::path movie;
    bool loops = true;
    std::filesystem::path folder;
    // The files' names: NAME.mp4, NAME.gif, NAME.png (the poster), NAME.swf...
    std::string name;
    unsigned forms = kEveryShareForm;
    // The pictures' size; by default twice the stage.
    std::optional<QSize> size;

    bool Wants(ShareForm form) const { return (forms & unsigned(form)) != 0; }
};

struct ShareObserver {
    // Frames done of all, called after each frame.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Set from any thread to stop the share between two frames.
    const std::atomic<bool>* cancel = nullptr;
};

enum class ShareOutcome { Written, Cancelled };

struct ShareResult {
    ShareOutcome outcome = ShareOutcome::Written;
    // The files and folders made, by name inside the folder.
    std::vector<std::string> names;
    // What the movie could not show, which the pictures lack.
    std::vector<std::string> problems;
};

// The default size: twice the stage, so that videos are sharp on phones,
// in even numbers as video needs, within the largest size shared.
QSize DefaultShareSize(const QSize& stage);
// A size as it is shared: even numbers within the largest size.
QSize ShareSize(const QSize& requested);

// Shares the movie in the forms asked for, all from one playing of it. The
// folder gets every file or, when cancelled or failing, none; failures throw
// std::runtime_error (or swf::ReadError for a movie that cannot be played).
ShareResult Share(const ShareRequest& request, const ShareObserver& observer = {});

} // namespace joyvane
