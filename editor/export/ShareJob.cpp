/*
 * Makes every requested form of a card from its compiled movie, all staged in one ShareFolder and
 * committed together. Share opens the folder, and when any picture form is asked for, ShareFrames
 * plays the movie once and feeds each frame to the open encoders, the PNG frames and the progress
 * callback. ShareFrames then finishes the encoders and writes the poster and the page. Share
 * copies the movie and packs the self-running card, then commits. A cancel or a throw returns
 * before Commit, and the folder's destructor takes the staged files away.
 */
#include "editor/export/ShareJob.h"

#include "editor/export/GifEncoder.h"
#include "editor/export/MoviePlayback.h"
#include "editor/export/Mp4Encoder.h"
#include "editor/export/PngFile.h"
#include "editor/export/ShareFolder.h"
#include "editor/export/WebPage.h"

#include "editor/packaging/SelfRunningCard.h"

#include "common/NewFile.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace joyvane {

namespace {

// Larger pictures cost much and show no more on any screen a card is sent to.
constexpr int kLargestSharedSide = 4096;

void WriteText(const std::string& text, const std::filesystem::path& path) {
    common::NewFile file(path);
    file.Write(text);
    file.Close();
}

void CopyMovie(const std::filesystem::path& movie, const std::filesystem::path& target) {
    std::error_code error;
    // copy_file without options fails when the target exists; the staged path is new for each
    // share.
    std::filesystem::copy_file(movie, target, error);
    if (error) {
        throw std::runtime_error("cannot write " + target.string() + ": " + error.message());
    }
}

void PackCard(const std::filesystem::path& movie, const std::filesystem::path& target) {
    const ConversionResult packed = PackSelfRunningCard(movie, target);
    // Any status other than Converted becomes an exception whose text joins the user message with
    // the conversion's reason.
    if (packed.status != ConversionStatus::Converted) {
        throw std::runtime_error("cannot write " + target.string() + ": " +
                                 std::string(UserMessage(packed.status)) + " " + packed.reason);
    }
}

// The encoders fed from one playing of the movie.
struct Encoders {
    // Null when neither a video nor a page is asked for.
    std::unique_ptr<Mp4Encoder> mp4;
    std::unique_ptr<GifEncoder> gif;
    // Empty when no PNG frames are asked for; the frame callback tests that.
    std::filesystem::path frames;
    // The most recent frame, kept for the poster after playing.
    QImage last;
};

Encoders OpenEncoders(const ShareRequest& request, ShareFolder& folder, MoviePlayback& playback,
                      const QSize& size, ShareResult& result) {
    Encoders encoders;
    const std::string& name = request.name;
    // The page plays NAME.mp4, so asking for the page alone still makes the video.
    if (request.Wants(ShareForm::Mp4) || request.Wants(ShareForm::WebPage)) {
        encoders.mp4 = std::make_unique<Mp4Encoder>(
            folder.Staged(name + ".mp4"), size, playback.FrameRate(),
            playback.HasSound() ? Mp4Encoder::Audio::Track : Mp4Encoder::Audio::None);
        // Each name goes into the result as it is staged, so the result lists exactly what Commit
        // will place.
        result.names.push_back(name + ".mp4");
    }
    if (request.Wants(ShareForm::Gif)) {
        encoders.gif = std::make_unique<GifEncoder>(folder.Staged(name + ".gif"), size,
                                                    request.loops ? GifEncoder::Looping::Forever
                                                                  : GifEncoder::Looping::Once);
        result.names.push_back(name + ".gif");
    }
    if (request.Wants(ShareForm::Png)) {
        encoders.frames = folder.StagedFolder(name + "-frames");
        result.names.push_back(name + "-frames");
    }
    return encoders;
}

bool Cancelled(const ShareObserver& observer) {
    // Without a flag the share cannot be cancelled.
    return observer.cancel != nullptr && observer.cancel->load();
}

} // namespace

QSize ShareSize(const QSize& requested) {
    QSize size = requested;
    // Only a side beyond the limit scales the size, keeping its shape: 8192×6144 becomes
    // 4096×3072.
    if (size.width() > kLargestSharedSide || size.height() > kLargestSharedSide) {
        size = size.scaled(kLargestSharedSide, kLargestSharedSide, Qt::KeepAspectRatio);
    }
    // An odd side goes up by one and nothing falls below 2: 101×1 becomes 102×2, and 0 becomes 2.
    const auto even = [](int side) { return std::max(2, side + side % 2); };
    return QSize(even(size.width()), even(size.height()));
}

