/*
 * Builds the scheme supply table and its report text from the cropping pattern in the workspace.
 * ComputeSchemeWindow runs SchemeSupply, then copies the pattern's monthly net requirement and
 * irrigated area into a SchemeResults. SchemeTable lays out one row per crop plus the scheme total
 * rows, deriving mm/day and l/s/ha from the copied values. SchemeReport puts the station and
 * pattern lines and a title around that table's text.
 */
#include "output/vskschemetable.h"

#include "core/vskglobal.h"
#include "scheme/vskschemecalc.h"

namespace vsk {

namespace {

std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

}  // namespace

// Only months 1 to 12 are copied, so index 0 keeps its zero. cropCount is stored as given;
// SchemeTable still stops at kMaxPatternCrops.
SchemeResults SchemeResultsOf(const Workspace& ws, int cropCount) {
  SchemeResults r;
  r.cropCount = cropCount;
  for (int m = 1; m <= 12; ++m) {
    r.NetSchemeRequirement[m] = ws.pattern.NetSchemeRequirement[m];
    r.IrrigatedArea[m] = ws.pattern.IrrigatedArea[m];
  }
  return r;
}

double SchemeMmPerDay(const SchemeResults& r, int month) {
  const double net = r.NetSchemeRequirement[month];
  // A missing requirement stays MissingReal instead of becoming a number. For example, 93 mm over
  // a 31-day month gives 3.0 mm/day.
  return net == MissingReal ? MissingReal : net / MonthLength(month);
}

double SchemeLitresPerSecond(const SchemeResults& r, int month) {
  const double perDay = SchemeMmPerDay(r, month);
  // For example, 3.0 mm/day divided by 8.640001 gives about 0.347 l/s/ha over the whole scheme.
  return perDay == MissingReal ? MissingReal : perDay / kMmDayPerLitreSecondHa;
}

double SchemeActualAreaLitresPerSecond(const SchemeResults& r, int month) {
  const double flow = SchemeLitresPerSecond(r, month);
  // This gives 0, not MissingReal, so the row shows zero when the area is below 0.1 % or the flow
  // is missing.
  if (r.IrrigatedArea[month] < 0.1 || flow == MissingReal) return 0;
  // The area is a percentage, so dividing by area/100 concentrates the scheme flow on the
  // irrigated part: 0.347 l/s/ha at 50 % gives 0.694.
  return flow / (r.IrrigatedArea[month] / 100);
}

TableContent SchemeTable(const Workspace& ws, const SchemeResults& results) {
  const int n = results.cropCount;
  // Row 0 holds the month headings and row 1 the deficit label. Crop rows are 2 to n+1, and the
  // total rows run from n+3 to n+12, with n+2, n+7 and n+10 left blank. Column 0 is the label
  // column, followed by the 12 months.
  TableContent t(n + 13, 13);
  t.headingRows = 1;
  t.reportFirstWidth = 24;
  t.reportOtherWidth = 6;
  for (int m = 1; m <= 12; ++m) t.SetText(0, m, MonthShortName(ws.texts, m));
  t.SetText(1, 0, T(ws, Msg::OutPrecipitationDeficit));
  // Crops past kMaxPatternCrops get no row content, even when cropCount is higher.
  for (int k = 1; k <= n && k <= kMaxPatternCrops; ++k) {
    const PatternEntry& e = ws.pattern.Entries[k];
    t.SetText(1 + k, 0, std::to_string(k) + ". " + e.Crop.CropName);
    t.At(1 + k, 0).bold = true;
    for (int m = 1; m <= 12; ++m) t.SetReal(1 + k, m, 1, e.MonthlySupply[m]);
  }
  t.SetText(n + 3, 0, T(ws, Msg::OutNetSchemeIrrReq));
  t.SetText(n + 4, 0, T(ws, Msg::InMmDay));
  t.SetText(n + 5, 0, T(ws, Msg::InMmMonth));
  t.SetText(n + 6, 0, T(ws, Msg::InLSH));
  t.SetText(n + 8, 0, T(ws, Msg::OutIrrigatedArea));
  t.SetText(n + 9, 0, T(ws, Msg::OutPercentOfArea));
  t.SetText(n + 11, 0, T(ws, Msg::OutIrrReqActualArea));
  t.SetText(n + 12, 0, T(ws, Msg::OutLSH));
  for (int m = 1; m <= 12; ++m) {
    t.SetReal(n + 4, m, 1, SchemeMmPerDay(results, m));
    t.SetReal(n + 5, m, 1, results.NetSchemeRequirement[m]);
    t.SetReal(n + 6, m, 2, SchemeLitresPerSecond(results, m));
    t.SetReal(n + 8, m, 1, results.IrrigatedArea[m]);
    t.SetReal(n + 11, m, 2, SchemeActualAreaLitresPerSecond(results, m));
  }
  return t;
}

bool ComputeSchemeWindow(Workspace& ws, SchemeResults& results) {
  int count = 0;
  const bool ok = SchemeSupply(ws, count);
  // When SchemeSupply fails, the crop count is 0, so the table lists no crops, but the pattern's
  // totals are still copied.
  results = SchemeResultsOf(ws, ok ? count : 0);
  return ok;
}

std::vector<std::string> SchemeReportTitleLines(const Workspace& ws) {
  return {"", T(ws, Msg::OutSchemeTitle), ""};
}

std::vector<std::string> SchemeReportLines(const Workspace& ws, const SchemeResults& results,
                                           const ReportOptions& options) {
  std::vector<std::string> lines;
  // The ETo station text is padded to 40 characters so the pattern name starts in a fixed column.
  lines.push_back(
      LeftAlignChars(T(ws, Msg::OutEtoStation) + ": " + ws.climate.Data.Station, ' ', 40) +
      T(ws, Msg::OutCroppingPattern) + ": " + ws.pattern.Name);
  lines.push_back(
      LeftAlignChars(T(ws, Msg::OutRainStation) + ": " + ws.rain.Data.RainStation, ' ', 40));
  lines.emplace_back();
  lines.emplace_back();
  // The table follows two empty lines, written with the separator the report options choose.
  GridToText(SchemeTable(ws, results), lines, options.commaSeparated);
  return lines;
}

ReportSection SchemeReport(const Workspace& ws, const SchemeResults& results,
                           const ReportOptions& options) {
  return {SchemeReportTitleLines(ws), SchemeReportLines(ws, results, options)};
}

}  // namespace vsk
