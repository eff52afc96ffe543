/*
 * Builds the crop water requirements window's table, chart points and report text from the rows of
 * the last run in ws.cwr. ComputeCwrWindow fills ws.cwr and has to run before the others, since
 * they all read ws.cwr.CwrRows and its decade arrays. CwrRowValues is the one place a row becomes
 * values; the table, the column totals and the chart all go through it. As a result they agree on
 * which values are missing and how effective rain is prorated.
 */
#include "output/vskcwrtable.h"

#include <algorithm>

#include "core/vskglobal.h"
#include "cwr/vskcwrcalc.h"
#include "schedule/vskricecwr.h"

namespace vsk {

namespace {

// Copies the message text into a std::string so the callers can join pieces with +.
std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

// Guards the [month][decade] indexing of the decade arrays; a row that fails it gives an
// all-missing CwrTableRow.
bool ValidDecade(const TCwrRow& row) {
  return row.Month >= 1 && row.Month <= 12 && row.Decade >= 1 && row.Decade <= 3;
}

// Missing values are left out of the sum, so a column that is missing in every row totals 0.
void Add(double& sum, double value) {
  if (value != MissingReal) sum += value;
}

}  // namespace

CwrTableRow CwrRowValues(const Workspace& ws, const TCwrRow& row) {
  CwrTableRow v;
  if (!ValidDecade(row)) return v;
  const int m = row.Month, k = row.Decade;
  v.kc = ws.cwr.DecadeKc[m][k];
  v.etcPerDay = ws.cwr.DecadeETc[m][k];
  // Season days times the daily value: 7 days of the decade in the season at 4.5 mm/day gives 31.5
  // mm.
  if (v.etcPerDay != MissingReal) v.etcDecade = row.SeasonDays * v.etcPerDay;
  const double eff = ws.rain.Data.DecadeEffRain[m][k];
  // The decade's effective rain is spread over the decade's length and taken for the season days
  // only: 20 mm over a 10-day decade with 6 season days gives 12 mm.
  if (eff != MissingReal) v.effRain = row.SeasonDays * eff / DecadeLength(m, k);
  v.irrReq = ws.cwr.DecadeIrrReq[m][k];
  return v;
}

CwrTotals CwrColumnTotals(const Workspace& ws) {
  CwrTotals t;
  for (const TCwrRow& row : ws.cwr.CwrRows) {
    const CwrTableRow v = CwrRowValues(ws, row);
    Add(t.etc, v.etcDecade);
    Add(t.effRain, v.effRain);
    Add(t.irrReq, v.irrReq);
  }
  return t;
}

bool ComputeCwrWindow(Workspace& ws) {
  const DateSerial planting = ws.session.PlantingDate;
  const DateSerial harvest = HarvestDate(ws.crop, planting);
  // Both kinds of crop pass the general check first; a rice crop then passes a second check with
  // the first flag set, before its own calculation.
  if (!CwrDataOk(ws, false, false, ws.crop, planting, harvest)) return false;
  if (ws.session.CropIsDry) {
    ComputeCwr(ws);
  } else {
    if (!CwrDataOk(ws, true, false, ws.crop, planting, harvest)) return false;
    RiceCwrResult rice;
    RiceCwr(ws, ws.crop, planting, rice);
  }
  // The calculation corrects Kc on its own copy of the crop: the same correction is kept in
  // the session crop for the windows that show it.
  TCropRecord crop = ws.crop;
  // The correction runs on a copy made after the run, and only Kc[7] and Kc[8] are written back;
  // every other Kc of the copy is discarded. When Kc[4] is 0.45 or less, the late-season
  // correction is skipped and Kc[8] takes Kc[4] unchanged.
  CorrectKcForClimate(ws, crop, planting, KcStage::MidSeason);
  if (crop.Kc[4] > 0.45)
    CorrectKcForClimate(ws, crop, planting, KcStage::LateSeason);
  else
    crop.Kc[8] = crop.Kc[4];
  ws.crop.Kc[7] = crop.Kc[7];
  ws.crop.Kc[8] = crop.Kc[8];
  return true;
}

std::vector<CwrChartPoint> CwrChartPoints(const Workspace& ws) {
  std::vector<CwrChartPoint> points;
  for (const TCwrRow& row : ws.cwr.CwrRows) {
    if (!ValidDecade(row)) continue;
    const CwrTableRow v = CwrRowValues(ws, row);
    CwrChartPoint p;
    // March decade 1 gives 2.67, decade 2 gives 3 and decade 3 gives 3.33.
    p.x = row.Month + (row.Decade - 2) * 0.33;
    p.label = MonthShortName(ws.texts, row.Month) + " " + std::to_string(row.Decade);
    p.etc = v.etcDecade;
    p.irrReq = v.irrReq;
    points.push_back(p);
  }
  // A season from November to February has its rows in run order, November first; sorting by x
  // puts January first. The stable sort keeps equal x in run order.
  std::stable_sort(points.begin(), points.end(),
                   [](const CwrChartPoint& a, const CwrChartPoint& b) { return a.x < b.x; });
  return points;
}

std::string CwrEtcSeriesTitle(const Workspace& ws) {
  return T(ws, Msg::OutETc) + "  " + T(ws, Msg::UnitMmDec);
}

std::string CwrIrrSeriesTitle(const Workspace& ws) {
  return T(ws, Msg::OutIrrReq) + "  " + T(ws, Msg::UnitMmDec);
}

std::string CwrChartTitle(const Workspace& ws) {
  return T(ws, Msg::OutCwrTitle) + " - " + ws.crop.CropName;
}

CwrChartSeries CwrChartOf(const Workspace& ws) {
  return {CwrChartPoints(ws), CwrEtcSeriesTitle(ws), CwrIrrSeriesTitle(ws)};
}

TableContent CwrTable(const Workspace& ws) {
  const int n = ws.cwr.CwrRowCount();
  // Eight columns. The two ETc headings in columns 4 and 5 are told apart by their units in the
  // second heading row, mm/day and mm/dec.
  TableContent t(n + 4, 8);
  t.headingRows = 2;
  t.labelColumns = 1;
  t.reportFirstWidth = 6;
  t.reportOtherWidth = 10;
  const Msg heading1[8] = {Msg::OutMonth, Msg::OutDecade, Msg::OutStage,      Msg::OutKc,
                           Msg::OutETc,   Msg::OutETc,    Msg::OutEffRainCwr, Msg::OutIrrReq};
  for (int c = 0; c < 8; ++c) t.SetText(0, c, T(ws, heading1[c]));
  t.SetText(1, 3, T(ws, Msg::OutCoeff));
  t.SetText(1, 4, T(ws, Msg::UnitMmDay));
  for (int c = 5; c <= 7; ++c) t.SetText(1, c, T(ws, Msg::UnitMmDec));
  for (int i = 0; i < n; ++i) {
    const TCwrRow& row = ws.cwr.CwrRows[static_cast<size_t>(i)];
    const int r = i + 2;
    // A month outside 1 to 12 leaves the month cell empty; the other cells are still written.
    if (row.Month >= 1 && row.Month <= 12) t.SetText(r, 0, MonthShortName(ws.texts, row.Month));
    t.SetText(r, 1, std::to_string(row.Decade));
    t.SetText(r, 2, row.Stage);
    const CwrTableRow v = CwrRowValues(ws, row);
    t.SetReal(r, 3, 2, v.kc);
    t.SetReal(r, 4, 2, v.etcPerDay);
    t.SetReal(r, 5, 1, v.etcDecade);
    t.SetReal(r, 6, 1, v.effRain);
    t.SetReal(r, 7, 1, v.irrReq);
  }
  const CwrTotals totals = CwrColumnTotals(ws);
  // Row n + 2 is left empty between the decade rows and the totals.
  const int last = n + 3;
  t.SetText(last, 0, T(ws, Msg::OutTotals));
  t.SetReal(last, 5, 1, totals.etc);
  t.SetReal(last, 6, 1, totals.effRain);
  t.SetReal(last, 7, 1, totals.irrReq);
  t.SetBold(last, last, 5, 7, true);
  return t;
}

std::vector<std::string> CwrReportTitleLines(const Workspace& ws) {
  return {"", T(ws, Msg::OutCwrTitle), ""};
}

std::vector<std::string> CwrReportLines(const Workspace& ws, const ReportOptions& options) {
  std::vector<std::string> lines;
  // With no planting date (0), the planting date is printed as an empty string after its label.
  const std::string planting =
      ws.session.PlantingDate != 0 ? FormatDayMonth(ws.session.PlantingDate) : std::string();
  // Each station line is padded to 40 characters so that the crop and the planting date start in
  // the same column.
  lines.push_back(
      LeftAlignChars(T(ws, Msg::OutEtoStation) + ": " + ws.climate.Data.Station, ' ', 40) +
      T(ws, Msg::OutCrop) + ": " + ws.crop.CropName);
  lines.push_back(
      LeftAlignChars(T(ws, Msg::OutRainStation) + ": " + ws.rain.Data.RainStation, ' ', 40) +
      T(ws, Msg::OutPlantingDate) + ": " + planting);
  lines.emplace_back();
  lines.emplace_back();
  // Two blank lines separate the heading lines from the table.
  GridToText(CwrTable(ws), lines, options.commaSeparated);
  return lines;
}

ReportSection CwrReport(const Workspace& ws, const ReportOptions& options) {
  return {CwrReportTitleLines(ws), CwrReportLines(ws, options)};
}

}  // namespace vsk
