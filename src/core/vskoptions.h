// The option set: every option of the settings file, with its built-in default.
// Field names are the setting keys. Byte options are held in 8 bits.
#pragma once

#include <cstdint>

namespace vsk {

using byte = std::uint8_t;

// Sunshine unit held in memory: 0 hours, 1 % of day length, 2 fraction of day length,
// 3 solar radiation (MJ/m²/day). With radiation the record still holds the fraction n/N; the
// windows, the import and the command line turn it into radiation and back (climate/vskradiation).
enum class SunshineUnit : byte { Hours = 0, Percent = 1, Fraction = 2, Radiation = 3 };

// The unit the record's Sunshine field is held in: radiation is held as the fraction.
constexpr SunshineUnit HeldSunshineUnit(SunshineUnit unit) {
  return unit == SunshineUnit::Radiation ? SunshineUnit::Fraction : unit;
}

// The field application efficiency (dry crop and rice), %, as the options dialog takes it. The
// gross depth is the net depth divided by it: an efficiency of 0 would give infinite depths.
inline constexpr int kMinApplicationEfficiency = 1;
inline constexpr int kMaxApplicationEfficiency = 100;

// The choices held in the byte options, each enumerator's value being the code of the
// settings file. A code without an enumerator is kept as read and gives no rule.

// Dry-crop irrigation timing (`timopt`).
enum class DryTiming : byte {
  UserIntervals = 1,
  CriticalDepletion = 2,
  PercentOfRam = 3,
  FixedIntervalPerStage = 4,
  FixedDepletion = 5,
  EtcReductionPerStage = 6,
  YieldReduction = 7,
  Rainfed = 8,
};

// Dry-crop application depth (`applopt`).
enum class DryApplication : byte {
  UserDepths = 1,
  RefillToFieldCapacity = 2,
  RefillPercentOfFieldCapacity = 3,
  FixedDepth = 4,
};

// Rice irrigation timing on the main field (`ricetimopt`).
enum class RiceTiming : byte {
  UserIntervals = 1,
  FixedWaterDepth = 2,
  FixedDesaturation = 3,
  FixedCriticalDepletion = 4,
  ThresholdPerStage = 5,
  FixedIntervalPerStage = 6,
  EtcReductionPerStage = 7,
  YieldReduction = 8,
  Continuous = 9,
  Rainfed = 10,
};

// Rice application depth on the main field (`riceapplopt`).
enum class RiceApplication : byte {
  UserDepths = 1,
  RefillToWaterDepth = 2,
  RefillToSaturation = 3,
  RefillToFieldCapacity = 4,
  RefillLevelPerStage = 5,
  FixedDepth = 6,
};

// The unit of a rice per-stage timing threshold (`ricetfixedany2`).
enum class RiceThresholdUnit : int { WaterDepth = 1, Desaturation = 2, CriticalDepletion = 3 };
// The unit of a rice per-stage refill level (`riceafixedany2`).
enum class RiceRefillUnit : int { WaterDepth = 1, Saturation = 2, FieldCapacity = 3 };

// Pre-puddling timing (`prepuddlingtimopt`); the irrigation events of an adjusted schedule
// replace the rule and the first-day soaking.
enum class PrePuddlingTiming : byte {
  FixedDesaturation = 1,
  FixedDepletionOfFieldCapacity = 2,
  AdjustedEvents = 10,
};

// Pre-puddling application depth (`prepuddlingapplopt`).
enum class PrePuddlingApplication : byte {
  FixedDepth = 1,
  RefillToSaturation = 2,
  AdjustedEvents = 10,
};

// Puddling timing (`puddlingtimopt`).
enum class PuddlingTiming : byte {
  FixedWaterDepth = 1,
  FixedDesaturation = 2,
  AdjustedEvents = 10,
};

// Puddling application depth (`puddlingapplopt`).
enum class PuddlingApplication : byte {
  RefillToWaterDepth = 1,
  RefillToSaturation = 2,
  FixedDepth = 3,
  AdjustedEvents = 10,
};

// How the percolation rate falls during puddling (`changeinpercopt`).
enum class PercolationChange : byte { Logarithmic = 1, Linear = 2 };

// The maximum percolation rate after puddling (`maxpercopt`): the cube root of the rate of the
// non-puddled soil, or the user-defined rate.
enum class MaxPercolation : byte { CubeRootOfNonPuddled = 1, UserDefined = 2 };

// The effective-rain method (`ermethod`); any other code: rainfall not considered.
enum class EffRainMethod : byte {
  FixedPercentage = 1,
  DependableRain = 2,
  EmpiricalFormula = 3,
  UsdaScs = 4,
  NotConsidered = 5
};

struct Options {
  // Climate/ETo options
  bool showgeneralinfo = true;
  bool showetoinfo = true;
  byte newetotype = 3;
  bool estimateall = false;
  bool newtempnotaverage = true;
  bool humidityasperc = true;
  bool windaskmday = true;
  bool etoasmmday = true;
  SunshineUnit sunshineunit = SunshineUnit::Hours;

