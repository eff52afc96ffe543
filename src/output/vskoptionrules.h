// The rules of the options dialog without any window: the numeric option fields with their
// ranges and the check made when one is left, the unit change of the climate/ETo data in
// memory, the limits of the rice per-stage thresholds and refill levels, and the upper bound
// of the user-defined percolation rate.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/vskmessages.h"
#include "core/vskoptions.h"
#include "core/vsksettings.h"

namespace vsk {

struct Workspace;
struct TSoilRecord;

// The pages of the options dialog; an option is applied only while its page is shown.
enum class OptionPage { Eto, Rain, NonRice, Rice, LandPrep };

// The user-defined percolation rate takes its upper bound from the soil (kSoilBound).
inline constexpr double kSoilBound = -1;

struct NumericOption {
  const char* control;  // the field's object name
  OptionPage page;
  double min;
  double max;  // kSoilBound: PercolationRateBound of the current soil
  bool real;   // shown in the general number format, else as a whole number
  OptionField (*field)(Options&);
};

// Every numeric field of the dialog.
std::span<const NumericOption> NumericOptions();
const NumericOption* FindNumericOption(std::string_view control);
// The rule of the numeric option held at `option`, a member of `options`: a dialog binds a
// field to its option through the option itself. Null for an option without a field.
const NumericOption* FindNumericOption(Options& options, const void* option);

// The value of a numeric option and its assignment (a byte option takes the value modulo 256,
// an integer option its whole part).
double NumericValue(Options& options, const NumericOption& field);
void SetNumericValue(Options& options, const NumericOption& field, double value);

// The check made when a numeric field is left: an empty or unreadable text is missing and
// becomes `min`; a number outside [min, max] becomes the nearest bound. `refused` asks for
// "Value out of range".
struct FieldCheck {
  double value = 0;
  bool refused = false;
};
FieldCheck CheckOptionText(std::string_view text, double min, double max, bool real);
// A field's text: whole numbers for integer fields, the general format for reals.
std::string OptionFieldText(double value, bool real);

// The maximum percolation rate of the non-puddled soil of the current soil data, mm/day;
// 30 when the soil gives none.
double PercolationRateBound(const TSoilRecord& soil);

// The units in which the climate/ETo data are held in memory.
struct ClimateUnits {
  bool humidityasperc = true;
  bool windaskmday = true;
  bool etoasmmday = true;
  SunshineUnit sunshineunit = SunshineUnit::Hours;
  bool operator==(const ClimateUnits&) const = default;
};
ClimateUnits UnitsOf(const Options& options);

// Converts the current climate/ETo data from the units `from` to `to`, sets the four unit
// options to `to` and recomputes the month summaries and the average row that depend on them.
// Nothing is converted when no climate/ETo data are held.
void ChangeClimateUnits(Workspace& ws, const ClimateUnits& from, const ClimateUnits& to);

// The per-stage timing thresholds and refill levels of rice after the dialog applied them: a
// threshold in % desaturation above 100 becomes 100, one in % critical depletion above 200
// becomes 200, a refill level in % saturation or % of field capacity above 100 becomes 100.
// Returns the warning of every value reset, in stage order.
std::vector<Msg> LimitRiceStageValues(Options& options);

}  // namespace vsk
