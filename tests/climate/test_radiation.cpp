// Measured solar radiation as sunshine: the fraction the record keeps for a radiation, the
// radiation shown back, and ETo from that fraction against FAO-56 ETo from the radiation itself.
#include <gtest/gtest.h>

#include <cmath>

#include "climate/climatetestdata.h"
#include "climate/vskETocalc.h"
#include "climate/vskradiation.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::Period;
using test::ScriptedUi;
using test::SetStation;

// FAO-56 daily ETo (mm/day) with the solar radiation rs given: humidity as % of the saturation
// pressure at the mean temperature, wind at 2 m in m/s, no soil heat flux, written out here
// step by step without the program's sunshine terms.
double Fao56EToFromRadiation(double altitude, double ra, double tMin, double tMax, double rh,
                             double u2, double rs) {
  auto e0 = [](double t) { return 0.6108 * std::exp(17.27 * t / (t + 237.3)); };
  const double tMean = (tMin + tMax) / 2;
  const double es = (e0(tMax) + e0(tMin)) / 2;
  const double ea = rh / 100 * e0(tMean);
  const double rso = (0.75 + 2e-5 * altitude) * ra;
  const double rns = (1 - 0.23) * rs;
  const double sigma = 4.903e-9;
  const double rnl = sigma * (std::pow(tMax + 273.16, 4) + std::pow(tMin + 273.16, 4)) / 2 *
                     (0.34 - 0.14 * std::sqrt(ea)) * (1.35 * rs / rso - 0.35);
  const double rn = std::max(0.0, rns - rnl);
  const double delta =
      2049 * e0(tMax) / std::pow(tMax + 237.3, 2) + 2049 * e0(tMin) / std::pow(tMin + 237.3, 2);
  const double pressure = 101.3 * std::pow((293 - 0.0065 * altitude) / 293, 5.26);
  const double gamma = 0.000665 * pressure;
  const double denominator = delta + gamma * (1 + 0.34 * u2);
  return (0.408 * delta * rn + gamma * 900 / (tMean + 273) * u2 * (es - ea)) / denominator;
}

class Radiation : public ::testing::Test {
 protected:
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  void SetUp() override {
    ws.options.humidityasperc = true;
    ws.options.windaskmday = false;
    ws.options.etoasmmday = true;
    ws.options.sunshineunit = SunshineUnit::Radiation;
    ws.session.EtoKind = EtoKindCode(EtoKind::DayPM);
    ws.climate.TempMinMax = true;
  }
};

// A radiation typed for a day becomes the fraction that gives it back: shown again it is the
// same number, the day's computed radiation is it, and the day's ETo is FAO-56's ETo with it.
// Outside what sunshine can give (a Ra .. (a + b) Ra) the nearest limit is taken and reported.
TEST_F(Radiation, DayEToEqualsFao56WithTheRadiation) {
  struct Case {
    double latitude;
    bool south;
    int m, d;
    double rsOverRa;  // the typed radiation as a multiple of Ra; < 0: 0 MJ/m²/day
    bool limited;
    double fraction;  // the fraction kept (for the limited cases and the exact limits)
  } cases[] = {
      {13.5, false, 1, 15, 0.55, false, -1},  // ordinary
      {33.9, true, 7, 2, 0.40, false, -1},    // southern winter
      {52.1, false, 6, 21, 0.70, false, -1},  // long day
      {8.0, false, 3, 10, 0.25, false, 0.0},  // exactly the lower limit: no sunshine
      {8.0, false, 3, 10, 0.75, false, 1.0},  // exactly the upper limit: a whole day's
      {41.0, false, 9, 30, 0.10, true, 0.0},  // below: held to no sunshine
      {41.0, false, 9, 30, -1, true, 0.0},    // 0 MJ/m²/day
      {41.0, false, 4, 5, 0.95, true, 1.0},   // above: held to the whole day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.latitude << " " << c.m << "/" << c.d);
    SetStation(ws, 350, c.latitude, c.south);
    const double ra = PeriodRa(ws.climate.Data, PeriodKind::Day, c.m, c.d);
    double N = 0, raDirect = 0;
    DaylengthAndRa(ws, DayOfYear(c.m, c.d), N, raDirect);
    ASSERT_EQ(ra, raDirect);
    const double typed = c.rsOverRa < 0 ? 0 : c.rsOverRa * ra;
    bool limited = false;
    const double f = FractionFromRadiation(typed, ra, limited);
    EXPECT_EQ(limited, c.limited);
    if (c.fraction >= 0) {
      EXPECT_NEAR(f, c.fraction, 1e-12);
    }
    const double held = std::clamp(typed, 0.25 * ra, 0.75 * ra);
    EXPECT_NEAR(RadiationFromFraction(f, ra), held, 1e-12 * ra);

    TClimatePeriod& day = ws.climate.Data.Day[c.m][c.d];
    day = Period(14.2, 29.8, 62, 2.1, f);
    ComputeDayETo(ws, c.m, c.d);
    const double expected = Fao56EToFromRadiation(350, ra, 14.2, 29.8, 62, 2.1, held);
    EXPECT_NEAR(ws.climate.DayETo[c.m][c.d], expected, 1e-9 * expected);
    EXPECT_NEAR(day.Radiation, held, 1e-12 * ra);
  }
}

