/*
 * Round-trip and failure tests for the rain data files. WriteRainFile lays out the record in the
 * kind held in session.RainKind (1 daily, 2 decade, 3 monthly, as the file names show), together
 * with the effective-rain method and its options. ReadRainFile and OpenRainFile take the kind,
 * method and values from the file and record its name with the saved status. On a fault they show
 * one error, fill the RainFileDiagnostic with the line and token, and leave the workspace as it
 * was. RecomputeRain derives the sums that a file does not carry, and old .cli files with a
 * comma-separated first line are read as monthly data.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "core/vskdatafile.h"
#include "rain/vskraincalc.h"
#include "rain/vskrainrecalc.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::DataPath;
using test::ReadText;
using test::TempDir;
using test::WriteText;

// Each test gets its own scripted UI, workspace and temporary folder; a test that reads back
// builds a second workspace, so the reader's messages stay apart from the writer's.
class RainFile : public ::testing::Test {
 protected:
  test::ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  TempDir dir;

  // The message that every fault met after the file was opened shows; failures to open carry a
  // longer text that names the cause.
  std::string ReadingError(const std::string& path) const {
    return "Error reading data from file " + path;
  }
};

// A record with a value in every field the files carry (one decimal, as written).
void FillRecord(RainState& s) {
  s.Data.RainStation = "Upper Valley 12";
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= 31; ++d)
      s.Data.DayRain[m][d] = d <= MonthLength(m) ? (m * d % 17) * 0.7 : MissingReal;
    for (int k = 1; k <= 3; ++k) {
      s.Data.DecadeRain[m][k] = m * 10 + k + 0.1;
      s.Data.DecadeEffRain[m][k] = m * 5 + k + 0.3;
    }
    s.Data.MonthRain[m] = m == 4 ? MissingReal : m * 31.4;
    s.Data.MonthEffRain[m] = m == 4 ? MissingReal : m * 12.9;
  }
  // One missing decade, one missing day and a day at 999.9, the largest rain the windows take, so
  // the round trip covers the missing marker and the upper end.
  s.Data.DecadeRain[7][2] = MissingReal;
  s.Data.DayRain[3][9] = MissingReal;
  s.Data.DayRain[5][30] = 999.9;
  s.RainYear = 2017;
}

// Effective decade and month rains are compared for every kind; a daily file adds the day rains,
// while decade and month files add the decade and month rains instead.
void ExpectSameCarriedValues(const TRainData& a, const TRainData& b, bool daily) {
  EXPECT_EQ(a.RainStation, b.RainStation);
  for (int m = 1; m <= 12; ++m) {
    for (int k = 1; k <= 3; ++k) {
      EXPECT_NEAR(a.DecadeEffRain[m][k], b.DecadeEffRain[m][k], 1e-9) << m << "/" << k;
      if (!daily) {
        EXPECT_NEAR(a.DecadeRain[m][k], b.DecadeRain[m][k], 1e-9) << m << "/" << k;
      }
    }
    EXPECT_NEAR(a.MonthEffRain[m], b.MonthEffRain[m], 1e-9) << m;
    if (daily) {
      for (int d = 1; d <= 31; ++d)
        EXPECT_NEAR(a.DayRain[m][d], b.DayRain[m][d], 1e-9) << m << "/" << d;
    } else {
      EXPECT_NEAR(a.MonthRain[m], b.MonthRain[m], 1e-9) << m;
    }
  }
}

TEST_F(RainFile, EveryKindRoundTrips) {
  struct Case {
    byte kind;
    const char* name;
    byte method;
  };
  // Monthly goes with method 4, decade with 3 and daily with 1, so each layout and the options of
  // methods 1 and 3 are read back once.
  const Case cases[] = {{3, "north.CRM", 4}, {2, "north.CRC", 3}, {1, "north.CRD", 1}};
  for (const auto& c : cases) {
    test::ScriptedUi ui1, ui2;
    Workspace out(ui1, {2026, 12, 10});
    FillRecord(out.rain);
    out.session.RainKind = c.kind;
    out.options.ermethod = c.method;
    out.options.erfixperc = 65;
    out.options.rainx = 45;
    out.options.raina = 0.55;
    out.options.rainb = -3;
    out.options.rainc = 0.75;
    out.options.raind = 15;
    const std::string path = dir.File(c.name);
    ASSERT_TRUE(WriteRainFile(out, path)) << c.name;

    Workspace in(ui2, {2026, 12, 10});
    // Starting from kind 3 shows that the kind comes from the file, not from the workspace.
    in.session.RainKind = 3;
    ASSERT_TRUE(ReadRainFile(in, path)) << c.name;
    EXPECT_TRUE(ui2.shown.empty()) << c.name;
    ExpectSameCarriedValues(in.rain.Data, out.rain.Data, c.kind == 1);
    EXPECT_EQ(in.session.RainKind, c.kind);
    EXPECT_EQ(in.options.ermethod, c.method);
    EXPECT_EQ(in.session.StatusOf(DataKind::Rain), dsSaved);
    EXPECT_EQ(in.session.File(DataKind::Rain), path);
    if (c.kind == 1) {
      EXPECT_EQ(in.rain.RainYear, 2017);
    }
    // Only the options the method uses are checked: the fixed percentage for method 1 and the five
    // factors for method 3.
    if (c.method == 1) {
      EXPECT_EQ(in.options.erfixperc, 65);
    }
    if (c.method == 3) {
      EXPECT_EQ(in.options.rainx, 45);
      EXPECT_DOUBLE_EQ(in.options.raina, 0.55);
      EXPECT_EQ(in.options.rainb, -3);
      EXPECT_DOUBLE_EQ(in.options.rainc, 0.75);
      EXPECT_EQ(in.options.raind, 15);
    }
  }
}

TEST_F(RainFile, WrittenLayout) {
  FillRecord(ws.rain);
  ws.session.RainKind = 2;
  ws.options.ermethod = 3;
  const std::string path = dir.File("layout.crc");
  ASSERT_TRUE(WriteRainFile(ws, path));
  const std::string text = ReadText(path);
  // The third line holds the method, then the kind ("  3  2"). The fourth holds the factor options
  // as an untouched workspace has them. The fifth holds January's three decade rain/effective
  // pairs from FillRecord, then month rain 31.4 and effective 12.9.
  const std::string head =
      "VESKARO 8.0 Rain data\r\n"
      "Upper Valley 12\r\n"
      "  3  2\r\n"
      "  0      50    0.50      -5    0.70      20\r\n"
      "     11.1      6.3     12.1      7.3     13.1      8.3      31.4      12.9\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);

  ws.options.ermethod = 1;
  ws.options.erfixperc = 80;
  ws.session.RainKind = 1;
  ws.rain.RainYear = MissingInt;
  ASSERT_TRUE(WriteRainFile(ws, path));
  const std::string daily = ReadText(path);
  // In a daily file the fourth line starts with the fixed percentage 80 and the missing year is
  // written as -999. January's decade and month effective rains follow, then its 31 day rains on
  // one line, where day 17 gives (17 mod 17)*0.7 = 0.0.
  const std::string dailyHead =
      "VESKARO 8.0 Rain data\r\n"
      "Upper Valley 12\r\n"
      "  1  1\r\n"
      "80  0  0  0  0  0\r\n"
      "-999\r\n"
      "      6.3      7.3      8.3      12.9\r\n"
      "   0.7   1.4   2.1   2.8   3.5   4.2   4.9   5.6   6.3   7.0   7.7   8.4   9.1   9.8"
      "  10.5  11.2   0.0   0.7   1.4   2.1   2.8   3.5   4.2   4.9   5.6   6.3   7.0   7.7"
      "   8.4   9.1   9.8\r\n";
  EXPECT_EQ(daily.substr(0, dailyHead.size()), dailyHead);
  // February: the days past its end are written as missing.
  EXPECT_NE(daily.find("   3.5 -99.9 -99.9 -99.9\r\n"), std::string::npos);
}

TEST_F(RainFile, ReadingReplacesTheMethodAndKeepsWhatTheFileDoesNotCarry) {
  ws.options.ermethod = 4;
  ws.rain.Data.DayRain[1][1] = 42;
  const std::string path = DataPath("rain/riverbend.crc");  // lower-case extension
  ASSERT_TRUE(ReadRainFile(ws, path));
  EXPECT_EQ(ws.session.RainKind, 2);
  EXPECT_EQ(ws.rain.Data.RainStation, "Riverbend");
  // The method and its five factors come from the file and replace the method 4 set above.
  EXPECT_EQ(ws.options.ermethod, 3);
  EXPECT_EQ(ws.options.rainx, 60);
  EXPECT_DOUBLE_EQ(ws.options.raina, 0.6);
  EXPECT_EQ(ws.options.rainb, -4);
  EXPECT_DOUBLE_EQ(ws.options.rainc, 0.8);
  EXPECT_EQ(ws.options.raind, 18);
  EXPECT_DOUBLE_EQ(ws.rain.Data.DecadeRain[12][3], 36);
  EXPECT_EQ(ws.rain.Data.DayRain[1][1], 42);  // not in a decade file

  // The window's redisplay uses the method just read: threshold 60/3 = 20 per decade.
  RecomputeRain(ws);
  // Above the threshold: 0.8*36 + 18/3 = 28.8 + 6 = 34.8.
  EXPECT_NEAR(ws.rain.Data.DecadeEffRain[12][3], 0.8 * 36 + 18.0 / 3, 1e-12);
  EXPECT_EQ(ws.rain.Data.DecadeEffRain[1][1], 0.0);                           // 0.6 * 1 - 4/3 < 0
  EXPECT_NEAR(ws.rain.Data.DecadeEffRain[10][2], 0.6 * 20 - 4.0 / 3, 1e-12);  // on the threshold
  EXPECT_DOUBLE_EQ(ws.rain.Data.MonthRain[12], 72);
}

TEST_F(RainFile, DailyFileKeepsSumsUntilRecomputed) {
  FillRecord(ws.rain);
  ws.session.RainKind = 1;
  const std::string path = dir.File("days.crd");
  ASSERT_TRUE(WriteRainFile(ws, path));

  test::ScriptedUi ui2;
  Workspace in(ui2, {2026, 12, 10});
  // A daily file carries no decade or month rain, so these sums survive the read; only
  // RecomputeRain rebuilds them from the day rains.
  in.rain.Data.DecadeRain[1][1] = 555;
  in.rain.Data.MonthRain[1] = 777;
  ASSERT_TRUE(ReadRainFile(in, path));
  EXPECT_EQ(in.rain.Data.DecadeRain[1][1], 555);
  EXPECT_EQ(in.rain.Data.MonthRain[1], 777);
  RecomputeRain(in);
  // January's first decade is days 1 to 10 and the month is all 31 days; the recomputed sums must
  // match these.
  double jan1 = 0, jan = 0;
  for (int d = 1; d <= 31; ++d) {
    if (d <= 10) jan1 += in.rain.Data.DayRain[1][d];
    jan += in.rain.Data.DayRain[1][d];
  }
  EXPECT_NEAR(in.rain.Data.DecadeRain[1][1], jan1, 1e-9);
  EXPECT_NEAR(in.rain.Data.MonthRain[1], jan, 1e-9);
}

TEST_F(RainFile, OldMonthlyFormat) {
  ws.session.RainKind = 1;
  const std::string path = DataPath("rain/hillside.cli");
  // An old .cli file gives method 1 with its percentage and turns the kind to monthly (3),
  // whatever it was before.
  ASSERT_TRUE(OpenRainFile(ws, path));
  EXPECT_EQ(ws.rain.Data.RainStation, "Hillside Farm");
  EXPECT_EQ(ws.options.ermethod, 1);
  EXPECT_EQ(ws.options.erfixperc, 70);
  EXPECT_EQ(ws.session.RainKind, 3);
  EXPECT_DOUBLE_EQ(ws.rain.Data.MonthRain[1], 12.0);
  EXPECT_DOUBLE_EQ(ws.rain.Data.MonthRain[6], 160.4);
  EXPECT_DOUBLE_EQ(ws.rain.Data.MonthRain[12], 0.0);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Rain), dsSaved);
  EXPECT_EQ(ws.session.File(DataKind::Rain), path);

  // A name relative to the working folder is kept as the full path.
  const std::string relative = std::filesystem::relative(path).string();
  ASSERT_TRUE(OpenRainFile(ws, relative));
  EXPECT_EQ(ws.session.File(DataKind::Rain),
            std::filesystem::absolute(relative).lexically_normal().string());
}

TEST_F(RainFile, OldFormatFirstLine) {
  struct Case {
    const char* line;
    bool ok;
  };
  // The third field is the method; the fields must end with commas, and a missing final comma, a
  // non-numeric method or a fractional factor fails the whole file.
  const Case cases[] = {
      {"\"A very long station name indeed\",x,3,y,60,1,-5,0,20,", true},
      {"Plain,1990,2,", true},
      {"Plain,1990,2", false},                    // the method must be followed by a comma
      {"Plain,1990,1,75", false},                 // so must the percentage
      {"Plain,1990,3,y,60,0.5,-5,1,20,", false},  // the empirical factors are whole numbers
      {"Plain,1990,x,", false},
      {"Plain", false},
      {"", false},
  };
  for (const auto& c : cases) {
    test::ScriptedUi u;
    Workspace w(u, {2026, 12, 10});
    std::string text = std::string(c.line) + "\r\n";
    // The second number on each month line is that month's rain, so November reads 11.5.
    for (int m = 1; m <= 12; ++m) text += "0 " + std::to_string(m) + ".5\r\n";
    const std::string path = dir.File("old.cli");
    WriteText(path, text);
    EXPECT_EQ(ReadRainFile(w, path), c.ok) << c.line;
    if (c.ok) {
      EXPECT_TRUE(u.shown.empty());
      EXPECT_DOUBLE_EQ(w.rain.Data.MonthRain[11], 11.5);
    } else {
      EXPECT_EQ(u.TextsOf("error"), std::vector<std::string>{ReadingError(path)}) << c.line;
    }
  }
  {  // the months become those of a monthly rain file: held to the same range
    test::ScriptedUi bad;
    Workspace w(bad, {2026, 12, 10});
    // January's -2.0 is negative, outside the range of a monthly rain, so the read fails.
    std::string text = "\"S\",x,2,y,0,0,0,0,0,\r\n0 -2.0\r\n";
    for (int m = 2; m <= 12; ++m) text += "0 1\r\n";
    WriteText(dir.File("bad.cli"), text);
    EXPECT_FALSE(ReadRainFile(w, dir.File("bad.cli")));
  }
  test::ScriptedUi u;
  Workspace w(u, {2026, 12, 10});
  const std::string path = dir.File("long.cli");
  std::string text = "\"A very long station name indeed\",x,3,y,60,1,-5,0,20,\r\n";
  for (int m = 1; m <= 12; ++m) text += "0 1\r\n";
  WriteText(path, text);
  ASSERT_TRUE(ReadRainFile(w, path));
  // The station is cut to its first 20 characters, trailing blank included.
  EXPECT_EQ(w.rain.Data.RainStation, "A very long station ");
  EXPECT_EQ(w.options.rainx, 60);
  EXPECT_DOUBLE_EQ(w.options.raina, 1);
  EXPECT_EQ(w.options.rainb, -5);
  EXPECT_DOUBLE_EQ(w.options.rainc, 0);
  EXPECT_EQ(w.options.raind, 20);
}

TEST_F(RainFile, LongFileNamesAreUsedWhole) {
  // Messages show at most 120 characters of the name; the file itself is the one named.
  FillRecord(ws.rain);
  ws.session.RainKind = 3;
  // 150 'r's plus the extension go past the 120 characters that messages show.
  const std::string path = dir.File(std::string(150, 'r') + ".crm");
  ASSERT_TRUE(WriteRainFile(ws, path));
  test::ScriptedUi u;
  Workspace w(u, {2026, 12, 10});
  ASSERT_TRUE(ReadRainFile(w, path));
  EXPECT_EQ(w.session.File(DataKind::Rain), path);
  EXPECT_EQ(w.rain.Data.RainStation, "Upper Valley 12");

  const std::string absent = dir.File(std::string(150, 'a') + ".crm");
  EXPECT_FALSE(ReadRainFile(w, absent));
  // The message carries only the first 120 characters of the absent path.
  EXPECT_EQ(u.TextsOf("error"),
            std::vector<std::string>{"Error opening file " + absent.substr(0, 120) +
                                     "\rProbable cause: file does not exist\rCause: No such file "
                                     "or directory"});
}

TEST_F(RainFile, ByteValuesWrapAround) {
  const std::string path = dir.File("wrap.crm");
  // The method and percentage are read as bytes: 257 wraps to 257 − 256 = 1 and 336 to 336 − 256 =
  // 80.
  std::string text = "VESKARO 8.0 Rain data\r\nWrap\r\n257  3\r\n336  0  0  0  0  0\r\n";
  for (int m = 1; m <= 12; ++m) text += "0 0 0 0 0 0 50 0\r\n";
  WriteText(path, text);
  ASSERT_TRUE(ReadRainFile(ws, path));
  EXPECT_EQ(ws.options.ermethod, 1);
  EXPECT_EQ(ws.options.erfixperc, 80);
}

TEST_F(RainFile, BrokenFilesFailWithTheirMessage) {
  const std::string missing = dir.File("absent.crm");
  const std::string empty = dir.File("empty.crm");
  WriteText(empty, "");
  const std::string emptyOld = dir.File("empty.cli");
  WriteText(emptyOld, "");
  const std::string headerOnly = dir.File("header.crc");
  WriteText(headerOnly, "VESKARO 8.0 Rain data\r\n");
  const std::string integerYear = dir.File("year.crd");
  WriteText(integerYear,
            "VESKARO 8.0 Rain data\r\nX\r\n  4  1\r\n  0  0  0  0  0  0\r\n2019.5\r\n");
  const std::string notValid = "This file is not a valid VESKARO file";

  struct Case {
    std::string path;
    std::string message;
    int line;
    std::string token;
  };
  // The diagnostic line is 0 when the file never opened and 1 for an empty or foreign header; the
  // token is the text read there, empty when nothing was read.
  const Case cases[] = {
      {missing,
       "Error opening file " + missing +
           "\rProbable cause: file does not exist\rCause: No such file or directory",
       0, ""},
      {empty, notValid, 1, ""},
      {DataPath("rain/oldversion.crm"), notValid, 1, "VESKARO 6.0 Rain data"},
      {emptyOld, ReadingError(emptyOld), 1, ""},
      {headerOnly, ReadingError(headerOnly), 1, ""},
      {DataPath("rain/shortyear.crd"), ReadingError(DataPath("rain/shortyear.crd")), 11, ""},
      {DataPath("rain/typo.crm"), ReadingError(DataPath("rain/typo.crm")), 10, "6O.0"},
      {integerYear, ReadingError(integerYear), 5, "2019.5"},
  };
  for (const auto& c : cases) {
    test::ScriptedUi u;
    Workspace w(u, {2026, 12, 10});
    // Values set before the read that a failed read must leave as they are, with the status still
    // dsNone.
    w.rain.Data.MonthRain[1] = 3.3;
    w.options.ermethod = 2;
    w.session.RainKind = 2;
    RainFileDiagnostic diag;
    EXPECT_FALSE(ReadRainFile(w, c.path, &diag)) << c.path;
    EXPECT_EQ(u.TextsOf("error"), std::vector<std::string>{c.message}) << c.path;
    EXPECT_EQ(diag.line, c.line) << c.path;
    EXPECT_EQ(diag.token, c.token) << c.path;
    // Nothing of a failed file reaches the workspace.
    EXPECT_EQ(w.rain.Data.MonthRain[1], 3.3);
    EXPECT_EQ(w.options.ermethod, 2);
    EXPECT_EQ(w.session.RainKind, 2);
    EXPECT_EQ(w.session.StatusOf(DataKind::Rain), dsNone);
  }
}

TEST_F(RainFile, DecadeDataSavedUnderADailyNameDoesNotReadBack) {
  FillRecord(ws.rain);
  ws.session.RainKind = 2;
  const std::string path = dir.File("wrong.CRD");
  ASSERT_TRUE(WriteRainFile(ws, path));
  // The writer follows RainKind, not the extension, so a decade layout lands under a .CRD name.
  EXPECT_NE(ReadText(path).find("\r\n     11.1      6.3"), std::string::npos);

  test::ScriptedUi u;
  Workspace w(u, {2026, 12, 10});
  RainFileDiagnostic diag;
  EXPECT_FALSE(ReadRainFile(w, path, &diag));
  EXPECT_EQ(u.TextsOf("error"), std::vector<std::string>{ReadingError(path)});
  EXPECT_EQ(diag.line, 5);
  EXPECT_EQ(diag.token, "11.1");
}

// A rain that no rain window takes (negative, or more than 999.9 mm) in the periods of the
// file's kind is refused where it stands; the same number in a derived column is read.
TEST_F(RainFile, RainsNoWindowTakesAreRefused) {
  const std::string month = "      -99.9    -99.9    -99.9    -99.9    -99.9    -99.9";
  const std::string head = "VESKARO 8.0 Rain data\r\nRange\r\n  4  3\r\n  0  0  0  0  0  0\r\n";
  struct Case {
    const char* value;
    bool read;
  } cases[] = {{"1e308", false}, {"-5.0", false}, {"1000.0", false},
               {"999.9", true},  {"0.0", true},   {"-99.9", true}};
  for (const Case& c : cases) {
    std::string text = head;
    for (int m = 1; m <= 12; ++m)
      text += month + (m == 3 ? FormatC(" %10s", c.value) : std::string("      10.0")) +
              "     -99.9\r\n";
    const std::string path = dir.File("range.crm");
    WriteText(path, text);
    test::ScriptedUi u;
    Workspace w(u, {2026, 12, 10});
    RainFileDiagnostic diag;
    EXPECT_EQ(ReadRainFile(w, path, &diag), c.read) << c.value;
    if (!c.read) {
      EXPECT_EQ(diag.line, 7) << c.value;
      EXPECT_EQ(diag.token, c.value);
      EXPECT_EQ(u.TextsOf("error"), std::vector<std::string>{ReadingError(path)});
    }
  }
}

TEST_F(RainFile, OpenFailureKeepsTheRecord) {
  FillRecord(ws.rain);
  // A copy taken before the failed open; the file name and status from ReaderSucceeded must also
  // survive.
  const RainState before = ws.rain;
  ws.session.ReaderSucceeded(DataKind::Rain, "/earlier/file.crm");
  EXPECT_FALSE(OpenRainFile(ws, DataPath("rain/typo.crm")));
  EXPECT_EQ(ws.rain.Data.RainStation, before.Data.RainStation);
  EXPECT_EQ(ws.rain.Data.MonthRain[1], before.Data.MonthRain[1]);
  EXPECT_EQ(ws.rain.Data.DayRain[1][1], before.Data.DayRain[1][1]);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Rain), dsSaved);
  EXPECT_EQ(ws.session.File(DataKind::Rain), "/earlier/file.crm");
}

TEST_F(RainFile, WriteFailureIsReportedAndKeepsNoHalfFile) {
  FillRecord(ws.rain);
  const std::string path = dir.File("no/such/folder/rain.crm");
  EXPECT_FALSE(WriteRainFile(ws, path));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error writing data to file " + path +
                                     "\rPossible causes: invalid target drive/dir or file is "
                                     "read-only\rCause: No such file or directory"});

  // A target that cannot be replaced leaves what was there.
  const std::string blocked = dir.File("blocked.crm");
  // A folder under the target name, which a file cannot replace.
  ASSERT_EQ(::mkdir(blocked.c_str(), 0755), 0);
  EXPECT_FALSE(WriteRainFile(ws, blocked));
  EXPECT_TRUE(std::filesystem::is_directory(blocked));
  int entries = 0;
  // Counts every entry in the test folder; the blocked folder itself is the one expected.
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1);  // no temporary file left beside it
}

TEST_F(RainFile, OutOfLayoutValuesStillReadBack) {
  // Numbers wider than their column (a hand-edited file) and a station with a line end. The
  // derived columns read back whatever their width; a typed day rain beyond what the daily
  // window takes is refused where it stands.
  ws.session.RainKind = 1;
  ClearRain(ws);
  // The line end cuts the station: only "Two" comes back, and the read still succeeds.
  ws.rain.Data.RainStation = "Two\nlines";
  ws.rain.Data.DecadeEffRain[1][1] = 123456.7;
  ws.rain.Data.DecadeEffRain[1][2] = 9999.9;
  ws.rain.Data.MonthEffRain[1] = 1234567890.1;
  ws.rain.Data.DayRain[1][1] = 999.9;
  const std::string path = dir.File("wide.crd");
  ASSERT_TRUE(WriteRainFile(ws, path));
  test::ScriptedUi u;
  Workspace w(u, {2026, 12, 10});
  ASSERT_TRUE(ReadRainFile(w, path));
  EXPECT_EQ(w.rain.Data.RainStation, "Two");
  EXPECT_DOUBLE_EQ(w.rain.Data.DecadeEffRain[1][1], 123456.7);
  EXPECT_DOUBLE_EQ(w.rain.Data.DecadeEffRain[1][2], 9999.9);
  EXPECT_DOUBLE_EQ(w.rain.Data.DayRain[1][1], 999.9);
  // A day left by ClearRain reads back as 0.
  EXPECT_DOUBLE_EQ(w.rain.Data.DayRain[1][3], 0);
  EXPECT_DOUBLE_EQ(w.rain.Data.MonthEffRain[1], 1234567890.1);

  // A day rain of 123456.7 is more than the daily window takes, so the read stops on that token.
  ws.rain.Data.DayRain[1][2] = 123456.7;
  ASSERT_TRUE(WriteRainFile(ws, path));
  RainFileDiagnostic diag;
  EXPECT_FALSE(ReadRainFile(w, path, &diag));
  EXPECT_EQ(diag.token, "123456.7");
}

}  // namespace
}  // namespace vsk
