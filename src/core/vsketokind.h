// The kinds of climate/ETo data. Their codes 1..6 are those of the session state (a byte), the
// setting "newetotype" and the kind line of climate/ETo files; the code 0 is "no data".
#pragma once

#include "core/vskoptions.h"

namespace vsk {

enum class EtoKind : byte {
  None = 0,
  DayPM = 1,     // daily Penman-Monteith climate data
  DecadePM = 2,  // decade Penman-Monteith climate data
  MonthPM = 3,   // monthly Penman-Monteith climate data
  DayMeasured = 4,
  DecadeMeasured = 5,
  MonthMeasured = 6,
};

// The period of the values of a kind.
enum class EtoPeriod : byte { None = 0, Day, Decade, Month };

// The kind of a code; a code outside 1..6 is no kind.
constexpr EtoKind EtoKindOf(int code) {
  return code >= 1 && code <= 6 ? static_cast<EtoKind>(code) : EtoKind::None;
}
constexpr int EtoKindCode(EtoKind kind) {
  return static_cast<int>(kind);
}

constexpr EtoPeriod PeriodOf(EtoKind kind) {
  switch (kind) {
    case EtoKind::DayPM:
    case EtoKind::DayMeasured:
      return EtoPeriod::Day;
    case EtoKind::DecadePM:
    case EtoKind::DecadeMeasured:
      return EtoPeriod::Decade;
    case EtoKind::MonthPM:
    case EtoKind::MonthMeasured:
      return EtoPeriod::Month;
    default:
      return EtoPeriod::None;
  }
}
constexpr bool IsDailyEto(EtoKind kind) {
  return PeriodOf(kind) == EtoPeriod::Day;
}
constexpr bool IsDecadeEto(EtoKind kind) {
  return PeriodOf(kind) == EtoPeriod::Decade;
}
constexpr bool IsMonthlyEto(EtoKind kind) {
  return PeriodOf(kind) == EtoPeriod::Month;
}
// Measured ETo: the ETo values only, no climate records.
constexpr bool IsMeasuredEto(EtoKind kind) {
  return kind >= EtoKind::DayMeasured && kind <= EtoKind::MonthMeasured;
}
// Climate records from which ETo is computed by Penman-Monteith.
constexpr bool IsPenmanMonteith(EtoKind kind) {
  return kind >= EtoKind::DayPM && kind <= EtoKind::MonthPM;
}

// The same questions of a code as the session state, settings and files hold it.
constexpr bool IsDailyEto(int code) {
  return IsDailyEto(EtoKindOf(code));
}
constexpr bool IsDecadeEto(int code) {
  return IsDecadeEto(EtoKindOf(code));
}
constexpr bool IsMonthlyEto(int code) {
  return IsMonthlyEto(EtoKindOf(code));
}
constexpr bool IsMeasuredEto(int code) {
  return IsMeasuredEto(EtoKindOf(code));
}
constexpr bool IsPenmanMonteith(int code) {
  return IsPenmanMonteith(EtoKindOf(code));
}

}  // namespace vsk
