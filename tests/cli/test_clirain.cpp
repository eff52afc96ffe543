/*
 * Checks the `rain` command against the rain window built from the same file. The text output must
 * equal the window's report lines, and the CSV must equal its table. The JSON carries its values,
 * with month, decade and day arrays present for every rain kind. Further tests check that days
 * from a daily file opened earlier by a session never reach monthly or decade output, that names
 * stored as single-byte text come out as UTF-8, and how a file that is unreadable or absent is
 * reported.
 */
#include <gtest/gtest.h>

#include "clitest.h"
#include "output/vskraintable.h"
#include "rain/vskraincalc.h"
#include "rain/vskrainrecalc.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

// The rain window after opening the file, built here the way the desktop program builds it.
struct RainWindow {
  // Declared before ws so that it is built first and ws is handed a constructed ui.
  SilentUi ui;
  Workspace ws{ui};
  explicit RainWindow(const std::string& path) {
    EXPECT_TRUE(OpenRainFile(ws, path));
    RecomputeRain(ws);
  }
};

TEST(CliRain, EveryExampleInEveryFormat) {
  for (const char* name : {"NAIROBI.CRM", "NAIROBI.CRC", "NAIROBI.CRD"}) {
    SCOPED_TRACE(name);
    const std::string path = Example(name);
    RainWindow window(path);

    const cli::CliOutput text = Cli({"rain", path});
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.err, "");
    EXPECT_EQ(text.out, JoinLines(SectionLines(RainReport(window.ws, {}))));

    const cli::CliOutput csv = Cli({"rain", path, "--format", "csv"});
    EXPECT_EQ(csv.exitCode, 0);
    EXPECT_EQ(csv.out, TableToCsv(RainTable(window.ws)));

    // The joined --format=json form may come before the path.
    const cli::CliOutput out = Cli({"rain", "--format=json", path});
    ASSERT_EQ(out.exitCode, 0);
    const Json json = ParseJson(out);
    EXPECT_EQ(json.Keys(), Keys({"rain_kind", "station", "year", "method", "month", "decade", "day",
                                 "total_rain", "total_eff_rain", "messages"}));
    EXPECT_EQ(json["rain_kind"].number, window.ws.session.RainKind);
    EXPECT_EQ(json["station"].text, "Nairobi Dagoretti");
    // The example files hold no year, so year is null.
    EXPECT_TRUE(json["year"].IsNull());
    ASSERT_EQ(json["month"].items.size(), 12u);
    EXPECT_EQ(json["month"][3].Keys(), Keys({"rain", "eff_rain"}));
    // JSON month 3 is the fourth month, MonthRain[4], because the workspace arrays are one-based.
    ExpectValue(json["month"][3]["rain"], window.ws.rain.Data.MonthRain[4]);
    ASSERT_EQ(json["decade"].items.size(), 36u);
    // The last decade, index 35 = (12 − 1) × 3 + (3 − 1), is month 12, decade 3.
    ExpectValue(json["decade"][35]["eff_rain"], window.ws.rain.Data.DecadeEffRain[12][3]);
    ASSERT_EQ(json["day"].items.size(), 12u);
    ASSERT_EQ(json["day"][1].items.size(), 31u);
    // Every month has 31 slots, so February's slot 28 exists but must be null.
    EXPECT_TRUE(json["day"][1][28].IsNull());  // 29 February
    ExpectValue(json["total_rain"], window.ws.rain.TotalRain);
    EXPECT_TRUE(json["messages"].items.empty());
  }
}

