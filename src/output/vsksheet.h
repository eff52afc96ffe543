// A window's tables as the window shows them, without any window: the tabs, the content of
// each tab, what a typed entry may hold, the after-edit handler, the Estimate command and the
// rows a window shows. The Qt table window renders any sheet; the clipboard copy, the paste
// and the report text read the same content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/vsktablecontent.h"

namespace vsk {

class Sheet {
 public:
  virtual ~Sheet() = default;

  // The names of the tabs; empty for a sheet of one table without tabs.
  virtual std::vector<std::string> TabNames() const { return {}; }
  // The table of tab `tab` (1-based; 1 for a sheet without tabs), built from the records.
  virtual TableContent Content(int tab) = 0;
  // True for an input table, whose cells take typed and pasted values.
  virtual bool IsInput() const { return true; }
  // The most characters the user may type into the cell; 0: no limit. The limit is for
  // typing only: texts the program shows are never cut.
  virtual int EntryLength(int tab, int row, int column) const;
  // The characters a typed entry may hold, as a regular expression of the whole entry.
  virtual std::string EntryPattern() const { return "[0-9.\\-]*"; }
  // After the edit of a cell: `text` as typed (or pasted), `before` the text the cell had when
  // the edit began. Checks, stores and recomputes; messages go to the workspace's Ui. True
  // when the records or their status changed.
  virtual bool CellEdited(int tab, int row, int column, std::string_view text,
                          std::string_view before, bool fromPaste) = 0;
  // After every cell of a pasted block went through CellEdited.
  virtual void PasteFinished(int tab);
  // The Estimate command for the cell.
  virtual bool Estimable(int tab, int row, int column) const;
  virtual bool Estimate(int tab, int row, int column);
  // The table rows a window shows without scrolling.
  virtual int VisibleRows() const { return 14; }
};

}  // namespace vsk
