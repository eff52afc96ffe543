// The table part of every table window: renders a GUI-free sheet with its tabs, the cell
// editor (entry length and characters from the sheet), commit, sizing, the Estimate command,
// copy and paste through the clipboard and the pop-up menu of input and output tables.
#pragma once

#include <QStringList>
#include <QWidget>
#include <string>

#include "output/vsksheet.h"

class QMenu;
class QTabBar;

namespace vsk {

struct Workspace;
class ContentTableView;
class TableContentModel;
class TableEntryDelegate;

class SheetTable : public QWidget {
  Q_OBJECT
 public:
  SheetTable(Workspace& ws, Sheet& sheet, QWidget* parent = nullptr);
  ~SheetTable() override;

  // Builds the content of the shown tab again from the records (also after a language switch:
  // the tab captions and headings come from the sheet).
  Q_INVOKABLE void Show();
  // Stores the edit in progress (the commit of a window).
  void Commit();
  bool Editing() const;
  // The shown tab, 1-based (1 without tabs).
  int CurrentTab() const;
  // The edit of a cell as the editor delivers it when the user ends typing.
  void CellEdited(int row, int column, const QString& text);

  bool EstimateAvailable() const;
  // Estimates the current cell. True when the records changed.
  bool EstimateCurrentCell();

  // Copy and paste through the clipboard.
  void CopyTable(bool withHeadings);
  // Pastes the clipboard text from the current cell; asks "Accept pasted data ?" first.
  void PasteTable();
  bool CanPaste() const;
  // The pop-up menu of the table (filled as it is shown).
  QMenu* PopupMenu() const { return popup_; }

  // The size that shows the sheet's visible rows whole: the size the table asks for. It
  // shrinks below that with scroll bars when the frame has less room.
  QSize TableSize() const;
  QSize sizeHint() const override { return TableSize(); }
  QSize minimumSizeHint() const override { return {200, 150}; }

  ContentTableView* Table() const { return table_; }
  TableContentModel* Model() const { return model_; }
  QTabBar* Tabs() const { return tabs_; }
  QWidget* CellEditor() const;
  // The column headings shown, one text a column.
  QStringList Headings() const;

 signals:
  // The records or their status changed through this table.
  void dataEdited();
  void currentCellChanged();
  // Before the pop-up menu is shown: the window commits.
  void aboutToShowMenu();

 private:
  void BuildPopup();
  void FillPopup();
  void AddCellItems();
  // Stores a text into the current cell as if typed; remembers it for Undo.
  void StoreInCurrentCell(const std::string& text);
  // True when every character of the text (blanks around it aside) can be typed into a cell.
  bool Typeable(const std::string& text) const;

  struct LastEdit {
    int tab = 0, row = -1, column = -1;
    std::string before;
  };

  Workspace& ws_;
  Sheet& sheet_;
  QTabBar* tabs_ = nullptr;
  ContentTableView* table_ = nullptr;
  TableContentModel* model_ = nullptr;
  TableEntryDelegate* delegate_ = nullptr;
  QMenu* popup_ = nullptr;
  std::string remembered_;  // the text a cell had when its edit began
  LastEdit lastEdit_;       // the last cell edit, for Undo
};

}  // namespace vsk
