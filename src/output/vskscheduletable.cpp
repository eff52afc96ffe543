/*
 * Builds the tables and report text of the dry-crop and rice schedule windows from a ScheduleView.
 * The day tables list every day in the daily format, but only irrigation days plus the closing day
 * in the irrigation format (ShownScheduleRows). The totals and yield boxes come from
 * SummariseSeason via SummariseView, with missing values printed "-" through MissingReal and
 * BoxValue. ScheduleReport chooses the dry or rice line builder. Each builder appends header
 * lines, the scheduling options read from ws.options, the day table through GridToText, the totals
 * lines fitted to their longest value, and yield lines aligned on decimal points.
 */
#include "output/vskscheduletable.h"

#include <algorithm>

#include "core/vskglobal.h"
#include "cwr/vskcwrcalc.h"

namespace vsk {

namespace {

std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

// Report width of every column of the schedule tables: the longest heading ("Net Gift",
// "Depl.SAT") with a blank beside it.
constexpr int kScheduleReportWidth = 9;

// A value of the totals or yield box: one decimal (or `decimals`), "-" when missing.
std::string BoxValue(double value, int decimals = 1) {
  // MissingReal is compared exactly; any other value is formatted, so a real zero shows "0.0", not
  // "-".
  return value == MissingReal ? "-" : RealToText(decimals, value);
}

// Letters A to F get the catalogue names; any other character is shown as itself.
std::string StageText(const Workspace& ws, char stage) {
  switch (stage) {
    case 'A':
      return T(ws, Msg::OutStageInit);
    case 'B':
      return T(ws, Msg::OutStageDev);
    case 'C':
      return T(ws, Msg::OutStageMid);
    case 'D':
      return T(ws, Msg::OutStageEnd);
    case 'E':
      return T(ws, Msg::OutStagePrePu);
    case 'F':
      return T(ws, Msg::OutStagePuddl);
    default:
      return std::string(1, stage);
  }
}

// State 1 is intact and 2 broken; any other value, 0 included, shows the preparation text.
std::string PuddleText(const Workspace& ws, int state) {
  switch (state) {
    case 1:
      return T(ws, Msg::OutPuddleOk);
    case 2:
      return T(ws, Msg::OutPuddleBroken);
    default:
      return T(ws, Msg::OutPuddlePrep);
  }
}

// A month outside 1 to 12 leaves only the day and a blank; for example, day 5 of month 0 gives "5
// ".
std::string DateCell(const Workspace& ws, const ScheduleDayView& d) {
  const std::string month =
      d.Month >= 1 && d.Month <= 12 ? MonthShortName(ws.texts, d.Month) : std::string();
  return std::to_string(d.Day) + " " + month;
}

// Eta column: the share of the potential use since the last irrigation in the irrigation
// format, the day's ETa in the daily format.
std::string EtaCell(const ScheduleDayView& d, bool irrigationFormat) {
  if (!irrigationFormat) return RealToText(1, d.ETa);
  // A zero cumulative ETc shows "0" rather than dividing by zero; otherwise, for example, CumETa
  // 45 over CumETc 60 gives "75".
  if (d.CumETc == 0) return "0";
  return RealToText(0, d.CumETa / d.CumETc * 100);
}

// The first columns shared by both windows: Date, Day, Stage, Rain, Ks, Eta.
void FillCommonCells(TableContent& t, const Workspace& ws, int row, const ScheduleDayView& d,
                     bool last, bool irrigationFormat) {
  t.SetText(row, 0, DateCell(ws, d));
  // The closing row shows the end label instead of its day number.
  t.SetText(row, 1, last ? T(ws, Msg::OutEnd) : std::to_string(d.DayNumber));
  t.SetText(row, 2, StageText(ws, d.Stage));
  t.SetReal(row, 3, 1, d.Rain);
  t.SetReal(row, 4, 2, d.Ks);
  t.SetText(row, 5, EtaCell(d, irrigationFormat));
}

void SetScheduleHeadings(TableContent& t, const Workspace& ws, const std::vector<Msg>& heads,
                         const std::vector<std::string>& units) {
  // Headings go to row 0 and units to row 1, each from column 0; the two lists may differ in
  // length.
  for (size_t c = 0; c < heads.size(); ++c) t.SetText(0, static_cast<int>(c), T(ws, heads[c]));
  for (size_t c = 0; c < units.size(); ++c) t.SetText(1, static_cast<int>(c), units[c]);
}

std::string LabelValue(const Workspace& ws, Msg label, const std::string& value,
                       const char* separator = ": ") {
  return T(ws, label) + separator + value;
}

// Widths of the totals lines' value fields: the left value right-aligned in 6, the right one
// in 5, each widened to the longest value of its column so that no value is cut and the column
// stays aligned.
struct TotalsWidths {
  int left = 6;
  int right = 5;
};

// B(2) + LA(label 1, 30) + RA(value 1) + B(2) + LA(unit 1, 6) + LA(label 2, 30) + RA(value 2) +
// B(2) + unit 2.
std::string TotalsLine(const TotalsWidths& w, const std::string& l1, const std::string& v1,
                       const std::string& u1, const std::string& l2, const std::string& v2,
                       const std::string& u2) {
  return Blanks(2) + LeftAlignChars(l1, ' ', 30) + RightField(v1, w.left) + Blanks(2) +
         LeftAlignChars(u1, ' ', 6) + LeftAlignChars(l2, ' ', 30) + RightField(v2, w.right) +
         Blanks(2) + u2;
}

// The stage columns of the yield lines are 10 wide.
constexpr int kYieldColumn = 10;

// A value of the summary, or MissingReal where it has none.
double Known(const std::optional<double>& value) {
  // An empty optional becomes MissingReal, so BoxValue prints "-".
  return value.value_or(MissingReal);
}

// The label takes a 30-character field, each of the five values is centred in a 10-wide column,
// and the unit follows directly.
std::string YieldLine(const std::string& label, const std::string values[5],
                      const std::string& unit) {
  std::string line = Blanks(2) + LeftAlignChars(label, ' ', 30);
  for (int i = 0; i < 5; ++i) line += CentreField(values[i], kYieldColumn);
  return line + unit;
}

// Index i + 1 of the summary arrays is stage column i, and index 5 is the season; the cumulative
// line has no season value. The four values of one column are aligned together, so their points
// line up once centred. For example, "12.5", "0.85" and "3.0" become "12.5 ", " 0.85" and " 3.0 ",
// while "-" stays as it is.
void AppendYieldLines(std::vector<std::string>& lines, const Workspace& ws,
                      const SeasonSummary& y) {
  const std::string heads[5] = {"A", "B", "C", "D", T(ws, Msg::OutSeason)};
  lines.push_back(YieldLine(T(ws, Msg::OutStageHeading), heads, ""));
  lines.emplace_back();
  std::string red[5], ky[5], yr[5], cum[5];
  for (int i = 0; i < 5; ++i) {
    // The values of a stage column line up on their decimal points.
    std::vector<std::string> column = {
        BoxValue(Known(y.ReductionEtc[i + 1])), BoxValue(y.YieldResponse[i + 1], 2),
        BoxValue(Known(y.YieldReduction[i + 1])),
        i < 4 ? BoxValue(Known(y.Cumulative[i + 1])) : std::string()};
    AlignNumbers(column);
    red[i] = column[0];
    ky[i] = column[1];
    yr[i] = column[2];
    cum[i] = column[3];
  }
  const std::string pct = T(ws, Msg::UnitPercent);
  lines.push_back(YieldLine(T(ws, Msg::OutReductionsETc), red, pct));
  lines.push_back(YieldLine(T(ws, Msg::OutYieldResponse), ky, ""));
  lines.push_back(YieldLine(T(ws, Msg::OutYieldReduction), yr, pct));
  lines.push_back(YieldLine(T(ws, Msg::OutCumulativeYieldRed), cum, pct));
}

// The station part of the header lines keeps 35 characters, room for the longest station name
// after either caption; the crop and soil parts 30.
constexpr int kStationPart = 35;
constexpr int kCropPart = 30;

// Report lines 1 to 3 of both windows: stations, crop, soil, dates and the yield reduction.
void AppendHeaderLines(std::vector<std::string>& lines, const Workspace& ws, const SeasonSummary& y,
                       bool rice) {
  // LeftField pads but never cuts, so a longer station, crop or soil part pushes the rest of its
  // line to the right. Rice puts empty lines around the yield line; the dry crop does not.
  lines.push_back(
      LeftField(LabelValue(ws, Msg::OutEtoStation, ws.climate.Data.Station, ":  "), kStationPart) +
      Blanks(1) + LeftField(LabelValue(ws, Msg::OutCrop, ws.crop.CropName), kCropPart) + Blanks(1) +
      LabelValue(ws, Msg::OutPlantingDate, DateText(ws.session.PlantingDate)));
  lines.push_back(LeftField(LabelValue(ws, Msg::OutRainStation, ws.rain.Data.RainStation, ":  "),
                            kStationPart) +
                  Blanks(1) + LeftField(LabelValue(ws, Msg::OutSoil, ws.soil.SoilName), kCropPart) +
                  Blanks(1) +
                  LabelValue(ws, Msg::OutHarvestDate, DateText(SessionHarvestDate(ws))));
  if (rice) lines.emplace_back();
  lines.push_back(LabelValue(ws, Msg::OutYieldRed, YieldReductionText(y), ":  "));
  if (rice) lines.emplace_back();
}

std::string TableFormatCaption(const Workspace& ws, const ScheduleView& view) {
  return T(ws, view.irrigationFormat ? Msg::OutIrrigationSchedule : Msg::OutDailyBalance);
}

}  // namespace

// Rice takes the rice field application efficiency and the dry crop the general one; both use the
// crop's yield response factors.
SeasonSummary SummariseView(const Workspace& ws, const ScheduleView& view) {
  const int efficiency = view.rice ? ws.options.riceappleff : ws.options.appleff;
  return SummariseSeason(view.totals, efficiency, ws.crop.YieldResponse);
}

// The pointers point into view.days and stay valid only while that vector is unchanged. The last
// day is always kept, even without irrigation, so the table can close with its end row. An empty
// view gives no rows.
std::vector<const ScheduleDayView*> ShownScheduleRows(const ScheduleView& view) {
  std::vector<const ScheduleDayView*> rows;
  for (size_t i = 0; i < view.days.size(); ++i) {
    const bool last = i + 1 == view.days.size();
    if (!view.irrigationFormat || view.days[i].NetIrr != 0 || last) rows.push_back(&view.days[i]);
  }
  return rows;
}

DateSerial SessionHarvestDate(const Workspace& ws) {
  // Zero means "no date" here, and DateText prints it as an empty text; a missing planting date or
  // any missing stage length among stages 1 to 4 gives it.
  if (ws.session.PlantingDate == 0) return 0;
  for (int i = 1; i <= 4; ++i)
    if (ws.crop.StageLength[i] == MissingInt) return 0;
  return HarvestDate(ws.crop, ws.session.PlantingDate);
}

std::string DateText(DateSerial date) {
  return date == 0 ? std::string() : FormatDayMonth(date);
}

std::string DryTimingHeaderText(const Workspace& ws) {
  const Msg texts[8] = {Msg::OutTimDialog1, Msg::OutTimDialog2, Msg::OutTimDialog3,
                        Msg::OutTimDialog4, Msg::OutTimDialog5, Msg::OutTimDialog6,
                        Msg::OutTimDialog7, Msg::OutTimDialog8};
  const int code = ws.options.timopt;
  // A timing code outside 1 to 8 leaves the text empty, but the adjusted suffix is still added.
  std::string text = code >= 1 && code <= 8 ? T(ws, texts[code - 1]) : std::string();
  if (ws.session.ScheduleAdjusted) text += T(ws, Msg::OutAdjustedSuffix);
  return text;
}

std::string DryApplicationHeaderText(const Workspace& ws) {
  // A rainfed schedule shows only the dash text, without the adjusted suffix.
  if (ws.options.DryTimingOpt() == DryTiming::Rainfed) return T(ws, Msg::OutNoAppDash);
  const Msg texts[4] = {Msg::OutAppDialog1, Msg::OutAppDialog2, Msg::OutAppDialog3,
                        Msg::OutAppDialog4};
  const int code = ws.options.applopt;
  std::string text = code >= 1 && code <= 4 ? T(ws, texts[code - 1]) : std::string();
  if (ws.session.ScheduleAdjusted) text += T(ws, Msg::OutAdjustedSuffix);
  return text;
}

std::string DryTimingDescription(const Workspace& ws) {
  const Options& o = ws.options;
  const std::string pct = T(ws, Msg::UnitPercent);
  switch (o.DryTimingOpt()) {
    case DryTiming::UserIntervals:
      return T(ws, Msg::OutTimText1);
    case DryTiming::CriticalDepletion:
      return T(ws, Msg::OutTimText2);
    case DryTiming::PercentOfRam:
      // The placeholders take the option's number, then the percent unit where the pattern has
      // one.
      return FormatText(ws.text(Msg::OutTimText3), {IntToText(o.deplram), pct});
    case DryTiming::FixedIntervalPerStage:
      return T(ws, Msg::OutTimText4);
    case DryTiming::FixedDepletion:
      return FormatText(ws.text(Msg::OutTimText5), {IntToText(o.timdepl)});
    case DryTiming::EtcReductionPerStage:
      return T(ws, Msg::OutTimText6);
    case DryTiming::YieldReduction:
      return FormatText(ws.text(Msg::OutTimText7), {IntToText(o.yielddefi), pct});
    case DryTiming::Rainfed:
      return T(ws, Msg::OutTimText8);
    default:
      return {};
  }
}

// Only the fixed-interval and ETc-reduction timings have a second line; their stage values are
// read from indices 1 to 4. Every other timing gives an empty text.
std::string DryTimingSecondLine(const Workspace& ws) {
  const Options& o = ws.options;
  if (o.DryTimingOpt() == DryTiming::FixedIntervalPerStage)
    return FormatText(ws.text(Msg::OutTimText4b),
                      {IntToText(o.timfixint[1]), IntToText(o.timfixint[2]),
                       IntToText(o.timfixint[3]), IntToText(o.timfixint[4])});
  if (o.DryTimingOpt() == DryTiming::EtcReductionPerStage)
    return FormatText(
        ws.text(Msg::OutTimText6b),
        {ws.text(Msg::UnitPercent), IntToText(o.useretred[1]), IntToText(o.useretred[2]),
         IntToText(o.useretred[3]), IntToText(o.useretred[4])});
  return {};
}

std::string DryApplicationDescription(const Workspace& ws) {
  const Options& o = ws.options;
  switch (o.DryApplicationOpt()) {
    case DryApplication::UserDepths:
      return T(ws, Msg::OutAppText1);
    case DryApplication::RefillToFieldCapacity:
      // Refilling to field capacity uses the same pattern as the percentage refill, with a fixed
      // 100.
      return FormatText(ws.text(Msg::OutAppText2), {"100", ws.text(Msg::UnitPercent)});
    case DryApplication::RefillPercentOfFieldCapacity:
      return FormatText(ws.text(Msg::OutAppText2),
                        {IntToText(o.fieldcapcorr), ws.text(Msg::UnitPercent)});
    case DryApplication::FixedDepth:
      return FormatText(ws.text(Msg::OutAppText4), {IntToText(o.fixirridept)});
    default:
      return {};
  }
}

std::string YieldReductionText(const SeasonSummary& season) {
  // For example, a season reduction of 12.3 gives " 12.3 %", and a missing one gives " - %".
  return std::string(" ").append(BoxValue(Known(season.YieldReduction[5]))).append(" %");
}

// The table has two heading rows plus one row per shown day. The closing row gets only the common
// cells and the depletion; its other cells stay empty and uneditable.
TableContent DryScheduleTable(const Workspace& ws, const ScheduleView& view) {
  const auto rows = ShownScheduleRows(view);
  TableContent t(static_cast<int>(rows.size()) + 2, 12);
  t.headingRows = 2;
  t.labelColumns = 2;
  t.reportFirstWidth = kScheduleReportWidth;
  t.reportOtherWidth = kScheduleReportWidth;
  const std::string mm = T(ws, Msg::UnitMm);
  SetScheduleHeadings(t, ws,
                      {Msg::OutDate, Msg::OutDay, Msg::OutStage, Msg::OutColRain, Msg::OutColKs,
                       Msg::OutColEta, Msg::OutColDepl, Msg::OutColNetIrr, Msg::OutColDeficit,
                       Msg::OutColLoss, Msg::OutColGrIrr, Msg::OutColFlow},
                      {"", "", "", mm, T(ws, Msg::OutUnitFract),
                       T(ws, view.irrigationFormat ? Msg::UnitPercent : Msg::UnitMmDay),
                       T(ws, Msg::UnitPercent), mm, mm, mm, mm, T(ws, Msg::UnitLSHa)});
  // The flow column is hidden in the daily format, where each row covers a single day.
  t.SetColumnHidden(11, !view.irrigationFormat);
  int previousDay = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const ScheduleDayView& d = *rows[i];
    const int row = static_cast<int>(i) + 2;
    const bool last = i + 1 == rows.size();
    FillCommonCells(t, ws, row, d, last, view.irrigationFormat);
    t.SetReal(row, 6, 0, d.DeplPercent);
    if (!last) {
      t.SetReal(row, 7, 1, d.NetIrr);
      t.SetReal(row, 8, 1, d.Deficit);
      t.SetReal(row, 9, 1, d.Loss);
      t.SetReal(row, 10, 1, d.GrossIrr);
      // In the irrigation format the interval runs from the previous shown row (the previous
      // irrigation), or from day 0 for the first one. For example, 43.2 mm on day 12 after an
      // irrigation on day 7 gives 43.2 / 8.64 / 5 = 1.00; an interval of 0 or less gives
      // MissingReal.
      const int interval = view.irrigationFormat ? d.DayNumber - previousDay : 1;
      t.SetReal(row, 11, 2, interval > 0 ? d.GrossIrr / 8.64 / interval : MissingReal);
      t.At(row, 7).editable = true;
    }
    previousDay = d.DayNumber;
  }
  return t;
}

