/*
 * Checks the `eto` command against the climate window that the desktop program builds from the
 * same file. The text report must equal the window's report lines. The CSV must begin with the
 * window's first table. The JSON must carry the window's values under fixed, ordered keys. Each
 * check opens the file through ClimateWindow, which opens and then recomputes before any value is
 * read, and then runs Cli. Further tests cover measured ETo files, the sunshine unit read from a
 * settings file, daily data, and files that fail to read, whose messages must reach standard error
 * escaped and short.
 */
#include <gtest/gtest.h>

#include "climate/vskclimatefile.h"
#include "climate/vskclimaterecalc.h"
#include "clitest.h"
#include "output/vskclimatetable.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

// The climate/ETo window after opening the file, built the way the desktop program builds it.
struct ClimateWindow {
  // Declared before ws because members are built in declaration order, and ws is handed this ui
  // while it is constructed.
  SilentUi ui;
  Workspace ws{ui};
  explicit ClimateWindow(const std::string& path) {
    // A failed open is only recorded as a failure, since this is a constructor; the recompute
    // below still runs.
    EXPECT_TRUE(OpenClimateFile(ws, path));
    // The tests read MonthETo, AverageRow and DayETo from ws, so these tables are recomputed right
    // after the open.
    RecomputeClimateTables(ws);
  }
};

// Keys() lists are compared as vectors, so the order of the names counts as well as the names.
const std::vector<std::string> kPeriodKeys =
    Keys({"tmin", "tmax", "tmean", "humidity", "wind", "sunshine", "radiation", "eto"});

