// The three Penman-Monteith climate/ETo input windows: monthly (TMonthEToPMForm), decade
// (TDecEToPMForm) and daily (TDayEToPMForm, one tab per month and a year summary). They share
// the station fields above the climate table; the table is the generic sheet table over the
// GUI-free climate sheet.
#pragma once

#include <memory>

#include "output/vskclimateedit.h"
#include "output/vskclimatesheet.h"
#include "ui/windows/climate/vsketochild.h"
#include "ui/windows/climate/vskstationfields.h"

class QComboBox;
class QLineEdit;
class QTabBar;

namespace vsk {

class ContentTableView;
class SheetTable;
class TableContentModel;

class TPMClimateForm : public TEtoDataForm {
  Q_OBJECT
 public:
  TPMClimateForm(Shell& shell, WindowSlot slot, int etoKind);
  ~TPMClimateForm() override;

  void Refresh() override;
  void Commit() override;
  SheetTable* FocusedTable() const override { return sheetTable_; }

  // The Estimate command is offered for the current cell of the focused table.
  bool EstimateAvailable() const;
  void EstimateCurrentCell();

  // ---- for tests and scripts ----
  SheetTable* Sheet() const { return sheetTable_; }
  ContentTableView* Table() const;
  TableContentModel* Model() const;
  // The editor of the cell being edited, or nullptr.
  QWidget* CellEditor() const;
  QLineEdit* Field(StationField field) const;
  QLineEdit* YearField() const { return fields_->Edit(StationFields::Year); }
  QComboBox* LatitudeList() const { return latList_; }
  QComboBox* LongitudeList() const { return longList_; }
  QTabBar* Tabs() const;
  int CurrentTab() const;
  // The edit of a cell as the table delivers it when the user ends typing.
  void CellEdited(int row, int column, const QString& text);

 private:
  QWidget* BuildStation(QWidget* body);
  void ShowStation();
  void ListChanged(QComboBox* list);
  void Edited();

  std::unique_ptr<ClimateSheet> sheet_;
  StationFields* fields_ = nullptr;
  QComboBox* latList_ = nullptr;
  QComboBox* longList_ = nullptr;
  SheetTable* sheetTable_ = nullptr;
  bool filling_ = false;
};

class TMonthEToPMForm : public TPMClimateForm {
  Q_OBJECT
 public:
  explicit TMonthEToPMForm(Shell& shell);
};

class TDecEToPMForm : public TPMClimateForm {
  Q_OBJECT
 public:
  explicit TDecEToPMForm(Shell& shell);
};

class TDayEToPMForm : public TPMClimateForm {
  Q_OBJECT
 public:
  explicit TDayEToPMForm(Shell& shell);
};

}  // namespace vsk