// The closing row keeps its puddle state, percolation and soil moisture depletion, but leaves Net
// Gift, Loss and the saturated-layer depletion empty. No column is hidden here.
TableContent RiceScheduleTable(const Workspace& ws, const ScheduleView& view) {
  const auto rows = ShownScheduleRows(view);
  TableContent t(static_cast<int>(rows.size()) + 2, 12);
  t.headingRows = 2;
  t.labelColumns = 2;
  t.reportFirstWidth = kScheduleReportWidth;
  t.reportOtherWidth = kScheduleReportWidth;
  const std::string mm = T(ws, Msg::UnitMm);
  SetScheduleHeadings(t, ws,
                      {Msg::OutDate, Msg::OutDay, Msg::OutStage, Msg::OutColRain, Msg::OutColKs,
                       Msg::OutColEta, Msg::OutColPuddl, Msg::OutColPercol, Msg::OutColDeplSM,
                       Msg::OutColNetGift, Msg::OutColLoss, Msg::OutColDeplSAT},
                      {"", "", "", mm, T(ws, Msg::OutUnitFract),
                       T(ws, view.irrigationFormat ? Msg::UnitPercent : Msg::UnitMmDay),
                       T(ws, Msg::OutUnitState), mm, mm, mm, mm, mm});
  for (size_t i = 0; i < rows.size(); ++i) {
    const ScheduleDayView& d = *rows[i];
    const int row = static_cast<int>(i) + 2;
    const bool last = i + 1 == rows.size();
    FillCommonCells(t, ws, row, d, last, view.irrigationFormat);
    t.SetText(row, 6, PuddleText(ws, d.PuddleState));
    t.SetReal(row, 7, 1, d.Percolation);
    t.SetReal(row, 8, 0, d.DeplSm);
    if (!last) {
      t.SetReal(row, 9, 1, d.NetIrr);
      t.SetReal(row, 10, 1, d.Loss);
      t.SetReal(row, 11, 1, d.DeplSat);
    }
    // Every Net Gift cell can be typed in; the closing row refuses the change on entry.
    t.At(row, 9).editable = true;
  }
  return t;
}

