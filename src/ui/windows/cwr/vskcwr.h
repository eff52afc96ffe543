// The crop water requirements window Tcwrform and its chart Tcwrgraph. Both hold no data: they
// compute the requirements of the session again whenever they are shown, and the table window
// closes itself (and its chart) when the data check of the season fails.
#pragma once

#include <memory>

#include "output/vskcwrtable.h"
#include "ui/base/vskchartform.h"
#include "ui/base/vskchild.h"

class QBarSeries;
class QBarSet;
class QLineEdit;
class QLineSeries;

namespace vsk {

class SheetTable;

class Tcwrform : public Tvskchildform {
  Q_OBJECT
 public:
  explicit Tcwrform(TMainForm& main);

  void FormActivate() override;
  // Computes again; shows the stations, crop, planting date and the table, and refreshes the
  // chart. Closes the window when the data check fails.
  void Refresh() override;
  SheetTable* FocusedTable() const override { return table_; }

  // ---- for tests and scripts ----
  SheetTable* Table() const { return table_; }
  QLineEdit* HeadField(int index) const { return heads_[index]; }

 private:
  CwrSheet sheet_;
  SheetTable* table_ = nullptr;
  QLineEdit* heads_[4] = {};
};

class Tcwrgraph : public TChartForm {
  Q_OBJECT
 public:
  explicit Tcwrgraph(TMainForm& main);

  // Fills the series from the last run of the table window.
  void Refresh() override;

  // ---- for tests and scripts ----
  QBarSeries* Bars() const { return bars_; }
  QLineSeries* EtcLine() const { return etcLine_; }
  QLineSeries* IrrLine() const { return irrLine_; }

 private:
  // Shows each quantity as bars or as a line after the switches.
  void ShowSwitches();

  QBarSeries* bars_ = nullptr;
  QLineSeries* etcLine_ = nullptr;
  QLineSeries* irrLine_ = nullptr;
  std::vector<CwrChartPoint> points_;
};

}  // namespace vsk
