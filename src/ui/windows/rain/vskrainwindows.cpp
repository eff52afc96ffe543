/*
 * Implements the rain input windows over one base class: station, effective-rain method and, for
 * daily rain, year fields above a sheet table of the rain data. The station and year fields mark
 * the rain data edited on every keystroke and apply their text to the workspace when editing
 * finishes. Table edits go through Edited, which updates the caption and notifies the shell. The
 * base also reads, writes, creates and discards rain files and builds the open and save dialogs;
 * the three subclasses only fix the window slot and the kind.
 */
#include "ui/windows/rain/vskrainwindows.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vsksession.h"
#include "core/vskworkspace.h"
#include "output/vskraintable.h"
#include "rain/vskraincalc.h"
#include "ui/base/vskentryvalidator.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// Daily and decade kinds have their own filters; monthly and any other kind value get the monthly
// filter.
Msg SaveFilterOf(int kind) {
  switch (kind) {
    case kRainDaily:
      return Msg::GuiSaveFilterDayRain;
    case kRainDecade:
      return Msg::GuiSaveFilterDecRain;
    default:
      return Msg::GuiSaveFilterMonthRain;
  }
}

}  // namespace

TRainDataForm::TRainDataForm(Shell& shell, WindowSlot slot, int kind)
    : TDataForm(shell, slot, DataKind::Rain),
      kind_(kind),
      sheet_(std::make_unique<RainSheet>(ws_, kind)) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(6);
  station_ = new QLineEdit(body);
  station_->setObjectName(QStringLiteral("StationEdit"));
  SetEntryRules(station_, QStringLiteral(".*"), 20);
  method_ = new QLineEdit(body);
  method_->setObjectName(QStringLiteral("ERMEdit"));
  method_->setReadOnly(true);
  method_->setFocusPolicy(Qt::NoFocus);
  method_->setStyleSheet(QStringLiteral("QLineEdit { color: red; font-weight: bold; }"));
  grid->addWidget(WithTextId(new QLabel(body), ws_, Msg::OutStation), 0, 0);
  grid->addWidget(station_, 0, 1);
  grid->addWidget(WithTextId(new QLabel(body), ws_, Msg::OutEffRainMethod), 0, 2);
  grid->addWidget(method_, 0, 3);
  // Only the daily window has a year field; elsewhere year_ stays null and is skipped wherever the
  // fields are walked.
  if (kind == kRainDaily) {
    year_ = new QLineEdit(body);
    year_->setObjectName(QStringLiteral("RainYearIntEdit"));
    SetEntryRules(year_, QStringLiteral("[0-9\\-]*"), 4);
    year_->setAlignment(Qt::AlignRight);
    year_->setFixedWidth(year_->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 8);
    grid->addWidget(WithTextId(new QLabel(body), ws_, Msg::OutYear), 0, 4);
    grid->addWidget(year_, 0, 5);
  }
  // The stretch in column 6 takes the spare width, keeping the fields together on the left.
  grid->setColumnStretch(6, 1);
  outer->addLayout(grid);
  sheetTable_ = MakeSheetTable(*sheet_, body, "RainAliGrid", [this] { Edited(); });
  outer->addWidget(sheetTable_, 1);
  setWidget(body);
  for (QLineEdit* e : {station_, year_}) {
    if (!e) continue;
    // textEdited fires only for user typing, not for setText, so refilling the fields does not
    // mark the rain data edited.
    connect(e, &QLineEdit::textEdited, this, [this] {
      ws_.session.UserEdited(DataKind::Rain);
      shell_.CommandsChanged();
    });
    connect(e, &QLineEdit::editingFinished, this, [this, e] { FieldExit(e); });
    // Return emits editingFinished as well, and FieldExit clears the modified flag, so the later
    // loss of focus applies nothing twice.
    connect(e, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  }
  Refresh();
}

TRainDataForm::~TRainDataForm() {
  // The fields go down after this object: their exit must not reach it any more.
  for (QLineEdit* e : {station_, year_})
    if (e) e->disconnect(this);
}