TableContent ScheduleTotalsTable(const Workspace& ws, const ScheduleView& view) {
  const SeasonSummary s = SummariseView(ws, view);
  // A ratio without a divisor is shown "-".
  auto shown = [](const std::optional<double>& v) { return v.value_or(MissingReal); };
  const std::string mm = T(ws, Msg::UnitMm), pct = T(ws, Msg::UnitPercent);
  // Each row holds two label, value and unit triplets; when `right` is false only the left one is
  // written, and the right fields are never read.
  struct Row {
    Msg l1;
    double v1;
    std::string u1;
    Msg l2;
    double v2;
    std::string u2;
    bool right;
  };
  std::vector<Row> rows = {
      {Msg::OutTotalGrossIrr, shown(s.GrossIrrigation), mm, Msg::OutTotalRainfall, s.TotalRain, mm,
       true},
      {Msg::OutTotalNetIrr, s.NetIrrigation, mm, Msg::OutEffectiveRainfall, s.EffectiveRain, mm,
       true},
      {Msg::OutTotalIrrLosses, s.IrrigationLosses, mm, Msg::OutTotalRainLoss, s.RainLoss, mm, true},
      {Msg::OutActualWaterUse, s.ActualWaterUse, mm, Msg::OutMoistDeficit,
       s.MoistureDeficitAtHarvest, mm, true},
      {Msg::OutPotentialWaterUse, s.PotentialWaterUse, mm, Msg::OutActualIrrReq,
       s.ActualIrrigationRequirement, mm, true},
      {Msg::OutEfficiencySchedule, shown(s.EfficiencySchedule), pct, Msg::OutEfficiencyRain,
       shown(s.EfficiencyRain), pct, true},
      {Msg::OutDeficiencySchedule, shown(s.DeficiencySchedule), pct, Msg::OutTotalRainfall, 0, "",
       false},
  };
  // Inserted at index 3, the percolation row follows the irrigation losses. The rice box thus has
  // 8 rows against the dry crop's 7, which the gap rule in AppendTotalsLines relies on.
  if (view.rice)
    rows.insert(rows.begin() + 3, {Msg::OutTotalPercolation, s.PercolationLosses, mm,
                                   Msg::OutTotalRainfall, 0, "", false});
  TableContent t(static_cast<int>(rows.size()), 6);
  t.headingRows = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const int r = static_cast<int>(i);
    t.SetText(r, 0, T(ws, rows[i].l1));
    t.SetText(r, 1, BoxValue(rows[i].v1));
    t.SetText(r, 2, rows[i].u1);
    if (rows[i].right) {
      t.SetText(r, 3, T(ws, rows[i].l2));
      t.SetText(r, 4, BoxValue(rows[i].v2));
      t.SetText(r, 5, rows[i].u2);
    }
  }
  return t;
}

