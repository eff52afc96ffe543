/*
 * Edits the cropping pattern held in the workspace: a name and one row per crop, numbered from 1,
 * so index 0 of rows_ is never used. Typing only marks the session edited. Each field is checked
 * and stored when it is left, whether by editingFinished, a pick from the drop-down, the browse
 * button or Commit; the row and the areas are then redrawn from the workspace. The filling_ flag
 * is set while the window writes its own fields, so the exits and Edited ignore what those writes
 * cause. Reading, writing and resetting go to the workspace's pattern functions.
 */
#include "ui/windows/scheme/vskcroppat.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "output/vskpatternsheet.h"
#include "scheme/vskpatterncalc.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// A display-only field: read-only and out of the tab order, so the focus steps only from entry to
// entry.
QLineEdit* ReadOnlyField(QWidget* parent, int width) {
  auto* e = new QLineEdit(parent);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setFixedWidth(width);
  return e;
}

// A heading of the rows, centred over its column.
QLabel* Heading(const Workspace& ws, QWidget* parent, Msg text) {
  auto* l = WithTextId(new QLabel(parent), ws, text);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TCropPatForm::TCropPatForm(Shell& shell)
    : TDataForm(shell, WindowSlot::CropPat, DataKind::Pattern) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* nameRow = new QHBoxLayout;
  nameRow->addWidget(WithTextId(new QLabel(body), ws_, Msg::PatNameLabel));
  name_ = new QLineEdit(body);
  name_->setObjectName(QStringLiteral("PatternNameEdit"));
  SetEntryRules(name_, QStringLiteral(".*"), kMaxPatternName);
  // Sized from the font, so it scales with it: half the width of 22 W characters, plus 60.
  name_->setFixedWidth(name_->fontMetrics().horizontalAdvance(QString(22, QChar('W'))) / 2 + 60);
  nameRow->addWidget(name_);
  nameRow->addStretch(1);
  outer->addLayout(nameRow);
  outer->addWidget(BuildRows(body));
  outer->addStretch(1);
  setWidget(body);
  // textEdited fires on user typing and not on setText, so the window's own fills do not mark the
  // pattern edited; storing is left to editingFinished.
  connect(name_, &QLineEdit::textEdited, this, [this] { Edited(); });
  connect(name_, &QLineEdit::editingFinished, this, [this] { NameExit(); });
  // Return moves the focus on, and leaving the field then finishes the edit.
  connect(name_, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  // The rows are connected only after BuildRows has created their widgets.
  for (int k = 1; k <= kMaxPatternCrops; ++k) ConnectRow(k);
  Refresh();
}

TCropPatForm::~TCropPatForm() {
  // The fields go down after this object: their exit must not reach it any more.
  name_->disconnect(this);
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    const Row& r = rows_[static_cast<size_t>(k)];
    // The combo box and its own line edit are separate senders, so both must be disconnected.
    for (QObject* o : {static_cast<QObject*>(r.cropFile), static_cast<QObject*>(CropFileEdit(k)),
                       static_cast<QObject*>(r.planting), static_cast<QObject*>(r.area)})
      o->disconnect(this);
  }
}

