// Report text: tables as fixed-width or comma-separated lines, the sections of a report, and
// the plain-text form of a report as a text file holds it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskglobal.h"  // LeftAlignChars: report lines left-align by characters
#include "output/vsktablecontent.h"

namespace vsk {

struct Workspace;

// How a report is being prepared.
struct ReportOptions {
  // "Use commas for column separation in tables", in force only for text-file output.
  bool commaSeparated = false;
  // Daily climate data: every month (true) or only `currentMonth` (the tab shown).
  bool allMonths = true;
  int currentMonth = 1;  // 1..12, or 13 for the year summary
};

// Appends the table as text lines. With commas off the first column's cells are left-aligned
// to `firstWidth` and every other cell is centred in `otherWidth`; the numbers of a column's
// body rows are first padded so that their decimal points line up (AlignNumbers). Only a label
// of the first column is cut to its width: a column with a cell (in the first column, a number)
// that would leave no blank beside it is widened, on every row, to that cell and one blank, so
// that no number is cut and no two cells run together. With commas on the cells are written as
// they are, separated by ",". An empty line follows a heading row with an empty first cell when
// the next row starts the body (within the first four rows), and one ends the table.
void GridToText(const TableContent& table, std::vector<std::string>& lines, int firstWidth,
                int otherWidth, bool commaSeparated);
// The same with the table's own report widths.
void GridToText(const TableContent& table, std::vector<std::string>& lines, bool commaSeparated);

// The table as comma-separated values, one line per row, heading rows first; each cell without
// the blanks around it, and a cell holding a comma, a double quote or a line break quoted with
// doubled inner quotes. Hidden columns are kept (the report shows them too).
std::string TableToCsv(const TableContent& table);
// A cell of a CSV line: quoted, with doubled inner quotes, when it holds a comma, a double
// quote or a line break.
std::string CsvField(const std::string& text);

// A number as RealToText and IntToText write it: an optional minus sign, digits, and a point
// followed by digits.
bool IsNumberText(std::string_view text);
// Pads the numbers among `cells` with blanks, on the left up to the longest whole part and on
// the right up to the longest decimals, so that, centred or aligned alike, their decimal points
// line up; other texts stay as they are.
void AlignNumbers(std::vector<std::string>& cells);

// The text in a field of `width` characters, left-aligned, right-aligned or centred with blanks
// (an odd surplus puts the extra blank on the right); a longer text is never cut, it takes its
// own length. Widths count characters.
std::string LeftField(std::string_view text, int width);
std::string RightField(std::string_view text, int width);
std::string CentreField(std::string_view text, int width);

// The name of a data file as a report shows it: the whole path ("untitled" as it is).
std::string ReportFileName(const std::string& path);
// The file line of a title block: "(" + `fileText` + the whole path + ")".
std::string ReportFileLine(const std::string& fileText, const std::string& path);

// One section of a report: the title block and the data lines of one window.
struct ReportSection {
  std::vector<std::string> titleLines;
  std::vector<std::string> dataLines;
};

// The standard title block of a data window: an empty line, `title`, "(File: path)" with the
// whole path, an empty line.
std::vector<std::string> DataTitleLines(const std::string& title, const std::string& fileText,
                                        const std::string& path);

// The section as the report prints it: the title block with its second line in capitals,
// then the data lines, every line in UTF-8 (Utf8FromMixedText): a path that the file system
// gave in another encoding never reaches a report beside the UTF-8 of names and units.
std::vector<std::string> SectionLines(const ReportSection& section);

// A report as a text file holds it: the sections in order, then the summary band (the
// program's name, the date and time of printing, and a line of 150 blanks that fixes the
// text width). `programName` is the catalogue's "Veskaro 8.0 Bèta".
std::vector<std::string> ReportTextFileLines(const std::vector<ReportSection>& sections,
                                             const std::string& programName,
                                             const std::string& dateTime);

// Writes a report text file: `lines` (ReportTextFileLines) each ended by CR LF, through a
// temporary file beside `path`, so that a failure leaves a previous file as it was. A failure
// shows "Error writing data to file %s..." and gives false.
bool WriteReportTextFile(Workspace& ws, const std::string& path,
                         const std::vector<std::string>& lines);

// The lines joined, each ended by `lineEnd`.
std::string JoinLines(const std::vector<std::string>& lines, const char* lineEnd = "\n");

}  // namespace vsk