// The box has a heading row with stages A to D and the season, then one row per label with the
// values in columns 1 to 5. The cumulative row leaves the season cell empty. Unlike
// AppendYieldLines, no decimal alignment is done here.
TableContent YieldTable(const Workspace& ws, const ScheduleView& view) {
  const SeasonSummary y = SummariseView(ws, view);
  TableContent t(5, 6);
  t.headingRows = 1;
  t.SetText(0, 0, T(ws, Msg::OutStageHeading));
  const char* stages[4] = {"A", "B", "C", "D"};
  for (int i = 0; i < 4; ++i) t.SetText(0, i + 1, stages[i]);
  t.SetText(0, 5, T(ws, Msg::OutSeason));
  const Msg labels[4] = {Msg::OutReductionsETc, Msg::OutYieldResponse, Msg::OutYieldReduction,
                         Msg::OutCumulativeYieldRed};
  for (int r = 0; r < 4; ++r) {
    t.SetText(r + 1, 0, T(ws, labels[r]));
    for (int i = 0; i < 5; ++i) {
      std::string v;
      switch (r) {
        case 0:
          v = BoxValue(Known(y.ReductionEtc[i + 1]));
          break;
        case 1:
          v = BoxValue(y.YieldResponse[i + 1], 2);
          break;
        case 2:
          v = BoxValue(Known(y.YieldReduction[i + 1]));
          break;
        default:
          v = i < 4 ? BoxValue(Known(y.Cumulative[i + 1])) : std::string();
          break;
      }
      t.SetText(r + 1, i + 1, v);
    }
  }
  return t;
}

