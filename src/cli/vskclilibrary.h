// veskaro-cli and the crop and soil library: `library crops|soils [WORDS]`, `library write
// ENTRY FILE`, and the library entries that --crop and --soil may name instead of a file.
#pragma once

#include <string_view>

#include "cli/vskcli.h"
#include "cli/vskcliargs.h"
#include "core/vskworkspace.h"
#include "library/vsklibrary.h"

namespace vsk::cli {

// Runs `library crops`, `library soils` or `library write`.
CliOutput RunLibraryCommand(const CliArgs& args);

// The library of the shipped and the user's folder; every file or entry that was skipped is
// shown as a warning.
Library ReadLibraryReporting(Workspace& ws);

// The entry `name` as the session crop (or soil): new, untitled data as the library dialog
// gives it, not yet saved. False with the error shown when the library holds no such entry.
bool LoadLibraryCrop(Workspace& ws, std::string_view name);
bool LoadLibrarySoil(Workspace& ws, std::string_view name);

}  // namespace vsk::cli