  // Rain options
  byte newraintype = 3;
  byte ermethod = 4;
  byte erfixperc = 80;
  double raina = 0.5;
  int rainb = -5;
  double rainc = 0.7;
  int raind = 20;
  int rainx = 50;

  // Crop options
  bool newcropnotrice = true;

  // Crop scheduling options (dry crops)
  byte timopt = 2;
  byte applopt = 2;
  byte deplram = 80;
  byte timfixint[5] = {0, 10, 10, 10, 10};  // [1..4]
  byte timdepl = 40;
  byte useretred[5] = {0, 10, 10, 10, 10};  // [1..4]
  byte yielddefi = 10;
  int fixirridept = 40;
  int fieldcapcorr = 100;
  int appleff = 70;  // % (kApplicationEfficiencyRange)

  // Rice scheduling options; per-stage arrays are indexed 0 land preparation, 1..4 stages.
  byte ricetimopt = 2;
  byte riceapplopt = 2;
  int ricetwd = 5;
  int ricetdesat = 100;
  int ricetdepl = 100;
  int ricetfixedany1[5] = {0, 0, 0, 0, 0};  // ricetfixedany01..41: threshold
  int ricetfixedany2[5] = {1, 1, 1, 1, 1};  // ricetfixedany02..42: its unit
  int ricetfixedint[5] = {10, 10, 10, 10, 10};
  int ricetetred[5] = {10, 10, 10, 10, 10};
  int ricetyieldred = 10;
  int ricecontinuous = 9;
  int riceawd = 100;
  int riceasat = 100;
  int riceafc = 100;
  int riceafixedany1[5] = {100, 100, 100, 100, 100};  // riceafixedany01..41: level
  int riceafixedany2[5] = {1, 1, 1, 1, 1};            // riceafixedany02..42: its unit
  int riceafixeddepth = 40;
  int riceappleff = 70;

  // Land preparation options (rice)
  double userdefpuddlepercrate = 3.0;
  int soakbelowpuddledepth = 10;
  int prepuddletdesat = 100;
  int prepuddletdepl = 20;
  int prepuddleafixeddepth = 50;
  int prepuddleasat = 100;
  int puddletwd = 0;
  int puddletdesat = 20;
  int puddleawd = 50;
  int puddleasat = 100;
  int puddleafixeddepth = 50;
  byte prepuddlingtimopt = 2;
  byte prepuddlingapplopt = 2;
  byte puddlingtimopt = 1;
  byte puddlingapplopt = 1;
  byte changeinpercopt = 1;
  byte maxpercopt = 1;

  // The choices above as their enumerations, and their assignment.
  DryTiming DryTimingOpt() const { return DryTiming{timopt}; }
  DryApplication DryApplicationOpt() const { return DryApplication{applopt}; }
  RiceTiming RiceTimingOpt() const { return RiceTiming{ricetimopt}; }
  RiceApplication RiceApplicationOpt() const { return RiceApplication{riceapplopt}; }
  PrePuddlingTiming PrePuddlingTimingOpt() const { return PrePuddlingTiming{prepuddlingtimopt}; }
  PrePuddlingApplication PrePuddlingApplicationOpt() const {
    return PrePuddlingApplication{prepuddlingapplopt};
  }
  PuddlingTiming PuddlingTimingOpt() const { return PuddlingTiming{puddlingtimopt}; }
  PuddlingApplication PuddlingApplicationOpt() const {
    return PuddlingApplication{puddlingapplopt};
  }
  PercolationChange PercolationChangeOpt() const { return PercolationChange{changeinpercopt}; }
  MaxPercolation MaxPercolationOpt() const { return MaxPercolation{maxpercopt}; }
  EffRainMethod EffRainMethodOpt() const { return EffRainMethod{ermethod}; }
  void Set(DryTiming v) { timopt = static_cast<byte>(v); }
  void Set(DryApplication v) { applopt = static_cast<byte>(v); }
  void Set(RiceTiming v) { ricetimopt = static_cast<byte>(v); }
  void Set(RiceApplication v) { riceapplopt = static_cast<byte>(v); }
  void Set(PrePuddlingTiming v) { prepuddlingtimopt = static_cast<byte>(v); }
  void Set(PrePuddlingApplication v) { prepuddlingapplopt = static_cast<byte>(v); }
  void Set(PuddlingTiming v) { puddlingtimopt = static_cast<byte>(v); }
  void Set(PuddlingApplication v) { puddlingapplopt = static_cast<byte>(v); }
  void Set(PercolationChange v) { changeinpercopt = static_cast<byte>(v); }
  void Set(MaxPercolation v) { maxpercopt = static_cast<byte>(v); }
};

}  // namespace vsk