// A month or decade uses the conversions' representative day: a month's ETo on that day is
// FAO-56's with the radiation typed for the month.
TEST_F(Radiation, PeriodsTakeTheirRepresentativeDay) {
  SetStation(ws, 120, 24.6, false);
  EXPECT_EQ(RepresentativeDay(PeriodKind::Month, 2, 0), MidMonthDay(2));
  EXPECT_EQ(RepresentativeDay(PeriodKind::Decade, 1, 1), 4);
  EXPECT_EQ(RepresentativeDay(PeriodKind::Decade, 12, 3), 359);
  EXPECT_EQ(RepresentativeDay(PeriodKind::Day, 3, 1), 60);
  const double ra = PeriodRa(ws.climate.Data, PeriodKind::Month, 5, 0);
  bool limited = false;
  const double f = FractionFromRadiation(21.7, ra, limited);
  ASSERT_FALSE(limited);
  ws.session.EtoKind = EtoKindCode(EtoKind::MonthPM);
  TClimatePeriod p = Period(18, 33, 55, 1.8, f);
  double rs = 0, sunshine = f;
  const double J = RepresentativeDay(PeriodKind::Month, 5, 0);
  const double eto = PenmanMontEToDay(ws, 5, p, J, rs, sunshine);
  // Monthly data take the soil heat flux from the neighbouring months: none here.
  EXPECT_EQ(eto, MissingReal);
  ws.session.EtoKind = EtoKindCode(EtoKind::DecadePM);
  const double etoDecadeKind = PenmanMontEToDay(ws, 5, p, J, rs, sunshine);
  EXPECT_NEAR(rs, 21.7, 1e-12 * ra);
  const double expected = Fao56EToFromRadiation(120, ra, 18, 33, 55, 1.8, 21.7);
  EXPECT_NEAR(etoDecadeKind, expected, 1e-9 * expected);
}

// Polar night has no radiation: any radiation above 0 is held to 0 sunshine, and a missing
// radiation or latitude gives a missing value without a report.
TEST_F(Radiation, PolarNightAndMissingValues) {
  bool limited = false;
  EXPECT_EQ(FractionFromRadiation(0, 0, limited), 0);
  EXPECT_FALSE(limited);
  EXPECT_EQ(FractionFromRadiation(1.5, 0, limited), 0);
  EXPECT_TRUE(limited);
  limited = false;
  EXPECT_EQ(FractionFromRadiation(MissingReal, 30, limited), MissingReal);
  EXPECT_EQ(FractionFromRadiation(12, MissingReal, limited), MissingReal);
  EXPECT_FALSE(limited);
  EXPECT_EQ(RadiationFromFraction(0.5, 0), 0);
  EXPECT_EQ(RadiationFromFraction(MissingReal, 30), MissingReal);
  SetStation(ws, 0, 85, false);
  EXPECT_EQ(PeriodRa(ws.climate.Data, PeriodKind::Day, 12, 15), 0);
  ws.climate.Data.Latitude = MissingReal;
  EXPECT_EQ(PeriodRa(ws.climate.Data, PeriodKind::Month, 1, 0), MissingReal);
}

// A record of radiations turned into fractions and back gives the radiations again; the periods
// held are listed in the order visited and named by month (and decade or day).
TEST_F(Radiation, RecordConversionListsTheHeldPeriods) {
  SetStation(ws, 0, 45, false);
  TClimateData& d = ws.climate.Data;
  const int kind = EtoKindCode(EtoKind::DecadePM);
  d.Month[3].Sunshine = 14.3;
  d.Month[6].Sunshine = 40;        // above 0.75 Ra in June
  d.Decade[12][2].Sunshine = 0.5;  // below 0.25 Ra in December
  d.Decade[8][1].Sunshine = 18.25;
  std::vector<LimitedPeriod> held;
  ConvertRadiationUnits(d, kind, true, &held);
  EXPECT_EQ(d.Month[6].Sunshine, 1);
  EXPECT_EQ(d.Decade[12][2].Sunshine, 0);
  EXPECT_EQ(d.Month[1].Sunshine, MissingReal);
  std::vector<std::string> months(13);
  for (int m = 1; m <= 12; ++m) months[m] = MonthShortName(ws.texts, m);
  EXPECT_EQ(LimitedPeriodList(held, months), "Jun, Dec 2");
  ConvertRadiationUnits(d, kind, false);
  EXPECT_NEAR(d.Month[3].Sunshine, 14.3, 1e-12);
  EXPECT_NEAR(d.Decade[8][1].Sunshine, 18.25, 1e-12);
  EXPECT_NEAR(d.Month[6].Sunshine, 0.75 * PeriodRa(d, PeriodKind::Month, 6, 0), 1e-12);
  EXPECT_EQ(LimitedPeriodName({PeriodKind::Day, 2, 28}, months), "Feb 28");
}

}  // namespace
}  // namespace vsk
