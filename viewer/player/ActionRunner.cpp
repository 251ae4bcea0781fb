/*
 * Runs the small set of frame actions a timeline can carry: play and stop, frame steps, jumps to a
 * frame or label, opening an address and silencing sounds. Run works through one list of action
 * records, counting each action in m_actionsRun against a per-frame cap. RunQueued repeatedly
 * takes DoAction tags queued in FrameRunner, parses them and runs them as movie-started. RunOne
 * dispatches on the action code and hands seeking to FrameRunner and addresses to the URL handler,
 * which fires only for user-started actions.
 */
#include "viewer/player/ActionRunner.h"

#include "viewer/swf/ControlTags.h"
#include "viewer/swf/ReadError.h"
#include "viewer/swf/ReadLimits.h"
#include "viewer/swf/TagNames.h"

#include <algorithm>
#include <cctype>

namespace player {

namespace {

namespace Code {
constexpr uint8_t NextFrame = 0x04;
constexpr uint8_t PreviousFrame = 0x05;
constexpr uint8_t Play = 0x06;
constexpr uint8_t Stop = 0x07;
constexpr uint8_t StopSounds = 0x09;
constexpr uint8_t GotoFrame = 0x81;
constexpr uint8_t GetUrl = 0x83;
constexpr uint8_t GotoLabel = 0x8C;
} // namespace Code

std::string Lowercase(std::string text) {
    // std::tolower receives each byte as unsigned char, because passing a negative char is
    // undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The frame that holds a FrameLabel tag with the label, if any. Labels are
// compared without case, as players of these versions do.
std::optional<size_t> FrameOfLabel(const swf::MovieIndex& movie, const swf::TagList& tags,
                                   const std::string& label) {
    // The wanted label is lowered once. Frames are scanned in order, so the earliest FrameLabel
    // match wins.
    const std::string wanted = Lowercase(label);
    for (size_t frame = 0; frame < tags.FrameCount(); ++frame) {
        for (const swf::TagEntry& tag : tags.FrameTags(frame)) {
            if (tag.code != swf::TagCode::FrameLabel) {
                continue;
            }
            swf::Reader body = movie.BodyReader(tag);
            if (Lowercase(swf::ReadFrameLabel(body)) == wanted) {
                return frame;
            }
        }
    }
    return std::nullopt;
}

} // namespace

bool IsOpenableUrl(const std::string& url) {
    const std::string lower = Lowercase(url);
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        if (lower.rfind(scheme, 0) == 0 && lower.size() > std::char_traits<char>::length(scheme)) {
            return true;
        }
    }
    return false;
}

ActionRunner::ActionRunner(swf::MovieIndex& movie, FrameRunner& frames, ProblemLog& problems)
    : m_movie(movie), m_frames(frames), m_problems(problems) {}

void ActionRunner::Run(const std::shared_ptr<Timeline>& timeline,
                       const std::vector<swf::ActionRecord>& actions, Initiator initiator) {
    for (const swf::ActionRecord& action : actions) {
        // The counter is a member, so the cap spans every Run call that shares it, including those
        // from RunQueued. Once it is passed, a problem is logged and the rest of this list is
        // dropped.
        if (++m_actionsRun > swf::limits::kMaxActionsPerFrame) {
            m_problems.Add(
                swf::ReadProblem::TooManyActions,
                "more than " + std::to_string(swf::limits::kMaxActionsPerFrame) +
                    " actions in one frame (kMaxActionsPerFrame): the rest were not run");
            return;
        }
        RunOne(*timeline, timeline, action, initiator);
    }
}

void ActionRunner::RunQueued() {
    for (;;) {
        std::vector<QueuedActions> queue = m_frames.TakeQueuedActions();
        // New batches are taken until one comes back empty. Checking the cap as well ends the loop
        // even if batches keep arriving.
        if (queue.empty() || m_actionsRun > swf::limits::kMaxActionsPerFrame) {
            return;
        }
        for (const QueuedActions& queued : queue) {
            std::shared_ptr<Timeline> timeline = queued.timeline.lock();
            if (!timeline) {
                continue; // the sprite was removed before its actions ran
            }
            // A DoAction body that fails to read is logged and skipped, and the other queued
            // batches still run.
            try {
                swf::Reader body = m_movie.BodyReader(queued.tag);
                Run(timeline, swf::ReadDoAction(body).actions, Initiator::Movie);
            } catch (const swf::ReadError& error) {
                m_problems.Add(error);
            }
        }
    }
}

void ActionRunner::RunOne(Timeline& timeline, const std::shared_ptr<Timeline>& shared,
                          const swf::ActionRecord& action, Initiator initiator) {
    // The frame is read before the action runs, so steps count from where the timeline stood when
    // the action began.
    const size_t frame = timeline.CurrentFrame();
    switch (action.code) {
    case Code::Play:
        timeline.SetPlaying(true);
        break;
    case Code::Stop:
        timeline.SetPlaying(false);
        break;
    case Code::NextFrame:
        // A frame step also stops playback.
        m_frames.Seek(shared, frame + 1);
        timeline.SetPlaying(false);
        break;
    case Code::PreviousFrame:
        // At frame 0, PreviousFrame seeks to frame 0.
        m_frames.Seek(shared, frame == 0 ? 0 : frame - 1);
        timeline.SetPlaying(false);
        break;
    case Code::GotoFrame:
        // If the record's fields hold no ActionGotoFrame, the action does nothing.
        if (const auto* target = std::get_if<swf::ActionGotoFrame>(&action.fields)) {
            m_frames.Seek(shared, target->frame);
        }
        break;
    case Code::GotoLabel:
        GotoLabel(shared, action);
        break;
    case Code::GetUrl:
        OpenUrl(action, initiator);
        break;
    case Code::StopSounds:
        // With no sound sink, StopSounds is ignored.
        if (m_frames.Sink()) {
            m_frames.Sink()->StopAll();
        }
        break;
    // Codes not listed here are passed over.
    default:
        break;
    }
}

void ActionRunner::GotoLabel(const std::shared_ptr<Timeline>& timeline,
                             const swf::ActionRecord& action) {
    // The label is read from the raw payload up to the first zero byte, or the whole payload if
    // there is none.
    const auto end = std::find(action.payload.begin(), action.payload.end(), 0);
    const std::string label(action.payload.begin(), end);
    // An unknown label leaves the timeline where it is.
    if (auto frame = FrameOfLabel(m_movie, timeline->Tags(), label)) {
        m_frames.Seek(timeline, *frame);
    }
}

// Addresses open only when a person clicked for them, and only for schemes
// that hand the address to a browser or mail program: a movie must not start
// programs or open local files by itself. Refused addresses are passed over
// without a word, as a browser's pop-up blocker does.
void ActionRunner::OpenUrl(const swf::ActionRecord& action, Initiator initiator) {
    const auto* fields = std::get_if<swf::ActionGetUrl>(&action.fields);
    // Missing fields or no handler also skip the address silently.
    if (fields && m_urlHandler && initiator == Initiator::User && IsOpenableUrl(fields->url)) {
        m_urlHandler(fields->url, fields->target);
    }
}

} // namespace player
