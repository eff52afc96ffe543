/*
 * Binds one climate window, identified by its EtoKind code, to the generic Sheet interface. Each
 * override forwards to the window-free table builders and edit rules, passing the workspace and
 * the window code. Content recomputes summaries and averages before building the table for the
 * window's kind.
 */
#include "output/vskclimatesheet.h"

#include "output/vskclimateedit.h"
#include "output/vskclimatetable.h"

namespace vsk {

std::vector<std::string> ClimateSheet::TabNames() const {
  // Only the daily window has tabs: twelve month names followed by the year.
  if (window_ != kClimateDayWindow) return {};
  std::vector<std::string> names;
  for (int m = 1; m <= 12; ++m) names.push_back(MonthShortName(ws_.texts, m));
  names.emplace_back(ws_.text(Msg::OutYear));
  return names;
}

TableContent ClimateSheet::Content(int tab) {
  // Runs on every content request, so summaries and averages reflect the latest edit.
  PrepareClimateDisplay(ws_);
  switch (window_) {
    case kClimateMonthWindow:
      return MonthEToPMTable(ws_);
    case kClimateDecadeWindow:
      return DecEToPMTable(ws_);
    default:
      return DayEToPMTable(ws_, tab);
  }
}

int ClimateSheet::EntryLength(int, int, int column) const {
  return ClimateEntryLength(ws_, column);
}

bool ClimateSheet::CellEdited(int tab, int row, int column, std::string_view text,
                              std::string_view before, bool fromPaste) {
  return ClimateCellEdited(ws_, window_, tab, row, column, text, before, fromPaste);
}

void ClimateSheet::PasteFinished(int) {
  ClimatePasteFinished(ws_, window_);
}

bool ClimateSheet::Estimable(int tab, int row, int column) const {
  return ClimateCellEstimable(ws_, window_, tab, row, column);
}

bool ClimateSheet::Estimate(int tab, int row, int column) {
  return EstimateClimateCell(ws_, window_, tab, row, column);
}

int ClimateSheet::VisibleRows() const {
  // The monthly window shows 14 rows and the decade and daily windows show 20.
  return window_ == kClimateMonthWindow ? 14 : 20;
}

}  // namespace vsk
