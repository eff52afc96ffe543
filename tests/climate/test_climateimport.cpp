// Climate data imported from CSV text: the text itself (separators, quotes, blank rows, line
// numbers), the columns guessed from header names, monthly and daily layouts, unit
// conversions into the units the user sees, every refused row named with its line, and the
// import put into the workspace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "climate/vskETocalc.h"
#include "climate/vskclimateimport.h"
#include "core/vskworkspace.h"
#include "support/scriptedui.h"

namespace vsk {
namespace {

using test::ScriptedUi;

// Outcome of one import: data stays null whenever ParseCsv or ReadClimateImport refuses, and
// problem then holds the message id, the line, the column and the text that the tests compare, so
// the ASSERT_TRUE lines print problem.text when an import fails.
struct Result {
  std::unique_ptr<ClimateImport> data;
  ImportProblem problem;
};

// Parses, guesses the mapping and reads, as the import command does without its dialog.
Result Import(std::string_view csv, const Options& options = {}, ImportStation station = {}) {
  // A default Texts gives the English messages that the refusal cases compare word for word,
  // including the "\rNothing was imported." tail.
  Texts texts;
  Result r;
  CsvTable table;
  // When the text cannot be cut into a table, the problem set by ParseCsv is returned and data
  // stays null, so no mapping is guessed.
  if (!ParseCsv(csv, table, texts, r.problem)) return r;
  r.data =
      ReadClimateImport(table, GuessMapping(table, options), station, options, texts, r.problem);
  return r;
}

// Mixes short month names with the full "December" and puts units in the headers. Both the first
// test and the workspace test use this same text.
const char* const kMonthly =
    "Month,Tmin (°C),Tmax (°C),RH (%),Wind (km/day),Sunshine (hours)\n"
    "Jan,10.5,25.0,60,150,8.1\nFeb,11,26,61,151,8.2\nMar,12,27,62,152,8.3\n"
    "Apr,13,28,63,153,8.4\nMay,14,29,64,154,8.5\nJun,15,30,65,155,8.6\n"
    "Jul,16,31,66,156,8.7\nAug,17,32,67,157,8.8\nSep,18,33,68,158,8.9\n"
    "Oct,19,34,69,159,9.0\nNov,20,35,70,160,9.1\nDecember,21,36,71,161,9.2\n";

TEST(ClimateImport, MonthlyRowsByMonthName) {
  const Result r = Import(kMonthly);
  ASSERT_TRUE(r.data) << r.problem.text;
  // Twelve rows with a month column give monthly Penman–Monteith data, not daily data.
  EXPECT_EQ(r.data->kind, EtoKind::MonthPM);
  const ClimateState& c = r.data->climate;
  EXPECT_TRUE(c.TempMinMax);
  EXPECT_DOUBLE_EQ(c.Data.Month[1].TMin, 10.5);
  EXPECT_DOUBLE_EQ(c.Data.Month[1].TMax, 25.0);
  EXPECT_DOUBLE_EQ(c.Data.Month[12].Humidity, 71);
  EXPECT_DOUBLE_EQ(c.Data.Month[12].Wind, 161);
  EXPECT_DOUBLE_EQ(c.Data.Month[12].Sunshine, 9.2);
  // TMean stays missing because the file gives the minimum and the maximum. The station fields and
  // EToYear stay missing because nothing in the file supplies them.
  EXPECT_EQ(c.Data.Month[1].TMean, MissingReal);
  EXPECT_EQ(c.Data.Station, "");
  EXPECT_EQ(c.Data.Latitude, MissingReal);
  EXPECT_EQ(c.EToYear, MissingInt);
}

TEST(ClimateImport, TwelveRowsWithoutPeriodColumnAreTheMonthsInOrder) {
  // The header holds a semicolon but no comma, so the semicolon is the separator, and "3,5" in a
  // row is one cell with a decimal comma.
  std::string csv = "tmin;tmax\r\n";
  for (int m = 1; m <= 12; ++m) csv += std::to_string(m) + ",5;" + std::to_string(m + 20) + "\r\n";
  const Result r = Import(csv);
  ASSERT_TRUE(r.data) << r.problem.text;
  EXPECT_EQ(r.data->kind, EtoKind::MonthPM);
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Month[3].TMin, 3.5);  // decimal comma
  // With no period column, row m is month m, so December gets m + 20 = 32.
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Month[12].TMax, 32);
}

