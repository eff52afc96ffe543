// Shell: what a child window or dialog may ask of the frame that holds it. Windows know the
// frame only through this interface: they say when what they offer changed, ask for the
// services of the frame (the save question, the status text, the placement area) and tell it
// when their data changed, and the frame does what follows in the other windows (a chart
// refreshed or closed). No window reaches into another window.
#pragma once

#include <QSize>
#include <QString>
#include <QWidget>
#include <string>
#include <string_view>
#include <vector>

#include "core/vsksessionstate.h"
#include "ui/base/vskchild.h"

namespace vsk {

struct Workspace;

class Shell {
 public:
  virtual Workspace& ws() = 0;

  // ---- the window's life in the frame ----
  virtual void RegisterWindow(Tvskchildform* window) = 0;
  virtual void UnregisterWindow(Tvskchildform* window) = 0;
  virtual void ChildMinimised(Tvskchildform* window) = 0;
  virtual void ChildRestored(Tvskchildform* window) = 0;
  // Brings a window to the front, restored when minimised.
  virtual void BringToFront(Tvskchildform* window) = 0;
  // The room child windows are centred in: the frame's width beside the module panel and the
  // panel's height.
  virtual QSize PlacementArea() const = 0;
  // The window in a slot, nullptr when it is not open (the print dialog lists them).
  virtual Tvskchildform* Window(WindowSlot slot) const = 0;
  virtual Tvskchildform* ActiveChild() const = 0;
  // The window of a slot, brought to the front or created, and shown computed (a result or
  // chart window) or with the data in memory (an input window).
  virtual void OpenWindow(WindowSlot slot) = 0;

  // ---- what a window tells the frame ----
  // What the active window offers changed (an edit, a new current cell): commands follow.
  virtual void CommandsChanged() = 0;
  // The data a window shows changed: the chart of `chart` follows (refreshed), or closes
  // when `close` (its data went).
  virtual void ChartFollows(WindowSlot chart, bool close) = 0;
  // Climate/ETo or rain data changed in their window: an open climate/ETo/rain chart follows.
  virtual void ClimateDataEdited() = 0;
  // The options dialog applied its controls.
  virtual void OptionsApplied(bool nonRiceShown, bool riceShown) = 0;

  // ---- services ----
  // Commits the pending edit of the active input window.
  virtual void Commit() = 0;
  // The frame's window, the parent of the dialogs.
  virtual QWidget* DialogParent() = 0;
  // Opens the help window on a topic ("page.html#anchor"); empty: the contents.
  virtual void ShowHelp(const std::string& topic) = 0;
  virtual bool AskSaveChanges(std::string_view question) = 0;
  // True while Close All closes windows whose save questions were already answered.
  virtual bool ClosingConfirmed() const = 0;
  virtual void ShowStatusText(const QString& text) = 0;
  virtual bool ModuleButtonDown(ModuleButton button) const = 0;
  // The files of a recent-file list, the newest first.
  virtual std::vector<std::string> RecentCropFiles() const = 0;
  // The estimation mode for new climate data (set by the options dialog; off at start).
  virtual bool EstimateNewData() const = 0;
  virtual void SetEstimateNewData(bool all) = 0;

 protected:
  ~Shell() = default;
};

}  // namespace vsk