std::vector<std::string> ScheduleReportTitleLines(const Workspace& ws, bool rice) {
  std::vector<std::string> lines = {
      "", T(ws, rice ? Msg::OutRiceScheduleTitle : Msg::OutDryScheduleTitle)};
  // The file line appears only for a schedule the user adjusted; otherwise the block is an empty
  // line, the title and an empty line.
  if (ws.session.ScheduleAdjusted)
    lines.push_back(ReportFileLine(T(ws, Msg::OutFile), ws.session.File(DataKind::Schedule)));
  lines.emplace_back();
  return lines;
}

namespace {

// A first pass widens the two value fields, measured in characters, to the longest value of each
// column; for example, a left value "12345.6" makes every left field 7 wide. The widths never drop
// below 6 and 5.
void AppendTotalsLines(std::vector<std::string>& lines, const Workspace& ws,
                       const ScheduleView& view) {
  const TableContent box = ScheduleTotalsTable(ws, view);
  TotalsWidths widths;
  for (int r = 0; r < box.RowCount(); ++r) {
    widths.left = std::max(widths.left, static_cast<int>(Utf8Length(box.Text(r, 1))));
    widths.right = std::max(widths.right, static_cast<int>(Utf8Length(box.Text(r, 4))));
  }
  for (int r = 0; r < box.RowCount(); ++r) {
    lines.push_back(TotalsLine(widths, box.Text(r, 0), box.Text(r, 1), box.Text(r, 2),
                               box.Text(r, 3), box.Text(r, 4), box.Text(r, 5)));
    // Groups: dry crop after rows 3 and 5; rice after the percolation row, after the water
    // use rows and at the end.
    const bool gap = view.rice ? (r == 3 || r == 5 || r == box.RowCount() - 1) : (r == 2 || r == 4);
    if (gap) lines.emplace_back();
  }
}

}  // namespace

