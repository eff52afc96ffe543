// The kinds of data files by their extensions, and the reader and writer of each data kind.
// The session loader, the command line and the desktop program decide a file's kind here.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/vsksessionstate.h"

namespace vsk {

struct Workspace;

struct FileKind {
  std::string_view extension;  // upper case, with its dot: ".PEM"
  DataKind kind;
  int etoKind;     // the EtoKind code of a climate/ETo file, 0 for other kinds
  int rainKind;    // the RainKind of a rain file (1 daily, 2 decade, 3 monthly), 0 for others
  bool oldFormat;  // the older formats (.PEN, .CLI) are read, never written
};

// Every data-file extension: .PEM .PEC .PED .PEN .PMM .PMC .PMD .CRM .CRC .CRD .CLI .CRO .SOI
// .PAT .SCH.
std::span<const FileKind> FileKinds();

// The kind of a file by the extension of its path, in any case; nullptr for another extension,
// for none and for session files (.SES).
const FileKind* FindFileKind(std::string_view path);

// Reads a data file with the reader of its kind, as opening it does: the reader shows its own
// messages and applies the session-state rules; a crop file is read into the session crop (dry
// or rice by the file) and a schedule file with the dry-crop or the rice reader by CropIsDry. A
// file that fails to read changes nothing. `detail` (when given) receives where the file failed
// ("line 7: \"12x\"", with the reason when the reader gives one), empty when it did not fail or the
// reader gives no place.
bool ReadDataFileOfKind(Workspace& ws, DataKind kind, const std::string& path,
                        std::string* detail = nullptr);

// Writes the data of a kind to `path` with the writer of the kind (the pattern as its Save
// command does, the schedule by CropIsDry), with the writer's own messages and effects on the
// session state.
bool WriteDataFileOfKind(Workspace& ws, DataKind kind, const std::string& path);

}  // namespace vsk
