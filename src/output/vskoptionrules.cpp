/*
 * Holds the table of the options dialog's numeric fields and the rules applied to them. Each entry
 * gives a control name, a page, a range, an integer-or-real flag and an accessor that returns a
 * pointer into a given Options object. The lookups scan that table, and NumericValue and
 * SetNumericValue read and write through the accessor's pointer whatever its type. CheckOptionText
 * and OptionFieldText convert between a field's text and a value kept within a range.
 * ChangeClimateUnits converts the workspace's climate record first, then stores the new units in
 * the options, and finally recomputes the month summaries and averages that depend on them.
 */
#include "output/vskoptionrules.h"

#include <algorithm>
#include <cmath>

#include "climate/vskETocalc.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"

namespace vsk {

namespace {

// Each use expands to a captureless lambda, which converts to NumericOption's function-pointer
// type. Its result is the address of the named member as an OptionField variant alternative, so
// one table can point at members of different types.
#define VSK_FIELD(member) [](Options& o) -> OptionField { return &o.member; }

using P = OptionPage;
// Values of the NumericOption `real` flag. kInt fields are parsed with ParseInt and shown rounded
// to whole numbers.
constexpr bool kInt = false;
constexpr bool kReal = true;

// Per-stage members are listed for indices 1 to 4 only, so index 0 has no dialog field. The entry
// whose max is kSoilBound (-1) needs its max replaced by PercolationRateBound before
// CheckOptionText is called. Otherwise every readable value above -1 would be clamped to -1.
const NumericOption kFields[] = {
    {"erfixpercintedit", P::Rain, 0, 100, kInt, VSK_FIELD(erfixperc)},
    {"rainaRealEdit", P::Rain, 0, 99.0, kReal, VSK_FIELD(raina)},
    {"raincrealedit", P::Rain, 0, 99.0, kReal, VSK_FIELD(rainc)},
    {"rainbIntEdit", P::Rain, -99, 99, kInt, VSK_FIELD(rainb)},
    {"raindintedit", P::Rain, -99, 99, kInt, VSK_FIELD(raind)},
    {"rainxintedit", P::Rain, 0, 999, kInt, VSK_FIELD(rainx)},
    {"DeplRamIntEdit", P::NonRice, 0, 200, kInt, VSK_FIELD(deplram)},
    {"TimFixInt1IntEdit", P::NonRice, 1, 254, kInt, VSK_FIELD(timfixint[1])},
    {"TimFixInt2Intedit", P::NonRice, 1, 254, kInt, VSK_FIELD(timfixint[2])},
    {"TimFixInt3IntEdit", P::NonRice, 1, 254, kInt, VSK_FIELD(timfixint[3])},
    {"TimFixInt4IntEdit", P::NonRice, 1, 254, kInt, VSK_FIELD(timfixint[4])},
    {"timdeplintedit", P::NonRice, 0, 500, kInt, VSK_FIELD(timdepl)},
    {"Useretred1intedit", P::NonRice, 1, 100, kInt, VSK_FIELD(useretred[1])},
    {"useretred2intedit", P::NonRice, 1, 100, kInt, VSK_FIELD(useretred[2])},
    {"useretred3intedit", P::NonRice, 1, 100, kInt, VSK_FIELD(useretred[3])},
    {"useretred4intedit", P::NonRice, 1, 100, kInt, VSK_FIELD(useretred[4])},
    {"YieldDefiIntEdit", P::NonRice, 1, 100, kInt, VSK_FIELD(yielddefi)},
    {"fieldcapcorrintedit", P::NonRice, 0, 999, kInt, VSK_FIELD(fieldcapcorr)},
    {"fixirrideptintedit", P::NonRice, 0, 999, kInt, VSK_FIELD(fixirridept)},
    {"ApplEffIntEdit", P::NonRice, kMinApplicationEfficiency, kMaxApplicationEfficiency, kInt,
     VSK_FIELD(appleff)},
    {"RiceTWDIntEdit", P::Rice, 0, 2000, kInt, VSK_FIELD(ricetwd)},
    {"RiceTDeSatIntEdit", P::Rice, 0, 100, kInt, VSK_FIELD(ricetdesat)},
    {"RiceTDeplIntEdit", P::Rice, 0, 200, kInt, VSK_FIELD(ricetdepl)},
    {"RiceTFixedAny1IntEdit", P::Rice, 0, 999, kInt, VSK_FIELD(ricetfixedany1[1])},
    {"RiceTFixedAny2IntEdit", P::Rice, 0, 999, kInt, VSK_FIELD(ricetfixedany1[2])},
    {"RiceTFixedAny3IntEdit", P::Rice, 0, 999, kInt, VSK_FIELD(ricetfixedany1[3])},
    {"RiceTFixedAny4IntEdit", P::Rice, 0, 999, kInt, VSK_FIELD(ricetfixedany1[4])},
    {"RiceTFixedInt1IntEdit", P::Rice, 1, 254, kInt, VSK_FIELD(ricetfixedint[1])},
    {"RiceTFixedInt2IntEdit", P::Rice, 1, 254, kInt, VSK_FIELD(ricetfixedint[2])},
    {"RiceTFixedInt3IntEdit", P::Rice, 1, 254, kInt, VSK_FIELD(ricetfixedint[3])},
    {"RiceTFixedInt4IntEdit", P::Rice, 1, 254, kInt, VSK_FIELD(ricetfixedint[4])},
    {"RiceTEtRed1IntEdit", P::Rice, 1, 100, kInt, VSK_FIELD(ricetetred[1])},
    {"RiceTETred2IntEdit", P::Rice, 1, 100, kInt, VSK_FIELD(ricetetred[2])},
    {"RiceTETred3IntEdit", P::Rice, 1, 100, kInt, VSK_FIELD(ricetetred[3])},
    {"RiceTETred4IntEdit", P::Rice, 1, 100, kInt, VSK_FIELD(ricetetred[4])},
    {"RiceTYieldredIntEdit", P::Rice, 1, 100, kInt, VSK_FIELD(ricetyieldred)},
    {"RiceContinuousIntEdit", P::Rice, 0, 1000, kInt, VSK_FIELD(ricecontinuous)},
    {"RiceAWDIntEdit", P::Rice, 0, 5000, kInt, VSK_FIELD(riceawd)},
    {"RiceASatIntEdit", P::Rice, 0, 100, kInt, VSK_FIELD(riceasat)},
    {"RiceAFCIntEdit", P::Rice, 0, 100, kInt, VSK_FIELD(riceafc)},
    {"RiceAFixedany1intedit", P::Rice, 0, 999, kInt, VSK_FIELD(riceafixedany1[1])},
    {"riceafixedany2intedit", P::Rice, 0, 999, kInt, VSK_FIELD(riceafixedany1[2])},
    {"riceafixedany3intedit", P::Rice, 0, 999, kInt, VSK_FIELD(riceafixedany1[3])},
    {"riceafixedany4intedit", P::Rice, 0, 999, kInt, VSK_FIELD(riceafixedany1[4])},
    {"RiceAFixedDepthIntEdit", P::Rice, 0, 999, kInt, VSK_FIELD(riceafixeddepth)},
    {"RiceApplEffIntEdit", P::Rice, kMinApplicationEfficiency, kMaxApplicationEfficiency, kInt,
     VSK_FIELD(riceappleff)},
    {"UserDefPuddlePercRateRealEdit", P::LandPrep, 0.01, kSoilBound, kReal,
     VSK_FIELD(userdefpuddlepercrate)},
    {"SoakBelowPuddleDepthIntEdit", P::LandPrep, 0, 99, kInt, VSK_FIELD(soakbelowpuddledepth)},
    {"PrePuddlingTFixedDesatIntEdit", P::LandPrep, 0, 100, kInt, VSK_FIELD(prepuddletdesat)},
    {"PrePuddlingTFixedDeplIntEdit", P::LandPrep, 0, 100, kInt, VSK_FIELD(prepuddletdepl)},
    {"PrePuddlingAFixedDepthIntEdit", P::LandPrep, 0, 999, kInt, VSK_FIELD(prepuddleafixeddepth)},
    {"PrePuddlingAFixedSatIntEdit", P::LandPrep, 0, 100, kInt, VSK_FIELD(prepuddleasat)},
    {"PuddlingTFixedWDIntEdit", P::LandPrep, 0, 2000, kInt, VSK_FIELD(puddletwd)},
    {"PuddlingTFixedDeSatIntEdit", P::LandPrep, 0, 100, kInt, VSK_FIELD(puddletdesat)},
    {"PuddlingAFixedWDIntEdit", P::LandPrep, 0, 5000, kInt, VSK_FIELD(puddleawd)},
    {"PuddlingAFixedSatIntEdit", P::LandPrep, 0, 100, kInt, VSK_FIELD(puddleasat)},
    {"puddlingafixeddepthintedit", P::LandPrep, 0, 999, kInt, VSK_FIELD(puddleafixeddepth)},
};

#undef VSK_FIELD

}  // namespace

// The span covers the whole static table, so it stays valid for the life of the program and keeps
// the table's order.
std::span<const NumericOption> NumericOptions() {
  return kFields;
}

// This is a linear scan that returns the first entry whose name matches exactly, including case:
// "rainaRealEdit" does not match "RainaRealEdit".
const NumericOption* FindNumericOption(std::string_view control) {
  for (const NumericOption& f : kFields)
    if (control == f.control) return &f;
  return nullptr;
}

// Each accessor is called on `options` and the resulting address is compared with `option`. A
// match is therefore found only when `option` points into this same Options object.
const NumericOption* FindNumericOption(Options& options, const void* option) {
  for (const NumericOption& f : kFields)
    if (std::visit([](auto* p) { return static_cast<const void*>(p); }, f.field(options)) == option)
      return &f;
  return nullptr;
}

// The enum is converted through int so that it yields its underlying number, for example
// SunshineUnit::Hours as its enumerator value.
double NumericValue(Options& options, const NumericOption& field) {
  return std::visit(
      [](auto* p) -> double {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, SunshineUnit>)
          return static_cast<double>(static_cast<int>(*p));
        else
          return static_cast<double>(*p);
      },
      field.field(options));
}