// Captions take a 15-character field after 5 blanks, so the 20-blank indent of the parenthesised
// second line puts it under the descriptions.
std::vector<std::string> DrySchedulingOptionLines(const Workspace& ws) {
  std::vector<std::string> lines;
  lines.push_back(Blanks(5) + LeftAlignChars(T(ws, Msg::OutTimingLabel), ' ', 15) +
                  DryTimingDescription(ws));
  if (ws.options.DryTimingOpt() == DryTiming::FixedIntervalPerStage ||
      ws.options.DryTimingOpt() == DryTiming::EtcReductionPerStage)
    lines.push_back(Blanks(20) + "(" + DryTimingSecondLine(ws) + ")");
  lines.push_back(Blanks(5) + LeftAlignChars(T(ws, Msg::OutApplicationLabel), ' ', 15) +
                  DryApplicationDescription(ws));
  lines.push_back(Blanks(5) + LeftAlignChars(T(ws, Msg::OutFieldEff), ' ', 15) +
                  IntToText(ws.options.appleff) + Blanks(2) + T(ws, Msg::UnitPercent));
  return lines;
}

std::vector<std::string> DryScheduleReportLines(const Workspace& ws, const ScheduleView& view,
                                                const ReportOptions& options) {
  std::vector<std::string> lines;
  // The summary is computed once for the header and yield lines; the totals box computes its own
  // through ScheduleTotalsTable.
  const SeasonSummary y = SummariseView(ws, view);
  AppendHeaderLines(lines, ws, y, false);
  lines.push_back(T(ws, Msg::OutCropSchedulingOptions));
  for (std::string& line : DrySchedulingOptionLines(ws)) lines.push_back(std::move(line));
  if (ws.session.ScheduleAdjusted) lines.push_back(T(ws, Msg::OutAdjustedByUser));
  lines.emplace_back();
  lines.push_back(TrimBlanks(ws.text(Msg::OutTableFormat)) + ": " + TableFormatCaption(ws, view));
  lines.emplace_back();
  GridToText(DryScheduleTable(ws, view), lines, options.commaSeparated);
  lines.emplace_back();
  lines.push_back(TrimBlanks(ws.text(Msg::OutTotalsBox)) + ": ");
  AppendTotalsLines(lines, ws, view);
  lines.emplace_back();
  lines.push_back(TrimBlanks(ws.text(Msg::OutYieldBox)) + ":");
  AppendYieldLines(lines, ws, y);
  lines.emplace_back();
  return lines;
}

namespace {

// The same code is read as a refill unit for an application and as a threshold unit for a timing;
// an unknown code gives an empty text.
std::string RiceKindText(const Workspace& ws, int kind, bool application) {
  if (application) {
    switch (RiceRefillUnit{kind}) {
      case RiceRefillUnit::WaterDepth:
        return T(ws, Msg::OutKindMmWD);
      case RiceRefillUnit::Saturation:
        return T(ws, Msg::OutKindSat);
      case RiceRefillUnit::FieldCapacity:
        return T(ws, Msg::OutKindOfFC);
      default:
        return {};
    }
  }
  switch (RiceThresholdUnit{kind}) {
    case RiceThresholdUnit::WaterDepth:
      return T(ws, Msg::OutKindMmWD);
    case RiceThresholdUnit::Desaturation:
      return T(ws, Msg::OutKindDesat);
    case RiceThresholdUnit::CriticalDepletion:
      return T(ws, Msg::OutKindCritDepl);
    default:
      return {};
  }
}

// Only indices 1 to 4 of `values` and `kinds` are read, one line per stage, each indented 20
// blanks and put in parentheses.
void AppendStageLines(std::vector<std::string>& lines, const Workspace& ws, const int values[5],
                      const int kinds[5], bool application) {
  const Msg stages[4] = {Msg::OutRiceStageInit, Msg::OutRiceStageDev, Msg::OutRiceStageMid,
                         Msg::OutRiceStageLate};
  for (int s = 1; s <= 4; ++s)
    lines.push_back(Blanks(20) + "(" +
                    FormatText(ws.text(stages[s - 1]),
                               {IntToText(values[s]), RiceKindText(ws, kinds[s], application)}) +
                    ")");
}

}  // namespace

