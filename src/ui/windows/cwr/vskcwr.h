// The crop water requirements window Tcwrform and its chart Tcwrgraph. Both hold no data: they
// compute the requirements of the session again whenever they are shown, and the table window
// closes itself (and its chart) when the data check of the season fails.
#pragma once

#include <memory>

#include "output/vskcwrtable.h"
#include "ui/base/vskchartform.h"
#include "ui/base/vskchild.h"
#include "ui/charts/vskcwrplot.h"

class QLineEdit;

namespace vsk {

class SheetTable;

class Tcwrform : public Tvskchildform {
  Q_OBJECT
 public:
  explicit Tcwrform(Shell& shell);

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
  explicit Tcwrgraph(Shell& shell);

  // Fills the series from the last run of the table window.
  void Refresh() override;
  ChartPicture Picture() const override;

  // ---- for tests and scripts ----
  QBarSeries* Bars() const { return plot_->Bars(); }
  QLineSeries* EtcLine() const { return plot_->EtcLine(); }
  QLineSeries* IrrLine() const { return plot_->IrrLine(); }

 private:
  CwrChartSwitches Switches() const;
  // Shows each quantity as bars or as a line after the switches.
  void ShowSwitches();

  // Goes with the window, before the chart it was built on.
  std::unique_ptr<CwrPlot> plot_;
  CwrChartSeries series_;
};

}  // namespace vsk
