// TChartForm: a chart window on Qt Charts. It holds the chart view (the chart on it is built by
// the window's plot, ui/charts) and a row of switches under it, copies the chart to the
// clipboard as a picture (bitmap, or SVG for the vector picture), saves it as PNG, BMP or SVG,
// and gives the chart as its switches show it for a printed report.
#pragma once

#include <map>
#include <string>

#include <QChart>
#include <functional>
#include <string>

#include "core/vskmessages.h"
#include "ui/base/vskgraphchild.h"
#include "ui/charts/vskchartplot.h"

class QChartView;
class QCheckBox;
class QHBoxLayout;

namespace vsk {

class TChartForm : public TGraphForm {
  Q_OBJECT
 public:
  TChartForm(Shell& shell, WindowSlot slot);

  void CopyAsBitmap() override;
  void CopyAsMetafile() override;
  bool SaveAsBitmap(const std::string& path, QSize size = {}) override;
  QSize PictureSize() const override;
  bool SaveAsMetafile(const std::string& path) override;
  // The chart with every series as the window shows it, to be drawn into a page. It holds
  // its own copy of the series: the window may go before it is drawn.
  virtual ChartPicture Picture() const = 0;

  // ---- for tests and scripts ----
  QChart* Chart() const { return chart_; }
  QCheckBox* Switch(const char* name) const;

 protected:
  // A widget of switches of the window's own layout, in the row of switches.
  void AddSwitchWidget(QWidget* widget);
  // A check box of catalogue text `text` in the row of switches; `changed` runs on every click.
  QCheckBox* AddSwitch(const char* name, Msg text, bool checked, std::function<void()> changed);
  // A switch the window made itself, found by Switch under `name` from now on.
  void KeepSwitch(const char* name, QCheckBox* box);

  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;

 private:
  QByteArray SvgPicture() const;

  QHBoxLayout* switches_ = nullptr;
  std::map<std::string, QCheckBox*, std::less<>> switchByName_;
};

}  // namespace vsk
