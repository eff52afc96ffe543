// The window registry: one row per child-window class with everything the frame needs to
// know about it: its slot, the data it holds, its module button, its New menu entries and
// recent-file list, its chart, its print box, its place in Close All, what it offers, how to
// create it and its help page. The frame derives its module panel, New menus, tool buttons,
// print boxes, Close All and commands from the rows; adding a window is adding its row.
#pragma once

#include <optional>
#include <span>

#include "core/vsketokind.h"
#include "core/vskmessages.h"
#include "core/vsksessionstate.h"
#include "output/vskprintselection.h"
#include "ui/base/vskchild.h"

namespace vsk {

class Shell;

// The recent-file lists, one per kind of data file.
enum class RecentKind : int { Climate = 0, Rain, Crop, Soil, Pattern, Schedule, None };
inline constexpr size_t kRecentKindCount = static_cast<size_t>(RecentKind::None);

enum class WindowRole { Input, Output, Chart };

// The families whose New tool button drops down a list of kinds (and whose File > New entry
// is a submenu).
enum class NewMenuKind { None, Climate, Rain, Crop, Count };

// The rain data kinds by their code in files and settings.
enum class RainKind : int { None = 0, Daily = 1, Decade = 2, Monthly = 3 };
enum class CropKind { None, Dry, Rice };

// The module buttons of the left panel, top to bottom, with their captions.
struct ModuleButtonRow {
  ModuleButton button;
  const char* objectName;
  Msg caption;
};
std::span<const ModuleButtonRow> ModuleButtonRows();

struct WindowOffers {
  bool print = false;
  bool chart = false;
  bool options = false;
  bool estimate = false;
  bool copyPaste = false;
};

struct WindowRow {
  WindowSlot slot = WindowSlot::Count;
  WindowRole role = WindowRole::Input;
  std::optional<DataKind> data =
      std::nullopt;             // the data an input window holds; none for the others
  EtoKind eto = EtoKind::None;  // the climate/ETo kind of a climate window
  RainKind rain = RainKind::None;
  CropKind crop = CropKind::None;
  ModuleButton button = ModuleButton::Count;  // Count: none
  // The family's New drop-down and File > New submenu; None: the window's File > New entry
  // (if any) stands in File > New itself.
  NewMenuKind newMenu = NewMenuKind::None;
  Msg newItem = Msg::Count_;        // its File > New entry; Count_: none
  Msg newButtonItem = Msg::Count_;  // its entry in the New drop-down when it differs
  const char* newName = nullptr;    // the entries' object names: "FileNew" / "New" + newName
  RecentKind recent = RecentKind::None;
  WindowSlot chart = WindowSlot::Count;  // the chart the Chart button shows; Count: none
  PrintBox print = PrintBox::Count;      // the print dialog's box of its report; Count: none
  int closeFirst = 0;  // Close All closes windows of 1, 2, ... first, the others (0) after
  WindowOffers offers;
  Tvskchildform* (*create)(Shell& shell) = nullptr;
  const char* helpPage = "";  // its help topic: a page of the help folder, with an #anchor
};

std::span<const WindowRow> WindowRows();
const WindowRow& RowOf(WindowSlot slot);
// An input window (it holds data of a kind).
inline bool HoldsData(const WindowRow& row) {
  return row.data.has_value();
}
inline bool Holds(const WindowRow& row, DataKind kind) {
  return row.data == kind;
}
// The climate/ETo window of an EtoKind, the rain window of a RainKind, the crop window.
WindowSlot ClimateSlot(EtoKind kind);
WindowSlot RainSlot(RainKind kind);
WindowSlot CropSlot(bool dry);
// The chart that belongs to a window (the Chart button); Count when none.
WindowSlot ChartOf(WindowSlot slot);
// True when two slots hold the same kind of input data (climate/ETo, rain, crop).
bool SameFamily(WindowSlot a, WindowSlot b);

}  // namespace vsk
