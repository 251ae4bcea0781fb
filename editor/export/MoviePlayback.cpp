/*
 * Plays a movie with no clock. Advance moves the player one tick, Render draws the current frame,
 * and MixFrameSound takes from the mixer the samples for the current tick's share of time. The
 * timeline sound is attached to the player only when sound is mixed. PlayOnceThrough renders and
 * mixes each frame before advancing to the next.
 */
#include "editor/export/MoviePlayback.h"

#include "viewer/swf/TagNames.h"

#include <algorithm>
#include <cmath>

namespace joyvane {

namespace {

constexpr double kTwipsPerPixel = 20.0;
// Beyond this a stage is not drawn offline at its own size.
constexpr int kMaxStagePixels = 8192;

} // namespace

// This relies on the order in which the members are declared: the mixer exists before the timeline
// sound built on it, and both exist before the player that receives the timeline.
MoviePlayback::MoviePlayback(const std::filesystem::path& movie, OfflineSound sound)
    : m_timeline(m_mixer),
      m_player(swf::IndexMovieFile(movie), sound == OfflineSound::Mixed ? &m_timeline : nullptr),
      m_renderer(m_player), m_sound(sound) {}

QSize MoviePlayback::StageSize() const {
    const swf::Rect& stage = m_player.Movie().header.frameRect;
    // Stage bounds are in twips, 20 to a pixel: 11000 by 8000 twips give 550 by 400, and a partial
    // pixel rounds up.
    const int width = int(std::ceil((stage.xmax - stage.xmin) / kTwipsPerPixel));
    const int height = int(std::ceil((stage.ymax - stage.ymin) / kTwipsPerPixel));
    return QSize(std::clamp(width, 1, kMaxStagePixels), std::clamp(height, 1, kMaxStagePixels));
}

bool MoviePlayback::HasSound() const {
    const swf::MovieIndex& movie = m_player.Movie();
    const bool eventSound =
        std::any_of(movie.definitions.begin(), movie.definitions.end(), [](const auto& definition) {
            return definition.second.code == swf::TagCode::DefineSound;
        });
    const bool streamSound =
        std::any_of(movie.timeline.tags.begin(), movie.timeline.tags.end(), [](const auto& tag) {
            return tag.code == swf::TagCode::SoundStreamHead ||
                   tag.code == swf::TagCode::SoundStreamHead2;
        });
    return eventSound || streamSound;
}

std::span<const int16_t> MoviePlayback::MixFrameSound() {
    if (m_sound == OfflineSound::Silent) {
        return {};
    }
    // Each tick's bounds are rounded from the tick count itself. At 24 fps, with 1837.5 samples a
    // frame, tick 0 gets 0 to 1838 and tick 1 gets 1838 to 3675, so the ticks take 1838 and then
    // 1837 samples.
    const double samplesPerFrame = kSampleRateHertz / FrameRate();
    const auto first = static_cast<std::size_t>(std::llround(double(m_tick) * samplesPerFrame));
    const auto end = static_cast<std::size_t>(std::llround(double(m_tick + 1) * samplesPerFrame));
    m_samples.resize((end - first) * kChannels);
    m_mixer.Mix(m_samples);
    return m_samples;
}

void MoviePlayback::Advance() {
    m_player.Tick();
    ++m_tick;
}

bool MoviePlayback::PlaysOnAfterLastFrame() {
    // Runs on to the last frame unless the movie stops first; one more tick then shows whether it
    // wrapped to frame 0. With 3 frames, starting from tick 0, it advances to ticks 1 and 2, then
    // to 3.
    while (m_player.IsPlaying() && m_tick + 1 < FrameCount()) {
        Advance();
    }
    if (!m_player.IsPlaying()) {
        return false;
    }
    Advance();
    return m_player.IsPlaying() && m_player.CurrentFrame() == 0;
}

bool PlayOnceThrough(MoviePlayback& playback, const QSize& size, const FrameVisitor& visit) {
    for (std::size_t frame = 0; frame < playback.FrameCount(); ++frame) {
        if (frame > 0) {
            playback.Advance();
        }
        const QImage picture = playback.Render(size);
        if (!visit(frame, picture, playback.MixFrameSound())) {
            return false;
        }
    }
    return true;
}

} // namespace joyvane
