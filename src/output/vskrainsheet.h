// The sheet of the rain windows: rain typed per month, per decade or per day, the month's
// sums and effective rain recomputed at once, and the totals.
#pragma once

#include "core/vskworkspace.h"
#include "output/vsksheet.h"

namespace vsk {

class RainSheet : public Sheet {
 public:
  // `kind`: the RainKind of the window (1 daily, 2 decade, 3 monthly).
  RainSheet(Workspace& ws, int kind) : ws_(ws), kind_(kind) {}

  TableContent Content(int tab) override;
  int EntryLength(int, int, int) const override { return 5; }
  bool CellEdited(int tab, int row, int column, std::string_view text, std::string_view before,
                  bool fromPaste) override;
  int VisibleRows() const override { return kind_ == 2 ? 15 : 14; }

 private:
  Workspace& ws_;
  int kind_;
};

// The rain value a cell of a rain window holds and the month of that row; nullptr for a
// cell that takes no input.
double* RainCell(Workspace& ws, int kind, int row, int column, int& month);

// The station typed (kept to 20 characters); the rain data count as changed.
void RainStationEdited(Workspace& ws, std::string_view text);
// The year of daily rain left after a change: an empty text is no year; a year outside 1900
// to this year shows "Value out of range" and is no year. True when the field must be emptied.
bool RainYearEdited(Workspace& ws, std::string_view text);
// New rain data of a kind: the record cleared and the kind set.
void NewRainData(Workspace& ws, int kind);

}  // namespace vsk