QWidget* TCropPatForm::BuildRows(QWidget* body) {
  auto* rows = new QWidget(body);
  auto* grid = new QGridLayout(rows);
  grid->setContentsMargins(0, 4, 0, 0);
  grid->setVerticalSpacing(2);
  const QFontMetrics fm = fontMetrics();
  // Room for the masked 00/00 plus a margin; the harvest column uses the same width so the two
  // dates line up.
  const int dateWidth = fm.horizontalAdvance(QStringLiteral("00/00")) + 24;
  // Headings in two lines, as the report prints them.
  grid->addWidget(Heading(ws_, rows, Msg::PatPlanting), 0, 4);
  grid->addWidget(Heading(ws_, rows, Msg::PatHarvest), 0, 5);
  grid->addWidget(Heading(ws_, rows, Msg::PatArea), 0, 6);
  // Msg::Count_ marks the one column with no second-line heading: column 2, the browse buttons.
  const Msg second[7] = {Msg::PatNo,   Msg::PatCropFile, Msg::Count_,     Msg::PatCropName,
                         Msg::PatDate, Msg::PatDate,     Msg::UnitPercent};
  for (int c = 0; c < 7; ++c)
    if (second[c] != Msg::Count_) grid->addWidget(Heading(ws_, rows, second[c]), 1, c);
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    Row& r = rows_[static_cast<size_t>(k)];
    const int line = k + 1;
    auto* number = new QLabel(QString::number(k), rows);
    number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(number, line, 0);
    r.cropFile = new QComboBox(rows);
    r.cropFile->setObjectName(QStringLiteral("CropFileBox%1").arg(k));
    r.cropFile->setEditable(true);
    // NoInsert keeps typed names out of the list, which holds only the recent names that
    // FormActivate loads.
    r.cropFile->setInsertPolicy(QComboBox::NoInsert);
    r.cropFile->setFixedWidth(fm.horizontalAdvance(QString(20, QChar('M'))) * 3 / 4 + 40);
    // The limit goes on the combo box's own line edit, where the typing happens.
    SetEntryRules(CropFileEdit(k), QStringLiteral(".*"), kMaxPatternFileName);
    grid->addWidget(r.cropFile, line, 1);
    r.browse = new QToolButton(rows);
    r.browse->setObjectName(QStringLiteral("BrowseButton%1").arg(k));
    SetTextId(r.browse, ws_, Msg::PatBrowse);
    r.browse->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(r.browse, line, 2);
    r.cropName = ReadOnlyField(rows, fm.horizontalAdvance(QString(20, QChar('n'))) + 16);
    grid->addWidget(r.cropName, line, 3);
    r.planting = new QLineEdit(rows);
    r.planting->setObjectName(QStringLiteral("PlantingDateEdit%1").arg(k));
    // The mask admits only two digits, a slash and two digits; the pattern checks decide what is a
    // valid date.
    r.planting->setInputMask(QStringLiteral("00/00"));
    r.planting->setFixedWidth(dateWidth);
    r.planting->setAlignment(Qt::AlignCenter);
    grid->addWidget(r.planting, line, 4);
    r.harvest = ReadOnlyField(rows, dateWidth);
    r.harvest->setAlignment(Qt::AlignCenter);
    grid->addWidget(r.harvest, line, 5);
    r.area = new QLineEdit(rows);
    r.area->setObjectName(QStringLiteral("AreaEdit%1").arg(k));
    // Allows digits and minus, at most 3 characters; range checks are left to PatternAreaEdited.
    SetEntryRules(r.area, QStringLiteral("[0-9\\-]*"), 3);
    r.area->setFixedWidth(fm.horizontalAdvance(QStringLiteral("1000")) + 16);
    r.area->setAlignment(Qt::AlignRight);
    grid->addWidget(r.area, line, 6);
  }
  // The stretch column after the last field takes up spare width, so the fields keep their fixed
  // widths on the left.
  grid->setColumnStretch(7, 1);
  return rows;
}

QLineEdit* TCropPatForm::CropFileEdit(int k) const {
  // k must be 1..kMaxPatternCrops, because row 0 has no widgets.
  return rows_[static_cast<size_t>(k)].cropFile->lineEdit();
}