// The lines come in three blocks: pre-puddling, puddling and growth stages. Captions take a
// 25-character field after 5 blanks. An option that matches no case leaves its line with the
// caption alone.
std::vector<std::string> RiceSchedulingOptionLines(const Workspace& ws) {
  const Options& o = ws.options;
  const std::string pct = T(ws, Msg::UnitPercent);
  auto item = [&](Msg caption, const std::string& text) {
    return Blanks(5) + LeftAlignChars(T(ws, caption), ' ', 25) + text;
  };
  auto fmt = [&](Msg pattern, std::initializer_list<std::string_view> args) {
    return FormatText(ws.text(pattern), args);
  };
  std::vector<std::string> lines;
  lines.push_back(T(ws, Msg::OutPrePuddling) + ":");
  // For example, a puddle depth of 0.2 and soakbelowpuddledepth 30 give 0.2 + 0.3 = 0.5, shown
  // "0.5"; a missing puddle depth stays MissingReal.
  const double soaking = ws.crop.PuddleDepth == MissingReal
                             ? MissingReal
                             : ws.crop.PuddleDepth + o.soakbelowpuddledepth / 100.0;
  lines.push_back(item(Msg::OutSoakingDepth, RealToText(1, soaking) + " " + T(ws, Msg::UnitM)));
  std::string text;
  if (o.PrePuddlingTimingOpt() == PrePuddlingTiming::FixedDesaturation)
    text = fmt(Msg::OutRiceDesat, {IntToText(o.prepuddletdesat), pct});
  if (o.PrePuddlingTimingOpt() == PrePuddlingTiming::FixedDepletionOfFieldCapacity)
    text = fmt(Msg::OutRiceDeplFC, {IntToText(o.prepuddletdepl), pct});
  lines.push_back(item(Msg::OutTiming, text));
  // Each item's text is assigned only when an option matches, so it must be cleared first or the
  // previous item's text would repeat.
  text.clear();
  if (o.PrePuddlingApplicationOpt() == PrePuddlingApplication::FixedDepth)
    text = fmt(Msg::OutRiceFixedDepth, {IntToText(o.prepuddleafixeddepth)});
  if (o.PrePuddlingApplicationOpt() == PrePuddlingApplication::RefillToSaturation)
    text = fmt(Msg::OutRiceRefillSat, {IntToText(o.prepuddleasat), pct});
  lines.push_back(item(Msg::OutApplication, text));
  lines.emplace_back();

  lines.push_back(T(ws, Msg::OutPuddling));
  text.clear();
  if (o.PuddlingTimingOpt() == PuddlingTiming::FixedWaterDepth)
    text = fmt(Msg::OutRiceWaterDepth, {IntToText(o.puddletwd)});
  if (o.PuddlingTimingOpt() == PuddlingTiming::FixedDesaturation)
    text = fmt(Msg::OutRiceDesat, {IntToText(o.puddletdesat), pct});
  lines.push_back(item(Msg::OutTiming, text));
  text.clear();
  if (o.PuddlingApplicationOpt() == PuddlingApplication::RefillToWaterDepth)
    text = fmt(Msg::OutRiceRefillWD, {IntToText(o.puddleawd)});
  if (o.PuddlingApplicationOpt() == PuddlingApplication::RefillToSaturation)
    text = fmt(Msg::OutRiceRefillSat, {IntToText(o.puddleasat), pct});
  if (o.PuddlingApplicationOpt() == PuddlingApplication::FixedDepth)
    text = fmt(Msg::OutRiceFixedDepth, {IntToText(o.puddleafixeddepth)});
  lines.push_back(item(Msg::OutApplication, text));
  lines.emplace_back();

  lines.push_back(T(ws, Msg::OutGrowthStages));
  text.clear();
  switch (o.RiceTimingOpt()) {
    case RiceTiming::UserIntervals:
      text = T(ws, Msg::OutTimText1);
      break;
    case RiceTiming::FixedWaterDepth:
      text = fmt(Msg::OutRiceWaterDepth, {IntToText(o.ricetwd)});
      break;
    case RiceTiming::FixedDesaturation:
      text = fmt(Msg::OutRiceDesat, {IntToText(o.ricetdesat), pct});
      break;
    case RiceTiming::FixedCriticalDepletion:
      text = fmt(Msg::OutRiceCritDepl, {IntToText(o.ricetdepl), pct});
      break;
    case RiceTiming::ThresholdPerStage:
      text = T(ws, Msg::OutRiceFixedPerStage);
      break;
    case RiceTiming::FixedIntervalPerStage:
      text = T(ws, Msg::OutRiceIntervals);
      break;
    case RiceTiming::EtcReductionPerStage:
      text = T(ws, Msg::OutRiceEtcRed);
      break;
    case RiceTiming::YieldReduction:
      text = fmt(Msg::OutRiceYieldRed, {IntToText(o.ricetyieldred), pct});
      break;
    default:
      break;
  }
  lines.push_back(item(Msg::OutTiming, text));
  if (o.RiceTimingOpt() == RiceTiming::ThresholdPerStage)
    AppendStageLines(lines, ws, o.ricetfixedany1, o.ricetfixedany2, false);
  // The interval line reads the five values at indices 0 to 4, unlike the per-stage lines of
  // AppendStageLines.
  if (o.RiceTimingOpt() == RiceTiming::FixedIntervalPerStage)
    lines.push_back(Blanks(20) + "(" +
                    fmt(Msg::OutRiceIntervalsLine,
                        {IntToText(o.ricetfixedint[0]), IntToText(o.ricetfixedint[1]),
                         IntToText(o.ricetfixedint[2]), IntToText(o.ricetfixedint[3]),
                         IntToText(o.ricetfixedint[4])}) +
                    ")");
  if (o.RiceTimingOpt() == RiceTiming::EtcReductionPerStage)
    lines.push_back(
        Blanks(20) + "(" +
        fmt(Msg::OutRiceEtcRedLine,
            {pct, IntToText(o.ricetetred[0]), IntToText(o.ricetetred[1]),
             IntToText(o.ricetetred[2]), IntToText(o.ricetetred[3]), IntToText(o.ricetetred[4])}) +
        ")");
  text.clear();
  switch (o.RiceApplicationOpt()) {
    case RiceApplication::UserDepths:
      text = T(ws, Msg::OutRiceUserDepths);
      break;
    case RiceApplication::RefillToWaterDepth:
      text = fmt(Msg::OutRiceRefillWD, {IntToText(o.riceawd)});
      break;
    case RiceApplication::RefillToSaturation:
      text = fmt(Msg::OutRiceRefillSat, {IntToText(o.riceasat), pct});
      break;
    case RiceApplication::RefillToFieldCapacity:
      text = fmt(Msg::OutRiceRefillFC, {IntToText(o.riceafc), pct});
      break;
    case RiceApplication::RefillLevelPerStage:
      text = T(ws, Msg::OutRiceRefillPerStage);
      break;
    case RiceApplication::FixedDepth:
      text = fmt(Msg::OutRiceFixedDepth, {IntToText(o.riceafixeddepth)});
      break;
    default:
      break;
  }
  lines.push_back(item(Msg::OutApplication, text));
  if (o.RiceApplicationOpt() == RiceApplication::RefillLevelPerStage)
    AppendStageLines(lines, ws, o.riceafixedany1, o.riceafixedany2, true);
  lines.emplace_back();
  lines.push_back(item(Msg::OutFieldEfficiency, IntToText(o.riceappleff) + Blanks(2) + pct));
  return lines;
}

