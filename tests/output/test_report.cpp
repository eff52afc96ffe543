#include <gtest/gtest.h>

#include <filesystem>

#include "core/vskworkspace.h"
#include "output/vskreport.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

TableContent Table(const std::vector<std::vector<std::string>>& rows) {
  TableContent t(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      t.SetText(static_cast<int>(r), static_cast<int>(c), rows[r][c]);
  return t;
}

TEST(GridToText, CommaSeparatedWritesCellsAsTheyAre) {
  std::vector<std::string> lines;
  GridToText(Table({{"Month", "Min Temp", "Max Temp"}}), lines, 10, 10, true);
  EXPECT_EQ(lines, (std::vector<std::string>{"Month,Min Temp,Max Temp", ""}));
}

TEST(GridToText, FixedWidthCutsFirstColumnLabelsAndCentresTheOthers) {
  std::vector<std::string> lines;
  TableContent t = Table({{"September", "ab", "x"}});
  t.headingRows = 0;
  GridToText(t, lines, 6, 7, false);
  // "ab" centred in 7: two blanks before, three after; the label is cut to its width.
  EXPECT_EQ(lines, (std::vector<std::string>{"Septem  ab      x   ", ""}));
}

TEST(GridToText, NoNumberIsCutAndDecimalPointsLineUp) {
  // A heading row, then numbers of different lengths, a text cell and a missing value. Widths:
  // first column 4, others 5; "1374.3" needs 7 (itself and a blank), on every row.
  std::vector<std::string> lines;
  GridToText(Table({{"Day", "Rain", "Total", "Ks"},
                    {"1", "0.0", "1374.3", "1.00"},
                    {"10", "12.5", "", "0.5"},
                    {"End", "-3.0", "98.7", "End"},
                    {"10000", "", "7", "-"}}),
             lines, 4, 5, false);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                // Headings centred in their columns, "Total" in the widened one.
                "Day   Rain  Total  Ks  ",
                // Numbers padded to the column's widest number, then centred, so that
                // the points and the units line up ("7" under the 8 of "98.7"); "End"
                // and "-" are text, centred on their own.
                "    1  0.0 1374.3 1.00 ", "   10 12.5        0.5  ", "End   -3.0   98.7  End ",
                // The first column widens for a number (itself and a blank).
                "10000         7     -  ", ""}));
}

TEST(GridToText, CommaSeparatedCellsAreNeitherPaddedNorCut) {
  std::vector<std::string> lines;
  GridToText(Table({{"Month", "Rain"}, {"January", "1374.3"}, {"February", "2.0"}}), lines, 3, 4,
             true);
  EXPECT_EQ(lines, (std::vector<std::string>{"Month,Rain", "January,1374.3", "February,2.0", ""}));
}

TEST(GridToText, CountsCharactersNotBytes) {
  std::vector<std::string> lines;
  GridToText(Table({{"°C", "MJ/m²/day"}}), lines, 3, 11, false);
  EXPECT_EQ(lines[0], "°C  MJ/m²/day ");
  lines.clear();
  // A first-column label is cut by characters; another cell widens its column to itself and
  // a blank.
  GridToText(Table({{"°C°C", "x"}}), lines, 3, 1, false);
  EXPECT_EQ(lines[0], "°C°x ");
}

TEST(AlignNumbers, PadsWholePartsAndDecimals) {
  std::vector<std::string> cells = {"0.40", "100.0", "-3", "-", "", "1.2.3", "abc"};
  AlignNumbers(cells);
  EXPECT_EQ(cells,
            (std::vector<std::string>{"  0.40", "100.0 ", " -3   ", "-", "", "1.2.3", "abc"}));
}

TEST(ReportFields, NeverCutAndCountCharacters) {
  EXPECT_EQ(LeftField("Côte", 6), "Côte  ");
  EXPECT_EQ(LeftField("Nairobi Dagoretti", 5), "Nairobi Dagoretti");
  EXPECT_EQ(RightField("1374.3", 5), "1374.3");
  EXPECT_EQ(RightField("0.0", 5), "  0.0");
  EXPECT_EQ(CentreField("ab", 7), "  ab   ");
  EXPECT_EQ(CentreField("Season", 3), "Season");
}

TEST(LeftAlignChars, PadsAndCutsByCharacters) {
  EXPECT_EQ(LeftAlignChars("1.30 °S", ' ', 9), "1.30 °S  ");
  EXPECT_EQ(LeftAlignChars("Bogotá", ' ', 6), "Bogotá");
  EXPECT_EQ(LeftAlignChars("Bogotá x", ' ', 6), "Bogotá");  // never cut inside "á"
  EXPECT_EQ(LeftAlignChars("ab", '*', 4), "ab**");
  // A byte that begins no UTF-8 sequence (text that did not come through a reader) counts as
  // one character.
  EXPECT_EQ(LeftAlignChars("1.3 \xB0S", ' ', 7), "1.3 \xB0S ");
  EXPECT_EQ(LeftAlignChars("Bogot\xE1 x", ' ', 6), "Bogot\xE1");
}

