#include "ui/base/vskchartform.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBuffer>
#include <QCategoryAxis>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsSimpleTextItem>
#include <QHBoxLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

TChartForm::TChartForm(TMainForm& main, WindowSlot slot) : TGraphForm(main, slot) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(4, 4, 4, 4);
  chart_ = new QChart;
  chart_->legend()->setAlignment(Qt::AlignBottom);
  view_ = new QChartView(chart_, body);
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(640, 380);
  outer->addWidget(view_, 1);
  switches_ = new QHBoxLayout;
  outer->addLayout(switches_);
  switches_->addStretch(1);
  setWidget(body);
}

void TChartForm::MakeAxes(const QString& bottomTitle, const QString& leftTitle) {
  bottom_ = new QBarCategoryAxis;
  bottom_->setTitleText(bottomTitle);
  bottom_->setLabelsAngle(-90);
  chart_->addAxis(bottom_, Qt::AlignBottom);
  left_ = new QValueAxis;
  left_->setTitleText(leftTitle);
  left_->setLabelFormat(QStringLiteral("%.0f"));
  chart_->addAxis(left_, Qt::AlignLeft);
}

void TChartForm::MakeMonthAxes(const QStringList& monthNames, const QString& bottomTitle,
                               const QString& leftTitle) {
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

void TChartForm::MakeDayAxes(const QString& bottomTitle, const QString& leftTitle, bool reversed,
                             int tickDays) {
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

void TChartForm::SetValueRange(double min, double max) {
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

void TChartForm::SetDayRange(double first, double last) {
  if (last <= first) last = first + 1;
  days_->setRange(first, last);
  // Few enough labels to stay apart on a long season.
  const double span = last - first;
  double step = 5;
  while (span / step > 30) step *= 2;
  days_->setTickInterval(step);
  PlaceZeroLabel();
}

QLineSeries* TChartForm::AddZeroLine(const QString& title, bool inLegend) {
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

void TChartForm::ShowZeroLabel(bool shown) {
  if (zeroLabel_) zeroLabel_->setVisible(shown);
  PlaceZeroLabel();
}

void TChartForm::PlaceZeroLabel() {
  if (!zeroLabel_ || !zeroLine_ || !left_) return;
  const QRectF plot = chart_->plotArea();
  const QPointF zero = chart_->mapToPosition(QPointF(days_ ? days_->max() : 0, 0), zeroLine_);
  const QRectF text = zeroLabel_->boundingRect();
  const bool inside = 0 >= left_->min() && 0 <= left_->max();
  zeroLabel_->setPos(plot.right() - 3 - text.width(), zero.y() - text.height() - 1);
  zeroLabel_->setOpacity(inside ? 1 : 0);
}

void TChartForm::AddSwitchWidget(QWidget* widget) {
  switches_->insertWidget(switches_->count() - 1, widget);
}

QCheckBox* TChartForm::AddSwitch(const char* name, const QString& text, bool checked,
                                 std::function<void()> changed) {
  auto* box = new QCheckBox(text, widget());
  box->setObjectName(QString::fromLatin1(name));
  box->setChecked(checked);
  connect(box, &QCheckBox::clicked, this, [changed] { changed(); });
  switches_->insertWidget(switches_->count() - 1, box);
  return box;
}

QCheckBox* TChartForm::Switch(const char* name) const {
  return widget()->findChild<QCheckBox*>(QString::fromLatin1(name));
}

void TChartForm::Attach(QAbstractSeries* series) {
  chart_->addSeries(series);
  if (bottom_)
    series->attachAxis(bottom_);
  else if (days_)
    series->attachAxis(days_);
  else
    series->attachAxis(months_);
  series->attachAxis(left_);
}

void TChartForm::SetCategories(const std::vector<std::string>& labels) {
  QStringList list;
  for (const std::string& l : labels) list << QStd(l);
  bottom_->clear();
  bottom_->append(list);
}

void TChartForm::FitValues(const std::vector<double>& values) {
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

void TChartForm::SetDepth(bool on) {
  if (!on) {
    chart_->setGraphicsEffect(nullptr);
    return;
  }
  auto* shadow = new QGraphicsDropShadowEffect;
  shadow->setOffset(5, -5);
  shadow->setBlurRadius(2);
  shadow->setColor(QColor(0, 0, 0, 110));
  chart_->setGraphicsEffect(shadow);
}

void TChartForm::Render(QPainter& painter, const QRectF& target) const {
  view_->render(&painter, target, QRect(), Qt::KeepAspectRatio);
}

void TChartForm::CopyAsBitmap() {
  QApplication::clipboard()->setPixmap(view_->grab());
}

QByteArray TChartForm::SvgPicture() const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(view_->size());
  generator.setViewBox(QRect(QPoint(0, 0), view_->size()));
  generator.setTitle(windowTitle());
  QPainter painter(&generator);
  view_->render(&painter);
  painter.end();
  return bytes;
}

void TChartForm::CopyAsMetafile() {
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), SvgPicture());
  data->setImageData(view_->grab().toImage());
  QApplication::clipboard()->setMimeData(data);
}

bool TChartForm::SaveAsBitmap(const std::string& path) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  const std::string format = UpperCase(FileExtension(path)) == ".BMP" ? "BMP" : "PNG";
  if (view_->grab().save(&buffer, format.c_str()) &&
      WriteFileAtomic(path, std::string_view(bytes.constData(), bytes.size())))
    return true;
  ws_.ui.error(FormatText(ws_.text(Msg::GuiPictureWriteError), {path}));
  return false;
}

bool TChartForm::SaveAsMetafile(const std::string& path) {
  const QByteArray bytes = SvgPicture();
  if (WriteFileAtomic(path, std::string_view(bytes.constData(), bytes.size()))) return true;
  ws_.ui.error(FormatText(ws_.text(Msg::GuiPictureWriteError), {path}));
  return false;
}

}  // namespace vsk
