/*
 * Builds one shell command that runs a joyvane-cli program with each argument single-quoted, sends
 * its standard output and errors into two files of a fresh scratch folder with standard input
 * taken from /dev/null, runs it through std::system, and reads both files back into a CliResult.
 * RunCli only fixes the program to the built joyvane-cli, and outLines and errorLines split the
 * collected text into lines.
 */
#include "CliRunner.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <fstream>
#include <random>
#include <sstream>

namespace clitest {

namespace {

// Wraps the text in single quotes and turns each quote inside it into close-quote, escaped quote,
// reopen: a'b becomes 'a'\''b', so the shell passes spaces, dollars and quotes through as they
// are.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (char letter : text) {
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    }
    return quoted + "'";
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops each newline and still returns a last line that has none; empty text gives no
    // lines.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::vector<std::string> CliResult::outLines() const { return Lines(out); }

std::vector<std::string> CliResult::errorLines() const { return Lines(error); }

CliResult RunCli(const std::vector<std::string>& arguments) {
    return RunProgram(std::filesystem::path(JOYVANE_BIN_DIR) / "joyvane-cli", arguments);
}

CliResult RunProgram(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments) {
    ScratchFolder scratch;
    std::string command = ShellQuoted(program.string());
    for (const std::string& argument : arguments) {
        command += " " + ShellQuoted(argument);
    }
    command += " >" + ShellQuoted((scratch.Path() / "out").string()) + " 2>" +
               ShellQuoted((scratch.Path() / "error").string()) + " </dev/null";
    int status = std::system(command.c_str());
    CliResult result;
    // A program killed by a signal, or a shell that could not run, has no exit status and reports
    // -1.
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadWhole(scratch.Path() / "out");
    result.error = ReadWhole(scratch.Path() / "error");
    return result;
}

} // namespace clitest
