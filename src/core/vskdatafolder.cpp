/*
 * Picks the folder of the shipped data from a fixed order of candidate places. DataFolder gathers
 * what this process knows about itself, and FindDataFolder chooses the first candidate that
 * exists, falling back to the installed place.
 */
#include "core/vskdatafolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Both are set by src/core/CMakeLists.txt; the defaults keep the file buildable on its own.
#ifndef VESKARO_INSTALLED_DATA
#define VESKARO_INSTALLED_DATA "../share/veskaro"
#endif
#ifndef VESKARO_SOURCE_DATA
#define VESKARO_SOURCE_DATA ""
#endif

namespace vsk {

namespace {

bool IsFolder(const std::filesystem::path& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(path, ec);
}

}  // namespace

std::string FindDataFolder(const DataFolderPlaces& places) {
  if (places.variable && *places.variable) return places.variable;
  std::filesystem::path installed;
  // lexically_normal collapses a path such as "bin/../share/veskaro" into "share/veskaro" beside
  // "bin". When the program's file is unknown, the path stays empty and is never treated as a
  // folder.
  if (!places.executable.empty())
    installed = (std::filesystem::path(places.executable).parent_path() / places.installedRelative)
                    .lexically_normal();
  if (IsFolder(installed)) return installed.string();
  if (IsFolder(places.sourceTree)) return places.sourceTree;
  return installed.string();
}

std::string DataFolder() {
  DataFolderPlaces places;
  places.variable = std::getenv("VESKARO_DATA");
  std::error_code ec;
  // When the link cannot be read, the executable stays empty, so the result is the source tree or
  // an empty text.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) places.executable = self.string();
  places.installedRelative = VESKARO_INSTALLED_DATA;
  places.sourceTree = VESKARO_SOURCE_DATA;
  return FindDataFolder(places);
}

}  // namespace vsk
