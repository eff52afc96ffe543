// Measured solar radiation as the sunshine unit "Radiation (MJ/m²/day)". The record keeps the
// sunshine fraction n/N; a radiation Rs typed or imported becomes the fraction that gives Rs
// back through the Ångström relation the Penman-Monteith calculation uses,
//   Rs = (a + b n/N) Ra,  a = 0.25, b = 0.50,
// with Ra the extraterrestrial radiation of the period's representative day, and a fraction
// shown is turned into that radiation again.
#pragma once

#include <string>
#include <vector>

#include "climate/vskETocalc.h"
#include "core/vskclimatedata.h"
#include "core/vskmessages.h"

namespace vsk {

inline constexpr double kAngstromA = 0.25;
inline constexpr double kAngstromB = 0.5;

// The day of year the unit conversions take for a period: a day its own day of year, a month
// its middle day, a decade B the integer part of 10.1433 B - 6.08175 (4, 14, 24, ...).
double RepresentativeDay(PeriodKind kind, int m, int i);

// Extraterrestrial radiation Ra (MJ/m²/day) of that day at the station's latitude (0 in polar
// night), MissingReal when the latitude is missing.
double PeriodRa(const TClimateData& station, PeriodKind kind, int m, int i);

// Solar radiation (MJ/m²/day) of a sunshine fraction: (a + b fraction) Ra. A missing fraction
// or Ra gives MissingReal.
double RadiationFromFraction(double fraction, double ra);

// The fraction n/N = (Rs/Ra - a)/b, held to 0..1; `limited` is set when it had to be held
// (a radiation outside a Ra .. (a + b) Ra, or any radiation above 0 in polar night). A missing
// radiation or Ra gives MissingReal and leaves `limited` alone.
double FractionFromRadiation(double rs, double ra, bool& limited);

// A period whose radiation had to be held to the Ångström range.
struct LimitedPeriod {
  PeriodKind kind;
  int m;
  int i;  // decade 1..3 or day 1..31; 0 for a month
};

// "Jan", "Feb 2" (decade), "Mar 14" (day): how the message names a period, with the month
// abbreviations given (index 1..12).
std::string LimitedPeriodName(const LimitedPeriod& p, const std::vector<std::string>& months);

// The periods named, separated by ", ".
std::string LimitedPeriodList(const std::vector<LimitedPeriod>& periods,
                              const std::vector<std::string>& months);

// The message naming the periods whose radiation was held (month abbreviations of `texts`).
std::string RadiationLimitedText(const Texts& texts, const std::vector<LimitedPeriod>& periods);

// Every Sunshine field of the record visited for the kind (the days of daily Penman-Monteith
// data, else the months and decades) from radiation to the fraction (toFraction) or back.
// Toward the fraction, the periods whose value was held are appended to `limited`.
void ConvertRadiationUnits(TClimateData& record, int etoKind, bool toFraction,
                           std::vector<LimitedPeriod>* limited = nullptr);

}  // namespace vsk
