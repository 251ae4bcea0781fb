// joyvane-cli merge CARD.jvd PEOPLE.csv -o FOLDER [--swf] [--exe] [--mp4]
// [--gif] [--png] [--html] [--name COLUMN] [--size WxH] [-j N]: one card for
// each row of a list, its texts' {column} placeholders filled from the row.
#include "editor/cli/Command.h"
#include "editor/cli/GenerationWarnings.h"
#include "editor/cli/GuiApplication.h"
#include "editor/cli/InterruptFlag.h"
#include "editor/cli/MergeRows.h"
#include "editor/cli/SharedMovie.h"
#include "editor/cli/SizeArguments.h"

#include "common/PrivateFolder.h"
#include "editor/document/CardDocument.h"
#include "editor/export/CardMerge.h"
#include "editor/export/ShareJob.h"

#include <sys/wait.h>
#include <unistd.h>

#include <ostream>
#include <thread>

namespace cli {

namespace {

// Printed for --help and after every usage error.
constexpr std::string_view kUsage =
    "Usage: joyvane-cli merge CARD.jvd PEOPLE.csv -o FOLDER [--swf] [--exe] [--mp4] [--gif] "
    "[--png] [--html] [--name COLUMN] [--size WxH] [-j N]\n"
    "  Texts of the card may hold {column} placeholders, filled from each row of the list\n"
    "  (CSV with a header row, UTF-8). Each row's files are named from the column --name\n"
    "  (default: the first); with --html each row gets a folder of its own.\n"
    "  --swf --exe   the movie, the self-running card (the default is --swf)\n"
    "  --mp4 --gif --png --html  as joyvane-cli share makes them\n"
    "  -j N          rows made at once (default: one for each processor)\n";
// Largest width or height that --size accepts.
constexpr int kLargestShareSide = 4096;
// Upper bound for -j, and for the default taken from the processor count.
constexpr unsigned kMostJobs = 64;

// Filled by Parse. Forms holds the ShareForm values ORed together. Forms and jobs stay 0 only
// until Parse puts in their defaults.
struct MergeArguments {
    std::filesystem::path card;
    std::filesystem::path list;
    std::filesystem::path folder;
    unsigned forms = 0;
    std::optional<QSize> size;
    std::string nameColumn;
    unsigned jobs = 0;
};

// Gives the ShareForm of a form switch as the unsigned value that Parse ORs into forms, or nothing
// for any other argument.
std::optional<unsigned> FormSwitch(const std::string& argument) {
    using joyvane::ShareForm;
    static const std::pair<std::string_view, ShareForm> kForms[] = {
        {"--swf", ShareForm::Movie}, {"--exe", ShareForm::SelfRunningCard},
        {"--mp4", ShareForm::Mp4},   {"--gif", ShareForm::Gif},
        {"--png", ShareForm::Png},   {"--html", ShareForm::WebPage}};
    for (const auto& [name, form] : kForms) {
        if (argument == name) {
            return unsigned(form);
        }
    }
    return std::nullopt;
}

// Switches and values come in any order. The first plain argument is the card, the second the
// list, and a third fails. Form switches add up; a repeated --size, -j or --name keeps the last
// value; a second -o fails.
std::optional<MergeArguments> Parse(const std::vector<std::string>& arguments,
                                    std::string& problem) {
    MergeArguments parsed;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        // A value switch given as the last argument has no value, so it falls through to the
        // unexpected-argument branch.
        const bool hasValue = index + 1 < arguments.size();
        if (const auto form = FormSwitch(argument)) {
            parsed.forms |= *form;
        } else if (argument == "--size" && hasValue) {
            parsed.size = ParseSize(arguments[++index], kLargestShareSide);
            if (!parsed.size) {
                problem =
                    "--size needs WIDTHxHEIGHT, each 1 to " + std::to_string(kLargestShareSide);
                return std::nullopt;
            }
        } else if (argument == "-j" && hasValue) {
            const auto jobs = ParseCount(arguments[++index]);
            // Example: -j 64 passes, while -j 0, -j 65 or a non-number is refused.
            if (!jobs || *jobs == 0 || *jobs > kMostJobs) {
                problem = "-j needs a number from 1 to " + std::to_string(kMostJobs);
                return std::nullopt;
            }
            parsed.jobs = unsigned(*jobs);
        } else if (argument == "--name" && hasValue) {
            parsed.nameColumn = arguments[++index];
        } else if (argument == "-o" && hasValue && parsed.folder.empty()) {
            parsed.folder = arguments[++index];
        } else if (!argument.starts_with("-") && parsed.card.empty()) {
            parsed.card = argument;
        } else if (!argument.starts_with("-") && parsed.list.empty()) {
            parsed.list = argument;
        } else {
            // Cut to 100 characters so that one long argument cannot flood the message.
            problem = "unexpected argument \"" + argument.substr(0, 100) + "\"";
            return std::nullopt;
        }
    }
    if (parsed.card.empty() || parsed.list.empty() || parsed.folder.empty()) {
        problem = "a card, a list and -o FOLDER are needed";
        return std::nullopt;
    }
    // With no form switch, only the movie is made.
    if (parsed.forms == 0) {
        parsed.forms = unsigned(joyvane::ShareForm::Movie);
    }
    if (parsed.jobs == 0) {
        // hardware_concurrency returns 0 when it cannot tell; the clamp turns that into 1 and
        // keeps a large machine at 64.
        parsed.jobs = std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs);
    }
    return parsed;
}

