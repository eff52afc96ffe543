// The sheet of the measured-ETo windows: the ETo typed per month, per decade or per day, the
// month values derived from decades and days, and the average row.
#pragma once

#include "core/vsketokind.h"
#include "core/vskworkspace.h"
#include "output/vsksheet.h"

namespace vsk {

class MeasuredEtoSheet : public Sheet {
 public:
  // `kind`: MonthMeasured, DecadeMeasured or DayMeasured.
  MeasuredEtoSheet(Workspace& ws, EtoKind kind) : ws_(ws), kind_(kind) {}

  TableContent Content(int tab) override;
  int EntryLength(int tab, int row, int column) const override;
  bool CellEdited(int tab, int row, int column, std::string_view text, std::string_view before,
                  bool fromPaste) override;
  int VisibleRows() const override { return kind_ == EtoKind::DecadeMeasured ? 15 : 14; }

 private:
  Workspace& ws_;
  EtoKind kind_;
};

// The values a measured-ETo cell accepts, both ends included: per day (0.1 to 20) in the
// daily window and with ETo per day; per period (3 to 600) otherwise.
void MeasuredEtoRange(const Workspace& ws, EtoKind kind, double& min, double& max);

}  // namespace vsk
