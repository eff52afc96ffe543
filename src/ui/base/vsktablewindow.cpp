#include "ui/base/vsktablewindow.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "output/vsktableclip.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktextid.h"

namespace vsk {

SheetTable::SheetTable(Workspace& ws, Sheet& sheet, QWidget* parent)
    : QWidget(parent), ws_(ws), sheet_(sheet) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  const auto tabNames = sheet_.TabNames();
  if (!tabNames.empty()) {
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("SheetTabs"));
    for (const std::string& name : tabNames) tabs_->addTab(QStd(name));
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
      Commit();
      Show();
      emit currentCellChanged();
    });
  }
  table_ = new ContentTableView(this);
  model_ = new TableContentModel(table_);
  delegate_ = new TableEntryDelegate(table_);
  table_->setModel(model_);
  table_->setItemDelegate(delegate_);
  delegate_->allowedCharacters = QStd(sheet_.EntryPattern());
  delegate_->maxLength = [this](int row, int column) {
    return sheet_.EntryLength(CurrentTab(), row, column);
  };
  delegate_->onBeginEdit = [this](const QString& text) { remembered_ = text.toStdString(); };
  model_->onEdit = [this](int row, int column, const QString& text) {
    CellEdited(row, column, text);
  };
  connect(table_, &ContentTableView::currentCellChanged, this,
          [this] { emit currentCellChanged(); });
  layout->addWidget(table_, 1);
  BuildPopup();
  Show();
  table_->FitColumns();
  SetRetranslateHook(this, "Show");
}

SheetTable::~SheetTable() {
  // The table goes down after this object: its editor must not reach the sheet any more.
  model_->onEdit = nullptr;
  delegate_->onBeginEdit = nullptr;
  delegate_->maxLength = nullptr;
}

int SheetTable::CurrentTab() const {
  return tabs_ ? tabs_->currentIndex() + 1 : 1;
}

QWidget* SheetTable::CellEditor() const {
  return delegate_->Editor();
}

bool SheetTable::Editing() const {
  return delegate_->Editing();
}

void SheetTable::Show() {
  // The tab captions come from the sheet, in the language in force.
  if (tabs_) {
    const auto names = sheet_.TabNames();
    for (int i = 0; i < tabs_->count() && i < static_cast<int>(names.size()); ++i)
      tabs_->setTabText(i, QStd(names[static_cast<size_t>(i)]));
  }
  const int columns = model_->columnCount();
  const QStringList headings = Headings();
  model_->SetContent(sheet_.Content(CurrentTab()));
  table_->ShowHeadingRows();
  // New columns, or headings of another language or unit: the columns take their room again.
  if (columns != model_->columnCount() || headings != Headings()) {
    table_->horizontalHeader()->updateGeometry();
    table_->FitColumns();
  }
}

QStringList SheetTable::Headings() const {
  QStringList headings;
  for (int c = 0; c < model_->columnCount(); ++c)
    headings << table_->model()->headerData(c, Qt::Horizontal).toString();
  return headings;
}

void SheetTable::Commit() {
  if (delegate_->Editing()) delegate_->CommitOpenEditor();
}

void SheetTable::CellEdited(int row, int column, const QString& text) {
  const std::string typed = text.toStdString();
  if (typed != remembered_) lastEdit_ = {CurrentTab(), row, column, remembered_};
  const bool changed = sheet_.CellEdited(CurrentTab(), row, column, typed, remembered_, false);
  remembered_ = typed;
  Show();
  if (changed) emit dataEdited();
}

bool SheetTable::EstimateAvailable() const {
  if (!table_->hasFocus() && !delegate_->Editing()) return false;
  const QModelIndex current = table_->currentIndex();
  return current.isValid() && sheet_.Estimable(CurrentTab(), current.row(), current.column());
}

bool SheetTable::EstimateCurrentCell() {
  Commit();
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid() || !sheet_.Estimate(CurrentTab(), current.row(), current.column()))
    return false;
  Show();
  emit dataEdited();
  return true;
}

void SheetTable::CopyTable(bool withHeadings) {
  Commit();
  QApplication::clipboard()->setText(QStd(TableClipboardText(model_->Content(), withHeadings)));
}

bool SheetTable::CanPaste() const {
  return sheet_.IsInput() && !QApplication::clipboard()->text().isEmpty();
}

void SheetTable::PasteTable() {
  Commit();
  const QString clip = QApplication::clipboard()->text();
  if (clip.isEmpty()) {
    ws_.ui.message(ws_.text(Msg::GuiNoValidClipboard));
    return;
  }
  QModelIndex current = table_->currentIndex();
  if (!current.isValid())
    current = model_->index(model_->Content().headingRows, model_->Content().labelColumns);
  // The stored texts, to tell the handlers what each cell held before the paste.
  const TableContent before = model_->Content();
  TableContent pasted = before;
  PasteIntoTable(pasted, current.row(), current.column(), clip.toStdString());
  model_->SetContent(pasted);
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::GuiAcceptPaste), Buttons::YesNo) !=
      Answer::Yes) {
    Show();
    return;
  }
  const int tab = CurrentTab();
  bool changed = false;
  for (int r = pasted.headingRows; r < pasted.RowCount(); ++r)
    for (int c = pasted.labelColumns; c < pasted.ColumnCount(); ++c) {
      if (!pasted.At(r, c).editable) continue;
      const std::string& text = pasted.Text(r, c);
      const std::string& old = before.Text(r, c);
      // A pasted text holding characters that cannot be typed into the cell is refused as a
      // typed value out of range would be: the cell keeps its value.
      if (text != old && !Typeable(text)) {
        ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
        continue;
      }
      changed |= sheet_.CellEdited(tab, r, c, text, old, true);
    }
  sheet_.PasteFinished(tab);
  Show();
  if (changed) emit dataEdited();
}

