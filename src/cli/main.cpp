// veskaro-cli: the command-line front end (see RunCliTo).
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cli/vskcli.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Each sink writes its text and flushes at once, so stdout and stderr text keep their order when
  // both reach one place.
  auto to = [](std::FILE* file) {
    return [file](std::string_view text) {
      std::fwrite(text.data(), 1, text.size(), file);
      std::fflush(file);
    };
  };
  return vsk::cli::RunCliTo(args, to(stdout), to(stderr), isatty(STDERR_FILENO) != 0);
}
