/*
 * Turns the record's Sunshine fields between the sunshine fraction and measured radiation. Each
 * field visited gets its Ra from the representative day of its period and is passed through the
 * Ångström relation one way or the other. Toward the fraction, each period whose value had to be
 * held is collected, and those periods can be named in a message.
 */
#include "climate/vskradiation.h"

#include <algorithm>
#include <cmath>

#include "core/vsketokind.h"
#include "core/vskglobal.h"

namespace vsk {

double RepresentativeDay(PeriodKind kind, int m, int i) {
  switch (kind) {
    case PeriodKind::Day:
      return double(DaysBeforeMonth(m) + i);
    case PeriodKind::Decade:
      // For example, B = 3 gives 30.4299 - 6.08175 = 24.348, so day 24 of the year.
      return std::floor(10.1433 * DecadeIndex(m, i) - 6.08175);
    case PeriodKind::Month:
      break;
  }
  // A month falls through to its middle day.
  return double(MidMonthDay(m));
}

double PeriodRa(const TClimateData& station, PeriodKind kind, int m, int i) {
  // Ra comes back as missing before any day length is worked out; the day length N is computed
  // alongside Ra but not used here.
  if (station.Latitude == MissingReal) return MissingReal;
  double N = 0, Ra = 0;
  DaylengthAndRa(station, RepresentativeDay(kind, m, i), N, Ra);
  return Ra;
}

double RadiationFromFraction(double fraction, double ra) {
  if (fraction == MissingReal || ra == MissingReal) return MissingReal;
  // For example, a fraction of 0.5 with Ra = 30 gives (0.25 + 0.25) * 30 = 15 MJ/m²/day.
  return (kAngstromA + kAngstromB * fraction) * ra;
}

double FractionFromRadiation(double rs, double ra, bool& limited) {
  if (rs == MissingReal || ra == MissingReal) return MissingReal;
  // The flag is only ever set here, never cleared, so the caller must start it at false.
  if (ra <= 0) {  // polar night: no radiation, whatever the sunshine
    if (rs > 0) limited = true;
    return 0;
  }
  // For example, Rs = 20 and Ra = 30 give (0.667 - 0.25) / 0.5 = 0.833. Rs = 25 would give 1.167,
  // which is held to 1 and sets the flag.
  const double fraction = (rs / ra - kAngstromA) / kAngstromB;
  if (fraction < 0 || fraction > 1) limited = true;
  return std::clamp(fraction, 0.0, 1.0);
}

std::string LimitedPeriodName(const LimitedPeriod& p, const std::vector<std::string>& months) {
  // A month number outside the given names is written as its number.
  std::string name = p.m >= 0 && p.m < int(months.size()) ? months[p.m] : std::to_string(p.m);
  if (p.kind != PeriodKind::Month) name += " " + std::to_string(p.i);
  return name;
}

std::string LimitedPeriodList(const std::vector<LimitedPeriod>& periods,
                              const std::vector<std::string>& months) {
  std::string list;
  for (const LimitedPeriod& p : periods) {
    if (!list.empty()) list += ", ";
    list += LimitedPeriodName(p, months);
  }
  return list;
}

std::string RadiationLimitedText(const Texts& texts, const std::vector<LimitedPeriod>& periods) {
  // Entry 0 stays empty so that the index equals the month number.
  std::vector<std::string> months(13);
  for (int m = 1; m <= 12; ++m) months[m] = MonthShortName(texts, m);
  return FormatText(texts(Msg::RadiationLimited), {LimitedPeriodList(periods, months)});
}

namespace {

void ConvertPeriod(TClimateData& record, PeriodKind kind, int m, int i, bool toFraction,
                   std::vector<LimitedPeriod>* limited) {
  TClimatePeriod& p = kind == PeriodKind::Day      ? record.Day[m][i]
                      : kind == PeriodKind::Decade ? record.Decade[m][i]
                                                   : record.Month[m];
  // A missing value is left as it is and never counts as held.
  if (p.Sunshine == MissingReal) return;
  const double ra = PeriodRa(record, kind, m, i);
  if (!toFraction) {
    p.Sunshine = RadiationFromFraction(p.Sunshine, ra);
    return;
  }
  // A fresh flag for each period, so only the period that was actually held gets appended.
  bool held = false;
  p.Sunshine = FractionFromRadiation(p.Sunshine, ra, held);
  if (held && limited) limited->push_back({kind, m, i});
}

}  // namespace

void ConvertRadiationUnits(TClimateData& record, int etoKind, bool toFraction,
                           std::vector<LimitedPeriod>* limited) {
  // For daily data, only the days that exist in each month are visited; the month and decade
  // fields are left untouched.
  if (EtoKindOf(etoKind) == EtoKind::DayPM) {
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= MonthLength(m); ++d)
        ConvertPeriod(record, PeriodKind::Day, m, d, toFraction, limited);
    return;
  }
  for (int m = 1; m <= 12; ++m) ConvertPeriod(record, PeriodKind::Month, m, 0, toFraction, limited);
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= 3; ++k)
      ConvertPeriod(record, PeriodKind::Decade, m, k, toFraction, limited);
}

}  // namespace vsk
