// veskaro-cli batch: runs the cases of a manifest on all cores and writes one row of results
// per case, in manifest order, as each becomes known.
#pragma once

#include <string>
#include <vector>

#include "cli/vskcli.h"

namespace vsk::cli {

// `args` without the program name, starting with "batch". Rows go to `out` as soon as they
// are known; a progress bar goes to `err` when it is a terminal (unless --quiet). The exit
// code: 0 when every case ran, 1 when a case failed (every row is still written) or the
// manifest could not be read, 2 for a wrong command line.
int RunBatchCommand(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
                    bool errIsTerminal);

// `args` starting with "sweep": the session's (or the files') crop planted on every date from
// --from to --to every --step days, each run as a batch case; one row per date with the date
// that needs the least water marked. Exit codes as for a batch.
int RunSweepCommand(const std::vector<std::string>& args, const CliSink& out, const CliSink& err,
                    bool errIsTerminal);

}  // namespace vsk::cli
