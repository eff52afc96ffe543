/*
 * Builds the table content and report text of the climate data for every ETo kind. The
 * Penman-Monteith tables share one builder. PMTable sets headings, units and result shading from
 * the column layout, FillPMRow fills a period's row, and FillAverageRow fills the summary row from
 * ClimateState::AverageRow. The measured-ETo tables are laid out by hand with one ETo value per
 * period. ClimateTable picks a table from the session's ETo kind, and the report functions turn it
 * into title and heading lines, with daily Penman-Monteith data printed per month tab.
 */
#include "output/vskclimatetable.h"

#include "climate/vskradiation.h"
#include "core/vskglobal.h"
#include "output/vskclimatecolumns.h"

namespace vsk {

namespace {

using Field = ClimateField;

// Index of a field in ClimateState::AverageRow (the column of the min/max layout; a mean
// temperature has the column of TMax).
int AverageIndex(Field f) {
  // The mean temperature shares index 2 with TMax. None falls through to 7, the ETo slot.
  switch (f) {
    case Field::None:
      break;
    case Field::TMin:
      return 1;
    case Field::TMax:
    case Field::TMean:
      return 2;
    case Field::Humidity:
      return 3;
    case Field::Wind:
      return 4;
    case Field::Sunshine:
      return 5;
    case Field::Radiation:
      return 6;
    case Field::ETo:
      return 7;
  }
  return 7;
}

std::vector<Field> Layout(const Workspace& ws) {
  return ClimateColumns(ws.climate);
}

// ETo shows 2 decimals. Temperatures and radiation show 1.
int Decimals(const Options& o, Field f) {
  switch (f) {
    case Field::Humidity:
      return HumidityDecimals(o);
    case Field::Wind:
      return WindDecimals(o);
    case Field::Sunshine:
      return SunshineDecimals(o);
    case Field::ETo:
      return 2;
    default:
      return 1;
  }
}

double Value(const TClimatePeriod& p, double eto, Field f) {
  switch (f) {
    case Field::None:
      break;
    case Field::TMin:
      return p.TMin;
    case Field::TMax:
      return p.TMax;
    case Field::TMean:
      return p.TMean;
    case Field::Humidity:
      return p.Humidity;
    case Field::Wind:
      return p.Wind;
    case Field::Sunshine:
      return p.Sunshine;
    case Field::Radiation:
      return p.Radiation;
    case Field::ETo:
      return eto;
  }
  // Reached only for None, which shows as missing.
  return MissingReal;
}

bool IsResult(const Workspace& ws, Field f) {
  // Matches the edit rules: result columns are shaded and never editable. In estimation mode
  // humidity, wind and sunshine become results too.
  if (f == Field::Radiation || f == Field::ETo) return true;
  return ws.options.estimateall &&
         (f == Field::Humidity || f == Field::Wind || f == Field::Sunshine);
}

std::string Heading(const Workspace& ws, Field f) {
  switch (f) {
    case Field::None:
      break;
    case Field::TMin:
      return std::string(ws.text(Msg::OutMinTemp));
    case Field::TMax:
      return std::string(ws.text(Msg::OutMaxTemp));
    case Field::TMean:
      return std::string(ws.text(Msg::OutAvgTemp));
    case Field::Humidity:
      return std::string(ws.text(Msg::OutHumidity));
    case Field::Wind:
      return std::string(ws.text(Msg::OutWind));
    case Field::Sunshine:
      // The sunshine heading changes when sunshine is shown as radiation.
      return std::string(ws.text(
          ws.options.sunshineunit == SunshineUnit::Radiation ? Msg::OutSunRadiation : Msg::OutSun));
    case Field::Radiation:
      return std::string(ws.text(Msg::OutRad));
    case Field::ETo:
      return std::string(ws.text(Msg::OutETo));
  }
  return {};
}

std::string Unit(const Workspace& ws, Field f, int kind) {
  switch (f) {
    case Field::None:
      break;
    case Field::TMin:
    case Field::TMax:
    case Field::TMean:
      return std::string(ws.text(Msg::UnitDegC));
    case Field::Humidity:
      return HumidityUnit(ws);
    case Field::Wind:
      return WindUnit(ws);
    case Field::Sunshine:
      return SunshineUnitText(ws);
    case Field::Radiation:
      return std::string(ws.text(Msg::UnitMJ));
    case Field::ETo:
      return EtoUnit(ws, kind);
  }
  return {};
}

std::string Abbreviation(const Workspace& ws, int month) {
  return MonthShortName(ws.texts, month);
}

// A Penman-Monteith table with its headings, units and column flags for `rows` rows.
TableContent PMTable(const Workspace& ws, int kind, int rows, const std::string& labelHeading) {
  // There is one column per field plus the label column. For example, the min/max layout gives 7
  // fields and 8 columns.
  const auto layout = Layout(ws);
  TableContent t(rows, static_cast<int>(layout.size()) + 1);
  t.headingRows = 2;
  t.labelColumns = 1;
  t.reportFirstWidth = 10;
  t.reportOtherWidth = 10;
  t.SetText(0, 0, labelHeading);
  for (size_t i = 0; i < layout.size(); ++i) {
    const int c = static_cast<int>(i) + 1;
    t.SetText(0, c, Heading(ws, layout[i]));
    t.SetText(1, c, Unit(ws, layout[i], kind));
    // The shading runs from the first data row to the last row, so summary and empty rows are
    // covered as well.
    if (IsResult(ws, layout[i])) t.SetShade(2, rows - 1, c, c, CellShade::Result);
  }
  return t;
}

// The value a cell shows: the record's, except a sunshine held as the fraction for the radiation
// unit, shown as the radiation of the row's period.
double Shown(const Workspace& ws, const TClimatePeriod& p, double eto, Field f, PeriodKind kind,
             int m, int i) {
  // Every other field, and sunshine in the other units, shows the stored value unchanged.
  if (f != Field::Sunshine || ws.options.sunshineunit != SunshineUnit::Radiation)
    return Value(p, eto, f);
  return RadiationFromFraction(p.Sunshine, PeriodRa(ws.climate.Data, kind, m, i));
}

const TClimatePeriod& Period(const Workspace& ws, PeriodKind kind, int m, int i) {
  const TClimateData& d = ws.climate.Data;
  // A month ignores i, so any index reads the same month record.
  return kind == PeriodKind::Day      ? d.Day[m][i]
         : kind == PeriodKind::Decade ? d.Decade[m][i]
                                      : d.Month[m];
}

// Fills one row from the period (kind, m, i); `editable` marks the input columns editable.
void FillPMRow(TableContent& t, const Workspace& ws, int row, PeriodKind kind, int m, int i,
               double eto, bool editable) {
  const auto layout = Layout(ws);
  const TClimatePeriod& p = Period(ws, kind, m, i);
  for (size_t col = 0; col < layout.size(); ++col) {
    const int c = static_cast<int>(col) + 1;
    t.SetReal(row, c, Decimals(ws.options, layout[col]),
              Shown(ws, p, eto, layout[col], kind, m, i));
    // Result columns stay read-only even in an editable row.
    t.At(row, c).editable = editable && !IsResult(ws, layout[col]);
  }
}

// The label of the summary row under the months: "Total" where its ETo is the yearly total (a
// monthly or decade kind with ETo per period), else "Average".
std::string SummaryLabel(const Workspace& ws, int kind) {
  // Daily kinds always show "Average". So do the monthly and decade kinds when ETo is shown as
  // mm/day.
  const bool total = !IsDailyEto(kind) && !ws.options.etoasmmday;
  return std::string(ws.text(total ? Msg::OutTotal : Msg::OutAverage));
}

// The mean of the monthly radiations shown, MissingReal when none.
double MeanShownRadiation(const Workspace& ws) {
  double sum = 0;
  int count = 0;
  for (int m = 1; m <= 12; ++m) {
    const double v =
        Shown(ws, ws.climate.Data.Month[m], MissingReal, Field::Sunshine, PeriodKind::Month, m, 0);
    // Missing months are skipped. For example, 10, 12 and missing give 22 / 2 = 11. With no month
    // given the result is MissingReal.
    if (v == MissingReal) continue;
    sum += v;
    ++count;
  }
  return count ? sum / count : MissingReal;
}

// The average row; a sunshine shown as radiation averages the radiations of the months, since
// the fractions' mean has no one day whose radiation it would give.
void FillAverageRow(TableContent& t, const Workspace& ws, int row, int kind) {
  const auto layout = Layout(ws);
  const bool radiation = ws.options.sunshineunit == SunshineUnit::Radiation;
  t.SetText(row, 0, SummaryLabel(ws, kind));
  for (size_t i = 0; i < layout.size(); ++i)
    t.SetReal(row, static_cast<int>(i) + 1, Decimals(ws.options, layout[i]),
              radiation && layout[i] == Field::Sunshine
                  ? MeanShownRadiation(ws)
                  : ws.climate.AverageRow[AverageIndex(layout[i])]);
}

std::string Part(const Workspace& ws, Msg caption, const std::string& value) {
  // Joined as "caption: value".
  return std::string(ws.text(caption)) + ": " + value;
}

}  // namespace

std::string EtoKindName(const Workspace& ws, int kind) {
  // Any code that is not one of the six kinds gives an empty name.
  switch (EtoKindOf(kind)) {
    case EtoKind::DayPM:
      return std::string(ws.text(Msg::OutKindDayPM));
    case EtoKind::DecadePM:
      return std::string(ws.text(Msg::OutKindDecadePM));
    case EtoKind::MonthPM:
      return std::string(ws.text(Msg::OutKindMonthPM));
    case EtoKind::DayMeasured:
      return std::string(ws.text(Msg::OutKindDayMeasured));
    case EtoKind::DecadeMeasured:
      return std::string(ws.text(Msg::OutKindDecadeMeasured));
    case EtoKind::MonthMeasured:
      return std::string(ws.text(Msg::OutKindMonthMeasured));
    default:
      return {};
  }
}

int HumidityDecimals(const Options& o) {
  return o.humidityasperc ? 0 : 2;
}
int WindDecimals(const Options& o) {
  return o.windaskmday ? 0 : 1;
}
int SunshineDecimals(const Options& o) {
  switch (o.sunshineunit) {
    case SunshineUnit::Percent:
      return 0;
    case SunshineUnit::Fraction:
      return 2;
    default:
      return 1;
  }
}

std::string HumidityUnit(const Workspace& ws) {
  return std::string(ws.text(ws.options.humidityasperc ? Msg::UnitPercent : Msg::UnitKPa));
}
std::string WindUnit(const Workspace& ws) {
  return std::string(ws.text(ws.options.windaskmday ? Msg::UnitKmDay : Msg::UnitMS));
}
std::string SunshineUnitText(const Workspace& ws) {
  switch (ws.options.sunshineunit) {
    case SunshineUnit::Percent:
      return std::string(ws.text(Msg::UnitPercent));
    case SunshineUnit::Fraction:
      return std::string(ws.text(Msg::UnitFraction));
    case SunshineUnit::Radiation:
      return std::string(ws.text(Msg::UnitMJ));
    default:
      return std::string(ws.text(Msg::UnitHours));
  }
}

double SunshineAverageShown(const Workspace& ws) {
  return ws.options.sunshineunit == SunshineUnit::Radiation ? MeanShownRadiation(ws)
                                                            : ws.climate.AverageRow[5];
}

double SunshineShown(const Workspace& ws, PeriodKind kind, int m, int i) {
  return Shown(ws, Period(ws, kind, m, i), MissingReal, Field::Sunshine, kind, m, i);
}

std::string EtoUnit(const Workspace& ws, int kind) {
  // The daily kinds have fixed units whatever etoasmmday says. The other kinds use mm/day when
  // that option is set, else per decade or per month.
  if (EtoKindOf(kind) == EtoKind::DayPM) return std::string(ws.text(Msg::UnitMmDay));
  if (EtoKindOf(kind) == EtoKind::DayMeasured) return std::string(ws.text(Msg::UnitMmD));
  if (ws.options.etoasmmday) return std::string(ws.text(Msg::UnitMmDay));
  return std::string(ws.text(IsDecadeEto(kind) ? Msg::UnitMmDec : Msg::UnitMmMonth));
}

TableContent MonthEToPMTable(const Workspace& ws) {
  // There are 16 rows: two heading rows, the months in rows 2..13, an empty row 14 and the summary
  // in row 15. The label heading is empty.
  TableContent t = PMTable(ws, kEtoMonthPM, 16, "");
  for (int m = 1; m <= 12; ++m) {
    t.SetText(m + 1, 0, MonthName(ws.texts, m));
    FillPMRow(t, ws, m + 1, PeriodKind::Month, m, 0, ws.climate.MonthETo[m], true);
  }
  FillAverageRow(t, ws, 15, kEtoMonthPM);
  return t;
}

TableContent DecEToPMTable(const Workspace& ws) {
  // There are 63 rows: two heading rows, five rows per month from row 2 to row 61, and the summary
  // in row 62. This is the same row scheme ClimateCellAt decodes.
  TableContent t = PMTable(ws, kEtoDecadePM, 63, std::string(ws.text(Msg::OutMonthDec)));
  for (int m = 1; m <= 12; ++m) {
    // For March, first = 2 + 5 * 2 = 12, so its decades fill rows 12..14, the month summary row
    // 15, and row 16 stays empty.
    const int first = 2 + 5 * (m - 1);
    const std::string abbr = Abbreviation(ws, m);
    for (int k = 1; k <= 3; ++k) {
      t.SetText(first + k - 1, 0, abbr + "   " + std::to_string(k));
      FillPMRow(t, ws, first + k - 1, PeriodKind::Decade, m, k, ws.climate.DecadeETo[m][k], true);
    }
    t.SetText(first + 3, 0, std::string(ws.text(Msg::OutMonth)));
    // The month summary row is filled from the month record and is not editable.
    FillPMRow(t, ws, first + 3, PeriodKind::Month, m, 0, ws.climate.MonthETo[m], false);
  }
  FillAverageRow(t, ws, 62, kEtoDecadePM);
  return t;
}

TableContent DayEToPMTable(const Workspace& ws, int tab) {
  // Tab 13, or any tab outside 1..12, builds the year summary.
  if (tab < 1 || tab > 12) {
    // The year summary: read-only, the monthly summaries and the average in bold.
    TableContent t = PMTable(ws, kEtoDayPM, 15, std::string(ws.text(Msg::OutMonth)));
    t.caption = std::string(ws.text(Msg::OutYear));
    for (int m = 1; m <= 12; ++m) {
      t.SetText(m + 1, 0, MonthName(ws.texts, m));
      FillPMRow(t, ws, m + 1, PeriodKind::Month, m, 0, ws.climate.MonthETo[m], false);
    }
    FillAverageRow(t, ws, 14, kEtoDayPM);
    t.SetBold(14, 14, 0, t.ColumnCount() - 1, true);
    return t;
  }
  const int m = tab;
  // There are 35 rows: days 1..31 in rows 2..32, an empty row 33, and row 34 for the month.
  TableContent t = PMTable(ws, kEtoDayPM, 35, std::string(ws.text(Msg::OutDay)));
  t.caption = Abbreviation(ws, m);
  for (int d = 1; d <= 31; ++d) {
    const int row = d + 1;
    t.SetText(row, 0, std::to_string(d));
    // Days past the month length keep their label but get no values and are shaded unused. In
    // April, row 32 is such a row.
    if (d <= MonthLength(m)) {
      FillPMRow(t, ws, row, PeriodKind::Day, m, d, ws.climate.DayETo[m][d], true);
    } else {
      t.SetShade(row, row, 1, t.ColumnCount() - 1, CellShade::Unused);
    }
  }
  t.SetText(34, 0, std::string(ws.text(Msg::OutAverage)));
  // The average row shows the month record and ETo and is read-only.
  FillPMRow(t, ws, 34, PeriodKind::Month, m, 0, ws.climate.MonthETo[m], false);
  return t;
}

TableContent MonthMEToTable(const Workspace& ws) {
  // There are two columns, labels and ETo. Months fill rows 2..13 and the summary sits in row 15.
  TableContent t(16, 2);
  t.headingRows = 2;
  t.reportFirstWidth = 12;
  t.reportOtherWidth = 10;
  t.SetText(0, 1, std::string(ws.text(Msg::OutETo)));
  t.SetText(1, 1, EtoUnit(ws, kEtoMonthMeasured));
  for (int m = 1; m <= 12; ++m) {
    t.SetText(m + 1, 0, MonthName(ws.texts, m));
    t.SetReal(m + 1, 1, 1, ws.climate.MonthETo[m]);
    t.At(m + 1, 1).editable = true;
  }
  t.SetText(15, 0, SummaryLabel(ws, kEtoMonthMeasured));
  // Index 7 is ETo's slot in AverageRow.
  t.SetReal(15, 1, 1, ws.climate.AverageRow[7]);
  return t;
}

TableContent DecMEToTable(const Workspace& ws) {
  // Three heading rows carry ETo, the decade or month caption, and the unit. Months fill rows
  // 3..14, and the summary sits in row 16 of the month column 4.
  TableContent t(17, 5);
  t.headingRows = 3;
  t.reportFirstWidth = 12;
  t.reportOtherWidth = 10;
  const Msg decades[3] = {Msg::OutDec1, Msg::OutDec2, Msg::OutDec3};
  for (int c = 1; c <= 4; ++c) {
    t.SetText(0, c, std::string(ws.text(Msg::OutETo)));
    t.SetText(1, c, std::string(ws.text(c <= 3 ? decades[c - 1] : Msg::OutMonth)));
    if (ws.options.etoasmmday)
      t.SetText(2, c, std::string(ws.text(Msg::UnitMmDay)));
    else
      t.SetText(2, c, std::string(ws.text(c <= 3 ? Msg::UnitMmDec : Msg::UnitMmMonth)));
  }
  // Column 4 holds the month values computed from the decades, so it is shaded as a result and not
  // editable.
  t.SetShade(3, 16, 4, 4, CellShade::Result);
  for (int m = 1; m <= 12; ++m) {
    const int row = m + 2;
    t.SetText(row, 0, MonthName(ws.texts, m));
    for (int k = 1; k <= 3; ++k) {
      t.SetReal(row, k, 1, ws.climate.DecadeETo[m][k]);
      t.At(row, k).editable = true;
    }
    t.SetReal(row, 4, 1, ws.climate.MonthETo[m]);
  }
  t.SetText(16, 0, SummaryLabel(ws, kEtoDecadeMeasured));
  t.SetReal(16, 4, 1, ws.climate.AverageRow[7]);
  return t;
}

TableContent DayMEToTable(const Workspace& ws) {
  // Days run across: columns 1..31 for the days and column 32 for the month. Months fill rows
  // 2..13 and the average sits in row 15.
  TableContent t(16, 33);
  t.headingRows = 2;
  t.reportFirstWidth = 12;
  t.reportOtherWidth = 6;
  t.SetText(0, 0, std::string(ws.text(Msg::OutDay)));
  for (int c = 1; c <= 32; ++c) {
    t.SetText(0, c, c <= 31 ? std::to_string(c) : std::string(ws.text(Msg::OutMonth)));
    t.SetText(1, c, std::string(ws.text(Msg::UnitMmD)));
  }
  t.SetShade(2, 15, 32, 32, CellShade::Result);
  for (int m = 1; m <= 12; ++m) {
    const int row = m + 1;
    t.SetText(row, 0, MonthName(ws.texts, m));
    for (int d = 1; d <= 31; ++d) {
      if (d <= MonthLength(m)) {
        t.SetReal(row, d, 1, ws.climate.DayETo[m][d]);
        t.At(row, d).editable = true;
      } else {
        t.At(row, d).shade = CellShade::Unused;
      }
    }
    t.SetReal(row, 32, 1, ws.climate.MonthETo[m]);
  }
  t.SetText(15, 0, std::string(ws.text(Msg::OutAverage)));
  t.SetReal(15, 32, 1, ws.climate.AverageRow[7]);
  return t;
}

TableContent ClimateTable(const Workspace& ws, int tab) {
  // The tab matters only for daily Penman-Monteith data. Any kind not listed, including monthly
  // Penman-Monteith, gets the monthly table.
  switch (ws.session.Eto()) {
    case EtoKind::DayPM:
      return DayEToPMTable(ws, tab);
    case EtoKind::DecadePM:
      return DecEToPMTable(ws);
    case EtoKind::DayMeasured:
      return DayMEToTable(ws);
    case EtoKind::DecadeMeasured:
      return DecMEToTable(ws);
    case EtoKind::MonthMeasured:
      return MonthMEToTable(ws);
    default:
      return MonthEToPMTable(ws);
  }
}

std::vector<std::string> ClimateReportTitleLines(const Workspace& ws) {
  return DataTitleLines(
      EtoKindName(ws, ws.session.EtoKind) + std::string(ws.text(Msg::OutDataSuffix)),
      std::string(ws.text(Msg::OutFile)), ws.session.File(DataKind::Climate));
}

std::vector<std::string> ClimateReportHeadingLines(const Workspace& ws,
                                                   const ReportOptions& options) {
  const ClimateState& c = ws.climate;
  const EtoKind kind = ws.session.Eto();
  std::vector<std::string> lines;
  // Measured data print only the station, with the year for daily data, before the table.
  if (IsMeasuredEto(kind)) {
    const std::string station = Part(ws, Msg::OutStation, c.Data.Station);
    if (kind == EtoKind::DayMeasured) {
      // The year follows the station, aligned at 50 characters. One blank line follows here and
      // two in the other measured branch.
      lines.push_back(LeftAlignChars(station, ' ', 50) +
                      Part(ws, Msg::OutYear, IntToText(c.EToYear)));
      lines.emplace_back();
    } else {
      lines.push_back(station);
      lines.emplace_back();
      lines.emplace_back();
    }
    GridToText(ClimateTable(ws), lines, options.commaSeparated);
    return lines;
  }

  const bool daily = kind == EtoKind::DayPM;
  const std::string country = Part(ws, Msg::OutCountry, c.Data.Country);
  const std::string station = Part(ws, Msg::OutStation, c.Data.Station);
  const std::string altitude = Part(ws, Msg::OutAltitude, RealToText(0, c.Data.Altitude)) + " " +
                               std::string(ws.text(Msg::OutAltitudeUnit));
  const std::string latitude = Part(ws, Msg::OutLatitude, RealToText(2, c.Data.Latitude)) + " " +
                               std::string(ws.text(c.Data.South ? Msg::OutSouth : Msg::OutNorth));
  const std::string longitude = Part(ws, Msg::OutLongitude, RealToText(2, c.Data.Longitude)) + " " +
                                std::string(ws.text(c.Data.West ? Msg::OutWestText : Msg::OutEast));
  if (daily) {
    lines.push_back(LeftAlignChars(country, ' ', 35) + LeftAlignChars(station, ' ', 35) +
                    Part(ws, Msg::OutYear, IntToText(c.EToYear)));
    lines.push_back(LeftAlignChars(altitude, ' ', 35) + LeftAlignChars(latitude, ' ', 35) +
                    longitude);
  } else {
    lines.push_back(LeftAlignChars(country, ' ', 35) + station);
    // Non-daily data put latitude and longitude on the altitude line, separated by five blanks.
    lines.push_back(LeftAlignChars(altitude, ' ', 35) + latitude + Blanks(5) + longitude);
  }
  lines.emplace_back();
  lines.emplace_back();
  if (!daily) {
    GridToText(ClimateTable(ws), lines, options.commaSeparated);
    return lines;
  }
  // Daily data: the tab shown, or every month followed by the year summary.
  auto month = [&](int tab) {
    // Each block is the upper-cased month name, or the year caption for tab 13, then a blank line
    // and that tab's table.
    lines.push_back(
        UpperCase(tab <= 12 ? MonthName(ws.texts, tab) : std::string(ws.text(Msg::OutYear))));
    lines.emplace_back();
    GridToText(DayEToPMTable(ws, tab), lines, options.commaSeparated);
  };
  if (options.allMonths) {
    for (int tab = 1; tab <= 13; ++tab) month(tab);
  } else {
    // A current month outside 1..12 prints the year summary (tab 13).
    month(options.currentMonth >= 1 && options.currentMonth <= 12 ? options.currentMonth : 13);
  }
  return lines;
}

ReportSection ClimateReport(const Workspace& ws, const ReportOptions& options) {
  // The title lines come first, then the headings with the table.
  return {ClimateReportTitleLines(ws), ClimateReportHeadingLines(ws, options)};
}

}  // namespace vsk
