#pragma once

#include "viewer/player/FrameRunner.h"
#include "viewer/player/ProblemLog.h"
#include "viewer/swf/DoAction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace player {

// Who caused actions to run: the movie's frames, or a person's click.
enum class Initiator : uint8_t { Movie, User };

// Opens an address that a GetURL action asked for (with its target window).
using UrlHandler = std::function<void(const std::string& url, const std::string& target)>;

// Runs the simple actions of DoAction tags and button conditions: Play, Stop,
// NextFrame, PreviousFrame, GotoFrame, GotoLabel, GetURL, StopSounds and
// WaitForFrame (every frame is always loaded). Other actions need a script
// machine and are passed over. A frame runs at most
// limits::kMaxActionsPerFrame actions, so jumps that trigger each other end.
class ActionRunner {
public:
    ActionRunner(swf::MovieIndex& movie, FrameRunner& frames, ProblemLog& problems);

    void SetUrlHandler(UrlHandler handler) { m_urlHandler = std::move(handler); }
    // Starts a new frame's action budget.
    void ResetBudget() { m_actionsRun = 0; }
    void Run(const std::shared_ptr<Timeline>& timeline,
             const std::vector<swf::ActionRecord>& actions, Initiator initiator);
    // Runs the DoAction tags the frames queued, and those their jumps queue.
    void RunQueued();

private:
    void RunOne(Timeline& timeline, const std::shared_ptr<Timeline>& shared,
                const swf::ActionRecord& action, Initiator initiator);
    void GotoLabel(const std::shared_ptr<Timeline>& timeline, const swf::ActionRecord& action);
    void OpenUrl(const swf::ActionRecord& action, Initiator initiator);

    swf::MovieIndex& m_movie;
    FrameRunner& m_frames;
    ProblemLog& m_problems;
    UrlHandler m_urlHandler;
    size_t m_actionsRun = 0;
};

// Whether a GetURL address may be opened: http, https and mailto only.
bool IsOpenableUrl(const std::string& url);

} // namespace player
