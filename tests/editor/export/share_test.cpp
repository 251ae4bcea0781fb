/*
 * Checks what sharing a card produces. MP4 and GIF frames decoded back must match the engine's own
 * frames, and the click sound must start at its frame. GIF delays and looping must follow the
 * card, and a cancelled or failed share must leave the output folder as it was. Each test builds a
 * ShareCard in a fresh scratch folder and runs Share on its compiled movie. It then inspects the
 * result through DecodeMedia, the engine's playback or a folder listing.
 */
#include "editor/export/DecodedMedia.h"
#include "editor/export/ShareCard.h"

#include "editor/export/GifEncoder.h"
#include "editor/export/MoviePlayback.h"
#include "editor/export/ShareJob.h"

#include "support/FileSizeLimit.h"
#include "support/GuiApplication.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using exporttest::DecodeMedia;
using exporttest::ShareCard;
using joyvane::ShareForm;

// Lossy coding moves single pixels a little; a wrong, shifted or missing
// frame moves the mean by far more.
constexpr double kMostMeanDifference = 1.0;
// Matches ShareCard's 160 x 120 stage. The engine frames and every Share call use it, so the
// pictures being compared have one size and MeanDifference never falls back to 255 for that
// reason.
const QSize kSize(160, 120);

// Plays the movie once without sound and keeps every picture the callback receives, ignoring the
// sound span.
std::vector<QImage> EngineFrames(const std::filesystem::path& movie) {
    joyvane::MoviePlayback playback(movie, joyvane::OfflineSound::Silent);
    std::vector<QImage> frames;
    joyvane::PlayOnceThrough(playback, kSize,
                             [&](std::size_t, const QImage& picture, std::span<const int16_t>) {
                                 frames.push_back(picture);
                                 return true;
                             });
    return frames;
}

// Names are relative to the folder and include those inside subfolders, so a staging folder left
// behind would show up in the set.
std::set<std::string> Listing(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

struct FormCase {
    const char* name;
    ShareForm form;
    const char* file;
    friend void PrintTo(const FormCase& form, std::ostream* out) { *out << form.name; }
};

class SharedFrames : public testing::TestWithParam<FormCase> {};

// Each frame as a viewer decodes it matches the frame the engine draws. The
// GIF leaves out frames that change nothing, so its frames are matched
// against the engine's distinct frames.
TEST_P(SharedFrames, DecodeBackToTheEnginesFrames) {
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const ShareCard card(scratch, ShareCard::Sound::None);
    joyvane::Share({.movie = card.movie,
                    .folder = scratch / "out",
                    .name = "card",
                    .forms = unsigned(GetParam().form),
                    .size = kSize});
    const std::vector<QImage> engine = EngineFrames(card.movie);
    const exporttest::DecodedMedia decoded = DecodeMedia(scratch / "out" / GetParam().file);
    std::vector<QImage> expected;
    for (const QImage& frame : engine) {
        // MP4 keeps every engine frame. For GIF, a frame whose pixels equal the last one kept is
        // skipped, so engine frames A A B B B C give the expected frames A B C.
        if (GetParam().form == ShareForm::Mp4 || expected.empty() || frame != expected.back()) {
            expected.push_back(frame);
        }
    }
    // A count mismatch stops the test before frames are compared by index, where a single missing
    // frame would shift every later comparison.
    ASSERT_EQ(decoded.frames.size(), expected.size());
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        EXPECT_LT(exporttest::MeanDifference(decoded.frames[frame], expected[frame]),
                  kMostMeanDifference)
            << "frame " << frame;
    }
    EXPECT_FALSE(decoded.hasAudioStream) << "a card without sound has no audio stream";
}

