/*
 * Shows a TableContent grid in Qt item views and edits it through a line editor with entry rules.
 * The model draws heading rows and label columns as fixed, shaded cells. It joins the heading rows
 * into the column header text. An edit goes to onEdit when that is set; otherwise the model writes
 * it into the content itself. The view hides the heading rows and fits each column to its widest
 * text. It then spreads spare viewport width over the value columns. The delegate remembers its
 * open editor, so a pending edit can be committed from outside.
 */
#include "ui/base/vsktablemodel.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QRegularExpressionValidator>

#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

const QColor kResultColour(255, 255, 224);  // light yellow: computed results
const QColor kUnusedColour(212, 212, 212);  // grey: days past a month's end

}  // namespace

void TableContentModel::SetContent(TableContent content) {
  // A new row or column count needs a model reset; the same shape only needs a dataChanged over
  // every cell, which keeps the view's current cell and selection.
  const bool sameShape =
      content.RowCount() == content_.RowCount() && content.ColumnCount() == content_.ColumnCount();
  if (!sameShape) {
    beginResetModel();
    content_ = std::move(content);
    endResetModel();
    return;
  }
  content_ = std::move(content);
  // An empty grid emits nothing, since index(-1, -1) would be invalid.
  if (content_.RowCount() > 0 && content_.ColumnCount() > 0)
    emit dataChanged(index(0, 0), index(content_.RowCount() - 1, content_.ColumnCount() - 1));
}

int TableContentModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : content_.RowCount();
}

int TableContentModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : content_.ColumnCount();
}

QVariant TableContentModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int r = index.row(), c = index.column();
  const TableCell& cell = content_.At(r, c);
  // A cell is fixed when it lies in a heading row or a label column.
  const bool fixed = r < content_.headingRows || c < content_.labelColumns;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      return QStd(cell.text);
    case Qt::FontRole:
      // Heading rows are always bold; label-column cells are bold only when the cell asks for it.
      if (cell.bold || (fixed && r < content_.headingRows)) {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
      }
      return {};
    case Qt::BackgroundRole:
      // The fixed-cell colour takes precedence over any result or unused shade.
      if (fixed) return QApplication::palette().color(QPalette::Button);
      if (cell.shade == CellShade::Result) return kResultColour;
      if (cell.shade == CellShade::Unused) return kUnusedColour;
      return {};
    case Qt::TextAlignmentRole:
      if (c < content_.labelColumns) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
      return QVariant(Qt::AlignHCenter | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant TableContentModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Vertical headers and sections outside the grid use the base class's default header.
  if (orientation != Qt::Horizontal || section < 0 || section >= content_.ColumnCount())
    return QAbstractTableModel::headerData(section, orientation, role);
  if (role == Qt::DisplayRole) {
    QStringList lines;
    // One header line per heading row, e.g. two heading rows "Month" and "mm" give "Month\nmm".
    for (int r = 0; r < content_.headingRows && r < content_.RowCount(); ++r)
      lines << QStd(content_.Text(r, section));
    return lines.join(QLatin1Char('\n'));
  }
  if (role == Qt::FontRole) {
    QFont f = QApplication::font();
    f.setBold(true);
    return f;
  }
  return QAbstractTableModel::headerData(section, orientation, role);
}

bool TableContentModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  // A cell that is not editable refuses the value, even if an editor was opened.
  if (!content_.At(index.row(), index.column()).editable) return false;
  const QString text = value.toString();
  // With onEdit set, the content and dataChanged are left to the callback; the cell shows the old
  // text until new content arrives through SetContent.
  if (onEdit) {
    onEdit(index.row(), index.column(), text);
  } else {
    content_.SetText(index.row(), index.column(), text.toStdString());
    emit dataChanged(index, index);
  }
  return true;
}

Qt::ItemFlags TableContentModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (content_.At(index.row(), index.column()).editable) f |= Qt::ItemIsEditable;
  return f;
}

QWidget* TableEntryDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  edit->setAlignment(Qt::AlignHCenter);
  // Without a maxLength callback the limit is 0, which means no limit.
  SetEntryRules(edit, allowedCharacters, maxLength ? maxLength(index.row(), index.column()) : 0);
  // The open editor is remembered so that CommitOpenEditor can reach it later.
  editor_ = edit;
  return edit;
}

void TableEntryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* edit = static_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  // SetEntryText lets the existing text in whole, even when it is longer than the typing limit.
  SetEntryText(edit, text);
  edit->selectAll();
  // onBeginEdit receives the cell's text as it was before editing.
  if (onBeginEdit) onBeginEdit(text);
}

void TableEntryDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
  // The remembered editor is cleared only when it is the editor being destroyed.
  if (editor == editor_) editor_ = nullptr;
  QStyledItemDelegate::destroyEditor(editor, index);
}