void TCropPatForm::ConnectRow(int k) {
  const Row& r = rows_[static_cast<size_t>(k)];
  QLineEdit* file = CropFileEdit(k);
  for (QLineEdit* e : {file, r.planting, r.area}) {
    connect(e, &QLineEdit::textEdited, this, [this] { Edited(); });
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  connect(file, &QLineEdit::editingFinished, this, [this, k] { CropFileExit(k); });
  connect(r.planting, &QLineEdit::editingFinished, this, [this, k] { DateExit(k); });
  connect(r.area, &QLineEdit::editingFinished, this, [this, k] { AreaExit(k); });
  // Choosing a name of the list is entering it.
  connect(r.cropFile, &QComboBox::activated, this, [this, k](int index) {
    // No entry is made while the window fills its own fields.
    if (filling_) return;
    QLineEdit* e = CropFileEdit(k);
    e->setText(rows_[static_cast<size_t>(k)].cropFile->itemText(index));
    // The exit acts only on a modified field, so the pick is marked modified, as a typed name
    // would be.
    e->setModified(true);
    CropFileExit(k);
  });
  connect(r.browse, &QToolButton::clicked, this, [this, k] { BrowseCropFile(k); });
}

void TCropPatForm::ShowRow(int k) {
  const Row& r = rows_[static_cast<size_t>(k)];
  const PatternRowTexts t = PatternRowText(ws_, k);
  // The previous flag is restored at the end, so a ShowRow called from Refresh, which has already
  // set the flag, does not clear it early.
  const bool was = filling_;
  filling_ = true;
  QLineEdit* file = CropFileEdit(k);
  SetEntryText(file, QStd(t.cropFile));
  // A long name shows its end, where the file name is.
  file->setCursorPosition(static_cast<int>(file->text().size()));
  // The tooltip gives the stored crop file name in full, since the field may show only its end.
  file->setToolTip(QStd(ws_.pattern.Entry(k).CropFileName));
  r.cropName->setText(QStd(t.cropName));
  r.planting->setText(QStd(t.planting));
  r.harvest->setText(QStd(t.harvest));
  SetEntryText(r.area, QStd(t.area));
  // With the modified flags cleared, leaving a field right after a fill stores nothing.
  for (QLineEdit* e : {file, r.planting, r.area}) e->setModified(false);
  filling_ = was;
}

void TCropPatForm::ShowAreas() {
  // The area check may clear the area of the row edited, or of a row that already overlapped.
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    QLineEdit* area = rows_[static_cast<size_t>(k)].area;
    const int value = ws_.pattern.Entry(k).Area;
    // A modified area holds typing that has not been left yet, and it is not overwritten;
    // MissingInt shows as an empty field.
    if (!area->isModified())
      SetEntryText(area, value == MissingInt ? QString() : QString::number(value));
  }
}

void TCropPatForm::Refresh() {
  // The flag stays set across all rows and is cleared only after the last one.
  filling_ = true;
  SetEntryText(name_, QStd(ws_.pattern.Name));
  name_->setModified(false);
  for (int k = 1; k <= kMaxPatternCrops; ++k) ShowRow(k);
  filling_ = false;
  ShowCaption();
}

void TCropPatForm::ShowCaption() {
  setWindowTitle(QText(ws_, Msg::PatCaption) + QStringLiteral(" - ") +
                 QStd(ws_.session.File(DataKind::Pattern)));
}

void TCropPatForm::Edited() {
  // Ignores edits reported while the window writes its own fields.
  if (filling_) return;
  ws_.session.UserEdited(DataKind::Pattern);
  ShowCaption();
  shell_.CommandsChanged();
}

void TCropPatForm::CropFileExit(int k) {
  QLineEdit* e = CropFileEdit(k);
  // The flag is cleared before storing, so a later exit over the same unchanged text does nothing.
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  const std::string text = e->text().toStdString();
  // The date is passed as the field shows it, whether or not that field has been left yet.
  const std::string date = rows_[static_cast<size_t>(k)].planting->text().toStdString();
  PatternCropFileEdited(ws_, k, text, date);
  ShowRow(k);
  // A crop file edit may change the area of any row, so every area is redrawn.
  ShowAreas();
  shell_.CommandsChanged();
}

void TCropPatForm::DateExit(int k) {
  QLineEdit* e = rows_[static_cast<size_t>(k)].planting;
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  PatternDateEdited(ws_, k, e->text().toStdString());
  // A refused date shows the one the entry kept.
  ShowRow(k);
  ShowAreas();
  shell_.CommandsChanged();
}

