// Rules of the options dialog without a window: the numeric fields and their check when left,
// the unit change of the climate/ETo data in memory and the rice per-stage limits.
#include <gtest/gtest.h>

#include <set>

#include "climate/vskETocalc.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskworkspace.h"
#include "output/vskoptionrules.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

TEST(OptionRules, FieldTextIsCheckedAgainstItsRange) {
  struct Case {
    const char* text;
    double min, max;
    bool real;
    double value;
    bool refused;
  };
  const Case cases[] = {
      {"", 1, 100, false, 1, true},          // missing: the lower bound
      {"abc", 0, 100, false, 0, true},       // unreadable: missing
      {"12.5", 1, 100, false, 1, true},      // not a whole number
      {"150", 0, 100, false, 100, true},     // above: the upper bound
      {"-120", -99, 99, false, -99, true},   // below: the lower bound
      {" 42 ", 0, 100, false, 42, false},    // blanks around are fine
      {"-5", -99, 99, false, -5, false},     //
      {"0.55", 0, 99.0, true, 0.55, false},  //
      {"1,5", 0, 99.0, true, 0, true},       // a comma is no decimal separator
      {"0.001", 0.01, 30, true, 0.01, true},
  };
  for (const Case& c : cases) {
    const FieldCheck check = CheckOptionText(c.text, c.min, c.max, c.real);
    EXPECT_DOUBLE_EQ(check.value, c.value) << c.text;
    EXPECT_EQ(check.refused, c.refused) << c.text;
  }
  EXPECT_EQ(OptionFieldText(3.0, true), "3");
  EXPECT_EQ(OptionFieldText(0.7, true), "0.7");
  EXPECT_EQ(OptionFieldText(80, false), "80");
}

// Every field edits an option of its own: setting each in turn to a distinct value never
// changes what another field shows.
TEST(OptionRules, EveryFieldEditsItsOwnOption) {
  Options o;
  std::set<std::string> names;
  int n = 0;
  for (const NumericOption& f : NumericOptions()) {
    EXPECT_TRUE(names.insert(f.control).second) << f.control;
    EXPECT_EQ(FindNumericOption(f.control), &f);
    SetNumericValue(o, f, f.real ? 0.5 + n : n % 50);
    ++n;
  }
  n = 0;
  for (const NumericOption& f : NumericOptions()) {
    EXPECT_DOUBLE_EQ(NumericValue(o, f), f.real ? 0.5 + n : n % 50) << f.control;
    ++n;
  }
  EXPECT_EQ(n, static_cast<int>(names.size()));
  // The index-0 per-stage options have no field.
  EXPECT_EQ(o.ricetfixedany1[0], 0);
  EXPECT_EQ(o.ricetfixedint[0], 10);
  // A byte option keeps 8 bits.
  SetNumericValue(o, *FindNumericOption("DeplRamIntEdit"), 300);
  EXPECT_EQ(o.deplram, 44);
}

TEST(OptionRules, PercolationBoundComesFromTheSoil) {
  TSoilRecord soil;
  EXPECT_DOUBLE_EQ(PercolationRateBound(soil), 30);
  soil.MaxInfiltration = 64;
  EXPECT_DOUBLE_EQ(PercolationRateBound(soil), 64);
  EXPECT_EQ(FindNumericOption("UserDefPuddlePercRateRealEdit")->max, kSoilBound);
}

TEST(OptionRules, RiceStageValuesAreLimitedByTheirUnit) {
  Options o;
  o.ricetfixedany1[1] = 150;  // % desat.
  o.ricetfixedany2[1] = 2;
  o.ricetfixedany1[2] = 150;  // % crit.depl.: allowed up to 200
  o.ricetfixedany2[2] = 3;
  o.ricetfixedany1[3] = 250;
  o.ricetfixedany2[3] = 3;
  o.ricetfixedany1[4] = 900;  // mm WD: no limit here
  o.riceafixedany1[1] = 120;  // % sat.
  o.riceafixedany2[1] = 2;
  o.riceafixedany1[2] = 120;  // % of FC
  o.riceafixedany2[2] = 3;
  o.riceafixedany1[3] = 500;  // mm WD
  const std::vector<Msg> warnings = LimitRiceStageValues(o);
  EXPECT_EQ(warnings, (std::vector<Msg>{Msg::OptDesatReset, Msg::OptDeplReset, Msg::OptDesatReset,
                                        Msg::OptFcReset}));
  EXPECT_EQ(o.ricetfixedany1[1], 100);
  EXPECT_EQ(o.ricetfixedany1[2], 150);
  EXPECT_EQ(o.ricetfixedany1[3], 200);
  EXPECT_EQ(o.ricetfixedany1[4], 900);
  EXPECT_EQ(o.riceafixedany1[1], 100);
  EXPECT_EQ(o.riceafixedany1[2], 100);
  EXPECT_EQ(o.riceafixedany1[3], 500);
}