// A placeholder that names no column leaves every card unfinished, so the
// merge stops before it makes any.
bool CheckPlaceholders(const MergeArguments& arguments, const joyvane::CsvTable& table,
                       std::ostream& error) {
    // The card is opened in a private working folder of its own, only to list its placeholders
    // before any row is made.
    common::PrivateFolder folder("joyvane-merge");
    joyvane::CardDocument card(folder.Path());
    card.Open(arguments.card);
    const std::vector<std::string> unknown = joyvane::UnknownPlaceholders(card, table);
    for (const std::string& placeholder : unknown) {
        error << "joyvane-cli merge: " << arguments.card.string() << ": " << placeholder
              << " names no column of " << arguments.list.string() << "\n";
    }
    // Empty means every placeholder names a column of the list.
    return unknown.empty();
}

// Makes one row's files; reports and returns whether it failed.
bool MergeRow(const MergeArguments& arguments, const joyvane::CsvTable& table,
              const NamedRow& named, const std::atomic<bool>& interrupted,
              CommandContext& context) {
    // Prefix that names the row's line in the list, put before every message about this row.
    const std::string where = "joyvane-cli merge: " + arguments.list.string() + " line " +
                              std::to_string(named.row->line) + ": ";
    try {
        joyvane::HeadlessHost host;
        // The callback fills the card's texts from this row and turns a fill problem into an
        // exception, so the catch below reports it with the row's line.
        const SharedMovie movie(arguments.card, host, [&](joyvane::CardDocument& card) {
            if (const auto problem = joyvane::FillCardTexts(card, table, *named.row)) {
                throw std::runtime_error(*problem);
            }
        });
        PrintGenerationWarnings(host, "merge", context.error);
        // With --html the row's files go into a subfolder named after the row; otherwise all rows
        // write into the one folder under their own names.
        const bool page = (arguments.forms & unsigned(joyvane::ShareForm::WebPage)) != 0;
        const std::filesystem::path folder =
            page ? arguments.folder / named.name : arguments.folder;
        const joyvane::ShareResult result =
            joyvane::Share({.movie = movie.Movie(),
                            .loops = movie.Loops(),
                            .folder = folder,
                            .name = named.name,
                            .forms = arguments.forms,
                            .size = arguments.size},
                           {.progress = {}, .cancel = &interrupted});
        // A cancelled row counts as failed.
        if (result.outcome == joyvane::ShareOutcome::Cancelled) {
            context.error << where << "interrupted" << std::endl;
            return true;
        }
        // Each line ends with endl, so it is flushed before the next row starts.
        for (const std::string& name : result.names) {
            context.out << "wrote " << (folder / name).string() << " (line " << named.row->line
                        << ")" << std::endl;
        }
        return false;
    } catch (const std::exception& error) {
        context.error << where << error.what() << std::endl;
        return true;
    }
}