TEST(ClimateImport, DailyRowsByDateWithSemicolonsBomAndDecimalComma) {
  // The BOM before "Date" is removed before the header is read. The empty line and the
  // all-separator row ";;;;;" are skipped as blank rows. The quoted "02/01/2001" is read day
  // first, as 2 January. "NA", "-" and empty cells are all read as missing.
  const Result r = Import(
      "\xEF\xBB\xBF"
      "Date;Tmin;Tmax;RH;u2 (m/s);n\r\n"
      "2001-01-01;12,5;25;60;2;8\r\n"
      "\r\n"
      ";;;;;\r\n"
      "\"02/01/2001\";13;26;;;\r\n"
      "31.12.2001;14;27;NA;1,5;-\r\n");
  ASSERT_TRUE(r.data) << r.problem.text;
  EXPECT_EQ(r.data->kind, EtoKind::DayPM);
  const TClimateData& d = r.data->climate.Data;
  // Day is indexed [month][day], so d.Day[1][2] is 2 January.
  EXPECT_DOUBLE_EQ(d.Day[1][1].TMin, 12.5);
  // 2 m/s times 86.4 gives 172.8 km/day, which is the factor the same test uses on 1,5 m/s.
  EXPECT_DOUBLE_EQ(d.Day[1][1].Wind, 172.8);  // m/s into km/day
  EXPECT_DOUBLE_EQ(d.Day[1][2].TMax, 26);
  EXPECT_EQ(d.Day[1][2].Humidity, MissingReal);
  EXPECT_DOUBLE_EQ(d.Day[12][31].Wind, 1.5 * 86.4);
  EXPECT_EQ(d.Day[12][31].Humidity, MissingReal);
  EXPECT_EQ(d.Day[12][31].Sunshine, MissingReal);
  EXPECT_EQ(d.Day[6][15].TMin, MissingReal);  // days without a row stay missing
  // The year comes from the dates, which makes it the ETo year of the record.
  EXPECT_EQ(r.data->climate.EToYear, 2001);
}

TEST(ClimateImport, DailyRowsByDayAndMonthByDayOfYearAndInOrder) {
  // A day column and a month column together accept the month as a number (3) or as a short name
  // ("Dec").
  const Result byDayMonth = Import("Day,Month,Tmax\n5,3,30\n1,Dec,20\n");
  ASSERT_TRUE(byDayMonth.data) << byDayMonth.problem.text;
  EXPECT_EQ(byDayMonth.data->kind, EtoKind::DayPM);
  EXPECT_DOUBLE_EQ(byDayMonth.data->climate.Data.Day[3][5].TMax, 30);
  EXPECT_DOUBLE_EQ(byDayMonth.data->climate.Data.Day[12][1].TMax, 20);

  // Day of year counts a 365-day calendar: 60 is 1 March, because there is no 29 February, and 365
  // is 31 December.
  const Result byDoy = Import("doy,Tmax\n60,31\n365,19\n");
  ASSERT_TRUE(byDoy.data) << byDoy.problem.text;
  EXPECT_DOUBLE_EQ(byDoy.data->climate.Data.Day[3][1].TMax, 31);
  EXPECT_DOUBLE_EQ(byDoy.data->climate.Data.Day[12][31].TMax, 19);

  // With 365 rows and only a Year column, the rows are the days in order. Row 59 is 28 February
  // (59 % 50 = 9) and row 60 is 1 March (10).
  std::string csv = "Year,Tmax\n";
  for (int d = 1; d <= 365; ++d) csv += "1999," + std::to_string(d % 50) + "\n";
  const Result inOrder = Import(csv);
  ASSERT_TRUE(inOrder.data) << inOrder.problem.text;
  EXPECT_EQ(inOrder.data->kind, EtoKind::DayPM);
  EXPECT_DOUBLE_EQ(inOrder.data->climate.Data.Day[2][28].TMax, 59 % 50);
  EXPECT_DOUBLE_EQ(inOrder.data->climate.Data.Day[3][1].TMax, 60 % 50);
  EXPECT_EQ(inOrder.data->climate.EToYear, 1999);
}

