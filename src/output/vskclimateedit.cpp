/*
 * Turns table positions and typed text into changes of the climate record, then recomputes ETo.
 * ClimateCellAt maps a window's row and column to a period and field, and the editability, length,
 * estimability and edit handlers all start from that mapping. ClimateCellEdited checks and stores
 * a value, then Recalculate validates the typed value on its own period and recomputes ETo for the
 * periods AffectedPeriods returns, so a monthly edit touches all twelve months.
 * EstimateClimateCell fills an estimable column and runs the same recalculation. The station, year
 * and setup helpers edit the station record and the estimation mode.
 */
#include "output/vskclimateedit.h"

#include <string>
#include <vector>

#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"

namespace vsk {

namespace {

// 2 m/s times 86400 s/day divided by 1000 m/km gives 172.8 km/day.
constexpr double kDefaultWindMs = 2.0;       // wind of estimation mode, m/s
constexpr double kDefaultWindKmDay = 172.8;  // the same in km/day

// Radiation, ETo and None all fall to the Radiation slot. The callers pass only input fields
// (after the editability check) or TMin/TMax.
double& FieldValue(TClimatePeriod& p, ClimateField f) {
  switch (f) {
    case ClimateField::TMin:
      return p.TMin;
    case ClimateField::TMax:
      return p.TMax;
    case ClimateField::TMean:
      return p.TMean;
    case ClimateField::Humidity:
      return p.Humidity;
    case ClimateField::Wind:
      return p.Wind;
    case ClimateField::Sunshine:
      return p.Sunshine;
    default:
      return p.Radiation;
  }
}

// Temperatures always take input. Humidity, wind and sunshine take input only outside estimation
// mode, where they are computed results. Radiation and ETo never take input.
bool IsInputField(const Workspace& ws, ClimateField f) {
  switch (f) {
    case ClimateField::TMin:
    case ClimateField::TMax:
    case ClimateField::TMean:
      return true;
    case ClimateField::Humidity:
    case ClimateField::Wind:
    case ClimateField::Sunshine:
      return !ws.options.estimateall;
    default:
      return false;
  }
}

// A value counts as given unless it equals the MissingReal sentinel exactly.
bool Given(double v) {
  return v != MissingReal;
}

// Where a window's messages of the recalculation go: plain in the monthly window,
// information boxes in the decade and daily windows.
void Notice(Workspace& ws, int window, Msg id) {
  if (window == kClimateMonthWindow)
    ws.ui.message(ws.text(id));
  else
    ws.ui.information(ws.text(id));
}

// The index is the decade (1..3) or the day of the month and is not used for a month.
void ComputePeriod(Workspace& ws, const ClimateCellRef& p) {
  switch (p.kind) {
    case PeriodKind::Month:
      ComputeMonthETo(ws, p.month);
      break;
    case PeriodKind::Decade:
      ComputeDecadeETo(ws, p.month, p.index);
      break;
    case PeriodKind::Day:
      ComputeDayETo(ws, p.month, p.index);
      break;
  }
}

// The periods an edit of `cell` recomputes: every month in the monthly window (the soil heat
// flux of a month uses its neighbours' temperatures), else the cell's own decade or day.
std::vector<ClimateCellRef> AffectedPeriods(const ClimateCellRef& cell) {
  // Each generated month keeps the edited field, with index 0 as a month requires.
  if (cell.kind != PeriodKind::Month) return {cell};
  std::vector<ClimateCellRef> out;
  for (int m = 1; m <= 12; ++m) out.push_back({PeriodKind::Month, m, 0, cell.field});
  return out;
}

// The recalculation after an edit (or estimate) of the cell's column.
void Recalculate(Workspace& ws, int window, const ClimateCellRef& cell, bool typedEdit) {
  // The typed-value checks below run only for typed edits. Estimates and unparsable texts skip
  // straight to the recomputation.
  ClimateState& cs = ws.climate;
  const Options& o = ws.options;
  {
    // Checks of the typed value, on the edited period only: data of other periods (read
    // from a file) are never erased by an edit elsewhere.
    TClimatePeriod& rec = PeriodRecord(cs, cell.kind, cell.month, cell.index);
    // Equal values also fail. Only the edited field is cleared: typing TMin 25 against a TMax of
    // 20 empties TMin and keeps TMax.
    if (typedEdit && cs.TempMinMax && Given(rec.TMin) && Given(rec.TMax) && rec.TMin >= rec.TMax &&
        (cell.field == ClimateField::TMin || cell.field == ClimateField::TMax)) {
      ws.ui.message(ws.text(Msg::MinTempSmallerThanMax));
      FieldValue(rec, cell.field) = MissingReal;
    }
    // Humidity typed in kPa is checked against the saturation vapour pressure of the period's
    // temperatures. With es 2.0 kPa, a typed 2.5 gives 125 % and is cleared. Without the needed
    // temperatures the value is cleared as well.
    if (typedEdit && cell.field == ClimateField::Humidity && !o.humidityasperc &&
        Given(rec.Humidity)) {
      double es = MissingReal;
      if (cs.TempMinMax && Given(rec.TMin) && Given(rec.TMax))
        es = SatVapourPressureMean(rec.TMax, rec.TMin);
      else if (!cs.TempMinMax && Given(rec.TMean))
        es = SatVapourPressure(rec.TMean);
      if (es == MissingReal) {
        Notice(ws, window, Msg::MinMaxTempsNeeded);
        rec.Humidity = MissingReal;
      } else if (rec.Humidity / es * 100 > 100) {
        Notice(ws, window, Msg::HumidityOutOfRange);
        rec.Humidity = MissingReal;
      }
    }
  }
  // For each affected period, estimation mode first rebuilds the estimated values. The
  // completeness check that follows then decides the final ETo in both modes.
  for (const ClimateCellRef& p : AffectedPeriods(cell)) {
    TClimatePeriod& rec = PeriodRecord(cs, p.kind, p.month, p.index);
    double& eto = PeriodETo(cs, p.kind, p.month, p.index);
    if (o.estimateall) {
      // The estimate needs both TMin and TMax. Without them every derived value of the period is
      // cleared, so no stale estimate survives.
      if (Given(rec.TMin) && Given(rec.TMax)) {
        EstimateHumidity(ws, p.kind, p.month, p.index);
        // Sunshine is emptied before the computation so that no earlier value is kept.
        rec.Sunshine = MissingReal;
        if (ClimateRecordComplete(ws, rec, true)) {
          ComputePeriod(ws, p);  // stores the sunshine estimated from the temperatures
        } else {
          eto = MissingReal;
          rec.Radiation = MissingReal;
        }
      } else {
        rec.Humidity = MissingReal;
        rec.Sunshine = MissingReal;
        eto = MissingReal;
        rec.Radiation = MissingReal;
      }
    }
    // Runs after the estimation branch as well, so in estimation mode a complete record is
    // computed a second time. An incomplete one ends with ETo and radiation missing.
    if (ClimateRecordComplete(ws, rec, false)) {
      ComputePeriod(ws, p);
    } else {
      eto = MissingReal;
      rec.Radiation = MissingReal;
    }
  }
}

}  // namespace

// The field is resolved first, so a label column or an out-of-range column returns nullopt for any
// row.
std::optional<ClimateCellRef> ClimateCellAt(const Workspace& ws, int window, int tab, int row,
                                            int column) {
  ClimateCellRef ref;
  ref.field = ClimateColumnField(ws, column);
  if (ref.field == ClimateField::None) return std::nullopt;
  switch (window) {
    case kClimateMonthWindow:
      // Rows 2..13 are January..December, so row 2 gives month 1.
      if (row < 2 || row > 13) return std::nullopt;
      ref.kind = PeriodKind::Month;
      ref.month = row - 1;
      return ref;
    case kClimateDecadeWindow: {
      if (row < 2 || row > 61) return std::nullopt;
      // Each month takes five rows: three decades, the month summary and an empty row. For
      // example, row 9 gives k = 7 % 5 + 1 = 3 and month 7 / 5 + 1 = 2, the third decade of
      // February. Row 10 gives k = 4 and is rejected.
      const int k = (row - 2) % 5 + 1;
      if (k > 3) return std::nullopt;  // the month summary and the empty row
      ref.kind = PeriodKind::Decade;
      ref.month = (row - 2) / 5 + 1;
      ref.index = k;
      return ref;
    }
    case kClimateDayWindow:
      // The tab is the month, and tab 13 (the year summary) is rejected. Row 2 is day 1. In April,
      // row 32 (day 31) fails against the month length of 30.
      if (tab < 1 || tab > 12 || row < 2 || row - 1 > MonthLength(tab)) return std::nullopt;
      ref.kind = PeriodKind::Day;
      ref.month = tab;
      ref.index = row - 1;
      return ref;
    default:
      return std::nullopt;
  }
}

bool ClimateCellEditable(const Workspace& ws, int window, int tab, int row, int column) {
  const auto cell = ClimateCellAt(ws, window, tab, row, column);
  return cell && IsInputField(ws, cell->field);
}

// Temperatures take 5 characters, such as "-12.5". Humidity takes 2 as a percent ("85") and 4 in
// kPa ("2.35"). Sunshine units other than the three named take 3.
int ClimateEntryLength(const Workspace& ws, int column) {
  const Options& o = ws.options;
  switch (ClimateColumnField(ws, column)) {
    case ClimateField::TMin:
    case ClimateField::TMax:
    case ClimateField::TMean:
      return 5;
    case ClimateField::Humidity:
      return o.humidityasperc ? 2 : 4;
    case ClimateField::Wind:
      return 3;
    case ClimateField::Sunshine:
      return o.sunshineunit == SunshineUnit::Hours       ? 4
             : o.sunshineunit == SunshineUnit::Percent   ? 2
             : o.sunshineunit == SunshineUnit::Radiation ? 4  // "22.5" MJ/m²/day
                                                         : 3;
    default:
      return 0;
  }
}

// Only characters are filtered here. The sign position and the number of points are left for
// parsing to reject.
bool ClimateEntryCharAllowed(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

void ClimateFieldRange(const Workspace& ws, ClimateField field, double& min, double& max) {
  // Both bounds stay 0 for radiation, ETo and None, which take no input. TMin is the starting
  // quantity, so its case only breaks.
  min = max = 0;
  ClimateQuantity quantity = ClimateQuantity::TMin;
  switch (field) {
    case ClimateField::TMin:
      break;
    case ClimateField::TMax:
      quantity = ClimateQuantity::TMax;
      break;
    case ClimateField::TMean:
      quantity = ClimateQuantity::TMean;
      break;
    case ClimateField::Humidity:
      quantity = ClimateQuantity::Humidity;
      break;
    case ClimateField::Wind:
      quantity = ClimateQuantity::Wind;
      break;
    case ClimateField::Sunshine:
      quantity = ClimateQuantity::Sunshine;
      break;
    default:
      return;
  }
  const ClimateRange range = ClimateValueRange(ws.options, quantity);
  min = range.min;
  max = range.max;
}

double TypedRadiationToFraction(Workspace& ws, const ClimateCellRef& cell, double radiation) {
  bool limited = false;
  // The period's extraterrestrial radiation sets the limit. When the radiation exceeds it, the
  // flag makes the message name just this one period.
  const double fraction = FractionFromRadiation(
      radiation, PeriodRa(ws.climate.Data, cell.kind, cell.month, cell.index), limited);
  if (limited) ShowRadiationLimited(ws, {{cell.kind, cell.month, cell.index}});
  return fraction;
}

void ShowRadiationLimited(Workspace& ws, const std::vector<LimitedPeriod>& periods) {
  if (!periods.empty()) ws.ui.message(RadiationLimitedText(ws.texts, periods));
}

bool ClimateCellEdited(Workspace& ws, int window, int tab, int row, int column,
                       std::string_view text, std::string_view remembered, bool fromPaste) {
  // An unchanged text or a non-input cell leaves the record and the edited status untouched.
  if (text == remembered || !ClimateCellEditable(ws, window, tab, row, column)) return false;
  const ClimateCellRef cell = *ClimateCellAt(ws, window, tab, row, column);
  ws.session.UserEdited(DataKind::Climate);
  // A blank text counts as parsed and stores MissingReal, which clears the cell. A text that fails
  // to parse stores nothing, but the recalculation still runs, without the typed checks.
  const std::string trimmed = TrimBlanks(text);
  double value = MissingReal;
  const bool parsed = trimmed.empty() || ParseReal(trimmed, value);
  if (parsed) {
    if (value != MissingReal) {
      double min = 0, max = 0;
      ClimateFieldRange(ws, cell.field, min, max);
      // The range check only warns. Pastes outside the decade window skip the message, and the
      // value is stored either way.
      if (CheckRealRange(value, min, max) == MissingReal &&
          !(fromPaste && window != kClimateDecadeWindow))
        ws.ui.message(ws.text(Msg::ValueOutOfRange));
    }
    // In the radiation unit, the typed MJ value is converted to the sunshine fraction the record
    // keeps before it is stored.
    if (cell.field == ClimateField::Sunshine && ws.options.sunshineunit == SunshineUnit::Radiation)
      value = TypedRadiationToFraction(ws, cell, value);
    FieldValue(PeriodRecord(ws.climate, cell.kind, cell.month, cell.index), cell.field) = value;
  }
  // A pasted block in the monthly window is recalculated once after the paste.
  if (!(fromPaste && window == kClimateMonthWindow)) Recalculate(ws, window, cell, parsed);
  // True even for an unparsable text, since the edited status has changed.
  return true;
}

void ClimatePasteFinished(Workspace& ws, int window) {
  // Decade and daily pastes were already recalculated cell by cell.
  if (window != kClimateMonthWindow) return;
  // Columns 1..5 at row 2 are January's input columns. Through AffectedPeriods each call
  // recomputes all twelve months, but the typed-value checks look only at January's record.
  for (int column = 1; column <= 5; ++column)
    if (const auto cell = ClimateCellAt(ws, window, 1, 2, column))
      Recalculate(ws, window, *cell, true);
}

bool ClimateCellEstimable(const Workspace& ws, int window, int tab, int row, int column) {
  // In estimation mode these columns are results already, so nothing is estimable.
  if (ws.options.estimateall) return false;
  const auto cell = ClimateCellAt(ws, window, tab, row, column);
  if (!cell) return false;
  if (ws.climate.TempMinMax)
    return cell->field == ClimateField::Humidity || cell->field == ClimateField::Wind ||
           cell->field == ClimateField::Sunshine;
  // With a mean temperature, humidity and sunshine have no estimate here, which leaves only wind.
  return cell->field == ClimateField::Wind;
}

bool EstimateClimateCell(Workspace& ws, int window, int tab, int row, int column) {
  if (!ClimateCellEstimable(ws, window, tab, row, column)) return false;
  const ClimateCellRef cell = *ClimateCellAt(ws, window, tab, row, column);
  ClimateState& cs = ws.climate;
  ws.session.UserEdited(DataKind::Climate);
  bool tempsMissing = false;
  bool sunshineIncomplete = false;
  for (const ClimateCellRef& p : AffectedPeriods(cell)) {
    TClimatePeriod& rec = PeriodRecord(cs, p.kind, p.month, p.index);
    switch (cell.field) {
      case ClimateField::Humidity:
        // Humidity needs both TMin and TMax. Periods without them are only counted for the message
        // below.
        if (cs.TempMinMax && Given(rec.TMin) && Given(rec.TMax))
          EstimateHumidity(ws, p.kind, p.month, p.index);
        else
          tempsMissing = true;
        break;
      case ClimateField::Wind:
        rec.Wind = ws.options.windaskmday ? kDefaultWindKmDay : kDefaultWindMs;
        break;
      case ClimateField::Sunshine:
        // Sunshine is cleared before the computation. When the record is incomplete it stays
        // empty.
        rec.Sunshine = MissingReal;
        if (ClimateRecordComplete(ws, rec, true))
          ComputePeriod(ws, p);  // stores the sunshine estimated from the temperatures
        else
          sunshineIncomplete = true;
        break;
      default:
        break;
    }
  }
  // One message for the command, also when several months lack the values.
  if (tempsMissing) Notice(ws, window, Msg::MinMaxTempsNeeded);
  if (sunshineIncomplete) Notice(ws, window, Msg::SunshineEstimateNeeds);
  // typedEdit is false, so the typed-value checks do not touch the estimated values.
  Recalculate(ws, window, cell, false);
  return true;
}

void StationTextEdited(Workspace& ws, StationField field, std::string_view text) {
  // The text is cut at 20 characters. A field other than country or station returns without
  // marking the data edited.
  const std::string value = Utf8Left(text, 20);  // 20 characters, never cut inside one
  if (field == StationField::Country)
    ws.climate.Data.Country = value;
  else if (field == StationField::Station)
    ws.climate.Data.Station = value;
  else
    return;
  ws.session.UserEdited(DataKind::Climate);
}

bool StationNumberEdited(Workspace& ws, StationField field, std::string_view text) {
  TClimateData& d = ws.climate.Data;
  double* target = nullptr;
  double min = 0, max = 0;
  switch (field) {
    case StationField::Altitude:
      target = &d.Altitude;
      // Latitude and longitude keep a minimum of 0, since the hemisphere is held by a separate
      // flag. A typed "-12" latitude is therefore out of range.
      min = -200;
      max = 9999;
      break;
    case StationField::Latitude:
      target = &d.Latitude;
      max = 90;
      break;
    case StationField::Longitude:
      target = &d.Longitude;
      max = 180;
      break;
    default:
      return false;
  }
  ws.session.UserEdited(DataKind::Climate);
  const std::string trimmed = TrimBlanks(text);
  bool clear = false;
  double value = MissingReal;
  // An empty text stores missing without a message and returns false. A bad or out-of-range text
  // stores missing and returns true, so the window empties the field.
  if (!trimmed.empty()) {
    if (!ParseReal(trimmed, value) || CheckRealRange(value, min, max) == MissingReal) {
      value = MissingReal;
      clear = true;
      ws.ui.message(ws.text(Msg::ValueOutOfRange));
    }
  }
  *target = value;
  // Every ETo is recomputed after any numeric station change, including a cleared one.
  RecomputeAll(ws);
  return clear;
}

void HemisphereChanged(Workspace& ws, StationField field, bool southOrWest) {
  // For any field other than Latitude this binds West. It is used only after the check below
  // confirms a latitude or longitude field.
  bool& flag = field == StationField::Latitude ? ws.climate.Data.South : ws.climate.Data.West;
  if (field != StationField::Latitude && field != StationField::Longitude) return;
  // An unchanged hemisphere neither marks the data edited nor recomputes.
  if (flag == southOrWest) return;
  flag = southOrWest;
  ws.session.UserEdited(DataKind::Climate);
  RecomputeAll(ws);
}

// The data are marked edited even when the text is empty or rejected.
bool EtoYearEdited(Workspace& ws, std::string_view text) {
  ws.session.UserEdited(DataKind::Climate);
  const std::string trimmed = TrimBlanks(text);
  int year = MissingInt;
  if (trimmed.empty()) {
    ws.climate.EToYear = MissingInt;
    return false;
  }
  // Years from 1900 up to the current system year are accepted. Any other year clears the field
  // and returns true.
  if (!ParseInt(trimmed, year) || CheckIntRange(year, 1900, SystemYear()) == MissingInt) {
    ws.ui.message(ws.text(Msg::ValueOutOfRange));
    ws.climate.EToYear = MissingInt;
    return true;
  }
  ws.climate.EToYear = year;
  return false;
}

void NewClimateData(Workspace& ws, bool estimateAll) {
  // The record is cleared first, then the estimation mode and the temperature layout for new data
  // are set.
  ClearClimate(ws);
  ws.options.estimateall = estimateAll;
  ws.climate.TempMinMax = ws.options.newtempnotaverage;
}

void FixEstimatedWind(Workspace& ws, int window) {
  // Applies only in estimation mode. The monthly wind is always set, and decade or daily wind only
  // for the matching window.
  if (!ws.options.estimateall) return;
  const double wind = ws.options.windaskmday ? kDefaultWindKmDay : kDefaultWindMs;
  TClimateData& d = ws.climate.Data;
  for (int m = 1; m <= 12; ++m) {
    d.Month[m].Wind = wind;
    if (window == kClimateDecadeWindow)
      for (int k = 1; k <= 3; ++k) d.Decade[m][k].Wind = wind;
    if (window == kClimateDayWindow)
      for (int day = 1; day <= MonthLength(m); ++day) d.Day[m][day].Wind = wind;
  }
}

void PrepareClimateDisplay(Workspace& ws) {
  // ClimateSheet::Content calls this before every table build. Month summaries come first, then
  // the averages.
  RecomputeMonthSummaries(ws);
  RecomputeAverages(ws);
}

}  // namespace vsk
