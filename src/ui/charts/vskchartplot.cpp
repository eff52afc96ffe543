/*
 * Wraps a QChart with a value axis on the left and one of three bottom axes: categories, months,
 * or days. It attaches series to whichever bottom axis was made and chooses tick steps for value
 * and day ranges. It also keeps a dashed zero line with a bold label above its right end. One of
 * the Make…Axes methods has to come before Attach, AddZeroLine, SetValueRange and FitValues, since
 * these use the axes it creates. PageChart owns a scene holding its chart and renders it onto a
 * painter as vectors, never laid out narrower than kSmallestWidth.
 */
#include "ui/charts/vskchartplot.h"

#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGuiApplication>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/vskglobal.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

// The least width, in pixels of the screen, that a chart is laid out in on a page.
constexpr double kSmallestWidth = 860;

}  // namespace

ChartPlot::ChartPlot(QChart* chart) : chart_(chart) {
  chart_->legend()->setAlignment(Qt::AlignBottom);
}

void ChartPlot::MakeAxes(const QString& bottomTitle, const QString& leftTitle) {
  bottom_ = new QBarCategoryAxis;
  bottom_->setTitleText(bottomTitle);
  bottom_->setLabelsAngle(-90);
  chart_->addAxis(bottom_, Qt::AlignBottom);
  left_ = new QValueAxis;
  left_->setTitleText(leftTitle);
  left_->setLabelFormat(QStringLiteral("%.0f"));
  chart_->addAxis(left_, Qt::AlignLeft);
}

void ChartPlot::MakeMonthAxes(const QStringList& monthNames, const QString& bottomTitle,
                              const QString& leftTitle) {
  // The range 0.5 to 12.5 with labels on the values 1 to 12 puts each month at its whole number
  // with half a unit of room on both ends. Only the first twelve names are used.
  months_ = new QCategoryAxis;
  months_->setTitleText(bottomTitle);
  months_->setRange(0.5, 12.5);
  months_->setStartValue(0.5);
  months_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  for (int m = 0; m < monthNames.size() && m < 12; ++m) months_->append(monthNames[m], m + 1.0);
  chart_->addAxis(months_, Qt::AlignBottom);
  left_ = new QValueAxis;
  left_->setTitleText(leftTitle);
  left_->setLabelFormat(QStringLiteral("%.0f"));
  chart_->addAxis(left_, Qt::AlignLeft);
}

void ChartPlot::MakeDayAxes(const QString& bottomTitle, const QString& leftTitle, bool reversed,
                            int tickDays) {
  // Ticks fall on multiples of `tickDays` counted from day 0. A change of the plot area moves the
  // zero label again, since its pixel position depends on the layout.
  days_ = new QValueAxis;
  days_->setTitleText(bottomTitle);
  days_->setLabelFormat(QStringLiteral("%.0f"));
  days_->setTickType(QValueAxis::TicksDynamic);
  days_->setTickAnchor(0);
  days_->setTickInterval(tickDays);
  days_->setMinorTickCount(0);
  chart_->addAxis(days_, Qt::AlignBottom);
  left_ = new QValueAxis;
  left_->setTitleText(leftTitle);
  left_->setLabelFormat(QStringLiteral("%.0f"));
  left_->setReverse(reversed);
  chart_->addAxis(left_, Qt::AlignLeft);
  connect(chart_, &QChart::plotAreaChanged, this, [this] { PlaceZeroLabel(); });
}

void ChartPlot::SetAxisTitles(const QString& bottomTitle, const QString& leftTitle) {
  // The bottom title goes to whichever bottom axes were made.
  for (QAbstractAxis* axis : std::initializer_list<QAbstractAxis*>{bottom_, months_, days_})
    if (axis) axis->setTitleText(bottomTitle);
  if (left_) left_->setTitleText(leftTitle);
}

// Renames labels position by position, using the old label as the key; names beyond the existing
// labels are ignored.
void ChartPlot::SetMonthNames(const QStringList& monthNames) {
  if (!months_) return;
  const QStringList labels = months_->categoriesLabels();
  for (int m = 0; m < labels.size() && m < monthNames.size(); ++m)
    if (labels[m] != monthNames[m]) months_->replaceLabel(labels[m], monthNames[m]);
}

// Example: min 0 and max 37 give rough 4.625 and power 1. The step goes 1, then 2, then 5; 5 is
// not below 4.625, so it stays 5, giving labels 0, 5, …, 35. An empty or inverted range is widened
// to one unit first.
void ChartPlot::SetValueRange(double min, double max) {
  if (max <= min) max = min + 1;
  left_->setRange(min, max);
  // About eight labels: a step of 1, 2 or 5 times a power of ten.
  const double rough = (max - min) / 8;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power;
  for (double f : {2.0, 5.0, 10.0})
    if (step < rough) step = f * power;
  left_->setTickType(QValueAxis::TicksDynamic);
  left_->setTickAnchor(0);
  left_->setTickInterval(step);
  PlaceZeroLabel();
}

void ChartPlot::SetDayRange(double first, double last) {
  if (last <= first) last = first + 1;
  days_->setRange(first, last);
  // Few enough labels to stay apart on a long season.
  const double span = last - first;
  // Doubles a step of 5 until at most 30 steps fit, replacing the interval set in MakeDayAxes.
  // Example: a span of 200 gives 40 steps of 5, so the step becomes 10.
  double step = 5;
  while (span / step > 30) step *= 2;
  days_->setTickInterval(step);
  PlaceZeroLabel();
}

