/*
 * Edits the measured ETo windows (month, decade or day values) directly in ws.climate.
 * MeasuredCell maps a cell to the value it stands for. CellEdited parses the text and checks it
 * against MeasuredEtoRange before storing it. It then re-derives that month's ETo from decades or
 * days and recomputes the averages. Content recomputes the averages before building the table, so
 * the table always shows them up to date.
 */
#include "output/vskmeasuredsheet.h"

#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "output/vskclimatetable.h"

namespace vsk {

namespace {

// The ETo value a cell holds, or nullptr for a cell that takes no input.
double* MeasuredCell(Workspace& ws, EtoKind kind, int row, int column, int& month) {
  // The month and day tables have one heading row, so row 1 is January; the decade table has two.
  // month is set even when no cell is returned. A day beyond the month's length, such as 30
  // February, takes no input.
  ClimateState& cs = ws.climate;
  switch (kind) {
    case EtoKind::MonthMeasured:
      month = row - 1;
      return column == 1 && month >= 1 && month <= 12 ? &cs.MonthETo[month] : nullptr;
    case EtoKind::DecadeMeasured:
      month = row - 2;
      return column >= 1 && column <= 3 && month >= 1 && month <= 12 ? &cs.DecadeETo[month][column]
                                                                     : nullptr;
    default:
      month = row - 1;
      return month >= 1 && month <= 12 && column >= 1 && column <= MonthLength(month)
                 ? &cs.DayETo[month][column]
                 : nullptr;
  }
}

}  // namespace

void MeasuredEtoRange(const Workspace& ws, EtoKind kind, double& min, double& max) {
  // With etoasmmday set, decade and month values are entered per day as well: 0.1 to 20 rather
  // than 3 to 600.
  const bool perDay = kind == EtoKind::DayMeasured || ws.options.etoasmmday;
  min = perDay ? 0.1 : 3;
  max = perDay ? 20 : 600;
}

TableContent MeasuredEtoSheet::Content(int) {
  // The daily window derives its month values whenever it shows them; the decade window
  // keeps the file's month values until a decade is edited.
  if (kind_ == EtoKind::DayMeasured)
    for (int m = 1; m <= 12; ++m) MeasuredMonthETo(ws_, kind_, m);
  RecomputeAverages(ws_);
  switch (kind_) {
    case EtoKind::MonthMeasured:
      return MonthMEToTable(ws_);
    case EtoKind::DecadeMeasured:
      return DecMEToTable(ws_);
    default:
      return DayMEToTable(ws_);
  }
}

int MeasuredEtoSheet::EntryLength(int, int, int) const {
  // A daily value can be typed with five characters; month and decade values with four.
  return kind_ == EtoKind::DayMeasured ? 5 : 4;
}

bool MeasuredEtoSheet::CellEdited(int, int row, int column, std::string_view text,
                                  std::string_view before, bool) {
  int month = 0;
  double* cell = MeasuredCell(ws_, kind_, row, column, month);
  // An unchanged text or a cell that takes no input is not an edit, and the climate data is not
  // marked as changed by the user.
  if (text == before || !cell) return false;
  ws_.session.UserEdited(DataKind::Climate);
  const std::string trimmed = TrimBlanks(text);
  double value = MissingReal;
  // Text that does not parse as a number leaves the cell as it was, with no message. Empty text
  // stores a missing value.
  if (!trimmed.empty() && !ParseReal(trimmed, value)) return true;  // nothing stored
  if (value != MissingReal) {
    double min = 0, max = 0;
    MeasuredEtoRange(ws_, kind_, min, max);
    if (CheckRealRange(value, min, max) == MissingReal)
      ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
  }
  *cell = value;
  // A decade or day edit re-derives the month value of that month from its parts; a month edit is
  // already the month value.
  if (kind_ != EtoKind::MonthMeasured) MeasuredMonthETo(ws_, kind_, month);
  RecomputeAverages(ws_);
  return true;
}

}  // namespace vsk
