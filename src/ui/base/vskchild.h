// Tvskchildform: the base of every window inside the main window: its registry slot, the
// activation hooks, the one close protocol, and the placement of child windows.
#pragma once

#include <QMdiSubWindow>
#include <functional>

namespace vsk {

struct Workspace;
class SheetTable;
class Shell;

// One registry slot per child-window class.
enum class WindowSlot : int {
  MonthEToPM = 0,
  DecEToPM,
  DayEToPM,
  MonthMETo,
  DecMETo,
  DayMETo,
  MonthRain,
  DecRain,
  DayRain,
  Crop,
  Rice,
  Soil,
  CropPat,
  Cwr,
  CropSchedule,
  RiceSchedule,
  Scheme,
  ClimateGraph,
  CwrGraph,
  CropScheduleGraph,
  RiceScheduleGraph,
  Count
};

// The module buttons of the left panel, top to bottom.
enum class ModuleButton : int {
  Climate = 0,
  Rain,
  Crop,
  Soil,
  Cwr,
  Schedule,
  CropPat,
  Scheme,
  Count
};

class Tvskchildform : public QMdiSubWindow {
  Q_OBJECT
 public:
  Tvskchildform(Shell& shell, WindowSlot slot);
  ~Tvskchildform() override;

  WindowSlot Slot() const { return slot_; }

  // The window becomes the active child, or stops being it. The main window then sets its
  // commands from the window's registry row; the hooks do what is the window's own.
  virtual void FormActivate();
  virtual void FormDeactivate();
  // Shows the window's data again from the records.
  virtual void Refresh() = 0;
  // The table the Edit menu's table commands act on; nullptr for a window without one.
  virtual SheetTable* FocusedTable() const { return nullptr; }

  // Left and top placement in the frame, from the design size.
  void Centre();
  // Restores the design size, then centres (double click on the window).
  void RestoreDesignSizeAndCentre();
  // Moves the window back into the frame's area when it grew past its right or lower edge.
  void KeepInArea();

  int DesignWidth = 0;
  int DesignHeight = 0;

 protected:
  // A sheet table in the window's body: its cell moves update the frame's commands, a double
  // click restores the design size, and `edited` runs after every change of the records.
  SheetTable* MakeSheetTable(class Sheet& sheet, QWidget* parent, const char* tableName,
                             std::function<void()> edited);

  // The close protocol: a window closes when MayClose agrees; Closed then lets it release
  // what it holds before the registry forgets it and it is destroyed.
  virtual bool MayClose() { return true; }
  virtual void Closed() {}

  void closeEvent(QCloseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

  Shell& shell_;
  Workspace& ws_;

 private:
  WindowSlot slot_;
};

}  // namespace vsk
