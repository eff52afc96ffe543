/*
 * Runs the modal editor for user-defined schedules: a SheetTable showing the dialog's own
 * UserDefScheduleSheet, with Load, OK, Cancel and Help buttons. Prepare starts the sheet on one
 * column and redraws the table. Load and OK first commit the table's open edit into the sheet, so
 * that the sheet's LoadCurrentSchedule or Accept sees it. Cancel only closes the dialog and leaves
 * the sheet's work unapplied.
 */
#include "ui/dialogs/vskuserdefschedule.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"

namespace vsk {

TUserdefschedule::TUserdefschedule(Workspace& ws, QWidget* parent)
    : QDialog(parent), sheet_(ws, UserDefColumn::Days) {
  setObjectName(QStringLiteral("Userdefschedule"));
  SetTitleId(this, ws, Msg::UserDefCaption);
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  table_ = new SheetTable(ws, sheet_, this);
  table_->Table()->setObjectName(QStringLiteral("UserDefAliGrid"));
  outer->addWidget(table_, 1);
  auto* buttons = new QHBoxLayout;
  load_ = WithTextId(new QPushButton(this), ws, Msg::UserDefLoad);
  load_->setObjectName(QStringLiteral("LoadscheduleButton"));
  ok_ = WithTextId(new QPushButton(this), ws, Msg::GuiOk);
  ok_->setObjectName(QStringLiteral("OKButton"));
  cancel_ = WithTextId(new QPushButton(this), ws, Msg::UserDefCancel);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  help_ = WithTextId(new QPushButton(this), ws, Msg::OptHelp);
  help_->setObjectName(QStringLiteral("HelpButton"));
  // These three never become the default button when they get focus, so Enter triggers only
  // Cancel.
  for (QPushButton* b : {load_, ok_, help_}) b->setAutoDefault(false);
  cancel_->setDefault(true);
  buttons->addWidget(load_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  outer->addLayout(buttons);
  connect(load_, &QPushButton::clicked, this, [this] {
    // Commit first, so the value in the open cell is in the sheet before the load. Show then
    // redraws the table from the sheet.
    table_->Commit();
    sheet_.LoadCurrentSchedule();
    table_->Show();
  });
  connect(ok_, &QPushButton::clicked, this, &TUserdefschedule::accept);
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpFrom(this, helpTopic_); });
  AddHelpKey(this, [this] { return helpTopic_; });
  connect(cancel_, &QPushButton::clicked, this, &TUserdefschedule::reject);
}

void TUserdefschedule::Prepare(UserDefColumn column) {
  sheet_.Begin(column);
  table_->Show();
  // The cursor starts in the third row (index 2) of the column that can be edited.
  table_->Table()->setCurrentIndex(table_->Table()->model()->index(2, static_cast<int>(column)));
}

bool TUserdefschedule::Execute(UserDefColumn column) {
  Prepare(column);
  return exec() == QDialog::Accepted;
}

void TUserdefschedule::accept() {
  // Commit before Accept, so the cell still being edited is part of what Accept hands over.
  table_->Commit();
  sheet_.Accept();
  QDialog::accept();
}

}  // namespace vsk
