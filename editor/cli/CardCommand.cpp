// joyvane-cli card SUBCOMMAND CARD.jvd ...: makes and edits cards without
// windows, through the editor's own editing core, so each edit follows the
// rules the editor's panes follow. Every edit saves the card and its movie
// whole; a refused edit leaves the card and its folder as they were.
#include "editor/cli/CardArguments.h"
#include "editor/cli/CardListing.h"
#include "editor/cli/Command.h"
#include "editor/cli/EditedCard.h"
#include "editor/cli/GenerationWarnings.h"

#include "common/RunningProgram.h"
#include "editor/export/CardGlyphCoverage.h"

#include <charconv>
#include <functional>
#include <ostream>
#include <stdexcept>

namespace cli {

namespace {

using joyvane::CardEditor;
using joyvane::ObjectField;

// The usage text is printed by RunCard for --help or when no arguments are given. It only
// describes the options. The sets that parsing actually accepts are in Subcommands and
// RunSubcommand, so both places must change together.
constexpr std::string_view kUsage =
    "Usage: joyvane-cli card SUBCOMMAND CARD.jvd ...\n"
    "  new CARD.jvd [--template NAME]      a new card from a template (blank by default)\n"
    "  list CARD.jvd [--json]              the card's objects\n"
    "  add-text CARD.jvd TEXT [--effect NAME] [--start N] [--end N] [--x X] [--y Y]\n"
    "           [--font FACE] [--size PT] [--color RRGGBB]\n"
    "  add-picture CARD.jvd FILE [--fit] [--effect NAME] [--start N] [--end N] [--x X] [--y Y]\n"
    "           BMP, JPEG, PNG, GIF or WebP; --fit scales one over 800x600 down to fit\n"
    "  add-sound CARD.jvd FILE [--start N]\n"
    "           WAV, MP3, FLAC or Ogg, of at most ten minutes\n"
    "  set CARD.jvd OBJECT FIELD VALUE     one field, named as in the card file\n"
    "  move CARD.jvd OBJECT X Y            a text or picture to a place on the stage\n"
    "  rename CARD.jvd OBJECT NEWNAME\n"
    "  delete CARD.jvd OBJECT\n"
    "  reorder CARD.jvd OBJECT --up|--down\n"
    "  stage CARD.jvd [--size WxH] [--rate FPS] [--loop on|off] [--background RRGGBB]\n"
    "  check CARD.jvd                      characters of texts that their fonts cannot draw\n"
    "Frames count from 0, as in the card file; colours are RRGGBB in hexadecimal.\n";

// UsageError marks a mistake in the command line itself, as opposed to an edit that failed.
// RunCard answers it with ExitUsage and a pointer to --help; any other exception gives
// ExitFailure.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parses the whole text as a signed 32-bit decimal. from_chars stops at the first character that
// is not a digit, so the end check refuses trailing text: "12" gives 12, but "12px", " 12" and an
// empty string throw. A value outside the 32-bit range also sets an error. The what argument names
// the offending option in the message.
std::int32_t Number(const std::string& text, std::string_view what) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(std::string(what) + " must be a whole number, not \"" + text + "\"");
    return value;
}

// RRGGBB as people write colours, stored as the card keeps them: red in the
// low byte.
std::int32_t Colour(std::string text) {
    // A leading '#' is dropped before the check, so "#FF8000" and "FF8000" give the same colour.
    if (text.starts_with('#'))
        text.erase(0, 1);
    std::uint32_t rgb = 0;
    // from_chars in base 16 would also accept fewer digits, such as "F80". The size test that
    // follows therefore demands exactly six digits after any '#'.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rgb, 16);
    if (text.size() != 6 || error != std::errc() || end != text.data() + text.size())
        throw UsageError("a colour is six hexadecimal digits, RRGGBB, not \"" + text + "\"");
    // Swaps the red and blue bytes. "FF8000" reads as 0xFF8000 and is stored as 0x0080FF: red 0xFF
    // moves to the low byte, green 0x80 stays in the middle, and blue 0x00 moves to the high byte.
    return std::int32_t(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
}

// Returns the index, in document order, of the first object whose name matches exactly, so with
// duplicate names the earliest one wins. An unknown name throws a plain runtime_error, which
// RunCard reports as ExitFailure, not as a usage error.
int ObjectNamed(joyvane::CardDocument& document, const std::string& name) {
    std::vector<joyvane::TXMLObj> objects = document.Movie().Obj().Items();
    for (int index = 0; index < int(objects.size()); ++index)
        if (objects[std::size_t(index)].ObjName() == name)
            return index;
    throw std::runtime_error("the card has no object named \"" + name + "\".");
}

// The count includes the card path as the first word, so add-text (card and text) needs 2. The
// check is exact, so an extra word is refused rather than ignored.
void NeedWords(const CardArguments& arguments, std::size_t count) {
    if (arguments.words.size() != count)
        throw UsageError("expected " + std::to_string(count) + " arguments after the subcommand");
}

// The placing options of the add commands, applied as the panes would store
// them one by one.
void ApplyPlacing(CardEditor& editor, int object, const CardArguments& arguments) {
    // Fields are set one call at a time in this order: start, x, y, size, font, colour, effect,
    // end. If a value fails to parse, it throws after earlier fields were already set in the
    // editor. Added is then never reached, so the card is not saved by this run. Options the
    // subcommand does not accept are refused by parsing, so add-picture only ever meets the
    // entries for its own options.
    const struct {
        const char* option;
        ObjectField field;
    } numbers[] = {{"--start", ObjectField::StartTime},
                   {"--x", ObjectField::PositionX},
                   {"--y", ObjectField::PositionY},
                   {"--size", ObjectField::FontSize}};
    for (const auto& entry : numbers)
        if (const std::string* value = arguments.Option(entry.option))
            editor.SetObjectField(object, entry.field, Number(*value, entry.option));
    if (const std::string* font = arguments.Option("--font"))
        editor.SetObjectField(object, ObjectField::FontName, *font);
    if (const std::string* colour = arguments.Option("--color"))
        editor.SetObjectField(object, ObjectField::FontColor, Colour(*colour));
    if (const std::string* effect = arguments.Option("--effect"))
        editor.SetObjectField(object, ObjectField::EffectName, *effect);
    if (const std::string* end = arguments.Option("--end"))
        editor.SetObjectField(object, ObjectField::EndTime, Number(*end, "--end"));
}

// Saves first, then prints the new object's name read back from the document by index, because the
// add commands take no name argument.
void Added(EditedCard& card, int object, std::ostream& out) {
    card.Save();
    out << "added " << card.Document().Movie().Obj().Item(object).ObjName() << "\n";
}

// Content, font name and effect name are kept as text. Font colour goes through Colour, so
// "FF0000" becomes 0x0000FF. Every other field must be a whole number, or Number throws a usage
// error.
joyvane::FieldValue FieldValueOf(ObjectField field, const std::string& text) {
    if (field == ObjectField::Content || field == ObjectField::FontName ||
        field == ObjectField::EffectName)
        return text;
    return field == ObjectField::FontColor ? Colour(text) : Number(text, "the value");
}

// One row per subcommand that works on a card which already exists. valueOptions and switches are
// all that parsing will accept for it. run gets the opened card, with words[0] still holding the
// card path, so each command's word counts include it.
struct Subcommand {
    std::string_view name;
    std::set<std::string> valueOptions;
    std::set<std::string> switches;
    std::function<void(EditedCard&, const CardArguments&, std::ostream&)> run;
};

// The table is a function-local static, built on the first call and shared by every later call.
const std::vector<Subcommand>& Subcommands() {
    static const std::vector<Subcommand> subcommands = {
        {"list",
         {},
         {"--json"},
         [](EditedCard& card, const CardArguments& arguments, std::ostream& out) {
             // list only reads the card and never calls Save, so it leaves the card file
             // untouched.
             NeedWords(arguments, 1);
             ListObjects(card.Document(),
                         arguments.switches.contains("--json") ? ListingForm::Json
                                                               : ListingForm::Table,
                         out);
         }},
        {"add-text",
         {"--effect", "--start", "--end", "--x", "--y", "--font", "--size", "--color"},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream& out) {
             NeedWords(arguments, 2);
             // Insert the text, set its content, apply placing, and only then save once in Added.
             // The options therefore reach the card file in the same save as the new object.
             const int object = card.Editor().InsertObject(joyvane::ObjectKind::Text);
             card.Editor().SetObjectField(object, ObjectField::Content, arguments.words[1]);
             ApplyPlacing(card.Editor(), object, arguments);
             Added(card, object, out);
         }},
        {"add-picture",
         {"--effect", "--start", "--end", "--x", "--y"},
         {"--fit"},
         [](EditedCard& card, const CardArguments& arguments, std::ostream& out) {
             NeedWords(arguments, 2);
             // Without --fit the fit is Refuse. With --fit it is ScaleDown, which the usage text
             // describes as scaling a picture over 800x600 down to fit.
             const int object = card.Editor().InsertPicture(arguments.words[1],
                                                            arguments.switches.contains("--fit")
                                                                ? joyvane::PictureFit::ScaleDown
                                                                : joyvane::PictureFit::Refuse);
             ApplyPlacing(card.Editor(), object, arguments);
             Added(card, object, out);
         }},
        {"add-sound",
         {"--start"},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream& out) {
             NeedWords(arguments, 2);
             // A sound takes only --start. It gets no placing, because ObjectPosition gives sounds
             // no place on the stage.
             const int object = card.Editor().InsertSound(arguments.words[1]);
             if (const std::string* start = arguments.Option("--start"))
                 card.Editor().SetObjectField(object, ObjectField::StartTime,
                                              Number(*start, "--start"));
             Added(card, object, out);
         }},
        {"set",
         {},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             // Words are card, object, field and value. The field name is checked first, so a
             // mistyped field is a usage error even when the object does not exist either.
             NeedWords(arguments, 4);
             const std::optional<ObjectField> field = joyvane::FieldNamed(arguments.words[2]);
             if (!field)
                 throw UsageError("\"" + arguments.words[2] + "\" is not a field of a card object");
             card.Editor().SetObjectField(ObjectNamed(card.Document(), arguments.words[1]), *field,
                                          FieldValueOf(*field, arguments.words[3]));
             card.Save();
         }},
        {"move",
         {},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             NeedWords(arguments, 4);
             const int object = ObjectNamed(card.Document(), arguments.words[1]);
             // MoveObject takes offsets, so the absolute X and Y are turned into a difference from
             // the current place. An object at 10,20 moved to 100,50 is shifted by 90,30. For a
             // sound, ObjectPosition throws before anything moves.
             const auto [x, y] = ObjectPosition(card.Document(), object);
             card.Editor().MoveObject(object, Number(arguments.words[2], "X") - x,
                                      Number(arguments.words[3], "Y") - y);
             card.Save();
         }},
        {"rename",
         {},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             NeedWords(arguments, 3);
             card.Editor().RenameObject(ObjectNamed(card.Document(), arguments.words[1]),
                                        arguments.words[2]);
             card.Save();
         }},
        {"delete",
         {},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             NeedWords(arguments, 2);
             card.Editor().DeleteObject(ObjectNamed(card.Document(), arguments.words[1]));
             card.Save();
         }},
        {"reorder",
         {},
         {"--up", "--down"},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             NeedWords(arguments, 2);
             // switches is a set, so a repeated --up counts once. Giving both switches, or
             // neither, is refused.
             if (arguments.switches.size() != 1)
                 throw UsageError("reorder takes one of --up and --down");
             card.Editor().StepObject(ObjectNamed(card.Document(), arguments.words[1]),
                                      arguments.switches.contains("--up")
                                          ? joyvane::ListStep::Up
                                          : joyvane::ListStep::Down);
             card.Save();
         }},
        {"stage",
         {"--size", "--rate", "--loop", "--background"},
         {},
         [](EditedCard& card, const CardArguments& arguments, std::ostream&) {
             NeedWords(arguments, 1);
             CardEditor& editor = card.Editor();
             if (const std::string* size = arguments.Option("--size")) {
                 // Splits at the first 'x', so "390x320" gives width 390 and height 320. "390" has
                 // no 'x' and is refused, and "x320" fails in Number because the width is empty.
                 // Width is set before height is parsed, but a bad height throws before Save.
                 const std::size_t by = size->find('x');
                 if (by == std::string::npos)
                     throw UsageError("--size is WIDTHxHEIGHT, such as 390x320");
                 editor.SetStage(joyvane::StageField::Width, Number(size->substr(0, by), "--size"));
                 editor.SetStage(joyvane::StageField::Height,
                                 Number(size->substr(by + 1), "--size"));
             }
             if (const std::string* rate = arguments.Option("--rate"))
                 editor.SetStage(joyvane::StageField::Rate, Number(*rate, "--rate"));
             if (const std::string* loop = arguments.Option("--loop")) {
                 // Only the exact words "on" and "off" are accepted, so "On" or "yes" is a usage
                 // error.
                 if (*loop != "on" && *loop != "off")
                     throw UsageError("--loop is on or off");
                 editor.SetLoop(*loop == "on");
             }
             if (const std::string* colour = arguments.Option("--background"))
                 editor.SetBackground(Colour(*colour));
             card.Save();
         }},
    };
    return subcommands;
}

