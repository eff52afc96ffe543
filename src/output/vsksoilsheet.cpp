/*
 * Ties the soil window's fields to the workspace's soil record without a window. A rule table
 * indexed by SoilField gives each field's caption, unit, range, typed length and decimals. IntOf
 * and RealOf map a field to its record member, so displaying and storing share one mapping.
 * Initial moisture and puddle percolation are derived on every read rather than stored. The report
 * lines and the water-level check read the same record.
 */
#include "output/vsksoilsheet.h"

#include "core/vskdatafile.h"
#include "crop/vskcropsoilcalc.h"
#include "output/vskreport.h"

#include <type_traits>

namespace vsk {

namespace {

using enum SoilField;
// Msg::Count_ marks a field without a unit; UnitOf turns it into an empty text.
constexpr Msg kNoUnit = Msg::Count_;

// Entries must follow the SoilField order, because SoilFieldRuleOf indexes by the enum value.
// Columns follow SoilFieldRule: control, caption, unit, integer, min, max, length, decimals, rice.
// The derived fields have length 0 and a 0 to 0 range.
constexpr SoilFieldRule kRules[] = {
    {"SoilnameEdit", Msg::SoilName, kNoUnit, false, 0, 0, 20, 0, false},
    {"SARealEdit", Msg::SoilTotalAvail, Msg::UnitMmPerMeter, false, kTotalAvailMoistureRange.min,
     kTotalAvailMoistureRange.max, 5, 1, false},
    {"MIRIntEdit", Msg::SoilMaxInfiltration, Msg::UnitMmDay, true, kMaxInfiltrationRange.min,
     kMaxInfiltrationRange.max, 3, 0, false},
    {"MRDIntEdit", Msg::SoilMaxRootDepth, Msg::UnitCentimeters, true, kMaxRootDepthRange.min,
     kMaxRootDepthRange.max, 4, 0, false},
    {"dp0intedit", Msg::SoilInitialDepletion, Msg::UnitPercent, true, kInitialDepletionRange.min,
     kInitialDepletionRange.max, 3, 0, false},
    {"InitMoistureRealEdit", Msg::SoilInitialMoisture, Msg::UnitMmPerMeter, false, 0, 0, 0, 1,
     false},
    {"PorosityIntEdit", Msg::SoilPorosity, Msg::UnitPercent, true, kPorosityRange.min,
     kPorosityRange.max, 3, 0, true},
    {"PFactorRealEdit", Msg::SoilCrackDepletion, Msg::UnitFraction, false, kCrackDepletionRange.min,
     kCrackDepletionRange.max, 5, 2, true},
    {"InitWaterIntEdit", Msg::SoilWaterAtPlanting, kNoUnit, true, kWaterAtPlantingRange.min,
     kWaterAtPlantingRange.max, 3, 0, true},
    {"maxWDIntEdit", Msg::SoilMaxWaterDepth, Msg::UnitMm, true, kMaxWaterDepthRange.min,
     kMaxWaterDepthRange.max, 3, 0, true},
    {"PuddlePercRealEdit", Msg::SoilPuddlePerc, Msg::UnitMmDay, false, 0, 0, 0, 1, true},
};
// This fails the build when a field is added to SoilField without a rule, or the other way round.
static_assert(std::size(kRules) == static_cast<size_t>(SoilField::Count));

// The record's field behind a form field, for reading and for storing.
template <class Soil>
auto* IntOf(Soil& s, SoilField field) {
  using Int = std::conditional_t<std::is_const_v<Soil>, const int, int>;
  // A typed null lets both return paths deduce the same pointer type, which is const for a const
  // record. Name, the real fields and the derived fields get null.
  Int* none = nullptr;
  switch (field) {
    case MaxInfiltration:
      return &s.MaxInfiltration;
    case MaxRootDepth:
      return &s.MaxRootDepth;
    case InitialDepletion:
      return &s.InitialDepletion;
    case Porosity:
      return &s.DrainablePorosity;
    case WaterAtPlanting:
      return &s.WaterAtPlanting;
    case MaxWaterDepth:
      return &s.MaxWaterDepth;
    default:
      return none;
  }
}

// This mirrors IntOf for the two real fields, so a field is either an int, a real, or neither.
template <class Soil>
auto* RealOf(Soil& s, SoilField field) {
  using Real = std::conditional_t<std::is_const_v<Soil>, const double, double>;
  Real* none = nullptr;
  if (field == TotalAvail) return &s.TotalAvailMoisture;
  if (field == CrackDepletion) return &s.CrackDepletion;
  return none;
}

// The initial available soil moisture, mm/m; the maximum percolation rate after puddling,
// mm/day.
double InitialMoistureOf(const TSoilRecord& s) {
  // Either input missing makes the result missing. With 20 % initial depletion and 150 mm/m total,
  // the result is 80 × 150 / 100 = 120 mm/m.
  if (s.InitialDepletion == MissingInt || s.TotalAvailMoisture == MissingReal) return MissingReal;
  return (100 - s.InitialDepletion) * s.TotalAvailMoisture / 100;
}

double PuddlePercOf(const Workspace& ws) {
  if (ws.soil.MaxInfiltration == MissingInt) return MissingReal;
  // Under the cube-root option, a maximum infiltration of 27 mm/day gives 3.0 mm/day. Otherwise
  // the user-defined rate from the options is used, whatever the soil says.
  if (ws.options.MaxPercolationOpt() == MaxPercolation::CubeRootOfNonPuddled)
    return PowerOf(ws.soil.MaxInfiltration, 1.0 / 3.0);
  return ws.options.userdefpuddlepercrate;
}

std::string ValueLine(const Workspace& ws, SoilField field, const std::string& unit) {
  // The columns are 2 blanks, the caption padded to 40, 2 blanks, the value right-aligned in 10, 3
  // blanks, and the unit padded to 20.
  return Blanks(2) + LeftAlignChars(ws.text(SoilFieldRuleOf(field).caption), ' ', 40) + Blanks(2) +
         RightField(SoilFieldText(ws, field), 10) + Blanks(3) + LeftAlignChars(unit, ' ', 20);
}

std::string UnitOf(const Workspace& ws, SoilField field) {
  // The water at planting's unit is the chosen water type's name. Types 1 to 3 index the list, and
  // any other type gives no unit.
  if (field == WaterAtPlanting) {
    const auto types = SoilWaterTypes(ws);
    const int t = ws.soil.WaterType;
    return t >= 1 && t <= 3 ? types[static_cast<size_t>(t - 1)] : std::string();
  }
  const Msg unit = SoilFieldRuleOf(field).unit;
  return unit == kNoUnit ? std::string() : std::string(ws.text(unit));
}

}  // namespace

// The field must be below Count, since it indexes kRules directly.
const SoilFieldRule& SoilFieldRuleOf(SoilField field) {
  return kRules[static_cast<size_t>(field)];
}

std::string SoilFieldText(const Workspace& ws, SoilField field) {
  const TSoilRecord& s = ws.soil;
  if (field == Name) return s.SoilName;
  // Derived fields are recomputed on each call, so they follow their inputs without being stored.
  if (field == InitialMoisture) return RealToText(1, InitialMoistureOf(s));
  if (field == PuddlePerc) return RealToText(1, PuddlePercOf(ws));
  // A missing integer shows as empty text; a real goes to RealToText with the rule's decimals.
  if (const int* v = IntOf(s, field)) return *v == MissingInt ? std::string() : IntToText(*v);
  if (const double* v = RealOf(s, field)) return RealToText(SoilFieldRuleOf(field).decimals, *v);
  return {};
}

bool SoilFieldEdited(Workspace& ws, SoilField field, std::string_view text) {
  // The soil counts as edited before any check, so a refused value or a name change marks it too.
  ws.session.UserEdited(DataKind::Soil);
  const std::string trimmed = TrimBlanks(text);
  if (field == Name) {
    // The name takes the untrimmed text and is never refused or emptied.
    ws.soil.SoilName = Utf8Left(text, 20);  // 20 characters, never cut inside one
    return false;
  }
  const SoilFieldRule& rule = SoilFieldRuleOf(field);
  bool refused = false;
  if (int* v = IntOf(ws.soil, field)) {
    int value = MissingInt;
    // Unparsable text becomes missing, the same as an out-of-range value.
    if (!ParseInt(trimmed, value)) value = MissingInt;
    CheckIntRange(value, static_cast<int>(rule.min), static_cast<int>(rule.max));
    // An empty entry stores missing quietly; only a non-empty entry that ended up missing is
    // refused.
    refused = value == MissingInt && !trimmed.empty();
    *v = value;
  } else if (double* r = RealOf(ws.soil, field)) {
    double value = MissingReal;
    if (!ParseReal(trimmed, value)) value = MissingReal;
    CheckRealRange(value, rule.min, rule.max);
    refused = value == MissingReal && !trimmed.empty();
    // The field shows what a save keeps: the file holds two significant digits.
    if (field == TotalAvail) value = TotalAvailMoistureAsWritten(value);
    *r = value;
  }
  // One message per refused entry; the caller empties the field on true.
  if (refused) ws.ui.message(ws.text(Msg::ValueOutOfRange));
  return refused;
}

std::vector<std::string> SoilWaterTypes(const Workspace& ws) {
  return {std::string(ws.text(Msg::SoilWaterTypeMm)), std::string(ws.text(Msg::SoilWaterTypeDesat)),
          std::string(ws.text(Msg::SoilWaterTypeDepl))};
}

bool SoilWaterLevelCheck(Workspace& ws) {
  TSoilRecord& s = ws.soil;
  // Only water type 1 (mm of water depth) is compared, and both values must be present. An equal
  // value is allowed; for example, 150 at planting with a 100 maximum is lowered to 100 and
  // returns true.
  if (s.WaterType != 1 || s.MaxWaterDepth == MissingInt || s.WaterAtPlanting == MissingInt ||
      s.WaterAtPlanting <= s.MaxWaterDepth)
    return false;
  ws.error(Msg::SoilWaterLevelError);
  s.WaterAtPlanting = s.MaxWaterDepth;
  return true;
}

std::vector<std::string> SoilReportTitleLines(const Workspace& ws) {
  return DataTitleLines(
      std::string(ws.text(Msg::SoilCaption)) + std::string(ws.text(Msg::OutDataSuffix)),
      std::string(ws.text(Msg::OutFile)), ws.session.File(DataKind::Soil));
}

std::vector<std::string> SoilReportLines(const Workspace& ws, bool rice) {
  std::vector<std::string> lines;
  lines.push_back(std::string(ws.text(Msg::SoilName)) + ": " + ws.soil.SoilName);
  lines.emplace_back();
  lines.push_back(TrimBlanks(ws.text(Msg::SoilGeneralBox)) + ":");
  lines.emplace_back();
  // The general box always lists these five fields, the derived initial moisture included.
  for (SoilField f : {TotalAvail, MaxInfiltration, MaxRootDepth, InitialDepletion, InitialMoisture})
    lines.push_back(ValueLine(ws, f, UnitOf(ws, f)));
  // Without rice the lines end after the general box, with no trailing empty line.
  if (!rice) return lines;
  lines.emplace_back();
  lines.push_back(TrimBlanks(ws.text(Msg::SoilRiceBox)) + ":");
  lines.emplace_back();
  for (SoilField f : {Porosity, CrackDepletion, WaterAtPlanting, MaxWaterDepth})
    lines.push_back(ValueLine(ws, f, UnitOf(ws, f)));
  lines.emplace_back();
  return lines;
}

}  // namespace vsk
