// Table copy and paste as text: a table goes to the clipboard as tab-separated cells, rows
// ended by CR LF (a carriage return alone would run every row into one line in the text
// editors of this platform); a block of such text (also copied from a spreadsheet, rows
// ended by CR LF or LF) is pasted into the editable cells of a table from its current cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/vsktablecontent.h"

namespace vsk {

// The table as clipboard text: every cell followed by a tab, every row by CR LF.
// `withHeadings` false: the data area only (below the heading rows, right of the label
// columns). Hidden columns are left out.
std::string TableClipboardText(const TableContent& table, bool withHeadings);
// The cells of the clipboard copy with headings, as a CSV file holds them: comma-separated,
// quoted where needed, rows ended by CR LF.
std::string TableCsvFileText(const TableContent& table);

// A pasted cell: where it goes and its text.
struct PastedCell {
  int row = 0;
  int column = 0;
  std::string text;
};

// Places clipboard text in the table from the current cell (row, column): cells are read up
// to a tab, a line end or the end of the text; each goes to the next editable position
// (non-editable columns are passed to the right, non-editable rows downwards); after a tab
// the position moves one column right, after a line end one row down and back to the start
// column (further line ends are passed over). Cells that fall outside the table or on a cell
// that takes no input are dropped. `table` gets the pasted texts; the cells are returned in
// the order they were placed.
std::vector<PastedCell> PasteIntoTable(TableContent& table, int row, int column,
                                       std::string_view text);

}  // namespace vsk
