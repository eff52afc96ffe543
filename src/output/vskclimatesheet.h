// The sheet of the Penman-Monteith climate/ETo windows: the monthly table, the decade table,
// or the daily tables (one tab a month and a year summary), with the climate edit rules.
#pragma once

#include "core/vskworkspace.h"
#include "output/vsksheet.h"

namespace vsk {

class ClimateSheet : public Sheet {
 public:
  // `window`: the EtoKind of the window (1 daily, 2 decade, 3 monthly).
  ClimateSheet(Workspace& ws, int window) : ws_(ws), window_(window) {}

  std::vector<std::string> TabNames() const override;
  TableContent Content(int tab) override;
  int EntryLength(int tab, int row, int column) const override;
  bool CellEdited(int tab, int row, int column, std::string_view text, std::string_view before,
                  bool fromPaste) override;
  void PasteFinished(int tab) override;
  bool Estimable(int tab, int row, int column) const override;
  bool Estimate(int tab, int row, int column) override;
  int VisibleRows() const override;

 private:
  Workspace& ws_;
  int window_;
};

}  // namespace vsk
