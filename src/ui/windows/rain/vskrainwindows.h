// The rain input windows: TRainDataForm, the base of the monthly (TMonthRainForm), decade
// (TDecRainForm) and daily (TDayRainForm) rain windows. The station, the effective-rain method
// (and, for daily rain, the year) above the rain table; the table is the generic sheet table
// over the GUI-free rain sheet.
#pragma once

#include <memory>

#include "output/vskrainsheet.h"
#include "ui/base/vskdatachild.h"

class QLineEdit;

namespace vsk {

class SheetTable;

class TRainDataForm : public TDataForm {
  Q_OBJECT
 public:
  // `kind`: the RainKind of the window (1 daily, 2 decade, 3 monthly).
  TRainDataForm(Shell& shell, WindowSlot slot, int kind);
  ~TRainDataForm() override;

  int RainKind() const { return kind_; }

  void Refresh() override;
  void Commit() override;
  SheetTable* FocusedTable() const override { return sheetTable_; }
  bool ReadFile(const std::string& path) override;
  bool WriteFile(const std::string& path) override;
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;

  // ---- for tests and scripts ----
  SheetTable* Sheet() const { return sheetTable_; }
  QLineEdit* StationField() const { return station_; }
  QLineEdit* MethodField() const { return method_; }
  QLineEdit* YearField() const { return year_; }

 protected:
  void DiscardData() override;

 private:
  void FieldExit(QLineEdit* edit);
  void ShowFields();
  // The caption: the kind name, " - " and the file name.
  void ShowCaption();
  void Edited();

  int kind_;
  std::unique_ptr<RainSheet> sheet_;
  QLineEdit* station_ = nullptr;
  QLineEdit* method_ = nullptr;
  QLineEdit* year_ = nullptr;
  SheetTable* sheetTable_ = nullptr;
};

class TMonthRainForm : public TRainDataForm {
  Q_OBJECT
 public:
  explicit TMonthRainForm(Shell& shell);
};

class TDecRainForm : public TRainDataForm {
  Q_OBJECT
 public:
  explicit TDecRainForm(Shell& shell);
};

class TDayRainForm : public TRainDataForm {
  Q_OBJECT
 public:
  explicit TDayRainForm(Shell& shell);
};

}  // namespace vsk
