/*
 * Turns tables into report text, and builds, joins and writes whole report files. GridToText
 * either lays a table out in fixed-width columns or writes it as plain comma lines. In the
 * fixed-width form, body numbers are first aligned on their decimal points and cells are placed
 * with the field helpers. TableToCsv and CsvField give a quoted CSV export. SectionLines and
 * ReportTextFileLines assemble sections and the closing band. WriteReportTextFile joins the lines
 * with CR LF and writes them through WriteFileAtomic, showing an error through ws.ui on failure.
 */
#include "output/vskreport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vsksessionstate.h"
#include "core/vskworkspace.h"

namespace vsk {

namespace {

// The parts of a number text: characters before the point (the sign included) and from the
// point on (0 without a point).
struct NumberParts {
  size_t whole = 0;
  size_t decimals = 0;
};

// For example, "-12.34" gives whole 3 (the sign counts) and decimals 3 (the point counts), and "7"
// gives {1, 0}.
NumberParts PartsOf(std::string_view number) {
  const size_t point = number.find('.');
  if (point == std::string_view::npos) return {number.size(), 0};
  return {point, number.size() - point};
}

}  // namespace

// Rejects "", "-", "1.", ".5", "+1", "1e3" and any text with blanks; this is why GridToText trims
// a first-column cell before testing it.
bool IsNumberText(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  auto digits = [&] {
    const size_t first = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i > first;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  return i == text.size();
}

// The first pass finds the widest whole part and the widest decimals; the second pass pads each
// number up to them, so the subtractions never go negative. For example, "5.25" and "-12.4" become
// "  5.25" and "-12.4 ", both six characters wide.
void AlignNumbers(std::vector<std::string>& cells) {
  NumberParts widest;
  for (const std::string& cell : cells) {
    if (!IsNumberText(cell)) continue;
    const NumberParts p = PartsOf(cell);
    widest.whole = std::max(widest.whole, p.whole);
    widest.decimals = std::max(widest.decimals, p.decimals);
  }
  for (std::string& cell : cells) {
    if (!IsNumberText(cell)) continue;
    const NumberParts p = PartsOf(cell);
    cell = std::string(widest.whole - p.whole, ' ') + cell +
           std::string(widest.decimals - p.decimals, ' ');
  }
}

std::string LeftField(std::string_view text, int width) {
  const size_t n = Utf8Length(text);
  // A zero or negative width counts as 0, so the unsigned padding arithmetic below cannot wrap.
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  return std::string(text) + std::string(n < w ? w - n : 0, ' ');
}

std::string RightField(std::string_view text, int width) {
  const size_t n = Utf8Length(text);
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  return std::string(n < w ? w - n : 0, ' ') + std::string(text);
}

std::string CentreField(std::string_view text, int width) {
  const size_t n = Utf8Length(text);
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  if (n >= w) return std::string(text);
  const size_t before = (w - n) / 2;
  return std::string(before, ' ') + std::string(text) + std::string(w - n - before, ' ');
}

// The function works in two passes: widths are fixed per column over all rows first, then each row
// is printed with them.
void GridToText(const TableContent& table, std::vector<std::string>& lines, int firstWidth,
                int otherWidth, bool commaSeparated) {
  const int rows = table.RowCount();
  const int columns = table.ColumnCount();
  // The cells as they are printed, column by column, and the width of each column.
  std::vector<std::vector<std::string>> cells(static_cast<size_t>(columns));
  std::vector<size_t> widths(static_cast<size_t>(columns));
  if (!commaSeparated) {
    // Clamping keeps the body iterators inside the column even when headingRows is negative or
    // larger than the row count.
    const int body = std::clamp(table.headingRows, 0, rows);
    for (int c = 0; c < columns; ++c) {
      std::vector<std::string>& column = cells[static_cast<size_t>(c)];
      for (int r = 0; r < rows; ++r) column.push_back(table.Text(r, c));
      // Headings stay as they are (centred); the body's numbers line up on their points.
      std::vector<std::string> numbers(column.begin() + body, column.end());
      AlignNumbers(numbers);
      std::copy(numbers.begin(), numbers.end(), column.begin() + body);
      const int nominal = c == 0 ? firstWidth : otherWidth;
      size_t width = nominal > 0 ? static_cast<size_t>(nominal) : 0;
      for (int r = 0; r < rows; ++r) {
        const std::string& cell = column[static_cast<size_t>(r)];
        // The first column cuts a long label, never a number.
        if (c == 0 && (r < body || !IsNumberText(TrimBlanks(cell)))) continue;
        // A cell as wide as its column would touch the next one: one blank more.
        if (const size_t n = Utf8Length(cell); n > 0 && n + 1 > width) width = n + 1;
      }
      // For example, with a nominal width of 9, a body cell "1234.5678" of nine characters widens
      // the column to 10 on every row.
      widths[static_cast<size_t>(c)] = width;
    }
  }
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < columns; ++c) {
      // In this mode cells go out as the table holds them, neither trimmed nor quoted; TableToCsv
      // does both.
      if (commaSeparated) {
        line += table.Text(r, c);
        if (c < columns - 1) line += ',';
        continue;
      }
      const std::string& cell = cells[static_cast<size_t>(c)][static_cast<size_t>(r)];
      const int width = static_cast<int>(widths[static_cast<size_t>(c)]);
      line += c == 0 ? LeftAlignChars(cell, ' ', width) : CentreField(cell, width);
    }
    lines.push_back(std::move(line));
    // An empty line between the table heading and its body.
    if (r < 4 && r + 1 < rows && columns > 0 && table.Text(r, 0).empty() &&
        !table.Text(r + 1, 0).empty())
      lines.emplace_back();
  }
  // The closing empty line is added in both modes, even for a table with no rows.
  lines.emplace_back();
}