INSTANTIATE_TEST_SUITE_P(Forms, SharedFrames,
                         testing::Values(FormCase{"Mp4", ShareForm::Mp4, "card.mp4"},
                                         FormCase{"Gif", ShareForm::Gif, "card.gif"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click of a sound object that starts at a known frame is heard within
// one frame time of that frame.
TEST(SharedVideo, SoundStartsAtItsFrame) {
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const ShareCard card(scratch, ShareCard::Sound::Click);
    joyvane::Share({.movie = card.movie,
                    .folder = scratch / "out",
                    .name = "card",
                    .forms = unsigned(ShareForm::Mp4),
                    .size = kSize});
    const exporttest::DecodedMedia decoded = DecodeMedia(scratch / "out" / "card.mp4");
    ASSERT_TRUE(decoded.hasAudioStream);
    // The onset is the first sample louder than 0.1 in the first channel; the card holds no other
    // sound.
    const auto onset = std::find_if(decoded.sound.begin(), decoded.sound.end(),
                                    [](float sample) { return std::abs(sample) > 0.1f; });
    ASSERT_NE(onset, decoded.sound.end());
    const double seconds = double(onset - decoded.sound.begin()) / decoded.sampleRate;
    const double frameSeconds = 1.0 / ShareCard::kFrameRate;
    // Frame 6 at 12 frames a second is 0.5 s, allowed one frame, about 0.083 s, either way. At 48
    // kHz the onset must fall between samples 20 000 and 28 000.
    EXPECT_NEAR(seconds, ShareCard::kClickFrame * frameSeconds, frameSeconds);
}

// The delays add up to the card's playing time at any frame rate, and the
// GIF loops exactly when the card does.
TEST(SharedGif, TimesAndLoopsAsTheCard) {
    // Three seconds of frames must add up to 300 centiseconds. At 7 or 60 frames a second a frame
    // lasts no whole number of centiseconds (about 14.29 and 1.67), so the integer delays must
    // vary from frame to frame for the sum to come out exact.
    for (const double rate : {7.0, 12.0, 15.0, 30.0, 60.0}) {
        int centiseconds = 0;
        for (std::size_t frame = 0; frame < std::size_t(rate) * 3; ++frame) {
            centiseconds += joyvane::GifFrameDelay(frame, rate);
        }
        EXPECT_EQ(centiseconds, 300) << rate << " frames a second";
    }
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const ShareCard card(scratch, ShareCard::Sound::None);
    for (const bool loops : {true, false}) {
        joyvane::Share({.movie = card.movie,
                        .loops = loops,
                        .folder = scratch / "out",
                        .name = "card",
                        .forms = unsigned(ShareForm::Gif),
                        .size = kSize});
        std::ifstream gif(scratch / "out" / "card.gif", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(gif), {}};
        // The NETSCAPE2.0 application extension is the block that makes a GIF loop, so it must be
        // present exactly when loops is true.
        EXPECT_EQ(bytes.find("NETSCAPE2.0") != std::string::npos, loops);
    }
}

struct CancelCase {
    const char* name;
    bool folderExists;
    friend void PrintTo(const CancelCase& folder, std::ostream* out) { *out << folder.name; }
};

class CancelledShare : public testing::TestWithParam<CancelCase> {};

// Cancelled half-way, a share leaves the folder as it was: older files
// untouched, nothing new, no staging left behind, and no folder made.
TEST_P(CancelledShare, LeavesTheFolderAsItWas) {
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const ShareCard card(scratch, ShareCard::Sound::Click);
    const std::filesystem::path folder = scratch / "out";
    if (GetParam().folderExists) {
        std::filesystem::create_directory(folder);
        scratch.Write("out/card.mp4", {'o', 'l', 'd'});
    }
    std::atomic<bool> cancel{false};
    // The callback sets the cancel flag once done reaches half of total. No forms are given here,
    // so Share makes its default forms.
    const joyvane::ShareResult result = joyvane::Share(
        {.movie = card.movie, .folder = folder, .name = "card", .size = kSize},
        {.progress = [&](std::size_t done, std::size_t total) { cancel = done * 2 >= total; },
         .cancel = &cancel});
    EXPECT_EQ(result.outcome, joyvane::ShareOutcome::Cancelled);
    if (!GetParam().folderExists) {
        EXPECT_FALSE(std::filesystem::exists(folder));
        return;
    }
    // Only the old three-byte card.mp4 may remain: no new file, and, since the listing is
    // recursive, no staging folder either.
    EXPECT_EQ(Listing(folder), std::set<std::string>{"card.mp4"});
    EXPECT_EQ(std::filesystem::file_size(folder / "card.mp4"), 3u);
}

INSTANTIATE_TEST_SUITE_P(Folders, CancelledShare,
                         testing::Values(CancelCase{"Existing", true}, CancelCase{"New", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class FailedWrite : public testing::TestWithParam<FormCase> {};

// A file the disk cannot take fails the share with the file's name and the
// system's reason, and the folder keeps its old files and gets no new one.
TEST_P(FailedWrite, IsReportedAndLeavesTheFolderAsItWas) {
    testsupport::EnsureGuiApplication();
    testsupport::ScratchFolder scratch;
    const ShareCard card(scratch, ShareCard::Sound::Click);
    std::filesystem::create_directory(scratch / "out");
    scratch.Write("out/keep.txt", {'m', 'i', 'n', 'e'});
    std::string failure;
    {
        // The block bounds the life of full, so the listing afterwards runs outside it.
        const testsupport::FileSizeLimit full(256);
        try {
            // If Share returns without throwing, failure stays empty and both checks on its text
            // fail.
            joyvane::Share({.movie = card.movie,
                            .folder = scratch / "out",
                            .name = "card",
                            .forms = unsigned(GetParam().form),
                            .size = kSize});
        } catch (const std::runtime_error& error) {
            failure = error.what();
        }
    }
    // For the Png form the name checked is the prefix frame_000, which is matched as a substring
    // of the message.
    EXPECT_NE(failure.find(GetParam().file), std::string::npos) << failure;
    EXPECT_NE(failure.find("too large"), std::string::npos) << failure;
    EXPECT_EQ(Listing(scratch / "out"), std::set<std::string>{"keep.txt"});
}

INSTANTIATE_TEST_SUITE_P(Forms, FailedWrite,
                         testing::Values(FormCase{"Mp4", ShareForm::Mp4, "card.mp4"},
                                         FormCase{"Gif", ShareForm::Gif, "card.gif"},
                                         FormCase{"Png", ShareForm::Png, "frame_000"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