TEST(ClimateImport, DatesOfMonthsAloneGiveMonthlyData) {
  // Month-only dates in the forms yyyy-mm, mm/yyyy and mm.yyyy make the data monthly, and the
  // blank line between them is skipped.
  const Result r = Import("Date,Tmax\n2001-01,20\n02/2001,21\n\n12.2001,22\n");
  ASSERT_TRUE(r.data) << r.problem.text;
  EXPECT_EQ(r.data->kind, EtoKind::MonthPM);
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Month[2].TMax, 21);
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Month[12].TMax, 22);
  EXPECT_EQ(r.data->climate.Data.Month[3].TMax, MissingReal);

  const Result mixed = Import("Date,Tmax\n01/01/2001,20\n02/2001,21\n");
  EXPECT_FALSE(mixed.data);
  EXPECT_EQ(mixed.problem.id, Msg::ImportBadDate);
  EXPECT_EQ(mixed.problem.line, 3);
}

TEST(ClimateImport, MeanTemperatureLayoutAndMissingColumns) {
  // Only a mean temperature is given, so TempMinMax is false and the minimum and maximum stay
  // missing. Columns that are absent, such as wind, are missing for every row.
  const Result r = Import("Month,Avg temp\n1,20\n7,25\n");
  ASSERT_TRUE(r.data) << r.problem.text;
  EXPECT_FALSE(r.data->climate.TempMinMax);
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Month[7].TMean, 25);
  EXPECT_EQ(r.data->climate.Data.Month[7].TMin, MissingReal);
  EXPECT_EQ(r.data->climate.Data.Month[7].Wind, MissingReal);
  EXPECT_EQ(r.data->climate.Data.Month[2].TMean, MissingReal);  // no row for February
}

// Values given in other units than the user sees are converted into the units shown.
TEST(ClimateImport, UnitsConvertedIntoTheDisplayUnits) {
  // The display units are kPa for humidity, m/s for wind and % of day length for sunshine. Each
  // file column is converted into these.
  Options shown;
  shown.humidityasperc = false;  // kPa
  shown.windaskmday = false;     // m/s
  shown.sunshineunit = SunshineUnit::Percent;
  // The station is copied into the record: latitude 30 south, used for the day length, and
  // altitude 100.
  ImportStation station;
  station.Latitude = 30;
  station.South = true;
  station.Altitude = 100;
  const Result r = Import(
      "Month,Tmin,Tmax,RH (%),Wind (km/day),Sunshine hours\n"
      "1,10,20,50,172.8,6\n",
      shown, station);
  ASSERT_TRUE(r.data) << r.problem.text;
  const TClimatePeriod& jan = r.data->climate.Data.Month[1];
  // Saturation vapour pressure of 10 and 20 °C, kPa.
  const double es =
      (0.6108 * std::exp(17.27 * 10 / 247.3) + 0.6108 * std::exp(17.27 * 20 / 257.3)) / 2;
  // 50 % of the mean saturation pressure of Tmin 10 and Tmax 20 °C gives the vapour pressure in
  // kPa.
  EXPECT_NEAR(jan.Humidity, 0.5 * es, 1e-9);
  // 172.8 km/day divided by 86.4 gives 2 m/s.
  EXPECT_NEAR(jan.Wind, 2, 1e-12);
  TClimateData site;
  site.Latitude = 30;
  site.South = true;
  double n = 0, ra = 0;
  DaylengthAndRa(site, 15, n, ra);  // mid-January
  // 6 sunshine hours over the day length n, times 100, gives the % shown.
  EXPECT_NEAR(jan.Sunshine, 6 / n * 100, 1e-9);
  EXPECT_DOUBLE_EQ(r.data->climate.Data.Altitude, 100);
  EXPECT_TRUE(r.data->climate.Data.South);

  // From kPa and a fraction into % of humidity and % of day length: no latitude needed.
  Options percent;
  // Humidity keeps the default % display here, so only the sunshine unit changes.
  percent.sunshineunit = SunshineUnit::Percent;
  const Result back =
      Import("Month,Tmin,Tmax,ea (kPa),Sun (fraction)\n1,10,20,0.9,0.25\n", percent);
  ASSERT_TRUE(back.data) << back.problem.text;
  // 0.9 kPa divided by the mean saturation pressure of the row, times 100, gives the % humidity.
  EXPECT_NEAR(back.data->climate.Data.Month[1].Humidity, 0.9 / SatVapourPressureMean(20, 10) * 100,
              1e-9);
  // A fraction of 0.25 becomes 25 % with no day length involved, which is why no station is given.
  EXPECT_DOUBLE_EQ(back.data->climate.Data.Month[1].Sunshine, 25);
}

