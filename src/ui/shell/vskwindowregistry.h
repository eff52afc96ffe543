// The window registry: one row per child-window class with everything the frame needs to
// know about it: its slot, the data kind it holds, its module button, its New menu and
// recent-file list, what it offers (print section, chart, options, estimate, table copy and
// paste), how to create it and its help page. The frame derives its buttons and menus from the
// active window's row; a window that is not built yet has no factory.
#pragma once

#include <span>

#include "core/vsketokind.h"
#include "core/vskmessages.h"
#include "core/vsksessionstate.h"
#include "ui/base/vskchild.h"

namespace vsk {

class TMainForm;

// The recent-file lists, one per kind of data file.
enum class RecentKind : int { Climate = 0, Rain, Crop, Soil, Pattern, Schedule, None };

enum class WindowRole { Input, Output, Chart };

// The New menu a window's New tool button drops down.
enum class NewMenuKind { None, Climate, Rain, Crop };

struct WindowOffers {
  bool print = false;
  bool chart = false;
  bool options = false;
  bool estimate = false;
  bool copyPaste = false;
};

struct WindowRow {
  WindowSlot slot;
  const char* className;
  WindowRole role;
  DataKind kind;        // the data an input window holds (output windows and charts: none)
  bool holdsData;       // an input window (TDataForm)
  ModuleButton button;  // ModuleButton::Count: none
  NewMenuKind newMenu;
  RecentKind recent;
  int variant;  // EtoKind 1..6, RainKind 1..3, crop 1 dry / 0 rice; 0 otherwise
  Msg name;     // the kind's name, for messages
  WindowOffers offers;
  Tvskchildform* (*create)(TMainForm& main);  // nullptr: the window is not built yet
  const char* helpPage;  // its help topic: a page of the help folder, with an optional #anchor
};

std::span<const WindowRow> WindowRows();
const WindowRow& RowOf(WindowSlot slot);
// The climate/ETo window of an EtoKind, the rain window of a RainKind, the crop window.
WindowSlot ClimateSlot(EtoKind kind);
WindowSlot RainSlot(int rainKind);
WindowSlot CropSlot(bool dry);
// The chart that belongs to a window (the Chart button); Count when none.
WindowSlot ChartOf(WindowSlot slot);
// True when two slots hold the same kind of input data (climate/ETo, rain, crop).
bool SameFamily(WindowSlot a, WindowSlot b);

}  // namespace vsk