class UnitChangeTest : public ::testing::Test {
 protected:
  UnitChangeTest() : ws(ui, {2026, 12, 10}) {}

  void FillMonthly() {
    ws.session.EtoKind = 3;
    TClimateData& d = ws.climate.Data;
    d.Altitude = 250;
    d.Latitude = 12.5;
    for (int m = 1; m <= 12; ++m) {
      TClimatePeriod& p = d.Month[m];
      p.TMin = 14 + m;
      p.TMax = 30 + m * 0.5;
      p.Humidity = 40 + m * 2;
      p.Wind = 172.8;
      p.Sunshine = 8.5;
    }
    d.Month[5].Humidity = MissingReal;
    RecomputeClimateTables(ws);
    ws.session.StatusOf(DataKind::Climate) = dsSaved;
  }

  ScriptedUi ui;
  Workspace ws;
};

TEST_F(UnitChangeTest, UnitsChangeAndComeBack) {
  FillMonthly();
  const TClimateData original = ws.climate.Data;
  const double eto1 = ws.climate.MonthETo[1];
  ClimateUnits to = UnitsOf(ws.options);
  to.humidityasperc = false;
  to.windaskmday = false;
  to.sunshineunit = SunshineUnit::Percent;
  to.etoasmmday = false;
  ChangeClimateUnits(ws, UnitsOf(ws.options), to);
  EXPECT_EQ(UnitsOf(ws.options), to);
  const TClimatePeriod& jan = ws.climate.Data.Month[1];
  EXPECT_NEAR(jan.Wind, 2.0, 1e-12);
  EXPECT_LT(jan.Humidity, 5);   // kPa
  EXPECT_GT(jan.Sunshine, 60);  // % of day length
  EXPECT_LE(jan.Sunshine, 100);
  EXPECT_EQ(ws.climate.Data.Month[5].Humidity, MissingReal);
  EXPECT_NEAR(ws.climate.MonthETo[1], eto1 * 31, 1e-9);
  // The average row of mm per period is the yearly total.
  double total = 0;
  for (int m = 1; m <= 12; ++m)
    if (ws.climate.MonthETo[m] != MissingReal) total += ws.climate.MonthETo[m];
  EXPECT_NEAR(ws.climate.AverageRow[kColETo], total, 1e-9);

  // Percent to fraction, then everything back.
  ClimateUnits fraction = to;
  fraction.sunshineunit = SunshineUnit::Fraction;
  ChangeClimateUnits(ws, to, fraction);
  EXPECT_NEAR(ws.climate.Data.Month[1].Sunshine, jan.Sunshine, 1e-12);
  EXPECT_LE(ws.climate.Data.Month[1].Sunshine, 1);
  ChangeClimateUnits(ws, fraction, ClimateUnits{});
  for (int m = 1; m <= 12; ++m) {
    const TClimatePeriod& p = ws.climate.Data.Month[m];
    const TClimatePeriod& q = original.Month[m];
    if (q.Humidity == MissingReal)
      EXPECT_EQ(p.Humidity, MissingReal);
    else
      EXPECT_NEAR(p.Humidity, q.Humidity, 1e-9) << m;
    EXPECT_NEAR(p.Wind, q.Wind, 1e-9);
    EXPECT_NEAR(p.Sunshine, q.Sunshine, 1e-9);
  }
  EXPECT_NEAR(ws.climate.MonthETo[1], eto1, 1e-9);
}

TEST_F(UnitChangeTest, WithoutClimateDataOnlyTheOptionsChange) {
  ws.climate.Data.Month[1].Wind = 172.8;  // left over, no kind
  ClimateUnits to;
  to.windaskmday = false;
  ChangeClimateUnits(ws, ClimateUnits{}, to);
  EXPECT_FALSE(ws.options.windaskmday);
  EXPECT_DOUBLE_EQ(ws.climate.Data.Month[1].Wind, 172.8);
}

}  // namespace
}  // namespace vsk