// Writes the message with the command's prefix to the error stream and returns the given status,
// so callers can return Fail's result directly.
int Fail(CommandContext& context, const std::string& what, int status) {
    context.error << "joyvane-cli card: " << what << "\n";
    return status;
}

// new cannot go through the Subcommands table, because that table opens words[0] as an existing
// card. This one refuses a path that already exists, so it never overwrites.
int RunNew(CommandContext& context, const CardArguments& arguments) {
    NeedWords(arguments, 1);
    const std::filesystem::path card = arguments.words[0];
    if (std::filesystem::exists(card))
        return Fail(context, card.string() + " already exists; a new card needs a new name.",
                    ExitFailure);
    // Defaults to "blank". An option without ".jvd" gets it appended, so "--template party" looks
    // for party.jvd. The template folder sits beside the running program.
    std::string name = arguments.Option("--template") ? *arguments.Option("--template") : "blank";
    if (!name.ends_with(".jvd"))
        name += ".jvd";
    const std::filesystem::path templateFile =
        common::RunningProgramPath().parent_path() / "template" / name;
    if (!std::filesystem::is_regular_file(templateFile))
        return Fail(context,
                    "there is no template \"" + name + "\" in " +
                        templateFile.parent_path().string(),
                    ExitFailure);
    // The template is opened into a fresh working folder and saved under the new path together
    // with its movie. No generation warnings are printed for new.
    EditedCard::FromTemplate(templateFile)->Save(card);
    context.out << "made " << card.string() << "\n";
    return ExitSuccess;
}