void TableEntryDelegate::CommitOpenEditor() {
  QWidget* editor = Editor();
  if (!editor) return;
  // The value is committed before the editor closes; NoHint keeps the current cell where it is.
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

ContentTableView::ContentTableView(QWidget* parent) : QTableView(parent) {
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Each row is the font height plus 6 pixels.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Double click is not an edit trigger, so a double click on a cell reaches the window's
  // design-size restore.
  setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::SelectedClicked);
  setWordWrap(false);
}

void ContentTableView::ShowHeadingRows() {
  auto* m = qobject_cast<TableContentModel*>(model());
  if (!m) return;
  // Heading rows are hidden because the horizontal header already shows their text.
  for (int r = 0; r < m->rowCount(); ++r) setRowHidden(r, r < m->Content().headingRows);
  bool changed = false;
  for (int c = 0; c < m->columnCount(); ++c) {
    // Only columns whose hidden state differs are changed; the widths are reshared only if at
    // least one changed.
    if (isColumnHidden(c) == m->Content().ColumnHidden(c)) continue;
    setColumnHidden(c, m->Content().ColumnHidden(c));
    changed = true;
  }
  // Resharing waits until FitColumns has measured the current number of columns, since ShareWidth
  // reads fitted_ by index.
  if (changed && fitted_.size() == static_cast<size_t>(m->columnCount())) ShareWidth();
}

void ContentTableView::FitColumns() {
  auto* m = qobject_cast<TableContentModel*>(model());
  if (!m) return;
  const TableContent& t = m->Content();
  QFont bold = font();
  bold.setBold(true);
  const QFontMetrics fm(bold);
  fitted_.assign(static_cast<size_t>(t.ColumnCount()), 0);
  for (int c = 0; c < t.ColumnCount(); ++c) {
    // Each column is at least as wide as six zeros in bold.
    int w = fm.horizontalAdvance(QStringLiteral("000000"));
    for (int r = 0; r < t.RowCount(); ++r)
      w = std::max(w, fm.horizontalAdvance(QStd(t.Text(r, c))));
    // The heading's lines need their room too, with the header's own margins.
    w = std::max(w + 14, horizontalHeader()->sectionSizeHint(c));
    fitted_[static_cast<size_t>(c)] = w;
    setColumnWidth(c, w);
    setColumnHidden(c, t.ColumnHidden(c));
  }
  ShareWidth();
}

void ContentTableView::ShareWidth() {
  // The spare width goes to the value columns; the label columns keep what they need.
  auto* m = qobject_cast<TableContentModel*>(model());
  // Without a model every column counts as a value column.
  const int labels = m ? m->Content().labelColumns : 0;
  int needed = 0, sharing = 0;
  for (size_t c = 0; c < fitted_.size(); ++c) {
    if (isColumnHidden(static_cast<int>(c))) continue;
    needed += fitted_[c];
    if (static_cast<int>(c) >= labels) ++sharing;
  }
  // With no visible value columns, the columns keep the widths last set.
  if (sharing == 0) return;
  // A viewport narrower than the fitted widths gives no spare width, and no column is shrunk below
  // its fitted width.
  const int spare = std::max(0, viewport()->width() - needed);
  int given = 0, k = 0;
  for (size_t c = 0; c < fitted_.size(); ++c) {
    if (isColumnHidden(static_cast<int>(c))) continue;
    int share = 0;
    if (static_cast<int>(c) >= labels) {
      ++k;
      // Example: spare 10 over 3 columns: k=1 gives 10*1/3 - 0 = 3, k=2 gives 20/3 - 3 = 3, k=3
      // gives 30/3 - 6 = 4; the 10 pixels are all given out.
      share = spare * k / sharing - given;  // the remainder spread over the columns
      given += share;
    }
    setColumnWidth(static_cast<int>(c), fitted_[c] + share);
  }
}

void ContentTableView::resizeEvent(QResizeEvent* event) {
  // The base handler runs first so the viewport already has its new width when the spare width is
  // computed.
  QTableView::resizeEvent(event);
  ShareWidth();
}

QSize ContentTableView::SizeFor(int rows) const {
  // The width counts only the fitted widths of visible columns, without shared spare width. The
  // height is the header plus `rows` rows of the default row height.
  int w = 2 * frameWidth();
  for (size_t c = 0; c < fitted_.size(); ++c)
    if (!isColumnHidden(static_cast<int>(c))) w += fitted_[c];
  const int h = 2 * frameWidth() + horizontalHeader()->sizeHint().height() +
                rows * verticalHeader()->defaultSectionSize();
  return {w, h};
}

void ContentTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // The signal follows the base call, so listeners read the new current index.
  emit currentCellChanged();
}

}  // namespace vsk