// Monthly and decade rain have no daily values: the days of a daily file opened before (here by
// the session) never show through.
TEST(CliRain, OnlyDailyRainHasDays) {
  TempDir dir;
  // The session opens the daily file first, so its days would be in the workspace if the monthly
  // or decade file did not clear them.
  WriteText(dir.File("DAILY.SES"),
            "[Session files]\r\nRain file=" + Example("NAIROBI.CRD") + "\r\n");
  for (const char* name : {"NAIROBI.CRM", "NAIROBI.CRC"}) {
    SCOPED_TRACE(name);
    const Json json = ParseJson(
        Cli({"rain", "--session", dir.File("DAILY.SES"), Example(name), "--format", "json"}));
    ASSERT_EQ(json["day"].items.size(), 12u);
    for (const Json& month : json["day"].items) {
      ASSERT_EQ(month.items.size(), 31u);
      for (const Json& day : month.items) EXPECT_TRUE(day.IsNull());
    }
  }
  const Json daily = ParseJson(Cli(
      {"rain", "--session", dir.File("DAILY.SES"), Example("NAIROBI.CRD"), "--format", "json"}));
  RainWindow window(Example("NAIROBI.CRD"));
  // Day slot 0 of JSON month 3 is the first of April, DayRain[4][1].
  ExpectValue(daily["day"][3][0], window.ws.rain.Data.DayRain[4][1]);
  EXPECT_FALSE(daily["day"][3][0].IsNull());
}

// A station name and a folder written in Windows-1252 reach the report in UTF-8, beside the
// UTF-8 of the program's own texts.
TEST(CliRain, ReportTextIsUtf8) {
  TempDir dir;
  const std::string folder = dir.File("R\xE9gion");
  std::filesystem::create_directory(folder);
  std::string text = ReadText(Example("NAIROBI.CRM"));
  // 17 is the length of "Nairobi Dagoretti"; the station becomes bytes that are not UTF-8.
  text.replace(text.find("Nairobi Dagoretti"), 17, "Bogot\xE1 \x80");
  WriteText(folder + "/BOGOTA.CRM", text);
  const cli::CliOutput out = Cli({"rain", folder + "/BOGOTA.CRM"});
  ASSERT_EQ(out.exitCode, 0) << out.err;
  EXPECT_TRUE(IsValidUtf8(out.out));
  // Only the head of the report, up to the column heading, is compared; it must show the folder
  // and the station as UTF-8 characters.
  EXPECT_EQ(out.out.substr(0, out.out.find("Eff. rain")),
            "\nMONTHLY RAIN DATA\n(File: " + dir.path() + "/R\u00e9gion/BOGOTA.CRM)\n\n" +
                "Station: Bogot\u00e1 \u20ac\n\n");
}

TEST(CliRain, AFileThatCannotBeUsed) {
  TempDir dir;
  const std::string bad = dir.File("BAD.CRM");
  WriteText(bad,
            "VESKARO 8.0 Rain data\r\nStation\r\n  4  3\r\n  0  0  0  0  0  0\r\n"
            "  -99.9  -99.9  -99.9  -99.9  -99.9  -99.9   12.x   3.0\r\n");
  const cli::CliOutput out = Cli({"rain", bad});
  EXPECT_EQ(out.exitCode, cli::kExitDataError);
  EXPECT_EQ(out.out, "");
  // The detail names the line and the token that could not be read.
  EXPECT_EQ(out.err.rfind("error: Error reading data from file " + bad + " (line 5: \"12.x\")", 0),
            0u)
      << out.err;

  const std::string missing = dir.File("NONE.CRM");
  const cli::CliOutput json = Cli({"rain", missing, "--format", "json"});
  EXPECT_EQ(json.exitCode, cli::kExitDataError);
  const std::string message =
      "Error opening file " + missing +
      "\rProbable cause: file does not exist\rCause: No such file or directory";
  // On standard error the line breaks of the message become ". " so each message stays on one
  // line.
  EXPECT_EQ(json.err, "error: Error opening file " + missing +
                          ". Probable cause: file does not exist. Cause: No such file or "
                          "directory\n");
  const Json parsed = ParseJson(json);
  EXPECT_EQ(parsed.Keys(), Keys({"error", "messages"}));
  // The JSON error keeps the \r line breaks, and the same text is the last message, of kind error.
  EXPECT_EQ(parsed["error"].text, message);
  ASSERT_FALSE(parsed["messages"].items.empty());
  EXPECT_EQ(parsed["messages"].items.back()["kind"].text, "error");
  EXPECT_EQ(parsed["messages"].items.back()["text"].text, message);
}

}  // namespace
}  // namespace vsk::test