// Only double, byte and int members are written; any other alternative, such as a SunshineUnit
// member, is left unchanged. For a byte, the value is truncated toward zero and the low 8 bits are
// kept: 300.7 becomes 300, then 44, and -1 becomes 255. For an int, 3.9 becomes 3.
void SetNumericValue(Options& options, const NumericOption& field, double value) {
  std::visit(
      [value](auto* p) {
        using T = std::remove_pointer_t<decltype(p)>;
        if constexpr (std::is_same_v<T, double>)
          *p = value;
        else if constexpr (std::is_same_v<T, byte>)
          *p = static_cast<byte>(static_cast<long long>(value) & 0xFF);
        else if constexpr (std::is_same_v<T, int>)
          *p = static_cast<int>(value);
      },
      field.field(options));
}

// Trace for an integer field with range 1..254: " 300 " is trimmed to "300", parses as 300, and
// returns {254, true}. An empty text returns {1, true}. For a real field, infinity or NaN counts
// as unreadable and also yields {min, true}.
FieldCheck CheckOptionText(std::string_view text, double min, double max, bool real) {
  const std::string trimmed = TrimBlanks(text);
  double value = 0;
  bool read = false;
  if (real) {
    read = ParseReal(trimmed, value) && std::isfinite(value);
  } else {
    int whole = 0;
    read = ParseInt(trimmed, whole);
    value = whole;
  }
  if (!read) return {min, true};
  if (value < min) return {min, true};
  if (value > max) return {max, true};
  return {value, false};
}