TEST(CliEto, EveryExampleInEveryFormat) {
  // kind is the eto_kind the JSON must report; decades and days say whether the JSON adds a decade
  // or a day array.
  struct Case {
    const char* name;
    int kind;
    bool decades, days;
  };
  for (const Case& c : {Case{"NAIROBI.PEM", 3, false, false}, Case{"NAIROBI.PEC", 2, true, false},
                        Case{"NAIROBI.PED", 1, false, true}, Case{"ZONE12.PMM", 6, false, false}}) {
    SCOPED_TRACE(c.name);
    const std::string path = Example(c.name);
    ClimateWindow window(path);
    const Workspace& ws = window.ws;

    const cli::CliOutput text = Cli({"eto", path});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.err, "");
    // The default, empty report options give the text the command prints without flags.
    EXPECT_EQ(text.out, JoinLines(SectionLines(ClimateReport(ws, {}))));

    const cli::CliOutput csv = Cli({"eto", path, "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 0);
    // Only a prefix as long as the window's table is compared, so anything the output adds after
    // that first table is not checked.
    EXPECT_EQ(csv.out.substr(0, TableToCsv(ClimateTable(ws, 1)).size()),
              TableToCsv(ClimateTable(ws, 1)));

    const cli::CliOutput out = Cli({"eto", path, "--format", "json"});
    // ASSERT stops this case before a failed run's output is parsed as JSON.
    ASSERT_EQ(out.exitCode, 0);
    const Json json = ParseJson(out);
    std::vector<std::string> keys =
        Keys({"eto_kind", "country", "station", "altitude", "latitude", "south", "longitude",
              "west", "temp_min_max", "year", "month"});
    // decade and day come between month and average, and only for files whose data have those
    // periods.
    if (c.decades) keys.push_back("decade");
    if (c.days) keys.push_back("day");
    keys.push_back("average");
    keys.push_back("messages");
    EXPECT_EQ(json.Keys(), keys);
    EXPECT_EQ(json["eto_kind"].number, c.kind);
    ASSERT_EQ(json["month"].items.size(), 12u);
    EXPECT_EQ(json["month"][6].Keys(), kPeriodKeys);
    // The JSON months are zero-based and the workspace arrays one-based: JSON index 6, the seventh
    // month, is Month[7].
    ExpectValue(json["month"][6]["eto"], ws.climate.MonthETo[7]);
    ExpectValue(json["month"][6]["tmin"], ws.climate.Data.Month[7].TMin);
    EXPECT_EQ(json["average"].Keys(),
              Keys({"tmin", "tmax", "tmean", "humidity", "wind", "sunshine", "radiation", "eto"}));
    // Index 7 of AverageRow is compared with eto, the key at index 7 of the period keys.
    ExpectValue(json["average"]["eto"], ws.climate.AverageRow[7]);
    if (c.decades) {
      ASSERT_EQ(json["decade"].items.size(), 36u);
      // The 36 decades are flattened three per month, so JSON index 4 = (2 − 1) × 3 + (2 − 1) is
      // month 2, decade 2.
      ExpectValue(json["decade"][4]["radiation"], ws.climate.Data.Decade[2][2].Radiation);
    }
    if (c.days) {
      ASSERT_EQ(json["day"].items.size(), 12u);
      // Every month gets 31 slots whatever its length, so slot 30 of April (index 3) exists but
      // must be null.
      ASSERT_EQ(json["day"][3].items.size(), 31u);
      EXPECT_TRUE(json["day"][3][30].IsNull());  // 31 April
      // Slot 29 is the 30th of April, which is DayETo[4][30] in the one-based workspace arrays.
      ExpectValue(json["day"][3][29]["eto"], ws.climate.DayETo[4][30]);
    }
  }
}

// Measured ETo has no climate columns: a measured file that holds them (here the example's
// Penman-Monteith files under measured extensions) shows only its ETo.
TEST(CliEto, MeasuredEToSetsOnlyTheETo) {
  TempDir dir;
  struct Case {
    const char* from;
    const char* to;
    const char* periods;
  };
  for (const Case& c :
       {Case{"NAIROBI.PEM", "M.PMM", "month"}, Case{"NAIROBI.PEC", "C.PMC", "decade"}}) {
    SCOPED_TRACE(c.to);
    std::string text = ReadText(Example(c.from));
    // Both strings are nine characters wide, so the replacement keeps the fixed columns of the
    // file aligned.
    const std::string missingEto = "   -99.90";
    // The search resumes at the replaced spot; the replacement never contains the pattern, so the
    // loop ends once every occurrence is replaced.
    for (size_t at = text.find(missingEto); at != std::string::npos; at = text.find(missingEto, at))
      text.replace(at, missingEto.size(), "     4.25");
    const std::string path = dir.File(c.to);
    WriteText(path, text);
    ClimateWindow window(path);
    // This proves the climate columns were loaded, so the nulls checked below come from the
    // measured kind and not from missing data.
    ASSERT_NE(window.ws.climate.Data.Month[1].TMax, MissingReal);  // the columns are held
    const Json json = ParseJson(Cli({"eto", path, "--format", "json"}));
    // The average, each record of the file's own period and each month are all gathered, so every
    // record is checked.
    std::vector<const Json*> records = {&json["average"]};
    for (const Json& r : json[c.periods].items) records.push_back(&r);
    for (const Json& r : json["month"].items) records.push_back(&r);
    for (const Json* r : records) {
      for (const std::string& key : kPeriodKeys) {
        if (key == "eto")
          EXPECT_EQ((*r)[key].number, 4.25);
        else
          EXPECT_TRUE((*r)[key].IsNull()) << key;
      }
    }
  }
}

// A settings file with the radiation unit (code 4): "sunshine" is the radiation the window
// shows for the fraction the record holds, which the calculation uses as the fraction unit does.
TEST(CliEto, RadiationUnitFromTheSettingsFile) {
  TempDir dir;
  const std::string settings = dir.File("VESKARO.INI");
  // sunshineunit=4 is the radiation unit and sunshineunit=3 the fraction unit; both go in the INI
  // section the program reads.
  WriteText(settings, "[Climate/ETo options]\r\nsunshineunit=4\r\n");
  const std::string path = Example("NAIROBI.PEM");
  // The window is opened without either settings file, and its data give the reference values the
  // two runs are compared with.
  ClimateWindow window(path);
  Workspace& ws = window.ws;
  const std::string fractionSettings = dir.File("FRACTION.INI");
  WriteText(fractionSettings, "[Climate/ETo options]\r\nsunshineunit=3\r\n");
  const Json fraction =
      ParseJson(Cli({"eto", path, "--settings", fractionSettings, "--format", "json"}));
  const Json json = ParseJson(Cli({"eto", path, "--settings", settings, "--format", "json"}));
  const TClimateData& d = ws.climate.Data;
  for (int m : {1, 7}) {
    SCOPED_TRACE(m);
    // N is the day length and Ra the extraterrestrial radiation on the mid-month day; both come
    // back through the reference parameters.
    double N = 0, Ra = 0;
    DaylengthAndRa(d, MidMonthDay(m), N, Ra);
    // The fraction is capped at 1, so sunshine hours above the day length still give f = 1.
    const double f = std::min(1.0, d.Month[m].Sunshine / N);
    EXPECT_NEAR(fraction["month"][m - 1]["sunshine"].number, f, 1e-12);
    // With the radiation unit, sunshine is shown as (0.25 + 0.5·f)·Ra; for example, f = 0.6 and Ra
    // = 30 give 0.55 × 30 = 16.5.
    EXPECT_NEAR(json["month"][m - 1]["sunshine"].number, (0.25 + 0.5 * f) * Ra, 1e-9);
    // The record holds the fraction: ETo and the computed radiation are the fraction unit's.
    EXPECT_EQ(json["month"][m - 1]["eto"].number, fraction["month"][m - 1]["eto"].number);
    EXPECT_EQ(json["month"][m - 1]["radiation"].number,
              fraction["month"][m - 1]["radiation"].number);
  }
  const cli::CliOutput text = Cli({"eto", path, "--settings", settings});
  // The text report shows the radiation unit's label when the settings choose it.
  EXPECT_NE(text.out.find("MJ/m²/day"), std::string::npos);
}

TEST(CliEto, DailyDataPrintEveryMonthAndTheYear) {
  // A daily file gets one text section per month and one for the year.
  const cli::CliOutput text = Cli({"eto", Example("NAIROBI.PED")});
  for (const char* heading : {"\nJANUARY\n", "\nDECEMBER\n", "\nYEAR\n"})
    EXPECT_NE(text.out.find(heading), std::string::npos) << heading;
  const cli::CliOutput csv = Cli({"eto", Example("NAIROBI.PED"), "--format", "csv"});
  // Thirteen tables (twelve months and the year) separated by empty lines.
  size_t tables = 1;
  for (size_t p = csv.out.find("\n\n"); p != std::string::npos; p = csv.out.find("\n\n", p + 1))
    ++tables;
  EXPECT_EQ(tables, 13u);
}

TEST(CliEto, UnreadableClimateFile) {
  TempDir dir;
  const std::string bad = dir.File("BAD.PEM");
  // The last line holds "abc" where a number is expected, so reading must fail on that token.
  WriteText(bad,
            "VESKARO 8.0 Climate data\r\n 0   3\r\nKenya\r\nStation\r\n1798.00\r\n"
            "  -1.30   36.75\r\n  11.5  24.5   62.0  abc\r\n");
  const cli::CliOutput out = Cli({"eto", bad, "--format", "json"});
  EXPECT_EQ(out.exitCode, cli::kExitDataError);
  // rfind(x, 0) == 0 tests that err starts with x; the detail after " (" must name the bad token.
  EXPECT_EQ(out.err.rfind("error: Error reading data from file " + bad + " (", 0), 0u) << out.err;
  EXPECT_NE(out.err.find("abc"), std::string::npos) << out.err;
  // The JSON error keeps only the message, without the parenthesised detail.
  EXPECT_EQ(ParseJson(out)["error"].text, "Error reading data from file " + bad);

  // A header with another version number is rejected as not a valid file before any data is read.
  WriteText(bad, "VESKARO 6.0 Climate data\r\n");
  const cli::CliOutput old = Cli({"eto", bad});
  EXPECT_EQ(old.exitCode, cli::kExitDataError);
  EXPECT_EQ(old.err.rfind("error: This file is not a valid VESKARO file", 0), 0u) << old.err;
}

// A file that drives the terminal or floods the message: escape sequences in its name and in
// its bytes arrive escaped, a 1 MB token arrives cut.
TEST(CliEto, FileBytesNeverReachTheTerminalRaw) {
  TempDir dir;
  // An escape sequence inside the file name must come out written as text, not as the control
  // byte.
  const std::string bad = dir.File("red\x1B[31m.PEM");
  WriteText(bad,
            "VESKARO 8.0 Climate data\r\n 0   3\r\nKenya\r\nStation\r\n1798.00\r\n"
            "  -1.30   36.75\r\n  11.5  24.5   62.0  \x1B]0;owned\x07" +
                std::string(1 << 20, 'z') + "\r\n");
  for (const char* format : {"text", "json"}) {
    const cli::CliOutput out = Cli({"eto", bad, "--format", format});
    EXPECT_EQ(out.exitCode, cli::kExitDataError);
    EXPECT_EQ(out.err.find('\x1B'), std::string::npos) << out.err.substr(0, 300);
    EXPECT_EQ(out.out.find('\x1B'), std::string::npos);
    EXPECT_LT(out.err.size(), 1000u);
    // The ESC byte in the name appears as the four characters \x1B.
    EXPECT_NE(out.err.find("red\\x1B[31m.PEM"), std::string::npos) << out.err.substr(0, 300);
  }
  // An unknown option fails as a usage error, and its text is escaped and cut in the same way.
  const cli::CliOutput usage = Cli({"eto", "--\x1B[2J" + std::string(5000, 'o')});
  EXPECT_EQ(usage.err.find('\x1B'), std::string::npos);
  EXPECT_LT(usage.err.size(), 1000u);
}

}  // namespace
}  // namespace vsk::test
