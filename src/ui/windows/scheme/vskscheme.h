// The scheme supply window Tschemeform: the monthly supply of every crop of the cropping
// pattern and the scheme totals in mm/day, mm/month and l/s/ha. It holds no data: it computes
// the scheme supply again whenever it is shown, and closes itself when that fails.
#pragma once

#include "output/vskschemetable.h"
#include "ui/base/vskchild.h"

class QLineEdit;

namespace vsk {

class Tschemeform : public Tvskchildform {
  Q_OBJECT
 public:
  explicit Tschemeform(Shell& shell);

  void FormActivate() override;
  // Computes again; shows the stations, the pattern name and the table. Closes the window
  // when the count or a crop's data check fails.
  void Refresh() override;
  SheetTable* FocusedTable() const override { return table_; }

  // ---- for tests and scripts ----
  SheetTable* Table() const { return table_; }
  QLineEdit* HeadField(int index) const { return heads_[index]; }
  const SchemeResults& Results() const { return results_; }

 private:
  SchemeResults results_;
  SchemeSheet sheet_;
  // The window takes the height of all rows when the number of crops changes.
  void FitToRows();

  SheetTable* table_ = nullptr;
  QLineEdit* heads_[3] = {};
  int shownCrops_ = 0;
};

}  // namespace vsk