bool SheetTable::Typeable(const std::string& text) const {
  // Blanks around a value are what a spreadsheet may add; the cell's handler trims them. The
  // typing limit of the cell's length is not applied: a longer number (more decimals from a
  // spreadsheet) is still checked against its range by the cell's handler.
  QString entry = QStd(text).trimmed();
  EntryValidator rules(QStd(sheet_.EntryPattern()), 0, nullptr);
  int position = 0;
  return rules.validate(entry, position) != QValidator::Invalid;
}

QSize SheetTable::TableSize() const {
  QSize size = table_->SizeFor(sheet_.VisibleRows()) +
               QSize(table_->verticalScrollBar()->sizeHint().width(), 0);
  if (tabs_) size.rheight() += tabs_->sizeHint().height();
  // Room for a horizontal scroll bar, so that a narrow frame hides no row.
  if (size.width() > 900) size.rheight() += table_->horizontalScrollBar()->sizeHint().height();
  return size;
}

void SheetTable::BuildPopup() {
  popup_ = new QMenu(this);
  popup_->setObjectName(sheet_.IsInput() ? QStringLiteral("InputGridPopUp")
                                         : QStringLiteral("OutputGridPopUp"));
  table_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    FillPopup();
    popup_->popup(table_->viewport()->mapToGlobal(at));
  });
}

void SheetTable::FillPopup() {
  emit aboutToShowMenu();
  Commit();
  popup_->clear();
  auto add = [this](QMenu* menu, const char* name, Msg text, auto handler) {
    QAction* a = menu->addAction(QText(ws_, text));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  if (sheet_.IsInput()) AddCellItems();
  QMenu* copy = popup_->addMenu(QText(ws_, Msg::GuiPopupCopyTable));
  copy->setObjectName(QStringLiteral("PopupCopyTableMenu"));
  // The output tables copy the whole table from either item.
  const bool input = sheet_.IsInput();
  add(copy, "PopupDataOnly", Msg::GuiDataOnly, [this, input] { CopyTable(!input); });
  add(copy, "PopupDataAndHeaders", Msg::GuiDataAndHeaders, [this] { CopyTable(true); });
  if (input) {
    QAction* paste =
        add(popup_, "PopupPasteTable", Msg::GuiPopupPasteTable, [this] { PasteTable(); });
    paste->setEnabled(CanPaste());
  }
}

void SheetTable::StoreInCurrentCell(const std::string& text) {
  const QModelIndex current = table_->currentIndex();
  if (!current.isValid()) return;
  remembered_ = model_->Content().Text(current.row(), current.column());
  CellEdited(current.row(), current.column(), QStd(text));
}

// Undo, Cut, Copy and Paste of the input tables act on the current cell.
void SheetTable::AddCellItems() {
  const QModelIndex current = table_->currentIndex();
  const bool valid = current.isValid();
  // The cell as it is now: the table may be rebuilt before an item is chosen.
  const TableCell cell =
      valid ? model_->Content().At(current.row(), current.column()) : TableCell{};
  const bool editable = valid && cell.editable;
  const QString text = QStd(cell.text);
  auto add = [this](const char* name, Msg text, bool enabled, auto handler) {
    QAction* a = popup_->addAction(QText(ws_, text));
    a->setObjectName(QString::fromLatin1(name));
    a->setEnabled(enabled);
    connect(a, &QAction::triggered, this, handler);
  };
  const bool undo = lastEdit_.row >= 0 && lastEdit_.tab == CurrentTab();
  add("PopupUndo", Msg::GuiUndo, undo, [this] {
    const LastEdit edit = lastEdit_;
    table_->setCurrentIndex(model_->index(edit.row, edit.column));
    StoreInCurrentCell(edit.before);
  });
  add("PopupCut", Msg::GuiCut, editable && !text.isEmpty(), [this, text] {
    QApplication::clipboard()->setText(text);
    StoreInCurrentCell({});
  });
  add("PopupCopy", Msg::GuiCopy, !text.isEmpty(),
      [text] { QApplication::clipboard()->setText(text); });
  add("PopupPaste", Msg::GuiPaste, editable && CanPaste(), [this] {
    // The first cell of the clipboard's text.
    const std::string text = QApplication::clipboard()->text().toStdString();
    StoreInCurrentCell(text.substr(0, text.find_first_of("\t\r\n")));
  });
  popup_->addSeparator();
}

}  // namespace vsk
