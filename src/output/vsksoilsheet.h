// The soil window's fields without any window: their captions, units and entry rules, the
// text each shows, the leaving of a changed field (check and store), the derived values, the
// water-level check and the report lines.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskworkspace.h"

namespace vsk {

enum class SoilField {
  Name,
  TotalAvail,
  MaxInfiltration,
  MaxRootDepth,
  InitialDepletion,
  InitialMoisture,  // derived
  Porosity,
  CrackDepletion,
  WaterAtPlanting,
  MaxWaterDepth,
  PuddlePerc,  // derived
  Count
};

struct SoilFieldRule {
  const char* control;  // the field's object name
  Msg caption;
  Msg unit;  // Msg::Count_ for none (the water type list gives the unit)
  bool integer;
  double min, max;
  int length;    // characters the user may type; 0 for a read-only field
  int decimals;  // of a real value
  bool rice;     // in the box of rice data
};

const SoilFieldRule& SoilFieldRuleOf(SoilField field);
// The text a field shows: the value with its decimals, empty when missing.
std::string SoilFieldText(const Workspace& ws, SoilField field);
// Leaving a field whose text the user changed: the soil counts as changed; the value is checked
// against the field's range and stored ("Value out of range" and missing when outside). True
// when the field must be emptied.
bool SoilFieldEdited(Workspace& ws, SoilField field, std::string_view text);
// The water type list (1 mm WD, 2 % desat., 3 % depl.).
std::vector<std::string> SoilWaterTypes(const Workspace& ws);
// When the window is left: a water level at planting above the maximum water depth (in mm of
// water depth) is lowered to it, with the error message. True when it was lowered.
bool SoilWaterLevelCheck(Workspace& ws);
// The report lines of the soil window; `rice` adds the rice data.
std::vector<std::string> SoilReportLines(const Workspace& ws, bool rice);
std::vector<std::string> SoilReportTitleLines(const Workspace& ws);

}  // namespace vsk
