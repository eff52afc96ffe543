#include "output/vsktableclip.h"

#include "output/vskreport.h"

namespace vsk {

namespace {

// A column takes input when one of its cells below the headings does; a row when one of its
// cells does. Hidden columns never take pasted text.
bool ColumnEditable(const TableContent& t, int column) {
  if (t.ColumnHidden(column)) return false;
  for (int r = t.headingRows; r < t.RowCount(); ++r)
    if (t.At(r, column).editable) return true;
  return false;
}

bool RowEditable(const TableContent& t, int row) {
  for (int c = 0; c < t.ColumnCount(); ++c)
    if (t.At(row, c).editable && !t.ColumnHidden(c)) return true;
  return false;
}

}  // namespace

std::string TableClipboardText(const TableContent& table, bool withHeadings) {
  const int firstRow = withHeadings ? 0 : table.headingRows;
  const int firstColumn = withHeadings ? 0 : table.labelColumns;
  std::string out;
  for (int r = firstRow; r < table.RowCount(); ++r) {
    for (int c = firstColumn; c < table.ColumnCount(); ++c) {
      if (table.ColumnHidden(c)) continue;
      out += table.Text(r, c);
      out += '\t';
    }
    out += "\r\n";
  }
  return out;
}

std::string TableCsvFileText(const TableContent& table) {
  std::string out;
  for (int r = 0; r < table.RowCount(); ++r) {
    bool first = true;
    for (int c = 0; c < table.ColumnCount(); ++c) {
      if (table.ColumnHidden(c)) continue;
      if (!first) out += ',';
      first = false;
      out += CsvField(table.Text(r, c));
    }
    out += "\r\n";
  }
  return out;
}

std::vector<PastedCell> PasteIntoTable(TableContent& table, int row, int column,
                                       std::string_view text) {
  std::vector<PastedCell> placed;
  const int startColumn = column;
  size_t i = 0;
  while (i < text.size()) {
    size_t end = i;
    while (end < text.size() && text[end] != '\t' && text[end] != '\r' && text[end] != '\n') ++end;
    const std::string cell(text.substr(i, end - i));
    if (row >= 0 && column >= 0 && row < table.RowCount() && column < table.ColumnCount()) {
      while (column < table.ColumnCount() && !ColumnEditable(table, column)) ++column;
      while (row < table.RowCount() && !RowEditable(table, row)) ++row;
      if (row < table.RowCount() && column < table.ColumnCount() &&
          table.At(row, column).editable) {
        table.SetText(row, column, cell);
        placed.push_back({row, column, cell});
      }
    }
    if (end >= text.size()) break;
    if (text[end] == '\t') {
      ++column;
      i = end + 1;
      // A tab that ends a row (as the copy writes it) starts no further cell.
      if (i == text.size()) break;
      if (text[i] != '\r' && text[i] != '\n') continue;
      end = i;
    }
    // A line end: the next row, back at the start column; empty lines are passed over.
    ++row;
    column = startColumn;
    i = end;
    while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
  }
  return placed;
}

}  // namespace vsk