std::string OptionFieldText(double value, bool real) {
  if (real) return RealToText(10, value);
  // llround rounds halves away from zero, so 2.5 is shown as "3" and -2.5 as "-3".
  return std::to_string(static_cast<long long>(std::llround(value)));
}

double PercolationRateBound(const TSoilRecord& soil) {
  constexpr double kNoSoilBound = 30;  // mm/day
  // MissingInt marks a soil that has no maximum infiltration, so the fixed 30 mm/day bound is used
  // instead.
  return soil.MaxInfiltration == MissingInt ? kNoSoilBound : soil.MaxInfiltration;
}

ClimateUnits UnitsOf(const Options& options) {
  // The brace order follows the member order of ClimateUnits: humidity, wind, ETo, sunshine.
  return {options.humidityasperc, options.windaskmday, options.etoasmmday, options.sunshineunit};
}

namespace {

// Sunshine from one unit to another: through hours when one side is hours, else between
// percentage and fraction.
void ConvertSunshine(TClimateData& record, int kind, SunshineUnit from, SunshineUnit to) {
  // When both held units are equal the record is left untouched, which also covers the case where
  // both are mapped to the fraction.
  if (from == to) return;
  if (from == SunshineUnit::Hours)
    ConvertSunshineHours(record, kind, false, to == SunshineUnit::Percent);
  else if (to == SunshineUnit::Hours)
    ConvertSunshineHours(record, kind, true, from == SunshineUnit::Percent);
  else
    ConvertSunshinePercentFraction(record, kind, to == SunshineUnit::Percent);
}

}  // namespace