// Rows `first`, `first + step`, ...; returns whether any failed.
bool MergeShare(const MergeArguments& arguments, const joyvane::CsvTable& table,
                const std::vector<NamedRow>& rows, std::size_t first, std::size_t step,
                CommandContext& context) {
    // Set up in the process that makes the rows: each worker does this itself after the fork.
    EnsureGuiApplication();
    const InterruptFlag interrupt;
    bool failed = false;
    // Once a signal is raised, no further row is started.
    for (std::size_t index = first; index < rows.size() && !interrupt.Raised(); index += step) {
        // ORed in, so one failed row does not stop the remaining ones.
        failed |= MergeRow(arguments, table, rows[index], interrupt.Raised(), context);
    }
    // An interrupt fails the run even when every row made so far succeeded.
    return failed || interrupt.Raised();
}

// The writer keeps process-wide state, so rows run at once in processes of
// their own, each taking every N-th row; each line they print is one write.
bool MergeInProcesses(const MergeArguments& arguments, const joyvane::CsvTable& table,
                      const std::vector<NamedRow>& rows, CommandContext& context) {
    // Never more workers than rows. Example: 3 rows with -j 8 start 3 workers, and worker k takes
    // rows k, k+3 and so on, which is one row each.
    const std::size_t jobs = std::min<std::size_t>(arguments.jobs, rows.size());
    if (jobs <= 1) {
        return MergeShare(arguments, table, rows, 0, 1, context);
    }
    // Flushed before forking so that text still buffered in the parent is not written again by
    // each child.
    context.out.flush();
    context.error.flush();
    std::vector<pid_t> workers;
    for (std::size_t job = 0; job < jobs; ++job) {
        const pid_t worker = fork();
        if (worker == 0) {
            // _exit ends the child without running exit handlers or static destructors. Its result
            // reaches the parent only through the exit status.
            _exit(MergeShare(arguments, table, rows, job, jobs, context) ? ExitFailure
                                                                         : ExitSuccess);
        }
        if (worker < 0) {
            context.error << "joyvane-cli merge: cannot start a worker process" << std::endl;
            // Workers already started keep going and are waited for below.
            break;
        }
        workers.push_back(worker);
    }
    // Rows of workers that never started are left unmade, so a short count alone fails the merge.
    bool failed = workers.size() < jobs;
    for (const pid_t worker : workers) {
        int status = 0;
        // The wait is retried while a signal interrupts it (EINTR).
        while (waitpid(worker, &status, 0) < 0 && errno == EINTR) {
        }
        // A worker killed by a signal, or exiting with any status but success, fails the merge.
        failed |= !WIFEXITED(status) || WEXITSTATUS(status) != ExitSuccess;
    }
    return failed;
}

// Runs in this order: read the list, pick the name column, check the placeholders once in this
// process, name the rows, then make them.
int Merge(const MergeArguments& arguments, CommandContext& context) {
    const joyvane::CsvTable table = joyvane::ReadCsvFile(arguments.list);
    // Without --name, the first column names the rows; a given name that Column cannot find is a
    // usage error.
    std::optional<std::size_t> nameColumn = 0;
    if (!arguments.nameColumn.empty()) {
        nameColumn = table.Column(arguments.nameColumn);
    }
    if (!nameColumn) {
        context.error << "joyvane-cli merge: " << arguments.list.string() << " has no column \""
                      << arguments.nameColumn << "\"\n";
        return ExitUsage;
    }
    if (!CheckPlaceholders(arguments, table, context.error)) {
        return ExitFailure;
    }
    // Rows are named before any fork, so every worker sees the same names and the split by index
    // leaves no overlap.
    const std::vector<NamedRow> rows = NameRows(table, *nameColumn);
    const bool failed = MergeInProcesses(arguments, table, rows, context);
    return failed ? ExitFailure : ExitSuccess;
}

} // namespace

int RunMerge(CommandContext& context) {
    // --help counts only as the sole argument; anywhere else it is an unexpected argument.
    if (context.arguments.size() == 1 && context.arguments[0] == "--help") {
        context.out << kUsage;
        return ExitSuccess;
    }
    std::string problem;
    const std::optional<MergeArguments> arguments = Parse(context.arguments, problem);
    if (!arguments) {
        context.error << "joyvane-cli merge: " << problem << "\n" << kUsage;
        return ExitUsage;
    }
    try {
        return Merge(*arguments, context);
    } catch (const joyvane::CsvError& error) {
        context.error << "joyvane-cli merge: " << arguments->list.string() << ": " << error.what()
                      << "\n";
    } catch (const std::exception& error) {
        context.error << "joyvane-cli merge: " << error.what() << "\n";
    }
    // Reached only when an exception was caught.
    return ExitFailure;
}

} // namespace cli