// Follows the dry report's order with more empty lines. The adjusted note gets its own empty line
// after it. No empty line precedes the yield heading, because the rice totals lines already end
// with one.
std::vector<std::string> RiceScheduleReportLines(const Workspace& ws, const ScheduleView& view,
                                                 const ReportOptions& options) {
  std::vector<std::string> lines;
  const SeasonSummary y = SummariseView(ws, view);
  AppendHeaderLines(lines, ws, y, true);
  lines.push_back(T(ws, Msg::OutRiceSchedulingOptions));
  lines.emplace_back();

  for (std::string& line : RiceSchedulingOptionLines(ws)) lines.push_back(std::move(line));
  lines.emplace_back();
  if (ws.session.ScheduleAdjusted) {
    lines.push_back(T(ws, Msg::OutAdjustedByUser));
    lines.emplace_back();
  }
  lines.emplace_back();
  lines.push_back(T(ws, Msg::OutTableFormatPlain) + ": " + TableFormatCaption(ws, view));
  lines.emplace_back();
  GridToText(RiceScheduleTable(ws, view), lines, options.commaSeparated);
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back(T(ws, Msg::OutTotalsPlain) + ": ");
  lines.emplace_back();
  AppendTotalsLines(lines, ws, view);
  lines.push_back(T(ws, Msg::OutYieldReductionsPlain) + ":");
  lines.emplace_back();
  AppendYieldLines(lines, ws, y);
  lines.emplace_back();
  return lines;
}

// The title block and the data lines are chosen by view.rice alone.
ReportSection ScheduleReport(const Workspace& ws, const ScheduleView& view,
                             const ReportOptions& options) {
  return {ScheduleReportTitleLines(ws, view.rice), view.rice
                                                       ? RiceScheduleReportLines(ws, view, options)
                                                       : DryScheduleReportLines(ws, view, options)};
}

}  // namespace vsk