// Conversions run while ws.options still holds the old units. The four unit options are always set
// to `to`, even when no data are held.
void ChangeClimateUnits(Workspace& ws, const ClimateUnits& from, const ClimateUnits& to) {
  const EtoKind kind = ws.session.Eto();
  // The conversion helpers take the session's raw ETo code, while the branching below uses the
  // EtoKind enum.
  const int code = ws.session.EtoKind;
  const bool data = kind != EtoKind::None;
  TClimateData& record = ws.climate.Data;
  // Humidity, wind and sunshine are converted only for Penman-Monteith data; measured ETo records
  // hold only ETo.
  if (data && IsPenmanMonteith(kind)) {
    if (from.humidityasperc != to.humidityasperc)
      ConvertHumidityUnits(record, ws.climate.TempMinMax, code, to.humidityasperc);
    if (from.windaskmday != to.windaskmday) ConvertWindUnits(record, code, to.windaskmday);
    // Radiation is held as the fraction: between the two nothing changes in the record.
    ConvertSunshine(record, code, HeldSunshineUnit(from.sunshineunit),
                    HeldSunshineUnit(to.sunshineunit));
  }
  // ETo per period is converted for every kind of data that is held, whether measured or computed.
  if (data && from.etoasmmday != to.etoasmmday) ConvertEToPerPeriod(ws, to.etoasmmday);
  Options& o = ws.options;
  o.humidityasperc = to.humidityasperc;
  o.windaskmday = to.windaskmday;
  o.etoasmmday = to.etoasmmday;
  o.sunshineunit = to.sunshineunit;
  // With no data, or with units unchanged, there is nothing derived that needs recomputing.
  if (!data || from == to) return;
  // Daily and decade data have month summaries derived from them. Monthly data are already month
  // values, so they are skipped here.
  if (IsPenmanMonteith(kind) && !IsMonthlyEto(kind)) RecomputeMonthSummaries(ws);
  if (IsMeasuredEto(kind) && !IsMonthlyEto(kind)) RecomputeMeasuredMonthETo(ws);
  // The average row is computed last because it is built from the month values recomputed just
  // above.
  RecomputeAverages(ws);
}

// Stages 0 to 4 are all checked, including stage 0, which has no dialog field. All threshold
// warnings come before all refill-level warnings. Each reset adds its own warning, so two stages
// reset in % desaturation add OptDesatReset twice.
std::vector<Msg> LimitRiceStageValues(Options& options) {
  std::vector<Msg> warnings;
  for (int s = 0; s <= 4; ++s) {
    int& threshold = options.ricetfixedany1[s];
    const RiceThresholdUnit unit{options.ricetfixedany2[s]};
    // Example: a threshold of 150 at stage 2 becomes 100 with OptDesatReset when the unit is
    // Desaturation. With CriticalDepletion it stays 150, because that unit allows up to 200.
    if (unit == RiceThresholdUnit::Desaturation && threshold > 100) {
      threshold = 100;
      warnings.push_back(Msg::OptDesatReset);
    } else if (unit == RiceThresholdUnit::CriticalDepletion && threshold > 200) {
      threshold = 200;
      warnings.push_back(Msg::OptDeplReset);
    }
  }
  for (int s = 0; s <= 4; ++s) {
    int& level = options.riceafixedany1[s];
    const RiceRefillUnit unit{options.riceafixedany2[s]};
    // Every refill unit other than water depth is a percentage capped at 100. FieldCapacity warns
    // with OptFcReset; any other non-depth unit warns with OptDesatReset.
    if (unit != RiceRefillUnit::WaterDepth && level > 100) {
      level = 100;
      warnings.push_back(unit == RiceRefillUnit::FieldCapacity ? Msg::OptFcReset
                                                               : Msg::OptDesatReset);
    }
  }
  return warnings;
}

}  // namespace vsk
