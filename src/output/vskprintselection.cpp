/*
 * Maps each print-dialog box to its control name, caption, chart flag and report part through a
 * table indexed by the PrintBox enum value, and decides which boxes are printed and in what order.
 * Lookup is by position, so the table must follow the enum's order.
 */
#include "output/vskprintselection.h"

#include <iterator>

namespace vsk {

namespace {

using enum ReportPart;

constexpr PrintBoxRule kRules[] = {
    {"PrintClimateCheckBox", Msg::PrintClimate, false, Climate},
    {"PrintRainCheckbox", Msg::PrintRain, false, Rain},
    {"PrintCropCheckBox", Msg::PrintCrop, false, Crop},
    {"PrintSoilCheckBox", Msg::PrintSoil, false, Soil},
    {"PrintCropPatCheckBox", Msg::PrintCropPat, false, Pattern},
    {"PrintCWRCheckBox", Msg::PrintCwr, false, Cwr},
    {"PrintScheduleCheckBox", Msg::PrintSchedule, false, Schedule},
    {"PrintSchemeCheckBox", Msg::PrintScheme, false, Scheme},
    {"PrintClimateChartCheckbox", Msg::PrintClimateChart, true, ClimateChart},
    {"PrintCWRChartCheckBox", Msg::PrintCwrChart, true, CwrChart},
    {"PrintScheduleChartCheckBox", Msg::PrintScheduleChart, true, ScheduleChart},
};
// This checks only the number of entries; a swapped order would still compile.
static_assert(std::size(kRules) == static_cast<size_t>(PrintBox::Count));

}  // namespace

const PrintBoxRule& PrintBoxRuleOf(PrintBox box) {
  return kRules[static_cast<size_t>(box)];
}

bool MonthChoiceEnabled(bool climateEnabled, bool climateTicked, EtoKind kind) {
  return climateEnabled && climateTicked && kind == EtoKind::DayPM;
}

bool ReportFontSizeAllowed(double points) {
  return points >= kReportFontSmallest && points <= kReportFontLargest;
}

bool PaperSizeSupported(int paperCode) {
  // Codes 18 and 19 fall outside both ranges and are not supported.
  return (paperCode >= 1 && paperCode <= 17) || (paperCode >= 20 && paperCode <= 26);
}

// `enabled` and `ticked` must each hold PrintBox::Count flags, indexed by enum value.
std::vector<PrintBox> PrintedBoxes(const bool enabled[], const bool ticked[], bool textFile) {
  // Report order: each chart follows the text part it belongs to.
  using enum PrintBox;
  const PrintBox order[] = {Climate, Rain,     ClimateChart, Crop,          Soil,  CropPat,
                            Cwr,     CwrChart, Schedule,     ScheduleChart, Scheme};
  std::vector<PrintBox> out;
  for (PrintBox b : order) {
    const size_t i = static_cast<size_t>(b);
    if (!enabled[i] || !ticked[i]) continue;
    // Chart boxes are dropped from a text-file report even when they are enabled and ticked.
    if (kRules[i].chart && textFile) continue;
    out.push_back(b);
  }
  return out;
}

}  // namespace vsk
