/*
 * Edits stored rain data through a sheet showing monthly, decade or daily rain. RainCell maps a
 * grid cell to its stored value and month. CellEdited writes the parsed value there and recomputes
 * only that month, while Content recomputes everything before building the table for the sheet's
 * kind. The station, year and new-data functions change the rain record and mark it as
 * user-edited.
 */
#include "output/vskrainsheet.h"

#include "core/vskdatafile.h"
#include "output/vskraintable.h"
#include "rain/vskraincalc.h"
#include "rain/vskrainrecalc.h"

namespace vsk {

// `month` is set even when null is returned. Monthly: row 2, column 1 is January. Decade: rows
// start at 3 for January, and columns 1, 3, 5 map to decades (1+1)/2=1, 2 and 3. Daily: the column
// is the day, up to MonthLength(month).
double* RainCell(Workspace& ws, int kind, int row, int column, int& month) {
  TRainData& d = ws.rain.Data;
  switch (kind) {
    case kRainMonthly:
      month = row - 1;
      return column == 1 && month >= 1 && month <= 12 ? &d.MonthRain[month] : nullptr;
    case kRainDecade:
      month = row - 2;
      return month >= 1 && month <= 12 && (column == 1 || column == 3 || column == 5)
                 ? &d.DecadeRain[month][(column + 1) / 2]
                 : nullptr;
    default:
      month = row - 1;
      return month >= 1 && month <= 12 && column >= 1 && column <= MonthLength(month)
                 ? &d.DayRain[month][column]
                 : nullptr;
  }
}

TableContent RainSheet::Content(int) {
  // A full redisplay recomputes every month and the totals.
  RecomputeRain(ws_);
  switch (kind_) {
    case kRainMonthly:
      return MonthRainTable(ws_);
    case kRainDecade:
      return DecRainTable(ws_);
    default:
      return DayRainTable(ws_);
  }
}

bool RainSheet::CellEdited(int, int row, int column, std::string_view text, std::string_view before,
                           bool) {
  int month = 0;
  double* cell = RainCell(ws_, kind_, row, column, month);
  // Unchanged text, or a cell that holds no rain value, returns false without marking an edit.
  if (text == before || !cell) return false;
  ws_.session.UserEdited(DataKind::Rain);
  const std::string trimmed = TrimBlanks(text);
  double value = MissingReal;
  // An empty text stores MissingReal. An unreadable text leaves the cell unchanged, but the month
  // is still recomputed and true is returned.
  if (trimmed.empty() || ParseReal(trimmed, value)) {
    if (value != MissingReal && CheckRealRange(value, 0, kMaxRain) == MissingReal)
      ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
    *cell = value;
  }
  RecomputeRainMonth(ws_, month);
  return true;
}

void RainStationEdited(Workspace& ws, std::string_view text) {
  ws.rain.Data.RainStation = Utf8Left(text, 20);  // 20 characters, never cut inside one
  ws.session.UserEdited(DataKind::Rain);
}

// True means the year was refused. The year is set to MissingInt first, so an empty or refused
// text leaves it missing. Accepted years run from 1900 to the current system year.
bool RainYearEdited(Workspace& ws, std::string_view text) {
  ws.session.UserEdited(DataKind::Rain);
  const std::string trimmed = TrimBlanks(text);
  int year = MissingInt;
  ws.rain.RainYear = MissingInt;
  if (trimmed.empty()) return false;
  if (!ParseInt(trimmed, year) || CheckIntRange(year, 1900, SystemYear()) == MissingInt) {
    ws.ui.message(ws.text(Msg::ValueOutOfRange));
    return true;
  }
  ws.rain.RainYear = year;
  return false;
}

void NewRainData(Workspace& ws, int kind) {
  // The data are cleared before the new kind is stored.
  ClearRain(ws);
  ws.session.RainKind = static_cast<byte>(kind);
}

}  // namespace vsk
