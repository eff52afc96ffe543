// CSV text of any content through the climate import: cut into rows, columns guessed, read
// in the default units and in every other unit (with a station latitude, so that sunshine
// converts), and a complete read put into a workspace with every table recomputed. A read
// either gives a record whose values lie within the windows' ranges or a message that names
// no line beyond the text's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "climate/vskclimateimport.h"
#include "core/vskworkspace.h"
#include "fuzzinput.h"

namespace {

int Lines(std::string_view text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                              std::count(text.begin(), text.end(), '\r'));
}

void CheckPeriod(const vsk::TClimatePeriod& p) {
  auto within = [](double v, double min, double max) {
    return v == vsk::MissingReal || (v >= min && v <= max);
  };
  VSK_FUZZ_CHECK(within(p.TMin, -80, 40));
  VSK_FUZZ_CHECK(within(p.TMax, -40, 60));
  VSK_FUZZ_CHECK(within(p.TMean, -80, 60));
  VSK_FUZZ_CHECK(within(p.Humidity, 0, 99));
  VSK_FUZZ_CHECK(within(p.Wind, 0, 800));
}

void ReadWith(const vsk::CsvTable& table, const vsk::Options& options, std::string_view text) {
  vsk::Texts texts;
  vsk::ImportStation station;
  station.Latitude = 45;
  station.Altitude = 100;
  vsk::ImportProblem problem;
  const auto read = vsk::ReadClimateImport(table, vsk::GuessMapping(table, options), station,
                                           options, texts, problem);
  if (!read) {
    VSK_FUZZ_CHECK(problem.line >= 0 && problem.line <= Lines(text));
    VSK_FUZZ_CHECK(!problem.text.empty());
    return;
  }
  if (options.humidityasperc && options.windaskmday)
    for (int m = 1; m <= 12; ++m) {
      CheckPeriod(read->climate.Data.Month[m]);
      for (int d = 1; d <= 31; ++d) CheckPeriod(read->climate.Data.Day[m][d]);
    }
  vsk::SilentUi ui;
  vsk::Workspace ws(ui, {2026, 12, 10});
  ws.options = options;
  vsk::ApplyClimateImport(ws, *read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  vsk::Texts texts;
  vsk::CsvTable table;
  vsk::ImportProblem problem;
  if (!vsk::ParseCsv(text, table, texts, problem)) {
    VSK_FUZZ_CHECK(problem.line >= 0 && problem.line <= Lines(text));
    return 0;
  }
  for (const vsk::CsvRow& row : table.rows) VSK_FUZZ_CHECK(row.cells.size() == table.header.size());
  ReadWith(table, vsk::Options(), text);
  vsk::Options other;
  other.humidityasperc = false;
  other.windaskmday = false;
  other.sunshineunit = vsk::SunshineUnit::Percent;
  other.etoasmmday = false;
  ReadWith(table, other, text);
  return 0;
}