TEST(GridToText, SeparatesTheHeadingFromTheBodyOnly) {
  // Two heading rows with an empty first cell, a body whose fifth row has an empty label.
  std::vector<std::string> lines;
  GridToText(
      Table({{"", "Rain"}, {"", "mm"}, {"Jan", "1"}, {"Feb", "2"}, {"", ""}, {"Total", "3"}}),
      lines, 5, 4, true);
  EXPECT_EQ(lines,
            (std::vector<std::string>{",Rain", ",mm", "", "Jan,1", "Feb,2", ",", "Total,3", ""}));
}

TEST(TableToCsv, QuotesOnlyWhatNeedsIt) {
  EXPECT_EQ(TableToCsv(Table({{"a", "b,c", "say \"x\""}, {"", "1.5", ""}})),
            "a,\"b,c\",\"say \"\"x\"\"\"\n,1.5,\n");
}

// A name read from a file keeps its field's blanks in the window; its CSV field does not.
TEST(TableToCsv, CellsLoseTheirBlanks) {
  EXPECT_EQ(TableToCsv(Table({{"Maize (grain)     ", "  12.5 ", " a, b "}})),
            "Maize (grain),12.5,\"a, b\"\n");
}

TEST(SectionLines, UpperCasesTheTitleLine) {
  ReportSection s{DataTitleLines("Monthly rain data", "File: ", "/d/r.CRM"), {"Station: X"}};
  EXPECT_EQ(SectionLines(s), (std::vector<std::string>{"", "MONTHLY RAIN DATA", "(File: /d/r.CRM)",
                                                       "", "Station: X"}));
}

TEST(DataTitleLines, NameTheWholePath) {
  const std::string here = std::filesystem::current_path().string();
  struct Case {
    std::string path;
    std::string shown;
  };
  for (const Case& c : {Case{"/d/r.CRM", "/d/r.CRM"}, Case{"/d/x/../r.CRM", "/d/r.CRM"},
                        Case{"examples/NAIROBI.PEM", here + "/examples/NAIROBI.PEM"},
                        Case{"./r.CRM", here + "/r.CRM"}, Case{"untitled", "untitled"}}) {
    EXPECT_EQ(DataTitleLines("Rain data", "File: ", c.path)[2], "(File: " + c.shown + ")")
        << c.path;
  }
}

TEST(SectionLines, AreUtf8WhateverTheirPartsWere) {
  // A path as the file system gave it, in Windows-1252, beside a UTF-8 unit.
  const ReportSection s{DataTitleLines("Rain data", "File: ", "/d/R\xE9gion/r.CRM"),
                        {"Latitude: 1.30 \u00b0S, Station: Bogot\xE1"}};
  EXPECT_EQ(SectionLines(s),
            (std::vector<std::string>{"", "RAIN DATA", "(File: /d/R\u00e9gion/r.CRM)", "",
                                      "Latitude: 1.30 \u00b0S, Station: Bogot\u00e1"}));
}

TEST(ReportTextFileLines, SectionsInOrderThenTheSummaryBand) {
  const ReportSection rain{{"", "Monthly rain data", "(File: r.CRM)", ""}, {"Station: X"}};
  const ReportSection cwr{{"", "Crop Water Requirements", ""}, {"ETo station: Y"}};
  const auto lines = ReportTextFileLines({rain, cwr}, "Veskaro 8.0 Bèta", "10/12/26 11:52");
  EXPECT_EQ(lines, (std::vector<std::string>{"", "MONTHLY RAIN DATA", "(File: r.CRM)", "",
                                             "Station: X", "", "CROP WATER REQUIREMENTS", "",
                                             "ETo station: Y", "Veskaro 8.0 Bèta", "10/12/26 11:52",
                                             std::string(150, ' ')}));
}

TEST(WriteReportTextFile, WritesTheLinesWithCrLfAndReportsAFailure) {
  test::ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  test::TempDir dir;
  const std::string path = dir.File("report.TXT");
  ASSERT_TRUE(WriteReportTextFile(ws, path, {"", "CROP WATER REQUIREMENTS", "Veskaro 8.0 Bèta"}));
  EXPECT_EQ(test::ReadText(path), "\r\nCROP WATER REQUIREMENTS\r\nVeskaro 8.0 Bèta\r\n");
  const std::string folder = dir.File("missing/report.TXT");
  EXPECT_FALSE(WriteReportTextFile(ws, folder, {"x"}));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error writing data to file " + folder +
                                     "\rPossible causes: invalid target drive/dir or file is "
                                     "read-only\rCause: No such file or directory"});
}

}  // namespace
}  // namespace vsk