struct Refusal {
  const char* name;
  std::string csv;
  Msg id;
  int line;
  std::string text;  // the message before "Nothing was imported."
};

// GoogleTest finds this printer by argument lookup and prints only the name. Otherwise a failing
// case would dump its whole CSV, up to 50,000 rows.
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.name;
}

class ClimateImportRefuses : public ::testing::TestWithParam<Refusal> {};

// Every refusal leaves data null and appends "\rNothing was imported." to its message after a
// carriage return.
TEST_P(ClimateImportRefuses, NamesTheLineAndImportsNothing) {
  const Refusal& c = GetParam();
  const Result r = Import(c.csv);
  EXPECT_FALSE(r.data);
  EXPECT_EQ(r.problem.id, c.id);
  EXPECT_EQ(r.problem.line, c.line);
  EXPECT_EQ(r.problem.text, c.text + "\rNothing was imported.");
}

const std::string kHead = "Month,Tmin,Tmax,RH\n";

INSTANTIATE_TEST_SUITE_P(
    Rows, ClimateImportRefuses,
    ::testing::Values(
        Refusal{"NotANumber", kHead + "\n1,10,20,50\n2,10,2O,50\n", Msg::ImportNotANumber, 4,
                "Line 4, column \"Tmax\": \"2O\" is not a number"},
        Refusal{"OutOfRange", kHead + "1,45,50,50\n", Msg::ImportOutOfRange, 2,
                "Line 2, column \"Tmin\": 45 °C is out of range (-80 to 40 °C)"},
        Refusal{"HumidityOf100", kHead + "1,10,20,100\n", Msg::ImportOutOfRange, 2,
                "Line 2, column \"RH\": 100 % is out of range (0 to 99 %)"},
        Refusal{"MinNotBelowMax", kHead + "1,10,20,50\n2,20,20,50\n", Msg::ImportMinNotBelowMax, 3,
                "Line 3: the minimum temperature should be smaller than the maximum temperature"},
        Refusal{"BadMonth", kHead + "Ja,10,20,50\n", Msg::ImportBadMonth, 2,
                "Line 2, column \"Month\": \"Ja\" is not a month (1 to 12 or a month name)"},
        Refusal{"MonthTwice", kHead + "3,10,20,50\r\n\r\nmarch,10,20,50\r\n",
                Msg::ImportPeriodTwice, 4, "Line 4: March is given again (first on line 2)"},
        Refusal{"LeapDay", "Date,Tmax\n28/02/2004,20\n29/02/2004,20\n", Msg::ImportLeapDay, 3,
                "Line 3, column \"Date\": 29 February is not a day of the calendar, which has 365 "
                "days"},
        Refusal{"BadDate", "Date,Tmax\n2001-13-01,20\n", Msg::ImportBadDate, 2,
                "Line 2, column \"Date\": \"2001-13-01\" is not a date (dd/mm, dd/mm/yyyy or "
                "yyyy-mm-dd; for monthly data mm/yyyy or yyyy-mm)"},
        Refusal{"DayPastMonthEnd", "Day,Month,Tmax\n31,4,20\n", Msg::ImportBadDay, 2,
                "Line 2, column \"Day\": \"31\" is not a day of the month"},
        Refusal{"NoPeriod", kHead + "1,10,20,50\n,10,20,50\n", Msg::ImportNoPeriod, 3,
                "Line 3, column \"Month\": the period of the row is missing"},
        Refusal{"TooManyValues", kHead + "1,10,20,50,7\n", Msg::ImportTooManyValues, 2,
                "Line 2 holds 5 values, but the header row names 4 columns"},
        Refusal{"OpenQuote", kHead + "1,10,20,50\n\"2,10,20,50\n", Msg::ImportOpenQuote, 3,
                "Line 3: a quoted value is not closed"},
        Refusal{"RowCount", "Tmin,Tmax\n10,20\n11,21\n", Msg::ImportRowCount, 0,
                "The file holds 2 data rows: give 12 rows (January to December) or 365 rows (1 "
                "January to 31 December), or a column with the month, the day or the date"},
        Refusal{"HeaderMatchesNothing", "station,rain,ETo\nX,1,2\n", Msg::ImportNoClimateColumn, 0,
                "No column holds climate data: give a column the minimum, maximum or mean "
                "temperature, the humidity, the wind speed or the sunshine"},
        Refusal{"NoRows", kHead + "\n,,\n", Msg::ImportNoRows, 0, "The file holds no data rows"},
        Refusal{"Empty", " \r\n\r\n", Msg::ImportNoHeader, 0, "The file holds no header row"},
        // A table far beyond any climate record is refused while it is cut into cells, before
        // it fills the memory (a header of 20,000 columns, or endless rows).
        Refusal{"TooManyColumns", kHead + "1,10,20,50\n" + std::string(20000, ',') + "\n",
                Msg::ImportTooManyColumns, 3,
                "Line 3 holds more than 100 values: far more than any climate record"},
        Refusal{"TooManyRows",
                kHead +
                    [] {
                      std::string rows;
                      for (int i = 0; i < 50000; ++i) rows += "1,10,20,50\n";
                      return rows;
                    }(),
                Msg::ImportTooManyRows, 40001,
                "Line 40001: the file holds more than 40000 rows, far more than any climate "
                "record"},
        Refusal{"SunshineNeedsLatitude", "Month,Sun (%)\n1,50\n", Msg::ImportSunshineNeedsLatitude,
                0, "Converting the sunshine from % to hours needs the latitude of the station"}),
    [](const auto& info) { return std::string(info.param.name); });