// A 550×400 stage gives 1100×800.
QSize DefaultShareSize(const QSize& stage) { return ShareSize(stage * 2); }

namespace {

// kEveryShareForm holds exactly the four forms made from played frames (Mp4, Gif, Png, WebPage),
// so only these call for a playing.
bool WantsFrames(const ShareRequest& request) { return (request.forms & kEveryShareForm) != 0; }

// Plays the movie once through into the encoders; returns whether it was
// played to its end, and leaves the poster and the page to the caller.
ShareOutcome ShareFrames(const ShareRequest& request, const ShareObserver& observer,
                         ShareFolder& folder, ShareResult& result) {
    MoviePlayback playback(request.movie, OfflineSound::Mixed);
    // The same default as DefaultShareSize, from the stage of the movie being played.
    const QSize size = ShareSize(request.size.value_or(playback.StageSize() * 2));
    Encoders encoders = OpenEncoders(request, folder, playback, size, result);
    const std::size_t total = playback.FrameCount();
    const bool whole = PlayOnceThrough(
        playback, size,
        [&](std::size_t frame, const QImage& picture, std::span<const int16_t> sound) {
            // Checked before each frame, so a cancel stops the playing between two frames, as
            // ShareObserver promises.
            if (Cancelled(observer)) {
                return false;
            }
            if (encoders.mp4) {
                encoders.mp4->AddFrame(picture, sound);
            }
            if (encoders.gif) {
                encoders.gif->AddFrame(picture, GifFrameDelay(frame, playback.FrameRate()));
            }
            if (!encoders.frames.empty()) {
                // Frames are numbered from the callback's index, so their names sort in playing
                // order.
                WritePngFile(picture, encoders.frames / FramePngName(frame));
            }
            encoders.last = picture;
            if (observer.progress) {
                // frame + 1, so the last frame reports total of total.
                observer.progress(frame + 1, total);
            }
            return true;
        });
    // The flag is tested again because it may be set after the last frame; a cancelled share skips
    // Finish, and its partial files stay in the staging folder.
    if (!whole || Cancelled(observer)) {
        return ShareOutcome::Cancelled;
    }
    if (encoders.mp4) {
        encoders.mp4->Finish();
    }
    if (encoders.gif) {
        encoders.gif->Finish();
    }
    const std::string& name = request.name;
    if (request.Wants(ShareForm::Png) || request.Wants(ShareForm::WebPage)) {
        // The last frame shows everything the card puts on its stage.
        WritePngFile(encoders.last, folder.Staged(name + ".png"));
        result.names.push_back(name + ".png");
    }
    if (request.Wants(ShareForm::WebPage)) {
        // The page names NAME.swf and NAME.exe, which Share stages after this returns; Commit
        // places them together, so the page never stands without them.
        WriteText(WebPage({.title = name,
                           .video = name + ".mp4",
                           .poster = name + ".png",
                           .movie = name + ".swf",
                           .selfRunningCard = name + ".exe",
                           .stage = playback.StageSize(),
                           .loops = request.loops,
                           .sound = playback.HasSound()}),
                  folder.Staged("index.html"));
        result.names.push_back("index.html");
    }
    // Each problem becomes one line, its words followed by its details in parentheses.
    for (const player::Problem& problem : playback.Problems().Entries()) {
        result.problems.push_back(problem.words + " (" + problem.details + ")");
    }
    return ShareOutcome::Written;
}

} // namespace

ShareResult Share(const ShareRequest& request, const ShareObserver& observer) {
    // Made before anything is played, so a target that is not a folder fails at once.
    ShareFolder folder(request.folder);
    ShareResult result;
    if (WantsFrames(request) &&
        ShareFrames(request, observer, folder, result) == ShareOutcome::Cancelled) {
        // A cancelled share reports no names, since nothing was committed and the folder's
        // destructor discards what was staged.
        return {.outcome = ShareOutcome::Cancelled, .names = {}, .problems = {}};
    }
    const bool page = request.Wants(ShareForm::WebPage);
    // The page offers the movie and the self-running card for download, so asking for the page
    // stages both.
    if (page || request.Wants(ShareForm::Movie)) {
        CopyMovie(request.movie, folder.Staged(request.name + ".swf"));
        result.names.push_back(request.name + ".swf");
    }
    if (page || request.Wants(ShareForm::SelfRunningCard)) {
        PackCard(request.movie, folder.Staged(request.name + ".exe"));
        result.names.push_back(request.name + ".exe");
    }
    // Reached only when every step above succeeded; any throw before it leaves the folder as it
    // was.
    folder.Commit();
    return result;
}

} // namespace joyvane
