// TChartForm: a chart window on Qt Charts. It holds the chart view and a row of switches under
// it, copies the chart to the clipboard as a picture (bitmap, or SVG for the vector picture)
// and saves it as PNG, BMP or SVG. The series of a decade chart share one axis of categories,
// one per decade in the order of the chart, and a value axis with its unit; a chart over the
// months of the year has a continuous month axis instead, on which decades and days lie
// between the months; a chart over the days of a season has a numeric day axis.
#pragma once

#include <QChart>
#include <string>
#include <vector>

#include "ui/base/vskgraphchild.h"

class QBarCategoryAxis;
class QCategoryAxis;
class QChartView;
class QCheckBox;
class QGraphicsSimpleTextItem;
class QHBoxLayout;
class QLineSeries;
class QValueAxis;

namespace vsk {

class TChartForm : public TGraphForm {
  Q_OBJECT
 public:
  TChartForm(TMainForm& main, WindowSlot slot);

  void CopyAsBitmap() override;
  void CopyAsMetafile() override;
  bool SaveAsBitmap(const std::string& path) override;
  bool SaveAsMetafile(const std::string& path) override;
  // Draws the chart into `target` of a page (vector output on a printer or PDF).
  void Render(QPainter& painter, const QRectF& target) const;

  // ---- for tests and scripts ----
  QChart* Chart() const { return chart_; }
  QCheckBox* Switch(const char* name) const;

 protected:
  // The category axis along the bottom and the value axis on the left, with their titles.
  void MakeAxes(const QString& bottomTitle, const QString& leftTitle);
  // The month axis along the bottom (1..12, labelled with the months' short names) and the
  // value axis on the left.
  void MakeMonthAxes(const QStringList& monthNames, const QString& bottomTitle,
                     const QString& leftTitle);
  // A numeric day axis along the bottom (whole-number labels every `tickDays` days) and the
  // value axis on the left, drawn top down when `reversed`.
  void MakeDayAxes(const QString& bottomTitle, const QString& leftTitle, bool reversed,
                   int tickDays);
  // The value range of the left axis as given, with labels at round steps from 0.
  void SetValueRange(double min, double max);
  // The days shown: from the first to the last day, at least one day wide.
  void SetDayRange(double first, double last);
  // A dashed black line of width 2 at value 0, with its title in bold just above it at the
  // right end of the plot; in the legend or not.
  QLineSeries* AddZeroLine(const QString& title, bool inLegend);
  // Shows or hides the zero line's title (the line itself follows its series' visibility).
  void ShowZeroLabel(bool shown);
  // A widget of switches of the window's own layout, in the row of switches.
  void AddSwitchWidget(QWidget* widget);
  // A check box in the row of switches; `changed` runs on every click.
  QCheckBox* AddSwitch(const char* name, const QString& text, bool checked,
                       std::function<void()> changed);
  // Attaches a series to both axes.
  void Attach(QAbstractSeries* series);
  // The categories of the bottom axis and the value range that shows `values`.
  void SetCategories(const std::vector<std::string>& labels);
  void FitValues(const std::vector<double>& values);
  // The depth effect of the 3D switch: a shadow behind the plotted series.
  void SetDepth(bool on);

  QChart* chart_ = nullptr;
  QChartView* view_ = nullptr;
  QBarCategoryAxis* bottom_ = nullptr;
  QCategoryAxis* months_ = nullptr;
  QValueAxis* left_ = nullptr;
  QValueAxis* days_ = nullptr;

 private:
  QByteArray SvgPicture() const;
  // Keeps the zero line's title above the line at the right edge of the plot.
  void PlaceZeroLabel();

  QLineSeries* zeroLine_ = nullptr;
  QGraphicsSimpleTextItem* zeroLabel_ = nullptr;

  QHBoxLayout* switches_ = nullptr;
};

}  // namespace vsk