// A radiation column becomes the fraction n/N that gives it back through the Ångström relation
// (then hours for the hours unit); radiations beyond what sunshine gives are held and listed,
// and the radiation unit needs the latitude.
TEST(ClimateImport, RadiationColumnBecomesTheSunshineThatGivesIt) {
  // The latitude is needed to get Ra for each month. The altitude is passed into the record as in
  // the unit test.
  ImportStation station;
  station.Latitude = 45;
  station.Altitude = 100;
  const char* csv =
      "Month,Tmin,Tmax,RH (%),Wind (km/day),Rs (MJ/m2/day)\n"
      "3,5,15,60,150,14.3\n6,15,28,60,150,40\n12,0,8,70,150,0.5\n";
  Options shown;
  shown.sunshineunit = SunshineUnit::Radiation;
  // Display unit Radiation: the stored value becomes the fraction n/N, and Rs = (0.25 + 0.5 ×
  // fraction) × Ra gives the radiation back.
  Result r = Import(csv, shown, station);
  ASSERT_TRUE(r.data) << r.problem.text;
  TClimateData& d = r.data->climate.Data;
  // A month is given with day 0. The month's Ra comes from its representative day.
  const double raMarch = PeriodRa(d, PeriodKind::Month, 3, 0);
  EXPECT_NEAR(d.Month[3].Sunshine, (14.3 / raMarch - 0.25) / 0.5, 1e-12);
  EXPECT_NEAR(RadiationFromFraction(d.Month[3].Sunshine, raMarch), 14.3, 1e-12);
  // 40 MJ in June is above 0.75 Ra, so it is held at the whole day (1). 0.5 in December is below
  // 0.25 Ra, so it is held at 0. Both appear in radiationHeld in the order visited.
  EXPECT_EQ(d.Month[6].Sunshine, 1);
  EXPECT_EQ(d.Month[12].Sunshine, 0);
  std::vector<std::string> months(13);
  // Index 0 stays empty so that months[m] is month m.
  for (int m = 1; m <= 12; ++m) months[m] = MonthShortName(Texts(), m);
  EXPECT_EQ(LimitedPeriodList(r.data->radiationHeld, months), "Jun, Dec");
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  ws.options = shown;
  // Applying reports the held periods in exactly one message, and that message carries the same
  // "Jun, Dec" list.
  ApplyClimateImport(ws, *r.data);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_NE(ui.shown[0].text.find("Jun, Dec"), std::string::npos);

  // Default Options show sunshine in hours, so the same fraction is multiplied by the day length N
  // of mid-March.
  Options hours;  // the hours unit: the fraction times the day length
  r = Import(csv, hours, station);
  ASSERT_TRUE(r.data) << r.problem.text;
  double N = 0, Ra = 0;
  DaylengthAndRa(r.data->climate.Data, MidMonthDay(3), N, Ra);
  EXPECT_NEAR(r.data->climate.Data.Month[3].Sunshine, (14.3 / Ra - 0.25) / 0.5 * N, 1e-12);

  // Without a latitude Ra cannot be computed, so a radiation column is refused for the whole file.
  r = Import(csv, shown, {});
  EXPECT_FALSE(r.data);
  EXPECT_EQ(r.problem.id, Msg::ImportSunshineNeedsLatitude);
  // 61 in a January radiation column is refused as out of range, whereas June's 40 above was
  // accepted and held at the limit.
  r = Import("Month,Tmin,Tmax,Rs\n1,5,15,61\n", shown, station);
  EXPECT_FALSE(r.data);
  EXPECT_EQ(r.problem.id, Msg::ImportOutOfRange);
}

