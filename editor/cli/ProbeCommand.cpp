// joyvane-cli probe MOVIE.swf: the stage size in pixels, as the editor's
// preview and the Player read it to size their windows.
#include "editor/cli/Command.h"

#include "common/StageProbe.h"

#include <ostream>

namespace cli {

int RunProbe(CommandContext& context) {
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << "Usage: joyvane-cli probe MOVIE.swf\n";
        return ExitSuccess;
    }
    if (context.arguments.size() != 1) {
        context.error << "joyvane-cli probe: expected one movie file (usage: joyvane-cli probe "
                         "MOVIE.swf)\n";
        return ExitUsage;
    }
    const common::StageSize stage = common::ProbeStage(context.arguments[0]);
    context.out << stage.widthPixels << " x " << stage.heightPixels << "\n";
    return ExitSuccess;
}

} // namespace cli
