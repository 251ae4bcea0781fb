/*
 * Builds a movie's parts around one index and drives them. The constructor moves the index to the
 * heap, so its address stays fixed for every part built from it. It then shows frame 0 and runs
 * that frame's actions. Tick and GotoFrame each advance or move the root timeline first, then
 * reset the action budget and run the actions the frames queued.
 */
#include "viewer/player/Player.h"

namespace player {

namespace {

constexpr double kFrameRateUnit = 256.0; // the header's rate is 8.8 fixed point
constexpr swf::Rgb kWhite{0xFF, 0xFF, 0xFF};

} // namespace

// Members are built in declaration order, so m_problems exists before the parts that take it, and
// each part exists before the parts built on it.
Player::Player(swf::MovieIndex movie, SoundSink* sink)
    : m_movie(std::make_unique<swf::MovieIndex>(std::move(movie))),
      m_dictionary(*m_movie, m_problems), m_frames(*m_movie, m_dictionary, m_problems),
      m_actions(*m_movie, m_frames, m_problems), m_buttons(m_dictionary, m_actions, m_frames),
      m_root(std::make_shared<Timeline>(m_movie->timeline, 0)) {
    // The sink hears of the movie before the sounds of frame 0 reach it.
    if (sink) {
        sink->MovieLoaded();
    }
    m_frames.SetSoundSink(sink);
    // A problem found while indexing the timeline is logged before any frame is shown.
    if (m_movie->timeline.damage) {
        m_problems.Add(*m_movie->timeline.damage);
    }
    m_frames.Start(m_root, FrameEffects::Run);
    // The budget is reset before each run of queued actions, here as in Tick and GotoFrame.
    m_actions.ResetBudget();
    m_actions.RunQueued();
}

std::unique_ptr<Player> Player::FromFile(const std::filesystem::path& path, SoundSink* sink) {
    return std::make_unique<Player>(swf::IndexMovieFile(path), sink);
}

std::unique_ptr<Player> Player::FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                          SoundSink* sink) {
    return std::make_unique<Player>(swf::IndexMovieBytes(std::move(bytes)), sink);
}

swf::Rgb Player::Background() const { return m_movie->background.value_or(kWhite); }

double Player::FrameRate() const {
    // A header rate of 3072 is 3072 / 256 = 12 frames per second.
    const double rate = m_movie->header.frameRate / kFrameRateUnit;
    return rate > 0 ? rate : 1.0;
}

void Player::Tick() {
    m_frames.Tick(m_root, m_loop);
    m_actions.ResetBudget();
    m_actions.RunQueued();
}

void Player::GotoFrame(size_t frame) {
    // Sounds stop before the seek, so that only those started by the target frame are heard.
    if (m_frames.Sink()) {
        m_frames.Sink()->StopAll();
    }
    m_frames.Seek(m_root, frame);
    m_actions.ResetBudget();
    m_actions.RunQueued();
}

void Player::PointerMove(double x, double y) { m_buttons.Move(m_root, x, y); }

void Player::PointerPress() { m_buttons.Press(); }

void Player::PointerRelease() { m_buttons.Release(); }

} // namespace player