TEST(ClimateImport, HumidityConversionNeedsTheRowsTemperatures) {
  Options kPa;
  kPa.humidityasperc = false;
  // The kPa display needs the saturation pressure of the row, and row 3 has no Tmin.
  const Result r = Import("Month,Tmin,Tmax,RH (%)\n1,10,20,50\n2,,20,50\n", kPa);
  EXPECT_FALSE(r.data);
  EXPECT_EQ(r.problem.line, 3);
  // Columns count from 0 here: "RH (%)" is the fourth header and is reported as column 3.
  EXPECT_EQ(r.problem.column, 3);
  EXPECT_EQ(
      r.problem.text,
      "Line 3, column \"RH (%)\": converting the humidity from % to kPa needs the temperatures of "
      "the row\rNothing was imported.");
  // A vapour pressure above the saturation pressure of the row is refused as the window does.
  const Result high = Import("Month,Tmin,Tmax,ea (kPa)\n1,10,20,1.8\n", kPa);
  // 1.8 kPa at 10 and 20 °C exceeds the saturation pressure of the row, so the import refuses it
  // instead of clamping it.
  EXPECT_FALSE(high.data);
  EXPECT_EQ(high.problem.id, Msg::ImportHumidityTooHigh);
}

TEST(ClimateImport, MappingChecks) {
  Texts texts;
  Options options;
  CsvTable table;
  ImportProblem problem;
  // The header names A and B match nothing, so each test builds the mapping by hand. Mappings hold
  // one entry per header column, in order.
  ASSERT_TRUE(ParseCsv("Month,A,B\n1,10,20\n", table, texts, problem));
  ImportMapping mapping = {{ImportQuantity::Month, ImportUnit::None},
                           {ImportQuantity::TMax, ImportUnit::DegC},
                           {ImportQuantity::TMax, ImportUnit::DegC}};
  // Two columns for one quantity are refused, and the message names both headers.
  EXPECT_FALSE(ReadClimateImport(table, mapping, {}, options, texts, problem));
  EXPECT_EQ(problem.text,
            "Maximum temperature is given by two columns: \"A\" and \"B\"\rNothing was imported.");
  mapping[2] = {ImportQuantity::TMean, ImportUnit::DegC};
  // A mean temperature beside a maximum is refused, because a record holds either the minimum and
  // maximum or the mean.
  EXPECT_FALSE(ReadClimateImport(table, mapping, {}, options, texts, problem));
  EXPECT_EQ(problem.id, Msg::ImportBothTemperatures);
  // Each quantity accepts only its own units, so wind in hours is refused with the column named.
  mapping[2] = {ImportQuantity::Wind, ImportUnit::Hours};
  EXPECT_FALSE(ReadClimateImport(table, mapping, {}, options, texts, problem));
  EXPECT_EQ(problem.text,
            "Column \"B\": Wind speed cannot be given in hours\rNothing was imported.");
  // The station is checked as well: latitude 91 is refused before any row counts.
  mapping[2] = {ImportQuantity::Ignore, ImportUnit::None};
  ImportStation station;
  station.Latitude = 91;
  EXPECT_FALSE(ReadClimateImport(table, mapping, station, options, texts, problem));
  EXPECT_EQ(problem.text, "Latitude: value out of range\rNothing was imported.");
  // With B ignored and an empty station, Month plus one maximum temperature is enough. The same
  // problem object is reused, and each call overwrites it.
  EXPECT_TRUE(ReadClimateImport(table, mapping, {}, options, texts, problem));
}