// Lists each character a text's font lacks with the font that draws it;
// fails when a character has no font at all, since the card would show an
// empty box there.
int RunCheck(CommandContext& context, const CardArguments& arguments) {
    // check opens the card but never saves it. Only the exit status reports the outcome.
    NeedWords(arguments, 1);
    EditedCard card(arguments.words[0]);
    const auto coverage = joyvane::CardGlyphCoverage(card.Document());
    for (const std::string& line : joyvane::CoverageLines(coverage)) {
        context.out << line << "\n";
    }
    // The reassuring line is printed only when there is nothing to report at all. Characters that
    // another font can draw are listed, but they still end in ExitSuccess. Only characters with no
    // font at all give ExitFailure.
    if (coverage.empty()) {
        context.out << "every character of the texts is in its font\n";
    }
    return joyvane::HasUndrawableCharacters(coverage) ? ExitFailure : ExitSuccess;
}

int RunSubcommand(CommandContext& context, const std::string& name,
                  const std::vector<std::string>& rest) {
    // check and new are handled before the table. check accepts no options and does not save; new
    // has no card to open yet.
    if (name == "check") {
        const std::optional<CardArguments> arguments = ParseCardArguments(rest, {}, {});
        if (!arguments)
            throw UsageError("check takes only the card");
        return RunCheck(context, *arguments);
    }
    if (name == "new") {
        const std::optional<CardArguments> arguments = ParseCardArguments(rest, {"--template"}, {});
        if (!arguments)
            throw UsageError("an option that new does not know, or one without its value");
        return RunNew(context, *arguments);
    }
    for (const Subcommand& subcommand : Subcommands()) {
        if (subcommand.name != name)
            continue;
        const std::optional<CardArguments> arguments =
            ParseCardArguments(rest, subcommand.valueOptions, subcommand.switches);
        // An empty word list, meaning no card path was given, is refused here with the same
        // message as an unknown option.
        if (!arguments || arguments->words.empty())
            throw UsageError("an option that " + name + " does not know, or one without its value");
        // The card is opened before run. If run throws, the card goes out of scope unsaved, and no
        // generation warnings are printed.
        EditedCard card(arguments->words[0]);
        subcommand.run(card, *arguments, context.out);
        PrintGenerationWarnings(card.Host(), "card", context.error);
        return ExitSuccess;
    }
    // A name that matches neither check, new nor any table row is a usage error.
    throw UsageError("there is no card subcommand \"" + name + "\"");
}

} // namespace

// With no arguments it prints the usage text and returns ExitUsage. A first argument of "--help"
// prints the same text and returns ExitSuccess. Only the first argument is checked for --help.
int RunCard(CommandContext& context) {
    if (context.arguments.empty() || context.arguments[0] == "--help") {
        context.out << kUsage;
        return context.arguments.empty() ? ExitUsage : ExitSuccess;
    }
    const std::vector<std::string> rest(context.arguments.begin() + 1, context.arguments.end());
    // UsageError derives from std::runtime_error, so it must be caught first. In the other order,
    // usage mistakes would be reported as ExitFailure without the --help hint.
    try {
        return RunSubcommand(context, context.arguments[0], rest);
    } catch (const UsageError& error) {
        return Fail(context, std::string(error.what()) + " (joyvane-cli card --help)", ExitUsage);
    } catch (const std::exception& error) {
        return Fail(context, error.what(), ExitFailure);
    }
}

} // namespace cli
