// The folder of the program's shipped data: the examples, and the language and help files.
// The same programs run installed (/usr/bin/veskaro with /usr/share/veskaro) and straight from
// a build folder (with the data in the source tree), so the folder is looked for in both places.
#pragma once

#include <string>

namespace vsk {

// Where a data folder may be, in the order they are tried.
struct DataFolderPlaces {
  const char* variable = nullptr;  // the value of $VESKARO_DATA; nullptr when it is not set
  std::string executable;          // the running program's own file; empty when unknown
  std::string installedRelative;   // the data folder relative to the program's folder
  std::string sourceTree;          // the source tree of the build; empty when unknown
};

// $VESKARO_DATA when it is set and not empty, taken as it is (also when it does not exist, so a
// wrong setting shows instead of being passed over); else the installed folder beside the
// program when it exists; else the source tree when it exists; else the installed folder (where
// the data ought to be) when the program's file is known, else an empty text.
std::string FindDataFolder(const DataFolderPlaces& places);

// FindDataFolder for this process: $VESKARO_DATA, /proc/self/exe with the install layout's
// data folder (../share/veskaro), and the source tree this program was built from.
std::string DataFolder();

}  // namespace vsk
