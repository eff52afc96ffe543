// The frame's commands, menus and tool buttons by typed id, and the one table of the commands:
// their object names (kept for scripts and style sheets, never used to find them), texts and
// shortcuts. The frame makes one action per command from the table; looking up a command that
// has no action is a programming error.
#pragma once

#include <QKeySequence>
#include <span>

#include "core/vskmessages.h"

namespace vsk {

enum class Command {
  // File
  NewSession,
  OpenSession,
  SaveSession,
  SaveSessionAs,
  CloseSession,
  NewCropFromLibrary,
  NewSoilFromLibrary,
  Open,
  ImportClimate,
  Save,
  SaveAs,
  SaveAll,
  ExportCsv,
  Print,
  PrinterSetup,
  Exit,
  // Edit
  Undo,
  Cut,
  Copy,
  Paste,
  CopyDataOnly,
  CopyDataHeaders,
  PasteTable,
  CopyBitmap,
  CopyMetafile,
  // Calculations and charts
  Cwr,
  Schedule,
  Scheme,
  ClimateChart,
  CwrChart,
  ScheduleChart,
  // Settings
  Options,
  FileLocations,
  UserTiming,
  UserDepth,
  SaveDefault,
  LoadDefault,
  // Window
  Cascade,
  TileHorizontal,
  TileVertical,
  CentreWindow,
  CentreAll,
  CloseAll,
  // Help
  HelpTopics,
  About,
  OpeningScreen,
  HelpKey,   // F1: the page of the active window
  Estimate,  // F6: estimates in the climate tables
  Count
};

enum class MenuId {
  File,
  FileNew,
  Edit,
  CopyTable,
  CopyChart,
  Calculations,
  Charts,
  Settings,
  Window,
  Language,
  Help,
  ClimateNew,  // the New tool button's drop-downs
  RainNew,
  CropNew,
  Recent,  // the Open tool button's recent files
  Count
};

enum class ToolId { New, Open, Save, Close, Print, Chart, Options, Estimate, Count };

struct CommandRow {
  Command id;
  const char* objectName;
  Msg text;  // Msg::Count_: an action without a text (a key)
  QKeySequence::StandardKey key = QKeySequence::UnknownKey;
  bool enabledAtStart = true;
};

std::span<const CommandRow> CommandRows();
const CommandRow& RowOf(Command id);

struct ToolRow {
  ToolId id;
  const char* objectName;
  Msg caption;
};
std::span<const ToolRow> ToolRows();

}  // namespace vsk
