/*
 * Builds the climate chart's series from the workspace. ClimateChartOf decides which groups are
 * offered, sets every title and unit, then fills the climate and ETo series from the climate data
 * and the rain series from the rain data. ForEachPeriod walks the month, decade or day calendar of
 * a kind, calls the matching callback and sets the bar width. DecadeChartX and DayChartX place
 * decades and days around their month's whole number, so every calendar shares one month axis. A
 * missing value is plotted as 0, and for measured ETo only the ETo series gets points.
 */
#include "output/vskclimatechart.h"

#include "output/vskclimatetable.h"

namespace vsk {

namespace {

// Copies the message text into a std::string so that titles can be built with +.
std::string T(const Workspace& ws, Msg id) {
  return std::string(ws.text(id));
}

// A missing value is drawn as a zero-height bar, so it looks the same as a real zero.
double Plotted(double value) {
  return value == MissingReal ? 0.0 : value;
}

// Bar widths on the month axis: a month, a decade, a day.
constexpr double kMonthBar = 0.7;
// Decade bars of 0.28 fit their 0.33 spacing with a small gap between them.
constexpr double kDecadeBar = 0.28;
// About 0.026, so the days of a 31-day month cover 0.8 of the month's width.
constexpr double kDayBar = 0.8 / 31;

// Calls `add(x, period)` for every period of the kind's calendar: month m, decade (m, k) or
// day (m, d); `width` becomes the bar width of that calendar.
template <class Month, class Decade, class Day>
void ForEachPeriod(EtoPeriod period, double& width, Month month, Decade decade, Day day) {
  // The month loop runs for every kind; for None no callback is called and `width` keeps the
  // caller's value.
  for (int m = 1; m <= 12; ++m) {
    switch (period) {
      case EtoPeriod::Month:
        width = kMonthBar;
        month(m);
        break;
      case EtoPeriod::Decade:
        width = kDecadeBar;
        for (int k = 1; k <= 3; ++k) decade(m, k);
        break;
      case EtoPeriod::Day:
        width = kDayBar;
        for (int d = 1; d <= MonthLength(m); ++d) day(m, d);
        break;
      case EtoPeriod::None:
        break;
    }
  }
}

std::string EtoChartUnit(const Workspace& ws, EtoKind kind) {
  // Daily ETo is always mm/day, whatever the option (the daily tables show mm/day).
  if (ws.options.etoasmmday || PeriodOf(kind) == EtoPeriod::Day) return T(ws, Msg::UnitMmDay);
  // Without the option, decade kinds are shown per decade and month kinds per month.
  return T(ws, PeriodOf(kind) == EtoPeriod::Decade ? Msg::UnitMmDec : Msg::UnitMmMonth);
}

void SetTitles(const Workspace& ws, ClimateChartData& c) {
  // The title is the name, two spaces and the unit, such as "Rain  mm"; the unit is also stored on
  // its own.
  auto set = [&](ChartQuantity q, std::string name, std::string unit) {
    ClimateChartSeries& s = c.series[static_cast<size_t>(q)];
    s.title = name + "  " + unit;
    s.unit = std::move(unit);
  };
  set(ChartQuantity::MinTemp, T(ws, Msg::OutMinTemp), T(ws, Msg::UnitDegC));
  set(ChartQuantity::MaxTemp, T(ws, c.minMax ? Msg::OutMaxTemp : Msg::OutAvgTemp),
      T(ws, Msg::UnitDegC));
  set(ChartQuantity::Humidity, T(ws, Msg::OutHumidity), HumidityUnit(ws));
  set(ChartQuantity::Wind, T(ws, Msg::OutWind), WindUnit(ws));
  // With radiation chosen as the sunshine unit, the sunshine series takes the solar radiation
  // name.
  const bool radiation = ws.options.sunshineunit == SunshineUnit::Radiation;
  set(ChartQuantity::Sunshine, T(ws, radiation ? Msg::OutSunRadiation : Msg::OutSun),
      SunshineUnitText(ws));
  set(ChartQuantity::Radiation, T(ws, Msg::OutRad), T(ws, Msg::UnitMJ));
  set(ChartQuantity::ETo, T(ws, Msg::OutETo), EtoChartUnit(ws, ws.session.Eto()));
  set(ChartQuantity::Rain, T(ws, Msg::OutRain), T(ws, Msg::UnitMm));
  set(ChartQuantity::EffRain, T(ws, Msg::OutEffRainMonthly), T(ws, Msg::UnitMm));
}

// The six climate quantities of one period record at x; the sunshine as the tables show it.
void AddClimate(ClimateChartData& c, bool minMax, double x, const TClimatePeriod& p,
                double sunshine) {
  // When minMax is false, MinTemp gets no points and the MaxTemp series plots the mean
  // temperature, matching the title that SetTitles chose.
  auto add = [&](ChartQuantity q, double v) {
    c.series[static_cast<size_t>(q)].points.push_back({x, Plotted(v)});
  };
  if (minMax) add(ChartQuantity::MinTemp, p.TMin);
  add(ChartQuantity::MaxTemp, minMax ? p.TMax : p.TMean);
  add(ChartQuantity::Humidity, p.Humidity);
  add(ChartQuantity::Wind, p.Wind);
  add(ChartQuantity::Sunshine, sunshine);
  add(ChartQuantity::Radiation, p.Radiation);
}

void FillClimate(const Workspace& ws, ClimateChartData& c) {
  const EtoKind kind = ws.session.Eto();
  // With no ETo kind, every climate and ETo series stays empty.
  if (kind == EtoKind::None) return;
  const ClimateState& cl = ws.climate;
  double width = kMonthBar;
  // Measured ETo kinds bring no climate values to plot, so only ETo gets points; ClimateChartOf
  // offers the climate group under the same test.
  const bool climate = kind != EtoKind::DecadeMeasured && kind != EtoKind::MonthMeasured;
  auto& eto = c.series[static_cast<size_t>(ChartQuantity::ETo)].points;
  ForEachPeriod(
      PeriodOf(kind), width,
      [&](int m) {
        if (climate)
          AddClimate(c, c.minMax, m, cl.Data.Month[m], SunshineShown(ws, PeriodKind::Month, m, 0));
        eto.push_back({static_cast<double>(m), Plotted(cl.MonthETo[m])});
      },
      [&](int m, int k) {
        if (climate)
          AddClimate(c, c.minMax, DecadeChartX(m, k), cl.Data.Decade[m][k],
                     SunshineShown(ws, PeriodKind::Decade, m, k));
        eto.push_back({DecadeChartX(m, k), Plotted(cl.DecadeETo[m][k])});
      },
      [&](int m, int d) {
        if (climate)
          AddClimate(c, c.minMax, DayChartX(m, d), cl.Data.Day[m][d],
                     SunshineShown(ws, PeriodKind::Day, m, d));
        eto.push_back({DayChartX(m, d), Plotted(cl.DayETo[m][d])});
      });
  // Every series up to and including ETo in the order of ChartQuantity gets the width of the
  // calendar just walked; the rain series get theirs in FillRain.
  for (int q = 0; q <= static_cast<int>(ChartQuantity::ETo); ++q) c.series[q].barWidth = width;
}

void FillRain(const Workspace& ws, ClimateChartData& c) {
  const TRainData& r = ws.rain.Data;
  auto& rain = c.series[static_cast<size_t>(ChartQuantity::Rain)].points;
  auto& eff = c.series[static_cast<size_t>(ChartQuantity::EffRain)].points;
  // RainKind 1 is daily, 2 per decade and 3 monthly; any other value gives no points and the month
  // bar width.
  const int kind = ws.session.RainKind;
  const EtoPeriod period = kind == 1   ? EtoPeriod::Day
                           : kind == 2 ? EtoPeriod::Decade
                           : kind == 3 ? EtoPeriod::Month
                                       : EtoPeriod::None;
  double width = kMonthBar;
  ForEachPeriod(
      period, width,
      [&](int m) {
        rain.push_back({static_cast<double>(m), Plotted(r.MonthRain[m])});
        eff.push_back({static_cast<double>(m), Plotted(r.MonthEffRain[m])});
      },
      [&](int m, int k) {
        rain.push_back({DecadeChartX(m, k), Plotted(r.DecadeRain[m][k])});
        eff.push_back({DecadeChartX(m, k), Plotted(r.DecadeEffRain[m][k])});
      },
      [&](int m, int d) {
        // Daily rain carries no effective value per day.
        rain.push_back({DayChartX(m, d), Plotted(r.DayRain[m][d])});
        // A zero for each day keeps the two rain series the same length.
        eff.push_back({DayChartX(m, d), 0.0});
      });
  for (ChartQuantity q : {ChartQuantity::Rain, ChartQuantity::EffRain})
    c.series[static_cast<size_t>(q)].barWidth = width;
}

}  // namespace

// The three decades of March sit at 2.67, 3 and 3.33.
double DecadeChartX(int month, int decade) {
  return month + (decade - 2) * 0.33;
}

double DayChartX(int month, int day) {
  // In a 30-day April, day 1 sits at 4 + (1 - 15) / 30 ≈ 3.53, day 15 at 4 and day 30 at 4.5.
  const double n = MonthLength(month);
  return month + (day - n / 2) / n;
}

std::string ClimateChartTitle(const Workspace& ws) {
  const std::string& station = ws.climate.Data.Station;
  // Without a climate station name the rain station's name is used, which may be empty too.
  return station.empty() ? ws.rain.Data.RainStation : station;
}

// Titles are set even when nothing is offered. The climate group is offered only with climate data
// whose ETo was not measured, and the rain group only with rain data.
ClimateChartData ClimateChartOf(const Workspace& ws) {
  ClimateChartData c;
  const SessionState& s = ws.session;
  const EtoKind kind = s.Eto();
  // minMax must be set before SetTitles, which chooses the maximum or mean temperature title by
  // it.
  c.minMax = ws.climate.TempMinMax;
  c.etoOffered = s.HasData(DataKind::Climate);
  c.climateOffered =
      c.etoOffered && kind != EtoKind::DecadeMeasured && kind != EtoKind::MonthMeasured;
  c.rainOffered = s.HasData(DataKind::Rain);
  SetTitles(ws, c);
  if (c.etoOffered) FillClimate(ws, c);
  if (c.rainOffered) FillRain(ws, c);
  return c;
}

}  // namespace vsk