void GridToText(const TableContent& table, std::vector<std::string>& lines, bool commaSeparated) {
  GridToText(table, lines, table.reportFirstWidth, table.reportOtherWidth, commaSeparated);
}

// Text without a comma, quote or line break is returned unchanged; for example, a"b,c becomes
// "a""b,c".
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string out = "\"";
  for (char ch : text) {
    if (ch == '"') out += '"';
    out += ch;
  }
  out += '"';
  return out;
}

std::string TableToCsv(const TableContent& table) {
  std::string out;
  for (int r = 0; r < table.RowCount(); ++r) {
    for (int c = 0; c < table.ColumnCount(); ++c) {
      if (c > 0) out += ',';
      // Cells lose the blanks that pad them in a window (names read from files keep their
      // field's blanks): a CSV field holds the value alone.
      out += CsvField(TrimBlanks(table.Text(r, c)));
    }
    out += '\n';
  }
  return out;
}

// A relative path is resolved against the current directory and cleaned of "." and ".." parts; for
// example, work/../rain.csv becomes the current directory plus rain.csv. If absolute() fails, the
// path is shown as given.
std::string ReportFileName(const std::string& path) {
  if (path.empty() || path == kUntitled) return path;
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(path, ec);
  return ec ? path : whole.lexically_normal().string();
}

std::string ReportFileLine(const std::string& fileText, const std::string& path) {
  return "(" + fileText + ReportFileName(path) + ")";
}

std::vector<std::string> DataTitleLines(const std::string& title, const std::string& fileText,
                                        const std::string& path) {
  return {"", title, ReportFileLine(fileText, path), ""};
}

// Index 1 is the title line, because DataTitleLines and ScheduleReportTitleLines both start with
// an empty line; a block of one line or fewer is left as it is.
std::vector<std::string> SectionLines(const ReportSection& section) {
  std::vector<std::string> out = section.titleLines;
  if (out.size() > 1) out[1] = UpperCase(out[1]);
  out.insert(out.end(), section.dataLines.begin(), section.dataLines.end());
  for (std::string& line : out) line = Utf8FromMixedText(line);
  return out;
}

std::vector<std::string> ReportTextFileLines(const std::vector<ReportSection>& sections,
                                             const std::string& programName,
                                             const std::string& dateTime) {
  std::vector<std::string> out;
  for (const ReportSection& section : sections) {
    const auto lines = SectionLines(section);
    out.insert(out.end(), lines.begin(), lines.end());
  }
  out.push_back(programName);
  out.push_back(dateTime);
  out.push_back(Blanks(150));
  return out;
}

// The last line also gets the ending.
std::string JoinLines(const std::vector<std::string>& lines, const char* lineEnd) {
  std::string out;
  for (const auto& line : lines) {
    out += line;
    out += lineEnd;
  }
  return out;
}

// The shown name is cut to 120 bytes and the message carries the cause that WriteFileAtomic
// recorded in `failure`.
bool WriteReportTextFile(Workspace& ws, const std::string& path,
                         const std::vector<std::string>& lines) {
  FileFailure failure;
  if (WriteFileAtomic(path, JoinLines(lines, "\r\n"), &failure)) return true;
  constexpr size_t kMaxShownName = 120;  // file names in messages
  ws.ui.error(
      WithCause(FormatText(ws.text(Msg::OutReportWriteError), {path.substr(0, kMaxShownName)}),
                failure, ws.texts));
  return false;
}

}  // namespace vsk
