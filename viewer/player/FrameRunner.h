#pragma once

#include "viewer/player/CharacterDictionary.h"
#include "viewer/player/FrameSnapshots.h"
#include "viewer/player/ProblemLog.h"
#include "viewer/player/SoundSink.h"
#include "viewer/player/Timeline.h"
#include "viewer/swf/MovieIndex.h"
#include "viewer/swf/PlaceObject2.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace player {

// Whether a frame's actions and sounds run: they do for a frame that is
// shown, not for the frames a jump passes over.
enum class FrameEffects : uint8_t { Run, Skip };
// What a timeline does after its last frame.
enum class LoopMode : uint8_t { Once, Loop };

// The DoAction tags of shown frames, in order, waiting to run after the frame.
struct QueuedActions {
    std::weak_ptr<Timeline> timeline;
    swf::TagEntry tag;
};

// Applies the control tags of frames to timelines: placements and removals,
// sprites started where they are placed, sounds sent to the sink and actions
// queued for the player to run.
class FrameRunner {
public:
    FrameRunner(swf::MovieIndex& movie, CharacterDictionary& dictionary, ProblemLog& problems);

    void SetSoundSink(SoundSink* sink) { m_sink = sink; }
    SoundSink* Sink() const { return m_sink; }

    // Shows frame 0 of a timeline that has just been made or emptied.
    void Start(const std::shared_ptr<Timeline>& timeline, FrameEffects effects);
    // One tick of a timeline and of the sprites it shows: each moves on one
    // frame if it plays. Sprites always loop; `loop` is for this timeline.
    void Tick(const std::shared_ptr<Timeline>& timeline, LoopMode loop);
    // Moves to `frame`: forward by applying the frames between, backward by
    // rebuilding from frame 0, or from the movie's nearest snapshot before
    // the frame when that is closer. Only the target frame's actions and
    // sounds run.
    void Seek(const std::shared_ptr<Timeline>& timeline, size_t frame);
    const FrameSnapshots& Snapshots() const { return m_snapshots; }

    std::vector<QueuedActions> TakeQueuedActions();

private:
    void StepTo(const std::shared_ptr<Timeline>& timeline, size_t frame, FrameEffects effects);
    // Passes over the frames up to `last` in one change of the list, where
    // SnapshotsApply() says that is all they do; false when a placement
    // cannot be read, for the frames to be stepped instead.
    bool SkipTo(Timeline& timeline, size_t last);
    void ApplyTag(const std::shared_ptr<Timeline>& timeline, const swf::TagEntry& tag,
                  FrameEffects effects);
    void Place(Timeline& timeline, const swf::PlaceObject2& placement, const swf::TagEntry& tag);
    void SetCharacter(Timeline& timeline, DisplayObject& object, uint16_t characterId);
    void StartSound(const swf::TagEntry& tag);
    // Whether a snapshot of the movie's timeline is all a frame's state: not
    // where sprites play on their own, buttons keep their pointer state, or
    // a sound stream's head must reach the sink as the frames pass.
    bool SnapshotsApply();
    void Restore(Timeline& timeline, size_t frame, const DisplayList& objects);

    swf::MovieIndex& m_movie;
    CharacterDictionary& m_dictionary;
    ProblemLog& m_problems;
    SoundSink* m_sink = nullptr;
    std::vector<QueuedActions> m_queue;
    // Display objects alive, counted by tokens the objects hold.
    std::shared_ptr<size_t> m_liveObjects = std::make_shared<size_t>(0);
    FrameSnapshots m_snapshots;
    std::optional<bool> m_snapshotsApply;
};

} // namespace player