TEST(ClimateImport, CsvTextQuotesBlankRowsAndLineNumbers) {
  Texts texts;
  CsvTable table;
  ImportProblem problem;
  ASSERT_TRUE(ParseCsv("\"Month\",\"Tmax, \"\"C\"\"\"\r\r1,\"2\n0\"\r\n ,  \n2;x,21", table, texts,
                       problem));
  EXPECT_EQ(table.separator, ',');
  EXPECT_EQ(table.header, (std::vector<std::string>{"Month", "Tmax, \"C\""}));
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[0].line, 3);
  EXPECT_EQ(table.rows[0].cells, (std::vector<std::string>{"1", "2\n0"}));
  EXPECT_EQ(table.rows[1].line, 6);  // the quoted line end counts as a line
  EXPECT_EQ(table.rows[1].cells, (std::vector<std::string>{"2;x", "21"}));

  // The semicolon is the separator here, so "2,5" is one cell with a decimal comma. The short row
  // "1" is padded with an empty cell up to the header width.
  ASSERT_TRUE(ParseCsv("a;b,c\n1;2,5\n1\n", table, texts, problem));
  EXPECT_EQ(table.separator, ';');
  EXPECT_EQ(table.rows[1].cells, (std::vector<std::string>{"1", ""}));  // short row
  ASSERT_TRUE(ParseCsv("a\tb\n1\t2\n", table, texts, problem));
  EXPECT_EQ(table.separator, '\t');
}

// One header name with the quantity and unit that GuessColumn should give for it.
struct Guess {
  const char* header;
  ImportQuantity quantity;
  ImportUnit unit;
};