void TRainDataForm::ShowFields() {
  SetEntryText(station_, QStd(ws_.rain.Data.RainStation));
  // Cleared after the program's own text so that FieldExit does not treat it as a user edit.
  station_->setModified(false);
  method_->setText(QStd(RainMethodName(ws_, ws_.options.ermethod)));
  if (year_) {
    SetEntryText(year_,
                 ws_.rain.RainYear == MissingInt ? QString() : QStd(IntToText(ws_.rain.RainYear)));
    year_->setModified(false);
  }
}

void TRainDataForm::Refresh() {
  ShowFields();
  sheetTable_->Show();
  ShowCaption();
}

void TRainDataForm::ShowCaption() {
  setWindowTitle(QStd(RainKindName(ws_, kind_)) + QStringLiteral(" - ") +
                 QStd(ws_.session.File(DataKind::Rain)));
}

void TRainDataForm::Edited() {
  ShowCaption();
  shell_.CommandsChanged();
  shell_.ClimateDataEdited();
}

void TRainDataForm::FieldExit(QLineEdit* edit) {
  // Clearing the flag first makes a second editingFinished for the same text return at once.
  if (!edit->isModified()) return;
  edit->setModified(false);
  const std::string text = edit->text().toStdString();
  if (edit == station_)
    RainStationEdited(ws_, text);
  else if (RainYearEdited(ws_, text))
    edit->clear();
  Edited();
}

void TRainDataForm::Commit() {
  if (sheetTable_->Editing()) {
    sheetTable_->Commit();
    return;
  }
  QWidget* focus = focusWidget();
  // An open table editor takes precedence; otherwise only a focused station or year field is
  // applied, and the cast holds because focus is one of those two line edits.
  if (focus == station_ || (year_ && focus == year_)) FieldExit(static_cast<QLineEdit*>(focus));
}

bool TRainDataForm::ReadFile(const std::string& path) {
  if (!OpenRainFile(ws_, path)) return false;
  // The folder is recorded only after a successful read.
  ws_.session.Current(FolderKind::Rain) = FileFolder(path);
  return true;
}

bool TRainDataForm::WriteFile(const std::string& path) {
  if (!WriteRainFile(ws_, path)) return false;
  ws_.session.WriterSucceeded(DataKind::Rain, path);
  return true;
}

void TRainDataForm::NewData() {
  NewRainData(ws_, kind_);
}

void TRainDataForm::DiscardData() {
  ClearRain(ws_);
}

FileDialogRequest TRainDataForm::OpenDialog() const {
  return KindOpenDialog(Msg::SesRainFilter, FolderKind::Rain, 4);
}

FileDialogRequest TRainDataForm::SaveDialog() const {
  FileDialogRequest dialog;
  const std::string name = kind_ == kRainMonthly ? std::string(ws_.text(Msg::GuiRainSaveName))
                                                 : RainKindName(ws_, kind_);
  dialog.title = FormatText(ws_.text(Msg::GuiSaveTitle), {name});
  dialog.filter = std::string(ws_.text(SaveFilterOf(kind_)));
  dialog.filterIndex = 1;
  const std::string& file = ws_.session.File(DataKind::Rain);
  // Untitled data propose no name; an old .cli extension, in any letter case, becomes crm, so
  // station.cli is proposed as station.crm.
  std::string proposed = file == kUntitled ? std::string() : FileNameOnly(file);
  // An old-format file is proposed under the current monthly format.
  if (UpperCase(FileExtension(proposed)) == ".CLI") proposed.replace(proposed.size() - 3, 3, "crm");
  dialog.proposedName = proposed;
  dialog.initialDir = ws_.session.CurrentFolder[static_cast<int>(FolderKind::Rain)];
  dialog.mustExist = false;
  return dialog;
}

TMonthRainForm::TMonthRainForm(Shell& shell)
    : TRainDataForm(shell, WindowSlot::MonthRain, kRainMonthly) {}

TDecRainForm::TDecRainForm(Shell& shell) : TRainDataForm(shell, WindowSlot::DecRain, kRainDecade) {}

TDayRainForm::TDayRainForm(Shell& shell) : TRainDataForm(shell, WindowSlot::DayRain, kRainDaily) {}

}  // namespace vsk
