/*
 * Moves timelines through their frames by applying each frame's control tags to the display list.
 * Tick advances a timeline after ticking the sprites it already holds, and StepTo applies one
 * frame's tags through ApplyTag and Place. Seek reaches any frame by restoring a snapshot,
 * fast-skipping with SkipTo, or stepping, and only the destination frame's actions and sounds take
 * effect. DoAction tags are not run here: they are queued with their timeline until
 * TakeQueuedActions hands them over. Every new display object takes a token on m_liveObjects,
 * which caps the objects alive across all timelines.
 */
#include "viewer/player/FrameRunner.h"

#include "viewer/player/SkippedFrames.h"

#include "viewer/swf/ControlTags.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>

namespace player {

FrameRunner::FrameRunner(swf::MovieIndex& movie, CharacterDictionary& dictionary,
                         ProblemLog& problems)
    : m_movie(movie), m_dictionary(dictionary), m_problems(problems) {}

void FrameRunner::Start(const std::shared_ptr<Timeline>& timeline, FrameEffects effects) {
    // Clearing the list releases every object's token and drops its sprite timelines before frame
    // 0 is applied.
    timeline->Objects().clear();
    StepTo(timeline, 0, effects);
}

void FrameRunner::Tick(const std::shared_ptr<Timeline>& timeline, LoopMode loop) {
    // Sprites placed before this tick move on; those placed by it start at
    // their first frame.
    std::vector<std::shared_ptr<Timeline>> sprites;
    // The shared pointers collected here keep each sprite alive while it ticks.
    for (auto& [depth, object] : timeline->Objects()) {
        if (object.sprite) {
            sprites.push_back(object.sprite);
        }
    }
    for (const auto& sprite : sprites) {
        // Nested sprites always loop, whatever the mode of their parent, and they advance even
        // when the parent is stopped.
        Tick(sprite, LoopMode::Loop);
    }
    if (!timeline->IsPlaying()) {
        return;
    }
    const size_t next = timeline->CurrentFrame() + 1;
    // For example, on a 10-frame timeline at frame 9, next is 10, which is not less than 10, so
    // the end has been reached.
    if (next < timeline->FrameCount()) {
        StepTo(timeline, next, FrameEffects::Run);
    } else if (loop == LoopMode::Once) {
        timeline->SetPlaying(false);
    } else if (timeline->FrameCount() > 1) {
        // The movie starts over with its first frame's sounds alone.
        if (m_sink && timeline->Nesting() == 0) {
            m_sink->StopAll();
        }
        Start(timeline, FrameEffects::Run);
    }
}

void FrameRunner::Seek(const std::shared_ptr<Timeline>& timeline, size_t frame) {
    // Clamps to the last frame, so asking for frame 50 of a 20-frame timeline gives frame 19.
    frame = std::min(frame, timeline->FrameCount() - 1);
    if (frame == timeline->CurrentFrame()) {
        return;
    }
    // Snapshots are kept only for the root timeline.
    const auto snapshot = timeline->Nesting() == 0 ? m_snapshots.Before(frame) : std::nullopt;
    // The snapshot is used for a backward seek, or for a forward seek when it lies beyond the
    // current frame, which saves stepping.
    if (snapshot &&
        (frame < timeline->CurrentFrame() || snapshot->first > timeline->CurrentFrame())) {
        Restore(*timeline, snapshot->first, *snapshot->second);
    } else if (frame < timeline->CurrentFrame()) {
        // A backward seek without a snapshot restarts the timeline. Frame 0 runs its effects only
        // when it is the destination, since otherwise stepping goes on past it.
        Start(timeline, frame == 0 ? FrameEffects::Run : FrameEffects::Skip);
    }
    // The fast path is taken only when at least two frames lie ahead.
    if (timeline->Nesting() == 0 && frame > timeline->CurrentFrame() + 1 && SnapshotsApply()) {
        // The last snapshot frame on the way is kept, for the jumps back that
        // follow when the slider is dragged.
        const size_t interval = m_snapshots.Interval();
        // For example, with an interval of 10 and a target of 37, (36 / 10) × 10 is 30. SkipTo
        // reaches 30 and offers a snapshot there, SkipTo then reaches 36, and frame 37 is stepped
        // with its effects.
        const size_t lastSnapshot = (frame - 1) / interval * interval;
        if (lastSnapshot > timeline->CurrentFrame() && SkipTo(*timeline, lastSnapshot)) {
            m_snapshots.Offer(lastSnapshot, timeline->Objects());
        }
        // If SkipTo fails, the timeline is left as it was and the loop below steps every remaining
        // frame.
        SkipTo(*timeline, frame - 1);
    }
    while (timeline->CurrentFrame() < frame) {
        const size_t next = timeline->CurrentFrame() + 1;
        // Frames in between only change the list; the destination alone queues actions and starts
        // sounds.
        StepTo(timeline, next, next == frame ? FrameEffects::Run : FrameEffects::Skip);
    }
}

// Every placement that counts is read before the list changes, so that a
// damaged one leaves the list as it was for stepping, which reports it.
bool FrameRunner::SkipTo(Timeline& timeline, size_t last) {
    // SkipFrames gives the cleared depths and the placements that count for frames current+1
    // through last, or nothing when it cannot.
    const std::optional<SkippedFrames> skipped =
        SkipFrames(m_movie, timeline.Tags(), timeline.CurrentFrame() + 1, last);
    if (!skipped) {
        return false;
    }
    std::vector<swf::PlaceObject2> placements;
    placements.reserve(skipped->placements.size());
    try {
        for (const swf::TagEntry& tag : skipped->placements) {
            swf::Reader body = m_movie.BodyReader(tag);
            placements.push_back(swf::ReadPlacement(body, tag.code));
        }
    } catch (const swf::ReadError&) {
        return false;
    }
    // Depths are cleared first, then placements are applied in tag order.
    for (const uint16_t depth : skipped->clearedDepths) {
        timeline.Objects().erase(depth);
    }
    for (size_t index = 0; index < placements.size(); ++index) {
        try {
            Place(timeline, placements[index], skipped->placements[index]);
        } catch (const swf::ReadError& error) {
            m_problems.Add(error);
        }
    }
    timeline.SetCurrentFrame(last);
    return true;
}

// Hands over the queue and leaves it empty, so each queued DoAction is taken once.
std::vector<QueuedActions> FrameRunner::TakeQueuedActions() { return std::exchange(m_queue, {}); }

void FrameRunner::StepTo(const std::shared_ptr<Timeline>& timeline, size_t frame,
                         FrameEffects effects) {
    // The frame number is set before the tags run, so SoundStreamBlock reports the new frame.
    timeline->SetCurrentFrame(frame);
    for (const swf::TagEntry& tag : timeline->Tags().FrameTags(frame)) {
        try {
            ApplyTag(timeline, tag, effects);
        } catch (const swf::ReadError& error) {
            m_problems.Add(error);
        }
    }
    // With an interval of 10, the root is offered snapshots at frames 0, 10, 20 and so on.
    if (timeline->Nesting() == 0 && frame % m_snapshots.Interval() == 0 && SnapshotsApply()) {
        m_snapshots.Offer(frame, timeline->Objects());
    }
}

bool FrameRunner::SnapshotsApply() {
    // Worked out on first use, then cached for the movie's lifetime.
    if (!m_snapshotsApply) {
        using namespace swf::TagCode;
        const auto playsOnItsOwn = [](const auto& definition) {
            const uint16_t code = definition.second.code;
            return code == DefineSprite || code == DefineButton || code == DefineButton2;
        };
        const auto streamHead = [](const swf::TagEntry& tag) {
            return tag.code == SoundStreamHead || tag.code == SoundStreamHead2;
        };
        // Snapshots apply only when the movie defines no sprite or button and its main timeline
        // has no sound stream head.
        m_snapshotsApply =
            std::none_of(m_movie.definitions.begin(), m_movie.definitions.end(), playsOnItsOwn) &&
            std::none_of(m_movie.timeline.tags.begin(), m_movie.timeline.tags.end(), streamHead);
    }
    return *m_snapshotsApply;
}

// The copy's objects come alive again, each with a token of its own.
void FrameRunner::Restore(Timeline& timeline, size_t frame, const DisplayList& objects) {
    timeline.Objects() = objects;
    for (auto& [depth, object] : timeline.Objects()) {
        // Each fresh token replaces the copied one and releases whatever count that one held, so
        // the live count ends at one per restored object.
        object.token = ObjectToken(m_liveObjects);
    }
    timeline.SetCurrentFrame(frame);
}

void FrameRunner::ApplyTag(const std::shared_ptr<Timeline>& timeline, const swf::TagEntry& tag,
                           FrameEffects effects) {
    using namespace swf::TagCode;
    swf::Reader body = m_movie.BodyReader(tag);
    switch (tag.code) {
    case PlaceObject:
    case PlaceObject2:
    case PlaceObject3:
        Place(*timeline, swf::ReadPlacement(body, tag.code), tag);
        break;
    case RemoveObject:
        timeline->Objects().erase(swf::ReadRemoveObject(body).depth);
        break;
    case RemoveObject2:
        timeline->Objects().erase(swf::ReadRemoveObject2(body).depth);
        break;
    case DoAction:
        // In Skip mode the DoAction is dropped rather than queued.
        if (effects == FrameEffects::Run) {
            m_queue.push_back({timeline, tag});
        }
        break;
    case swf::TagCode::StartSound:
        if (effects == FrameEffects::Run && m_sink) {
            StartSound(tag);
        }
        break;
    case SoundStreamHead:
    case SoundStreamHead2:
        // The stream head is passed on in Skip mode too, so the sink knows the stream's format
        // after a seek. Only the root timeline streams sound.
        if (m_sink && timeline->Nesting() == 0) {
            m_sink->StreamHead(swf::ReadSoundStreamHead(body));
        }
        break;
    case SoundStreamBlock:
        if (effects == FrameEffects::Run && m_sink && timeline->Nesting() == 0) {
            m_sink->StreamBlock(static_cast<uint32_t>(timeline->CurrentFrame()), m_movie.Body(tag));
        }
        break;
    default:
        // Definitions were indexed at load; other tags do not change a frame.
        // SkipFrames relies on this: frames passed over change nothing here
        // but the list, and the sound stream's head.
        break;
    }
}

void FrameRunner::Place(Timeline& timeline, const swf::PlaceObject2& placement,
                        const swf::TagEntry& tag) {
    DisplayList& objects = timeline.Objects();
    auto existing = objects.find(placement.depth);
    // A placement without the move flag always creates a new object that replaces whatever the
    // depth held. A move onto an empty depth counts as new too.
    const bool isNew = !placement.move || existing == objects.end();
    // A move of an empty depth that names no character has nothing to show, so it is ignored.
    if (isNew && !placement.characterId) {
        return; // a move of a depth that holds nothing
    }
    if (isNew && *m_liveObjects >= swf::limits::kMaxDisplayObjects) {
        throw swf::ReadError(swf::ReadProblem::TooManyObjects,
                             "more than " + std::to_string(swf::limits::kMaxDisplayObjects) +
                                 " display objects (kMaxDisplayObjects)",
                             tag.code, tag.bodyOffset);
    }
    if (isNew) {
        DisplayObject object;
        object.token = ObjectToken(m_liveObjects);
        // insert_or_assign drops any old object at the depth, releasing its token and its sprite
        // timeline.
        existing = objects.insert_or_assign(placement.depth, std::move(object)).first;
    }
    DisplayObject& object = existing->second;
    // The character is set only when it is new or has changed, so moving a sprite without changing
    // it keeps its timeline running.
    if (placement.characterId && (isNew || *placement.characterId != object.characterId)) {
        SetCharacter(timeline, object, *placement.characterId);
    }
    if (placement.matrix) {
        object.matrix = Matrix2D::FromSwf(*placement.matrix);
    }
    if (placement.colorTransform) {
        object.colorTransform = ColorTransform::FromSwf(*placement.colorTransform);
    }
    // A field the placement leaves out keeps its previous value.
    object.ratio = placement.ratio.value_or(object.ratio);
    object.blendMode = placement.blendMode.value_or(object.blendMode);
    // Filters are counted but never drawn, and each placement that has any is logged.
    if (placement.filterCount > 0) {
        m_problems.Add(swf::ReadProblem::Unsupported,
                       std::to_string(placement.filterCount) +
                           " filter(s) of the object at depth " + std::to_string(placement.depth) +
                           " (" + std::string(swf::TagName(tag.code)) + " at byte " +
                           std::to_string(tag.bodyOffset) +
                           ") are left out; the object is drawn without them");
    }
    object.name = placement.name.value_or(object.name);
    object.clipDepth = placement.clipDepth.value_or(object.clipDepth);
}

void FrameRunner::SetCharacter(Timeline& timeline, DisplayObject& object, uint16_t characterId) {
    object.characterId = characterId;
    // Any earlier sprite timeline is dropped, and the button state starts over at Up.
    object.sprite.reset();
    object.buttonState = ButtonState::Up;
    const SpriteDefinition* sprite = m_dictionary.Sprite(characterId);
    if (!sprite) {
        return;
    }
    // A sprite whose timeline would exceed kMaxSpriteDepth levels is logged and shown as nothing,
    // which stops sprites that place themselves from recursing.
    if (timeline.Nesting() + 1 > swf::limits::kMaxSpriteDepth) {
        m_problems.Add(swf::ReadProblem::SpritesTooDeep,
                       "sprite " + std::to_string(characterId) + " nested deeper than " +
                           std::to_string(swf::limits::kMaxSpriteDepth) +
                           " sprites (kMaxSpriteDepth) is not shown");
        return;
    }
    object.sprite = std::make_shared<Timeline>(sprite->tags, timeline.Nesting() + 1);
    // The child starts at once, with its first-frame effects, so any sprites it places are started
    // in turn.
    Start(object.sprite, FrameEffects::Run);
}

void FrameRunner::StartSound(const swf::TagEntry& tag) {
    swf::Reader body = m_movie.BodyReader(tag);
    const swf::StartSound start = swf::ReadStartSound(body);
    // A StartSound with syncStop set stops that sound instead of starting it.
    if (start.info.syncStop) {
        m_sink->StopSound(start.soundId);
    } else if (auto sound = m_dictionary.Sound(start.soundId)) {
        m_sink->StartSound(*sound, start.info);
    }
}

} // namespace player
