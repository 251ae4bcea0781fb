#pragma once

#include "viewer/player/ActionRunner.h"
#include "viewer/player/ButtonInput.h"
#include "viewer/player/CharacterDictionary.h"
#include "viewer/player/FrameRunner.h"
#include "viewer/player/ProblemLog.h"
#include "viewer/player/SoundSink.h"
#include "viewer/player/Timeline.h"
#include "viewer/swf/MovieIndex.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace player {

// One movie playing: its timeline, characters, actions and buttons. The
// owner drives it with Tick at the movie's frame rate and draws its display
// list; jumps and pointer input may come in between. Frame 0 is shown (its
// actions run, its sounds go to `sink`) as soon as the player is made.
class Player {
public:
    explicit Player(swf::MovieIndex movie, SoundSink* sink = nullptr);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Reads and indexes a movie file; ReadError or std::runtime_error when it
    // cannot be played.
    static std::unique_ptr<Player> FromFile(const std::filesystem::path& path,
                                            SoundSink* sink = nullptr);
    // The same for a movie in memory, which the player shares.
    static std::unique_ptr<Player> FromBytes(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                             SoundSink* sink = nullptr);

    const swf::MovieIndex& Movie() const { return *m_movie; }
    CharacterDictionary& Dictionary() { return m_dictionary; }
    const Timeline& Root() const { return *m_root; }
    // The stage colour: the movie's first SetBackgroundColor, else white.
    swf::Rgb Background() const;
    // Frames per second from the header; a rate of 0 counts as 1.
    double FrameRate() const;

    size_t FrameCount() const { return m_root->FrameCount(); }
    size_t CurrentFrame() const { return m_root->CurrentFrame(); }
    bool IsPlaying() const { return m_root->IsPlaying(); }
    void SetPlaying(bool playing) { m_root->SetPlaying(playing); }
    LoopMode Loop() const { return m_loop; }
    void SetLoop(LoopMode loop) { m_loop = loop; }

    // One frame time: every playing timeline moves on and the actions of the
    // frames shown run.
    void Tick();
    // Shows `frame` of the movie (clamped to the last) and runs its actions.
    // Sounds stop, as after any jump.
    void GotoFrame(size_t frame);

    // Pointer input in stage twips.
    void PointerMove(double x, double y);
    void PointerPress();
    void PointerRelease();
    bool PointerOverButton() const { return m_buttons.OverButton(); }

    void SetSoundSink(SoundSink* sink) { m_frames.SetSoundSink(sink); }
    void SetUrlHandler(UrlHandler handler) { m_actions.SetUrlHandler(std::move(handler)); }
    // The display-list copies that shorten jumps.
    const FrameSnapshots& Snapshots() const { return m_frames.Snapshots(); }
    // What could not be shown or run, one line each.
    const ProblemLog& Problems() const { return m_problems; }
    // A problem found outside the player, where the movie's sound is played,
    // joins the movie's own.
    void AddProblem(Problem problem) { m_problems.Add(std::move(problem)); }

private:
    std::unique_ptr<swf::MovieIndex> m_movie;
    ProblemLog m_problems;
    CharacterDictionary m_dictionary;
    FrameRunner m_frames;
    ActionRunner m_actions;
    ButtonInput m_buttons;
    std::shared_ptr<Timeline> m_root;
    LoopMode m_loop = LoopMode::Loop;
};

} // namespace player