// The label is a child item of the chart and is drawn above the series. Replacing the line's
// points moves it again. With `inLegend` false, only the legend marker is hidden; the line itself
// still shows.
QLineSeries* ChartPlot::AddZeroLine(const QString& title, bool inLegend) {
  zeroLine_ = new QLineSeries;
  zeroLine_->setName(title);
  QPen pen(Qt::black);
  pen.setWidth(2);
  pen.setStyle(Qt::DashLine);
  zeroLine_->setPen(pen);
  Attach(zeroLine_);
  if (!inLegend)
    for (QLegendMarker* marker : chart_->legend()->markers(zeroLine_)) marker->setVisible(false);
  zeroLabel_ = new QGraphicsSimpleTextItem(title, chart_);
  QFont bold = zeroLabel_->font();
  bold.setBold(true);
  zeroLabel_->setFont(bold);
  zeroLabel_->setZValue(20);
  connect(zeroLine_, &QLineSeries::pointsReplaced, this, [this] { PlaceZeroLabel(); });
  return zeroLine_;
}

void ChartPlot::SetZeroTitle(const QString& title) {
  if (!zeroLine_) return;
  zeroLine_->setName(title);
  zeroLabel_->setText(title);
  PlaceZeroLabel();
}

void ChartPlot::ShowZeroLabel(bool shown) {
  if (zeroLabel_) zeroLabel_->setVisible(shown);
  PlaceZeroLabel();
}

// Only the y of the mapped point is used: the label sits 1 px above the line and ends 3 px inside
// the plot's right edge. When 0 is outside the value range, the label is made transparent rather
// than hidden, so the visibility that ShowZeroLabel sets is kept.
void ChartPlot::PlaceZeroLabel() {
  if (!zeroLabel_ || !zeroLine_ || !left_) return;
  const QRectF plot = chart_->plotArea();
  const QPointF zero = chart_->mapToPosition(QPointF(days_ ? days_->max() : 0, 0), zeroLine_);
  const QRectF text = zeroLabel_->boundingRect();
  const bool inside = 0 >= left_->min() && 0 <= left_->max();
  zeroLabel_->setPos(plot.right() - 3 - text.width(), zero.y() - text.height() - 1);
  zeroLabel_->setOpacity(inside ? 1 : 0);
}

void ChartPlot::Attach(QAbstractSeries* series) {
  chart_->addSeries(series);
  if (bottom_)
    series->attachAxis(bottom_);
  else if (days_)
    series->attachAxis(days_);
  else
    series->attachAxis(months_);
  series->attachAxis(left_);
}

// The legend marker follows the series' visibility.
void ChartPlot::ShowInLegend(QAbstractSeries* series) {
  for (QLegendMarker* marker : chart_->legend()->markers(series))
    marker->setVisible(series->isVisible());
}

// Replaces every category; needs the axis from MakeAxes.
void ChartPlot::SetCategories(const std::vector<std::string>& labels) {
  QStringList list;
  for (const std::string& l : labels) list << QStd(l);
  bottom_->clear();
  bottom_->append(list);
}

// Top and bottom start at 0, so the range always includes zero, and MissingReal values are
// skipped. Example: {-3, 12} gives -3 to 12 before applyNiceNumbers rounds the ends. All-missing
// or all-zero values give 0 to 1.
void ChartPlot::FitValues(const std::vector<double>& values) {
  double top = 0, bottom = 0;
  for (double v : values) {
    if (v == MissingReal) continue;
    top = std::max(top, v);
    bottom = std::min(bottom, v);
  }
  if (top <= bottom) top = bottom + 1;
  left_->setRange(bottom, top);
  left_->applyNiceNumbers();
}

void ChartPlot::SetDepth(bool on) {
  if (!on) {
    chart_->setGraphicsEffect(nullptr);
    return;
  }
  // The chart takes the effect over; the shadow falls 5 px to the right and 5 px up.
  auto* shadow = new QGraphicsDropShadowEffect;
  shadow->setOffset(5, -5);
  shadow->setBlurRadius(2);
  shadow->setColor(QColor(0, 0, 0, 110));
  chart_->setGraphicsEffect(shadow);
}

PageChart::PageChart() : scene_(new QGraphicsScene), chart_(new QChart) {
  // Without animation, a render draws the final state at once.
  chart_->setAnimationOptions(QChart::NoAnimation);
  scene_->addItem(chart_);
}

PageChart::~PageChart() {
  // The scene deletes the chart with its series.
  delete scene_;
}

void PageChart::Draw(QPainter& painter, const QRectF& target) {
  // A graphics effect would be drawn as a bitmap: the page keeps vectors only.
  chart_->setGraphicsEffect(nullptr);
  chart_->setDropShadowEnabled(false);
  chart_->setBackgroundRoundness(0);
  chart_->setBackgroundBrush(Qt::white);
  chart_->setBackgroundPen(Qt::NoPen);
  // Laid out at the screen's resolution, but never in less room than a chart window gives it:
  // on a narrow page the axis titles stay whole and the texts become smaller instead.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double screenDpi = screen ? screen->logicalDotsPerInchX() : 96;
  // Example: a 600 dpi printer and a 96 dpi screen give a scale of 6.25. A target 4000 px wide
  // caps it at 4000/860 ≈ 4.65, so the chart is laid out 860 units wide and scaled up.
  double scale = painter.device()->logicalDpiX() / screenDpi;
  scale = std::min(scale, target.width() / kSmallestWidth);
  const QRectF source(0, 0, target.width() / scale, target.height() / scale);
  chart_->setGeometry(source);
  // The layout is activated now so that the new geometry takes effect before the render.
  if (chart_->layout()) chart_->layout()->activate();
  scene_->setSceneRect(source);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  scene_->render(&painter, target, source, Qt::IgnoreAspectRatio);
  painter.restore();
}

}  // namespace vsk
