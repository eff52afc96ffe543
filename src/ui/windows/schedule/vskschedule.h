// The schedule windows: TCropScheduleform for a dry crop and TRiceScheduleform for rice, on one
// base. Each runs the season's balance whenever it is shown and presents the stations, dates,
// the options in force, the day table (irrigation days or every day), the totals and the yield
// reductions. A net depth typed in the table adjusts the schedule's irrigation list, which then
// replaces the timing and application options until the window closes; the list is saved to and
// read from schedule files.
#pragma once

#include "output/vskschedulewindow.h"
#include "ui/base/vskdatachild.h"

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace vsk {

class SheetTable;

class TScheduleForm : public TDataForm {
  Q_OBJECT
 public:
  TScheduleForm(Shell& shell, WindowSlot slot, bool rice);

  void FormActivate() override;
  // Runs the balance again and shows it; closes the window (and its chart) when the data check
  // fails.
  void Refresh() override;
  SheetTable* FocusedTable() const override { return table_; }

  bool ReadFile(const std::string& path) override;
  bool WriteFile(const std::string& path) override;
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;
  void Commit() override;

  // ---- for tests and scripts ----
  SheetTable* Table() const { return table_; }
  const ScheduleRun& Run() const { return run_; }
  QRadioButton* DailyFormat() const { return daily_; }
  QLabel* OptionsText() const { return options_; }
  QLineEdit* HeadField(int index) const { return heads_[index]; }
  // The text of a cell of the totals box (7 rows of label, value, unit, label, value, unit) or
  // of the yield box.
  QString TotalsText(int row, int column) const;
  QString YieldText(int row, int column) const;

 protected:
  // The adjustments go with the window: the next one follows the options again.
  void Closed() override;
  void DiscardData() override;

 private:
  // A changed list that no longer counts as adjusted: keep it in force, or let it go.
  void AskAboutUnsavedList();
  void ShowHeader();
  void ShowOptions();
  void ShowBoxes();
  WindowSlot ChartSlot() const;

  bool rice_;
  bool refreshing_ = false;
  ScheduleRun run_;
  ScheduleSheet sheet_;
  SheetTable* table_ = nullptr;
  QLineEdit* heads_[7] = {};
  QLabel* options_ = nullptr;
  QRadioButton* irrigation_ = nullptr;
  QRadioButton* daily_ = nullptr;
  QGridLayout* totals_ = nullptr;
  QGridLayout* yield_ = nullptr;
  QBoxLayout* bottom_ = nullptr;  // the totals and yield boxes
};

class TCropScheduleform : public TScheduleForm {
  Q_OBJECT
 public:
  explicit TCropScheduleform(Shell& shell);
};

class TRiceScheduleform : public TScheduleForm {
  Q_OBJECT
 public:
  explicit TRiceScheduleform(Shell& shell);
};

}  // namespace vsk
