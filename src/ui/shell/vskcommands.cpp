/*
 * Holds the constant tables behind the command and tool ids. The command table has one row per
 * Command with its object name, catalogue text, standard shortcut and enabled state at start. The
 * tool table has one row per tool button with its object name and caption. Compile-time checks tie
 * each table to its enumeration, so RowOf can index the command table directly by the id's value.
 * CommandRows and ToolRows hand out the whole tables as spans. Rows that leave out the last fields
 * take the struct defaults: no shortcut, and enabled at start.
 */
#include "ui/shell/vskcommands.h"

#include <iterator>

namespace vsk {

namespace {

using enum Command;
using K = QKeySequence::StandardKey;

// Row i must hold the command whose value is i, because RowOf indexes by that value. Print,
// PrinterSetup, the edit commands, the calculations and the charts start disabled (false). HelpKey
// and Estimate carry Msg::Count_, which marks an action without a text.
constexpr CommandRow kCommands[] = {
    {NewSession, "NewSessionItem", Msg::GuiNewSession},
    {OpenSession, "OpenSessionItem", Msg::GuiOpenSession},
    {SaveSession, "SaveSessionItem", Msg::GuiSaveSession},
    {SaveSessionAs, "SaveSessionAsItem", Msg::GuiSaveSessionAs},
    {CloseSession, "CloseSessionItem", Msg::GuiCloseSession},
    {NewCropFromLibrary, "FileNewCropLibrary", Msg::GuiFromLibrary},
    {NewSoilFromLibrary, "FileNewSoilLibrary", Msg::GuiSoilFromLibrary},
    {Open, "OpenItem", Msg::GuiOpen, K::Open},
    {ImportClimate, "ImportClimateItem", Msg::ImportMenuItem},
    {Save, "SaveItem", Msg::GuiSave, K::Save},
    {SaveAs, "SaveAsItem", Msg::GuiSaveAs},
    {SaveAll, "SaveAllItem", Msg::GuiSaveAll},
    {ExportCsv, "ExportCsvItem", Msg::GuiExportCsv},
    {Print, "PrintItem", Msg::GuiPrint, K::UnknownKey, false},
    {PrinterSetup, "PrinterSetupItem", Msg::GuiPrinterSetup, K::UnknownKey, false},
    {Exit, "ExitItem", Msg::GuiExit, K::Quit},
    {Undo, "UndoItem", Msg::GuiUndo, K::Undo, false},
    {Cut, "CutItem", Msg::GuiCut, K::Cut, false},
    {Copy, "CopyItem", Msg::GuiCopy, K::Copy, false},
    {Paste, "PasteItem", Msg::GuiPaste, K::Paste, false},
    {CopyDataOnly, "CopyDataOnlyItem", Msg::GuiDataOnly, K::UnknownKey, false},
    {CopyDataHeaders, "CopyDataHeadersItem", Msg::GuiDataAndHeaders, K::UnknownKey, false},
    {PasteTable, "PasteTableItem", Msg::GuiPasteTable, K::UnknownKey, false},
    {CopyBitmap, "CopyBitmapItem", Msg::GuiAsBitmap, K::UnknownKey, false},
    {CopyMetafile, "CopyMetafileItem", Msg::GuiAsMetafile, K::UnknownKey, false},
    {Cwr, "CwrItem", Msg::GuiCalcCwr, K::UnknownKey, false},
    {Schedule, "ScheduleItem", Msg::GuiCalcSchedule, K::UnknownKey, false},
    {Scheme, "SchemeItem", Msg::GuiCalcScheme, K::UnknownKey, false},
    {ClimateChart, "ClimateChartItem", Msg::GuiChartClimate, K::UnknownKey, false},
    {CwrChart, "CwrChartItem", Msg::GuiChartCwr, K::UnknownKey, false},
    {ScheduleChart, "ScheduleChartItem", Msg::GuiChartSchedule, K::UnknownKey, false},
    {Options, "OptionsItem", Msg::GuiOptions},
    {FileLocations, "FileLocationsItem", Msg::GuiFileLocations},
    {UserTiming, "UserTimingItem", Msg::UserDefTimingItem},
    {UserDepth, "UserDepthItem", Msg::UserDefDepthItem},
    {SaveDefault, "SaveDefaultItem", Msg::GuiSaveDefault},
    {LoadDefault, "LoadDefaultItem", Msg::GuiLoadDefault},
    {Cascade, "CascadeItem", Msg::GuiCascade},
    {TileHorizontal, "TileHorizontalItem", Msg::GuiTileHorizontal},
    {TileVertical, "TileVerticalItem", Msg::GuiTileVertical},
    {CentreWindow, "CentreWindowItem", Msg::GuiCentreWindow},
    {CentreAll, "CentreAllItem", Msg::GuiCentreAll},
    {CloseAll, "CloseAllItem", Msg::GuiCloseAll},
    {HelpTopics, "HelpTopicsItem", Msg::GuiHelpTopics},
    {About, "AboutItem", Msg::GuiAbout},
    {OpeningScreen, "OpeningScreenItem", Msg::GuiOpeningScreen},
    {HelpKey, "HelpKey", Msg::Count_, K::HelpContents},
    {Estimate, "Estimate", Msg::Count_},
};

// Fails the build unless every row sits at its command's value and there are exactly
// Command::Count rows. For example, swapping the Save and SaveAs rows would put SaveAs (value 10)
// at index 9.
constexpr bool InIdOrder() {
  for (size_t i = 0; i < std::size(kCommands); ++i)
    if (static_cast<size_t>(kCommands[i].id) != i) return false;
  return std::size(kCommands) == static_cast<size_t>(Command::Count);
}
static_assert(InIdOrder(), "one row per command, in the order of the enumeration");

// Only the number of tool rows is checked, not their order; nothing here indexes this table by
// ToolId.
constexpr ToolRow kTools[] = {
    {ToolId::New, "NewToolButton", Msg::GuiToolNew},
    {ToolId::Open, "OpenToolButton", Msg::GuiToolOpen},
    {ToolId::Save, "SaveToolButton", Msg::GuiToolSave},
    {ToolId::Close, "CloseToolButton", Msg::GuiToolClose},
    {ToolId::Print, "PrintToolButton", Msg::GuiToolPrint},
    {ToolId::Chart, "GraphToolButton", Msg::GuiToolChart},
    {ToolId::Options, "OptionsToolButton", Msg::GuiToolOptions},
    {ToolId::Estimate, "EstimateSButton", Msg::GuiToolEstimate},
};
static_assert(std::size(kTools) == static_cast<size_t>(ToolId::Count));

}  // namespace

std::span<const CommandRow> CommandRows() {
  return kCommands;
}

// Indexes by the id's value; the static_assert above makes this hold for every id before Count.
const CommandRow& RowOf(Command id) {
  return kCommands[static_cast<size_t>(id)];
}

std::span<const ToolRow> ToolRows() {
  return kTools;
}

}  // namespace vsk
