#include "editor/export/ShareJob.h"

#include "editor/export/GifEncoder.h"
#include "editor/export/MoviePlayback.h"
#include "editor/export/Mp4Encoder.h"
#include "editor/export/ShareFolder.h"
#include "editor/export/WebPage.h"

#include "editor/packaging/SelfRunningCard.h"

#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace joyvane {

namespace {

// Larger pictures cost much and show no more on any screen a card is sent to.
constexpr int kLargestSharedSide = 4096;
// Qt's PNG quality picks zlib's effort: at this one a card's frame is about
// a third larger than at the default and saved three times faster, which a
// hundred frames a card need more than the bytes.
constexpr int kPngQuality = 80;

void SavePng(const QImage& picture, const std::filesystem::path& path) {
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "PNG", kPngQuality) ||
        !file.commit()) {
        throw std::runtime_error("cannot write " + path.string() + ": " +
                                 file.errorString().toStdString());
    }
}

std::filesystem::path FramePath(const std::filesystem::path& folder, std::size_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%05zu.png", frame);
    return folder / name;
}

void WriteText(const std::string& text, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void CopyMovie(const std::filesystem::path& movie, const std::filesystem::path& target) {
    std::error_code error;
    std::filesystem::copy_file(movie, target, error);
    if (error) {
        throw std::runtime_error("cannot write " + target.string() + ": " + error.message());
    }
}

void PackCard(const std::filesystem::path& movie, const std::filesystem::path& target) {
    const ConversionResult packed = PackSelfRunningCard(movie, target);
    if (packed.status != ConversionStatus::Converted) {
        throw std::runtime_error("cannot write " + target.string() + ": " +
                                 std::string(UserMessage(packed.status)) + " " + packed.reason);
    }
}

// The encoders fed from one playing of the movie.
struct Encoders {
    std::unique_ptr<Mp4Encoder> mp4;
    std::unique_ptr<GifEncoder> gif;
    std::filesystem::path frames;
    QImage last;
};

Encoders OpenEncoders(const ShareRequest& request, ShareFolder& folder, MoviePlayback& playback,
                      const QSize& size, ShareResult& result) {
    Encoders encoders;
    const std::string& name = request.name;
    if (request.Wants(ShareForm::Mp4) || request.Wants(ShareForm::WebPage)) {
        encoders.mp4 = std::make_unique<Mp4Encoder>(
            folder.Staged(name + ".mp4"), size, playback.FrameRate(),
            playback.HasSound() ? Mp4Encoder::Audio::Track : Mp4Encoder::Audio::None);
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
    return observer.cancel != nullptr && observer.cancel->load();
}

} // namespace

QSize ShareSize(const QSize& requested) {
    QSize size = requested;
    if (size.width() > kLargestSharedSide || size.height() > kLargestSharedSide) {
        size = size.scaled(kLargestSharedSide, kLargestSharedSide, Qt::KeepAspectRatio);
    }
    const auto even = [](int side) { return std::max(2, side + side % 2); };
    return QSize(even(size.width()), even(size.height()));
}

QSize DefaultShareSize(const QSize& stage) { return ShareSize(stage * 2); }

ShareResult Share(const ShareRequest& request, const ShareObserver& observer) {
    MoviePlayback playback(request.movie, OfflineSound::Mixed);
    const QSize size = ShareSize(request.size.value_or(playback.StageSize() * 2));
    ShareFolder folder(request.folder);
    ShareResult result;
    Encoders encoders = OpenEncoders(request, folder, playback, size, result);
    const std::size_t total = playback.FrameCount();
    const bool whole = PlayOnceThrough(
        playback, size,
        [&](std::size_t frame, const QImage& picture, std::span<const int16_t> sound) {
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
                SavePng(picture, FramePath(encoders.frames, frame));
            }
            encoders.last = picture;
            if (observer.progress) {
                observer.progress(frame + 1, total);
            }
            return true;
        });
    if (!whole || Cancelled(observer)) {
        result.outcome = ShareOutcome::Cancelled;
        result.names.clear();
        return result;
    }
    if (encoders.mp4) {
        encoders.mp4->Finish();
    }
    if (encoders.gif) {
        encoders.gif->Finish();
    }
    if (request.Wants(ShareForm::Png) || request.Wants(ShareForm::WebPage)) {
        // The last frame shows everything the card puts on its stage.
        SavePng(encoders.last, folder.Staged(request.name + ".png"));
        result.names.push_back(request.name + ".png");
    }
    if (request.Wants(ShareForm::WebPage)) {
        CopyMovie(request.movie, folder.Staged(request.name + ".swf"));
        PackCard(request.movie, folder.Staged(request.name + ".exe"));
        WriteText(WebPage({.title = request.name,
                           .video = request.name + ".mp4",
                           .poster = request.name + ".png",
                           .movie = request.name + ".swf",
                           .selfRunningCard = request.name + ".exe",
                           .stage = playback.StageSize(),
                           .loops = request.loops,
                           .sound = playback.HasSound()}),
                  folder.Staged("index.html"));
        result.names.insert(result.names.end(),
                            {request.name + ".swf", request.name + ".exe", "index.html"});
    }
    folder.Commit();
    for (const player::Problem& problem : playback.Problems().Entries()) {
        result.problems.push_back(problem.words + " (" + problem.details + ")");
    }
    return result;
}

} // namespace joyvane
