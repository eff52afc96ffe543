// Library entries written back as library files.
#include <initializer_list>

#include "core/vskdatafile.h"
#include "library/vsklibrary.h"

namespace vsk {

namespace {

// A field, quoted when it holds a comma or a quote.
std::string Field(std::string_view text) {
  // A field with neither a comma nor a quote is returned unchanged; otherwise it is wrapped in
  // quotes and each quote inside is doubled, so say "hi", ok becomes "say ""hi"", ok".
  if (text.find_first_of(",\"") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// A missing value becomes an empty field; any other value is printed with `decimals` places, so
// 0.3 gives "0.30" by default and a water content of 0.1234 with 3 gives "0.123".
std::string Real(double value, int decimals = 2) {
  if (value == MissingReal) return {};
  return FormatC("%.*f", decimals, value);
}

// A missing integer likewise leaves its column blank.
std::string Int(int value) {
  return value == MissingInt ? std::string() : std::to_string(value);
}

// Joins the fields with commas and ends the row with LF; nothing is quoted here, so text fields
// must already have gone through Field.
void AppendRow(std::string& out, std::initializer_list<std::string> fields) {
  bool first = true;
  for (const std::string& f : fields) {
    if (!first) out += ',';
    out += f;
    first = false;
  }
  out += '\n';
}

}  // namespace

// The header names 40 columns, and each row below must give its 40 fields in exactly this order; a
// field added to one and not the other shifts every later column.
std::string LibraryCropsCsv(const std::vector<const LibraryCrop*>& entries) {
  std::string out =
      "name,crop,region,planting,planting_month,initial_days,development_days,mid_days,"
      "late_days,kc_ini,kc_mid,kc_end,height_m,root_initial_m,root_max_m,p_ini,p_dev,p_mid,"
      "p_late,ky_ini,ky_dev,ky_mid,ky_late,ky_season,rice,kc_dry_ini,kc_dry_mid,kc_dry_end,"
      "direct_sowing,nursery_days,land_preparation_days,puddling_days,kc_nursery,"
      "kc_land_preparation,kc_dry_nursery,kc_dry_land_preparation,puddle_depth_m,p_nursery,"
      "nursery_area_percent,source\n";
  for (const LibraryCrop* c : entries) {
    // A planting month of 0 (none) is written blank. Reals are all rounded to two places, so 0.375
    // is written as 0.38. direct_sowing is 1 or 0 only for rice and blank for any other crop.
    AppendRow(out, {Field(c->name),
                    Field(c->crop),
                    Field(c->region),
                    Field(c->planting),
                    c->plantingMonth ? std::to_string(c->plantingMonth) : std::string(),
                    Int(c->stageDays[0]),
                    Int(c->stageDays[1]),
                    Int(c->stageDays[2]),
                    Int(c->stageDays[3]),
                    Real(c->kc[0]),
                    Real(c->kc[1]),
                    Real(c->kc[2]),
                    Real(c->heightM),
                    Real(c->rootDepthM[0]),
                    Real(c->rootDepthM[1]),
                    Real(c->depletion[0]),
                    Real(c->depletion[1]),
                    Real(c->depletion[2]),
                    Real(c->depletion[3]),
                    Real(c->ky[0]),
                    Real(c->ky[1]),
                    Real(c->ky[2]),
                    Real(c->ky[3]),
                    Real(c->ky[4]),
                    c->rice ? "1" : "0",
                    Real(c->kcDry[0]),
                    Real(c->kcDry[1]),
                    Real(c->kcDry[2]),
                    c->rice ? (c->directSowing ? "1" : "0") : "",
                    Int(c->nurseryDays),
                    Int(c->landPrepDays),
                    Int(c->puddlingDays),
                    Real(c->kcNursery),
                    Real(c->kcLandPrep),
                    Real(c->kcDryNursery),
                    Real(c->kcDryLandPrep),
                    Real(c->puddleDepthM),
                    Real(c->depletionNursery),
                    Int(c->nurseryAreaPercent),
                    Field(c->source)});
  }
  return out;
}

// Soil rows have 14 columns: the two water contents with three decimals, the total available
// moisture with one, and the crack depletion with two.
std::string LibrarySoilsCsv(const std::vector<const LibrarySoil*>& entries) {
  std::string out =
      "name,soil,theta_fc,theta_wp,total_available_moisture_mm_per_m,"
      "max_infiltration_mm_per_day,max_root_depth_cm,initial_depletion_percent,"
      "max_water_depth_mm,drainable_porosity_percent,crack_depletion,water_at_planting,"
      "water_type,source\n";
  for (const LibrarySoil* s : entries) {
    // water_type is written as a plain number, never blank, because it defaults to 1 and has no
    // missing value.
    AppendRow(out, {Field(s->name), Field(s->soil), Real(s->thetaFc, 3), Real(s->thetaWp, 3),
                    Real(s->totalAvailMoisture, 1), Int(s->maxInfiltration), Int(s->maxRootDepth),
                    Int(s->initialDepletion), Int(s->maxWaterDepth), Int(s->drainablePorosity),
                    Real(s->crackDepletion), Int(s->waterAtPlanting), std::to_string(s->waterType),
                    Field(s->source)});
  }
  return out;
}

}  // namespace vsk
