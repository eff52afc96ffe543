// The selection of the print dialog without any window: its eleven boxes in order, which report
// part each prints, and the rules that enable the month choice and decide what is printed.
#pragma once

#include <vector>

#include "core/vsketokind.h"
#include "core/vskmessages.h"
#include "output/vsksessionreport.h"

namespace vsk {

enum class PrintBox {
  Climate,
  Rain,
  Crop,
  Soil,
  CropPat,
  Cwr,
  Schedule,
  Scheme,
  ClimateChart,
  CwrChart,
  ScheduleChart,
  Count
};

struct PrintBoxRule {
  const char* control;
  Msg caption;
  bool chart;
  ReportPart part;
};
const PrintBoxRule& PrintBoxRuleOf(PrintBox box);

// "Current month" and "All months" are offered only for ticked daily Penman-Monteith data.
bool MonthChoiceEnabled(bool climateEnabled, bool climateTicked, EtoKind kind);

// The sizes of the report font that the font dialog takes, in points.
inline constexpr double kReportFontSmallest = 6;
inline constexpr double kReportFontLargest = 20;
bool ReportFontSizeAllowed(double points);

// A paper size the report is printed on as it is, by its system code (1 to 17 and 20 to 26);
// any other is replaced by the printer's default size.
bool PaperSizeSupported(int paperCode);

// The boxes that go into the report: ticked and enabled; chart boxes only when the report is
// not a text file.
std::vector<PrintBox> PrintedBoxes(const bool enabled[], const bool ticked[], bool textFile);

}  // namespace vsk
