/*
 * Holds the program's top-level commands for dispatch and help. Each row of a constant table gives
 * a command word, its argument synopsis, a one-line description and the function that runs it.
 * Each run function takes a CommandContext and returns an exit status. Commands hands out the
 * whole table as a read-only span, in the order the rows are written here.
 */
#include "editor/cli/Command.h"

namespace cli {

// Each subcommand lives in its own source file; it is registered here with
// its declaration and one row of the table.
int RunDump(CommandContext& context);
int RunCompile(CommandContext& context);
int RunRender(CommandContext& context);
int RunPack(CommandContext& context);
int RunUnpack(CommandContext& context);
int RunProbe(CommandContext& context);
int RunRegister(CommandContext& context);
int RunUnregister(CommandContext& context);
int RunCard(CommandContext& context);
int RunShare(CommandContext& context);
int RunMerge(CommandContext& context);

namespace {

// Each row is command word, synopsis, description, then runner. The register and unregister rows
// have an empty synopsis because they take no arguments. The card row's description repeats the
// card subcommand names, so a subcommand added to the card command also belongs in that text.
constexpr Command Table[] = {
    {"dump", "MOVIE.swf", "print a movie's header and its tags, frame by frame", RunDump},
    {"compile", "CARD.jvd [-o MOVIE.swf]", "compile a saved card into a movie", RunCompile},
    {"render", "MOVIE.swf [--frame N | --all] [--size WxH] -o OUT.png",
     "draw frames of a movie to PNG files", RunRender},
    {"pack", "MOVIE.swf [--screen-saver] [-o OUT]",
     "pack a movie into a self-running card (.exe) or a screen-saver file (.scr)", RunPack},
    {"unpack", "CARD.exe [-o MOVIE.swf]", "take the movie out of a self-running card", RunUnpack},
    {"probe", "MOVIE.swf", "print the stage size in pixels of a movie or a self-running card",
     RunProbe},
    {"card", "SUBCOMMAND CARD.jvd ...",
     "make and edit cards: new, list, add-text, add-picture, add-sound, set, move, rename, "
     "delete, reorder, stage, check",
     RunCard},
    {"share", "CARD.jvd|MOVIE.swf -o FOLDER [--mp4] [--gif] [--png] [--html] [--size WxH]",
     "share a card as a video, an animated GIF, pictures and a web page", RunShare},
    {"merge", "CARD.jvd PEOPLE.csv -o FOLDER [--swf] [--exe] [--mp4] [--gif] [--html] [-j N]",
     "one card for each row of a list, its texts' {column} placeholders filled in", RunMerge},
    {"register", "", "register the writer library beside the program for this user", RunRegister},
    {"unregister", "", "remove the writer library's registration", RunUnregister},
};

} // namespace

// The span covers a constant static array, so it stays valid for the whole run of the program.
std::span<const Command> Commands() { return Table; }

} // namespace cli
