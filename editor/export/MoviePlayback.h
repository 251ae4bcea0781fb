#pragma once

#include "viewer/player/Player.h"
#include "viewer/render/FrameRenderer.h"
#include "viewer/sound/SoundMixer.h"
#include "viewer/sound/TimelineSound.h"

#include <QImage>
#include <QSize>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace joyvane {

// Whether the movie's sound is mixed while it plays offline. Drawing frames
// alone need not decode sounds.
enum class OfflineSound { Mixed, Silent };

// A movie played offline, one frame time after another as fast as it can be
// drawn: its pictures come from the engine's renderer and its sound from the
// engine's mixer, so what a shared video looks and sounds like is what the
// preview shows.
class MoviePlayback {
public:
    static constexpr int kSampleRateHertz = 44100;
    static constexpr int kChannels = 2;

    // Throws swf::ReadError or std::runtime_error when the movie cannot be
    // played.
    MoviePlayback(const std::filesystem::path& movie, OfflineSound sound);

    std::size_t FrameCount() const { return m_player.FrameCount(); }
    double FrameRate() const { return m_player.FrameRate(); }
    // The stage in whole pixels, at least 1 by 1.
    QSize StageSize() const;
    // Whether the movie defines an event sound or has a stream sound.
    bool HasSound() const;
    // The frame shown now, which actions may have chosen.
    std::size_t CurrentFrame() const { return m_player.CurrentFrame(); }

    QImage Render(const QSize& size) { return m_renderer.RenderImage(size); }
    // The mix of the current frame time, interleaved stereo at 44.1 kHz. The
    // frame times share the samples out so that no drift builds up over a
    // frame rate that does not divide the sample rate.
    std::span<const int16_t> MixFrameSound();
    // Moves on by one frame time, as the preview's clock does.
    void Advance();
    // Whether the movie plays on from its first frame after its last, when
    // let play: a movie that stops itself with an action does not.
    bool PlaysOnAfterLastFrame();

    const player::ProblemLog& Problems() const { return m_player.Problems(); }

private:
    sound::SoundMixer m_mixer;
    sound::TimelineSound m_timeline;
    player::Player m_player;
    render::FrameRenderer m_renderer;
    OfflineSound m_sound;
    std::size_t m_tick = 0;
    std::vector<int16_t> m_samples;
};

// Called with each frame once through the movie, from its first: the frame's
// number, its picture and its sound (empty when silent). Returning false
// stops the loop.
using FrameVisitor =
    std::function<bool(std::size_t frame, const QImage& picture, std::span<const int16_t> sound)>;

// Plays the movie once through, each frame drawn at `size`. Returns whether
// every frame was visited.
bool PlayOnceThrough(MoviePlayback& playback, const QSize& size, const FrameVisitor& visit);

} // namespace joyvane
