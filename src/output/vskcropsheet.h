// The crop windows' fields without any window, for a dry crop and for rice: their captions and
// entry rules, the text each shows, the leaving of a changed field (check, stage order, store),
// the planting date, the direct-sowing switch, the derived total days and harvest date, and the
// report lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskworkspace.h"

namespace vsk {

enum class CropField {
  Name,
  PlantingDate,
  KcDryNursery,
  KcDryLandPrep,
  KcDryInitial,
  KcDryMid,
  KcDryLate,
  KcNursery,
  KcLandPrep,
  KcInitial,
  KcMid,
  KcLate,
  LengthNursery,
  LengthLandPrep,
  LengthPuddling,
  LengthInitial,
  LengthDevelopment,
  LengthMid,
  LengthLate,
  RootInitial,
  RootMax,
  PuddleDepth,
  NurseryArea,
  CritNursery,
  CritInitial,
  CritMid,
  CritLate,
  YieldInitial,
  YieldDevelopment,
  YieldMid,
  YieldLate,
  YieldSeason,
  CropHeight,
  TotalDays,  // derived
  Harvest,    // derived
  Count
};

// The colour a field's value is written in.
enum class CropInk { Black, Teal, Blue, Maroon };

struct CropFieldRule {
  const char* dryControl;   // the field's object name in the dry-crop window; null when absent
  const char* riceControl;  // the same in the rice window
  bool integer;
  double min, max;
  int dryLength;   // characters the user may type in the dry-crop window (0: read-only)
  int riceLength;  // the same in the rice window
  bool nursery;    // a nursery field: off for a directly sown rice
};

const CropFieldRule& CropFieldRuleOf(CropField field);
// The fields of the dry-crop or rice window in tab order, the read-only ones last.
std::vector<CropField> CropFieldsOf(bool dry);
CropInk CropInkOf(CropField field, bool dry);

// Total days: the four stage lengths, plus the nursery for a transplanted rice; MissingInt when
// one of them is missing.
int CropTotalDays(const Workspace& ws);
// The harvest date: the planting (or transplanting) date and the four stage lengths on the
// calendar of 365 days; 0 when total days is missing or there is no planting date.
DateSerial CropHarvestDate(const Workspace& ws);
// The text a field shows: reals with two decimals, integers plain, dates "dd/mm", empty when
// missing.
std::string CropFieldText(const Workspace& ws, CropField field);
// The caption of the date field: "Planting date", or for rice "Sowing date" or
// "Transplanting date".
std::string CropDateLabel(const Workspace& ws);

// Leaving a name or value field whose text the user changed. The crop counts as changed; a
// value outside the field's range becomes missing with "Value out of range"; a rice stage
// length that breaks the order of nursery, land preparation and puddling is refused with its
// message and the stored length kept. The field then shows CropFieldText again.
void CropFieldEdited(Workspace& ws, CropField field, std::string_view text);
// Leaving the date field: a day and month become the planting date; any other text gives
// "Invalid date (date should be of type dd/mm)" and the default date. The crop's state stays.
void CropPlantingDateEdited(Workspace& ws, std::string_view text);
// The direct-sowing box set by the user. Unticked with a nursery shorter than land preparation,
// the nursery is lengthened to it with the nursery message.
void CropDirectSowingSet(Workspace& ws, bool directSowing);

// The report of the crop window of the session crop's kind.
std::vector<std::string> CropReportTitleLines(const Workspace& ws);
std::vector<std::string> CropReportLines(const Workspace& ws);

}  // namespace vsk
