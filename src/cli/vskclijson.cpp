/*
 * Writes the results of each command into a JsonWriter as keys of an object the caller has already
 * opened; ErrorJson is the only function here that builds a whole object of its own. The writers
 * read the shared Workspace (session, climate, rain, crop, soil, events, pattern and options) and,
 * for schedule and scheme, the computed view or results passed in. Most arrays in that state start
 * at index 1, so the loops count from 1 and RealArray calls pass a pointer to element 1. Missing
 * values are handed to JsonWriter as MissingReal or written as null.
 */
#include "cli/vskclijson.h"

#include "output/vskclimatetable.h"
#include "output/vskcwrtable.h"

namespace vsk::cli {

// Adds a "messages" key to the open object: an array of {kind, text} objects in the given order,
// empty when there are no messages.
void WriteMessages(JsonWriter& json, const std::vector<CliMessage>& messages) {
  json.Key("messages").BeginArray();
  for (const CliMessage& m : messages)
    json.BeginObject().Key("kind").String(m.kind).Key("text").String(m.text).EndObject();
  json.EndArray();
}

// Builds a complete object holding the error text and the messages.
std::string ErrorJson(const std::string& error, const std::vector<CliMessage>& messages) {
  JsonWriter json;
  json.BeginObject().Key("error").String(error);
  WriteMessages(json, messages);
  json.EndObject();
  return json.Text();
}

namespace {

// A record of measured ETo holds the ETo only: its climate columns are null whatever the
// record holds. `sunshine` is the sunshine as the window shows it (radiation for that unit).
void WritePeriod(JsonWriter& json, const TClimatePeriod& record, double eto, bool measured,
                 double sunshine) {
  // For measured ETo the columns come from this blank record, so only eto carries data.
  const TClimatePeriod none;  // every value missing
  const TClimatePeriod& p = measured ? none : record;
  json.BeginObject()
      .Key("tmin")
      .Real(p.TMin)
      .Key("tmax")
      .Real(p.TMax)
      .Key("tmean")
      .Real(p.TMean)
      .Key("humidity")
      .Real(p.Humidity)
      .Key("wind")
      .Real(p.Wind)
      .Key("sunshine")
      .Real(measured ? MissingReal : sunshine)
      .Key("radiation")
      .Real(p.Radiation)
      .Key("eto")
      .Real(eto)
      .EndObject();
}

}  // namespace

// Always writes the station data, the twelve monthly records and the average. The decade array, 36
// records month by month, is written only for a decade kind, and the daily array only for a daily
// kind.
void WriteEtoJson(JsonWriter& json, const Workspace& ws) {
  const ClimateState& c = ws.climate;
  const EtoKind kind = ws.session.Eto();
  const bool measured = IsMeasuredEto(kind);
  json.Key("eto_kind").Count(ws.session.EtoKind);
  json.Key("country").String(TrimBlanks(c.Data.Country));
  json.Key("station").String(TrimBlanks(c.Data.Station));
  json.Key("altitude").Real(c.Data.Altitude);
  json.Key("latitude").Real(c.Data.Latitude);
  json.Key("south").Bool(c.Data.South);
  json.Key("longitude").Real(c.Data.Longitude);
  json.Key("west").Bool(c.Data.West);
  json.Key("temp_min_max").Bool(c.TempMinMax);
  json.Key("year").Int(c.EToYear);
  json.Key("month").BeginArray();
  for (int m = 1; m <= 12; ++m)
    WritePeriod(json, c.Data.Month[m], c.MonthETo[m], measured,
                SunshineShown(ws, PeriodKind::Month, m, 0));
  json.EndArray();
  if (IsDecadeEto(kind)) {
    json.Key("decade").BeginArray();
    for (int m = 1; m <= 12; ++m)
      for (int k = 1; k <= 3; ++k)
        WritePeriod(json, c.Data.Decade[m][k], c.DecadeETo[m][k], measured,
                    SunshineShown(ws, PeriodKind::Decade, m, k));
    json.EndArray();
  }
  if (IsDailyEto(kind)) {
    json.Key("day").BeginArray();
    for (int m = 1; m <= 12; ++m) {
      json.BeginArray();
      // Each month's array keeps 31 entries, so a day sits at index day - 1; days past the end of
      // the month are null.
      for (int d = 1; d <= 31; ++d) {
        if (d <= MonthLength(m))
          WritePeriod(json, c.Data.Day[m][d], c.DayETo[m][d], measured,
                      SunshineShown(ws, PeriodKind::Day, m, d));
        else
          json.Null();
      }
      json.EndArray();
    }
    json.EndArray();
  }
  // The average row by column: [1] TMin, [2] TMax or the mean temperature, [3] humidity,
  // [4] wind, [5] sunshine, [6] radiation, [7] ETo.
  const double* a = c.AverageRow;
  // Rebuilt as a record so that the average goes through WritePeriod like any other period. With
  // TempMinMax, a[2] is TMax and TMean is missing; otherwise a[2] is TMean and TMin and TMax are
  // missing.
  TClimatePeriod average;
  average.TMin = c.TempMinMax ? a[1] : MissingReal;
  average.TMax = c.TempMinMax ? a[2] : MissingReal;
  average.TMean = c.TempMinMax ? MissingReal : a[2];
  average.Humidity = a[3];
  average.Wind = a[4];
  average.Sunshine = a[5];
  average.Radiation = a[6];
  json.Key("average");
  WritePeriod(json, average, a[7], measured, SunshineAverageShown(ws));
}

// Writes monthly and decade rain with their effective rain for every rain kind, then the daily
// grid and the season totals.
void WriteRainJson(JsonWriter& json, const Workspace& ws) {
  const TRainData& r = ws.rain.Data;
  json.Key("rain_kind").Count(ws.session.RainKind);
  json.Key("station").String(TrimBlanks(r.RainStation));
  json.Key("year").Int(ws.rain.RainYear);
  json.Key("method").Count(ws.options.ermethod);
  json.Key("month").BeginArray();
  for (int m = 1; m <= 12; ++m)
    json.BeginObject()
        .Key("rain")
        .Real(r.MonthRain[m])
        .Key("eff_rain")
        .Real(r.MonthEffRain[m])
        .EndObject();
  json.EndArray();
  json.Key("decade").BeginArray();
  for (int m = 1; m <= 12; ++m)
    for (int k = 1; k <= 3; ++k)
      json.BeginObject()
          .Key("rain")
          .Real(r.DecadeRain[m][k])
          .Key("eff_rain")
          .Real(r.DecadeEffRain[m][k])
          .EndObject();
  json.EndArray();
  // Monthly and decade rain have no daily values: a daily file read before leaves its days in
  // the record, which are not this data's.
  const bool daily = ws.session.RainKind == 1;
  // Days are written only for rain kind 1; for any other kind every entry is null, still 31 per
  // month as for ETo.
  json.Key("day").BeginArray();
  for (int m = 1; m <= 12; ++m) {
    json.BeginArray();
    for (int d = 1; d <= 31; ++d) {
      if (daily && d <= MonthLength(m))
        json.Real(r.DayRain[m][d]);
      else
        json.Null();
    }
    json.EndArray();
  }
  json.EndArray();
  json.Key("total_rain").Real(ws.rain.TotalRain);
  json.Key("total_eff_rain").Real(ws.rain.TotalEffRain);
}

namespace {

// A serial of 0 means no date and becomes null; any other serial is written as day and month text.
void DateOrNull(JsonWriter& json, DateSerial date) {
  if (date == 0)
    json.Null();
  else
    json.String(FormatDayMonth(date));
}

// Writes `count` values starting at `values`. Callers with 1-based arrays pass the address of
// element 1, so element 0 is never written.
void RealArray(JsonWriter& json, const double* values, int count) {
  json.BeginArray();
  for (int i = 0; i < count; ++i) json.Real(values[i]);
  json.EndArray();
}

}  // namespace

// Writes one object per CWR row, with the counters taken from the row itself and kc, ETc,
// effective rain and irrigation requirement from CwrRowValues. The column totals from
// CwrColumnTotals follow.
void WriteCwrJson(JsonWriter& json, const Workspace& ws) {
  json.Key("crop").String(TrimBlanks(ws.crop.CropName));
  json.Key("rice").Bool(!ws.session.CropIsDry);
  json.Key("planting");
  DateOrNull(json, ws.session.PlantingDate);
  json.Key("harvest");
  DateOrNull(json, SessionHarvestDate(ws));
  json.Key("kc_mid_corrected").Real(ws.crop.Kc[7]);
  json.Key("kc_end_corrected").Real(ws.crop.Kc[8]);
  json.Key("rows").BeginArray();
  for (const TCwrRow& row : ws.cwr.CwrRows) {
    const CwrTableRow v = CwrRowValues(ws, row);
    json.BeginObject()
        .Key("month")
        .Count(row.Month)
        .Key("decade")
        .Count(row.Decade)
        .Key("stage")
        .String(row.Stage)
        .Key("season_days")
        .Count(row.SeasonDays)
        .Key("last_day")
        .Count(row.LastDay)
        .Key("day_number")
        .Count(row.DayNumber)
        .Key("area_percent")
        .Int(row.AreaPercent)
        .Key("kc")
        .Real(v.kc)
        .Key("etc_mm_day")
        .Real(v.etcPerDay)
        .Key("etc_mm_dec")
        .Real(v.etcDecade)
        .Key("eff_rain_mm_dec")
        .Real(v.effRain)
        .Key("irr_req_mm_dec")
        .Real(v.irrReq)
        .EndObject();
  }
  json.EndArray();
  const CwrTotals t = CwrColumnTotals(ws);
  json.Key("totals")
      .BeginObject()
      .Key("etc_mm_dec")
      .Real(t.etc)
      .Key("eff_rain_mm_dec")
      .Real(t.effRain)
      .Key("irr_req_mm_dec")
      .Real(t.irrReq)
      .EndObject();
}

// Rice and dry crops read different options and write different day columns; view.rice decides
// both, and land preparation is written only for rice.
void WriteScheduleJson(JsonWriter& json, const Workspace& ws, const ScheduleView& view) {
  const Options& o = ws.options;
  json.Key("crop").String(TrimBlanks(ws.crop.CropName));
  json.Key("soil").String(TrimBlanks(ws.soil.SoilName));
  json.Key("rice").Bool(view.rice);
  json.Key("planting");
  DateOrNull(json, ws.session.PlantingDate);
  json.Key("harvest");
  DateOrNull(json, SessionHarvestDate(ws));
  json.Key("adjusted").Bool(ws.session.ScheduleAdjusted);
  json.Key("timing").Count(view.rice ? o.ricetimopt : o.timopt);
  json.Key("application").Count(view.rice ? o.riceapplopt : o.applopt);
  json.Key("efficiency").Count(view.rice ? o.riceappleff : o.appleff);
  if (view.rice) {
    // Missing when the crop has no puddle depth. Otherwise the option is divided by 100 and added:
    // a puddle depth of 0.2 with an option of 10 gives 0.3.
    const double soaking = ws.crop.PuddleDepth == MissingReal
                               ? MissingReal
                               : ws.crop.PuddleDepth + o.soakbelowpuddledepth / 100.0;
    json.Key("land_preparation")
        .BeginObject()
        .Key("pre_timing")
        .Count(o.prepuddlingtimopt)
        .Key("pre_application")
        .Count(o.prepuddlingapplopt)
        .Key("puddling_timing")
        .Count(o.puddlingtimopt)
        .Key("puddling_application")
        .Count(o.puddlingapplopt)
        .Key("soaking_depth_m")
        .Real(soaking)
        .EndObject();
  }
  json.Key("days").BeginArray();
  for (const ScheduleDayView& d : view.days) {
    json.BeginObject();
    json.Key("day_number").Count(d.DayNumber).Key("month").Count(d.Month).Key("day").Count(d.Day);
    json.Key("stage").String(std::string(1, d.Stage));
    if (view.rice) {
      json.Key("depl_sm").Real(d.DeplSm).Key("depl_sat").Real(d.DeplSat);
      json.Key("ks").Real(d.Ks).Key("eta").Real(d.ETa).Key("etc").Real(d.ETc);
      json.Key("cum_eta").Real(d.CumETa).Key("cum_etc").Real(d.CumETc);
      json.Key("rain").Real(d.Rain).Key("net_irr").Real(d.NetIrr);
      json.Key("percolation").Real(d.Percolation).Key("loss").Real(d.Loss);
      json.Key("gross_irr").Real(d.GrossIrr).Key("puddle_state").Count(d.PuddleState);
    } else {
      json.Key("rain").Real(d.Rain).Key("ks").Real(d.Ks);
      json.Key("eta").Real(d.ETa).Key("etc").Real(d.ETc);
      json.Key("cum_eta").Real(d.CumETa).Key("cum_etc").Real(d.CumETc);
      json.Key("depl_percent").Real(d.DeplPercent).Key("net_irr").Real(d.NetIrr);
      json.Key("gross_irr").Real(d.GrossIrr).Key("deficit").Real(d.Deficit);
      json.Key("loss").Real(d.Loss);
    }
    json.EndObject();
  }
  json.EndArray();
  json.Key("events").BeginArray();
  // Events are read from index 1 up to the first missing day or up to kMaxEvents, whichever comes
  // first.
  for (int k = 1; k <= kMaxEvents && ws.events.DayAt(k) != MissingInt; ++k)
    json.BeginObject()
        .Key("day")
        .Count(ws.events.DayAt(k))
        .Key("depth")
        .Real(ws.events.DepthAt(k))
        .EndObject();
  json.EndArray();
  const SeasonSummary s = SummariseView(ws, view);
  // Any total the summary lacks is written as MissingReal.
  auto shown = [](const std::optional<double>& v) { return v.value_or(MissingReal); };
  json.Key("totals").BeginObject();
  json.Key("gross_irrigation").Real(shown(s.GrossIrrigation));
  json.Key("net_irrigation").Real(s.NetIrrigation);
  json.Key("irrigation_losses").Real(s.IrrigationLosses);
  // Percolation losses are written only for rice.
  if (view.rice) json.Key("percolation_losses").Real(s.PercolationLosses);
  json.Key("actual_water_use").Real(s.ActualWaterUse);
  json.Key("potential_water_use").Real(s.PotentialWaterUse);
  json.Key("efficiency_schedule").Real(shown(s.EfficiencySchedule));
  json.Key("deficiency_schedule").Real(shown(s.DeficiencySchedule));
  json.Key("total_rain").Real(s.TotalRain);
  json.Key("effective_rain").Real(s.EffectiveRain);
  json.Key("rain_loss").Real(s.RainLoss);
  json.Key("moisture_deficit_harvest").Real(s.MoistureDeficitAtHarvest);
  json.Key("actual_irrigation_requirement").Real(s.ActualIrrigationRequirement);
  json.Key("efficiency_rain").Real(shown(s.EfficiencyRain));
  json.EndObject();
  // Stages A..D and the season; a value the summary does not have is written as missing.
  auto values = [&](const std::optional<double>* from, int count) {
    json.BeginArray();
    for (int i = 1; i <= count; ++i) json.Real(shown(from[i]));
    json.EndArray();
  };
  // reduction_etc and yield_reduction take elements 1 to 5 (stages A to D and the season), and
  // cumulative takes elements 1 to 4. ky is read the same way, but it holds plain values, not
  // optionals.
  json.Key("yield").BeginObject();
  json.Key("reduction_etc");
  values(s.ReductionEtc, 5);
  json.Key("ky");
  RealArray(json, s.YieldResponse + 1, 5);
  json.Key("yield_reduction");
  values(s.YieldReduction, 5);
  json.Key("cumulative");
  values(s.Cumulative, 4);
  json.EndObject();
}

// Lists the pattern's crops from entry 1, up to the scheme's crop count but never past
// kMaxPatternCrops, each with its twelve monthly supply values.
void WriteSchemeJson(JsonWriter& json, const Workspace& ws, const SchemeResults& r) {
  json.Key("pattern").String(TrimBlanks(ws.pattern.Name));
  json.Key("crops").BeginArray();
  for (int k = 1; k <= r.cropCount && k <= kMaxPatternCrops; ++k) {
    const PatternEntry& e = ws.pattern.Entries[k];
    json.BeginObject();
    json.Key("name").String(TrimBlanks(e.Crop.CropName));
    json.Key("crop_file").String(e.CropFileName);
    json.Key("rice").Bool(!e.DryCrop);
    json.Key("area").Int(e.Area);
    json.Key("planting");
    DateOrNull(json, e.PlantingDate);
    json.Key("harvest");
    DateOrNull(json, e.HarvestDate);
    json.Key("monthly_supply");
    RealArray(json, e.MonthlySupply + 1, 12);
    json.EndObject();
  }
  json.EndArray();
  // The per-month functions take months 1 to 12 while these local arrays start at 0, hence m - 1.
  // The arrays stored in the results are passed from element 1.
  double perDay[12], flow[12], actual[12];
  for (int m = 1; m <= 12; ++m) {
    perDay[m - 1] = SchemeMmPerDay(r, m);
    flow[m - 1] = SchemeLitresPerSecond(r, m);
    actual[m - 1] = SchemeActualAreaLitresPerSecond(r, m);
  }
  json.Key("net_scheme_mm_month");
  RealArray(json, r.NetSchemeRequirement + 1, 12);
  json.Key("net_scheme_mm_day");
  RealArray(json, perDay, 12);
  json.Key("net_scheme_l_s_ha");
  RealArray(json, flow, 12);
  json.Key("irrigated_area");
  RealArray(json, r.IrrigatedArea + 1, 12);
  json.Key("actual_area_l_s_ha");
  RealArray(json, actual, 12);
}

}  // namespace vsk::cli
