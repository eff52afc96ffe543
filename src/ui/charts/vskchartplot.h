// ChartPlot: what every chart is built from, whether it is shown in a chart window or drawn
// into a report. A plot builds its series on a QChart it is given and never owns: the axes, the
// value and day ranges, the zero line with its title, the depth effect. Each chart's own plot
// derives from it and takes the chart's GUI-free series and the state of its switches, so the
// window, the printed report and the report written without windows build the same chart.
//
// The series of a decade chart share one axis of categories, one per decade in the order of the
// chart, and a value axis with its unit; a chart over the months of the year has a continuous
// month axis instead, on which decades and days lie between the months; a chart over the days
// of a season has a numeric day axis.
#pragma once

#include <QChart>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QAbstractSeries;
class QBarCategoryAxis;
class QCategoryAxis;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QPainter;
class QRectF;
class QValueAxis;

namespace vsk {

// A chart drawn into a rectangle of a page.
using ChartPicture = std::function<void(QPainter&, const QRectF&)>;

class ChartPlot : public QObject {
  Q_OBJECT
 public:
  explicit ChartPlot(QChart* chart);

  QChart* Chart() const { return chart_; }
  // The depth effect of the 3D switch: a shadow behind the plotted series.
  void SetDepth(bool on);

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
  // The titles of the bottom and left axes, again after a change of language.
  void SetAxisTitles(const QString& bottomTitle, const QString& leftTitle);
  // The labels of the month axis, again after a change of language.
  void SetMonthNames(const QStringList& monthNames);
  // The value range of the left axis as given, with labels at round steps from 0.
  void SetValueRange(double min, double max);
  // The days shown: from the first to the last day, at least one day wide.
  void SetDayRange(double first, double last);
  // A dashed black line of width 2 at value 0, with its title in bold just above it at the
  // right end of the plot; in the legend or not.
  QLineSeries* AddZeroLine(const QString& title, bool inLegend);
  // The zero line's title, on the plot and in the legend.
  void SetZeroTitle(const QString& title);
  // Shows or hides the zero line's title (the line itself follows its series' visibility).
  void ShowZeroLabel(bool shown);
  // Attaches a series to both axes.
  void Attach(QAbstractSeries* series);
  // A series in the legend only while it is visible.
  void ShowInLegend(QAbstractSeries* series);
  // The categories of the bottom axis and the value range that shows `values`.
  void SetCategories(const std::vector<std::string>& labels);
  void FitValues(const std::vector<double>& values);

  QChart* chart_;
  QBarCategoryAxis* bottom_ = nullptr;
  QCategoryAxis* months_ = nullptr;
  QValueAxis* left_ = nullptr;
  QValueAxis* days_ = nullptr;

 private:
  // Keeps the zero line's title above the line at the right edge of the plot.
  void PlaceZeroLabel();

  QLineSeries* zeroLine_ = nullptr;
  QGraphicsSimpleTextItem* zeroLabel_ = nullptr;
};

// A chart of its own, outside any window, to be drawn into a page: a plot is built on
// `Chart()`, then `Draw` draws it as vectors. The chart is laid out at the screen's resolution
// (so that its texts keep the size they have on screen; on a page narrower than a chart
// window, in the room of the window, and drawn smaller) on a white background, without
// animation or depth effect. A plot built on it must go before it.
class PageChart {
 public:
  PageChart();
  ~PageChart();
  PageChart(const PageChart&) = delete;
  PageChart& operator=(const PageChart&) = delete;

  QChart* Chart() const { return chart_; }
  void Draw(QPainter& painter, const QRectF& target);

 private:
  QGraphicsScene* scene_;
  QChart* chart_;
};

}  // namespace vsk