void TCropPatForm::AreaExit(int k) {
  QLineEdit* e = rows_[static_cast<size_t>(k)].area;
  if (filling_ || !e->isModified()) return;
  e->setModified(false);
  PatternAreaEdited(ws_, k, e->text().toStdString());
  // No ShowRow here: only areas can change, and ShowAreas redraws every unmodified one.
  ShowAreas();
  shell_.CommandsChanged();
}

void TCropPatForm::NameExit() {
  if (filling_ || !name_->isModified()) return;
  name_->setModified(false);
  PatternNameEdited(ws_, name_->text().toStdString());
  // The field shows the name as it was stored, which may differ from the typed text.
  SetEntryText(name_, QStd(ws_.pattern.Name));
  shell_.CommandsChanged();
}

void TCropPatForm::BrowseCropFile(int k) {
  FileDialogRequest dialog;
  dialog.filter = std::string(ws_.text(Msg::SesCropFilter));
  dialog.initialDir = ws_.session.Current(FolderKind::Crop);
  dialog.mustExist = true;
  const auto chosen = ws_.ui.openFileDialog(dialog);
  // A cancelled dialog leaves the row as it was.
  if (!chosen) return;
  // The chosen folder becomes the starting folder of the next crop file dialog.
  ws_.session.Current(FolderKind::Crop) = FileFolder(chosen->path);
  QLineEdit* e = CropFileEdit(k);
  e->setText(QStd(chosen->path));
  e->setModified(true);
  CropFileExit(k);
  // Focus moves on to the row's planting date, the next entry after the file.
  rows_[static_cast<size_t>(k)].planting->setFocus();
}

void TCropPatForm::Commit() {
  // Only the focused field can hold an entry that has not been stored, since leaving a field
  // stores it.
  QWidget* focus = focusWidget();
  if (focus == name_) NameExit();
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    const Row& r = rows_[static_cast<size_t>(k)];
    // The focus may rest on the combo box itself rather than on its line edit.
    if (focus == CropFileEdit(k) || focus == r.cropFile) CropFileExit(k);
    if (focus == r.planting) DateExit(k);
    if (focus == r.area) AreaExit(k);
  }
}

void TCropPatForm::FormActivate() {
  TDataForm::FormActivate();
  // Once the list holds ten names it is not reloaded; while it holds fewer, each activation asks
  // for more.
  if (recentNames_.size() >= 10) return;
  AddRecentCropNames(ws_, shell_.RecentCropFiles(), recentNames_);
  QStringList names;
  for (const std::string& n : recentNames_) names << QStd(n);
  filling_ = true;
  for (int k = 1; k <= kMaxPatternCrops; ++k) {
    QComboBox* box = rows_[static_cast<size_t>(k)].cropFile;
    const QString text = box->currentText();
    const bool modified = CropFileEdit(k)->isModified();
    // Clearing the box would change its text and emit signals, so the signals are blocked, and the
    // text and modified flag are restored, leaving a half-typed entry as it was.
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(names);
    box->setEditText(text);
    CropFileEdit(k)->setModified(modified);
  }
  filling_ = false;
}

bool TCropPatForm::ReadFile(const std::string& path) {
  if (!ReadPatternFile(ws_, path)) return false;
  // A successful read moves the session folder, where the pattern dialogs start.
  ws_.session.Current(FolderKind::Session) = FileFolder(path);
  return true;
}

bool TCropPatForm::WriteFile(const std::string& path) {
  return SavePattern(ws_, path);
}

void TCropPatForm::NewData() {
  ResetPattern(ws_);
}

// Discarding resets the pattern just as New does.
void TCropPatForm::DiscardData() {
  ResetPattern(ws_);
}

FileDialogRequest TCropPatForm::OpenDialog() const {
  return KindOpenDialog(Msg::SesPatternFilter, FolderKind::Session);
}

FileDialogRequest TCropPatForm::SaveDialog() const {
  return KindSaveDialog(Msg::SesPatternFilter, FolderKind::Session, ws_.text(Msg::PatCaption));
}

}  // namespace vsk
