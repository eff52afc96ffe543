// veskaro-cli: runs one command on data files as the desktop program would, and gives back
// what it prints and its exit code. It never writes a file and never waits for an answer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vsk::cli {

inline constexpr int kExitDone = 0;
inline constexpr int kExitDataError = 1;
inline constexpr int kExitUsage = 2;

struct CliOutput {
  int exitCode = kExitDone;
  std::string out;  // standard output
  std::string err;  // standard error
};

// `args` without the program name.
CliOutput RunCli(const std::vector<std::string>& args);

// Where a command writes what it prints, piece by piece.
using CliSink = std::function<void(std::string_view)>;
// RunCli writing to sinks: the rows of a batch reach them as they are known, the output of
// the other commands at once at the end. `errIsTerminal`: standard error is a terminal (a
// batch draws its progress bar there). Gives the exit code.
int RunCliTo(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
             bool errIsTerminal);

}  // namespace vsk::cli
