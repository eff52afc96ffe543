// The three measured-ETo input windows: monthly (TMonthMEToForm), decade (TDecMEToForm) and
// daily (TDayMEToForm). The station (and, for daily data, the year) above the ETo table; the
// table is the generic sheet table over the GUI-free measured-ETo sheet.
#pragma once

#include <memory>

#include "output/vskmeasuredsheet.h"
#include "ui/windows/climate/vsketochild.h"
#include "ui/windows/climate/vskstationfields.h"

namespace vsk {

class SheetTable;

class TMEToForm : public TEtoDataForm {
  Q_OBJECT
 public:
  TMEToForm(Shell& shell, WindowSlot slot, vsk::EtoKind kind);

  void Refresh() override;
  void Commit() override;
  SheetTable* FocusedTable() const override { return sheetTable_; }

  // ---- for tests and scripts ----
  SheetTable* Sheet() const { return sheetTable_; }
  QLineEdit* StationField() const { return fields_->Edit(StationFields::Station); }
  QLineEdit* YearField() const { return fields_->Edit(StationFields::Year); }

 private:
  void Edited();

  std::unique_ptr<MeasuredEtoSheet> sheet_;
  StationFields* fields_ = nullptr;
  SheetTable* sheetTable_ = nullptr;
};

class TMonthMEToForm : public TMEToForm {
  Q_OBJECT
 public:
  explicit TMonthMEToForm(Shell& shell);
};

class TDecMEToForm : public TMEToForm {
  Q_OBJECT
 public:
  explicit TDecMEToForm(Shell& shell);
};

class TDayMEToForm : public TMEToForm {
  Q_OBJECT
 public:
  explicit TDayMEToForm(Shell& shell);
  // New daily data are daily measured ETo.
  void NewData() override;
};

}  // namespace vsk
