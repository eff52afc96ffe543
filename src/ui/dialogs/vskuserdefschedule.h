// TUserdefschedule: the modal dialog that edits the user-defined irrigation days or depths in a
// table of 50 rows. It works on a copy of the user tables, can take over the irrigations of the
// schedule last computed ("Load current schedule"), and hands the copy over only on OK.
#pragma once

#include <QDialog>
#include <string>

#include "output/vskuserdefschedule.h"

class QPushButton;

namespace vsk {

class SheetTable;

class TUserdefschedule : public QDialog {
  Q_OBJECT
 public:
  TUserdefschedule(Workspace& ws, QWidget* parent = nullptr);

  // A fresh copy of the user tables, with `column` the one that can be edited.
  void Prepare(UserDefColumn column);
  // Prepare, then show modally. True when the user accepted with OK.
  bool Execute(UserDefColumn column);
  // OK: the edit in progress is stored and the copy replaces the user tables.
  void accept() override;
  // The help topic of "Help" and F1: the options page that opened the dialog, or the dialog's
  // own page when the Settings menu did.
  void SetHelpTopic(std::string topic) { helpTopic_ = std::move(topic); }
  const std::string& HelpTopic() const { return helpTopic_; }

  // ---- for tests and scripts ----
  SheetTable* Table() const { return table_; }
  QPushButton* LoadButton() const { return load_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* HelpButton() const { return help_; }
  const UserDefScheduleSheet& Sheet() const { return sheet_; }

 private:
  UserDefScheduleSheet sheet_;
  SheetTable* table_ = nullptr;
  QPushButton* load_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* help_ = nullptr;
  std::string helpTopic_ = "user-schedule.html";
};

}  // namespace vsk