TEST(ClimateImport, ColumnsGuessedFromHeaderNames) {
  // With these default options, a header without a unit takes these units, as "Wind" shows.
  Options o;  // %, km/day, hours
  const Guess guesses[] = {
      {"Min Temp (°C)", ImportQuantity::TMin, ImportUnit::DegC},
      {"TMAX", ImportQuantity::TMax, ImportUnit::DegC},
      {"temp_max", ImportQuantity::TMax, ImportUnit::DegC},
      {"Tavg", ImportQuantity::TMean, ImportUnit::DegC},
      {"Mean temperature", ImportQuantity::TMean, ImportUnit::DegC},
      {"humidity", ImportQuantity::Humidity, ImportUnit::Percent},
      {"RH %", ImportQuantity::Humidity, ImportUnit::Percent},
      {"RH (kPa)", ImportQuantity::Humidity, ImportUnit::KPa},
      {"Vapour pressure", ImportQuantity::Humidity, ImportUnit::KPa},
      {"ea", ImportQuantity::Humidity, ImportUnit::KPa},
      {"Wind", ImportQuantity::Wind, ImportUnit::KmPerDay},
      {"u2 (m/s)", ImportQuantity::Wind, ImportUnit::MetresPerSecond},
      {"wind speed [km/d]", ImportQuantity::Wind, ImportUnit::KmPerDay},
      {"Sunshine hours", ImportQuantity::Sunshine, ImportUnit::Hours},
      {"sun (fraction)", ImportQuantity::Sunshine, ImportUnit::Fraction},
      {"Sun %", ImportQuantity::Sunshine, ImportUnit::Percent},
      {"n", ImportQuantity::Sunshine, ImportUnit::Hours},
      {"Date", ImportQuantity::Date, ImportUnit::None},
      {"Year", ImportQuantity::Year, ImportUnit::None},
      {"month", ImportQuantity::Month, ImportUnit::None},
      {"Day", ImportQuantity::Day, ImportUnit::None},
      {"day of year", ImportQuantity::Day, ImportUnit::None},
      {"Rs", ImportQuantity::Sunshine, ImportUnit::Radiation},
      {"Radiation", ImportQuantity::Sunshine, ImportUnit::Radiation},
      {"Solar radiation (MJ/m2/day)", ImportQuantity::Sunshine, ImportUnit::Radiation},
      {"ALLSKY_SFC_SW_DWN", ImportQuantity::Sunshine, ImportUnit::Radiation},
      {"Rs MJ/m²/day", ImportQuantity::Sunshine, ImportUnit::Radiation},
      {"ETo (mm/day)", ImportQuantity::Ignore, ImportUnit::None},
      {"Rain", ImportQuantity::Ignore, ImportUnit::None},
  };
  // The streamed header names the failing entry, because the loop runs inside a single test.
  for (const Guess& g : guesses) {
    const ImportColumn c = GuessColumn(g.header, o);
    EXPECT_EQ(c.quantity, g.quantity) << g.header;
    EXPECT_EQ(c.unit, g.unit) << g.header;
  }
  Options shown;
  shown.windaskmday = false;
  shown.sunshineunit = SunshineUnit::Fraction;
  // Without a unit in the header, the display unit is used. "u2 (m/s)" above shows that a unit
  // written in the header wins over it.
  EXPECT_EQ(GuessColumn("wind", shown).unit, ImportUnit::MetresPerSecond);
  EXPECT_EQ(GuessColumn("sunshine", shown).unit, ImportUnit::Fraction);

  CsvTable table;
  table.header = {"Tmin", "Tmax", "Tmean", "RH", "RH max"};
  // GuessMapping returns one entry per header, indexed from 0.
  const ImportMapping m = GuessMapping(table, o);
  // Ignoring Tmean keeps the guess from causing the both-temperatures refusal.
  EXPECT_EQ(m[2].quantity, ImportQuantity::Ignore);  // a mean beside minimum and maximum
  EXPECT_EQ(m[3].quantity, ImportQuantity::Humidity);
  // The first humidity column keeps the quantity, and later columns that would map to it are
  // ignored.
  EXPECT_EQ(m[4].quantity, ImportQuantity::Ignore);  // the quantity is taken already
}

TEST(ClimateImport, AppliedAsNewUntitledChangedDataWithEToComputed) {
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  // Set before import, so the assertion below shows that applying the import clears it.
  ws.options.estimateall = true;
  // The climate file is saved under a name before the import. Applying must rename it and mark it
  // changed.
  ws.session.File(DataKind::Climate) = "/data/OLD.PEM";
  ws.session.StatusOf(DataKind::Climate) = dsSaved;
  ImportStation station;
  station.Altitude = 1600;
  station.Latitude = 1.3;
  station.South = true;
  // The workspace's own options are passed so the import is read in the units the workspace shows.
  const Result r = Import(kMonthly, ws.options, station);
  ASSERT_TRUE(r.data) << r.problem.text;
  ApplyClimateImport(ws, *r.data);
  EXPECT_EQ(ws.session.Eto(), EtoKind::MonthPM);
  EXPECT_EQ(ws.session.File(DataKind::Climate), "untitled");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Climate), dsChanged);
  EXPECT_FALSE(ws.options.estimateall);
  EXPECT_DOUBLE_EQ(ws.climate.Data.Month[4].TMin, 13);
  // ETo is computed while applying, from the monthly data and the station, so every month has a
  // positive value and the average row is filled.
  for (int m = 1; m <= 12; ++m) EXPECT_GT(ws.climate.MonthETo[m], 0) << m;
  EXPECT_NE(ws.climate.AverageRow[kColETo], MissingReal);
}

}  // namespace
}  // namespace vsk
