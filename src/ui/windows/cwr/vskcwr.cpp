#include "ui/windows/cwr/vskcwr.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablewindow.h"
#include "ui/shell/vskmain.h"

namespace vsk {

Tcwrform::Tcwrform(TMainForm& main) : Tvskchildform(main, WindowSlot::Cwr), sheet_(main.ws()) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* head = new QGridLayout;
  const Msg labels[4] = {Msg::OutEtoStation, Msg::OutCrop, Msg::OutRainStation,
                         Msg::OutPlantingDate};
  const char* names[4] = {"etostationedit", "cropedit", "rainstationedit", "pldateedit"};
  for (int i = 0; i < 4; ++i) {
    heads_[i] = new QLineEdit(body);
    heads_[i]->setObjectName(QString::fromLatin1(names[i]));
    heads_[i]->setReadOnly(true);
    heads_[i]->setFocusPolicy(Qt::NoFocus);
    head->addWidget(new QLabel(QText(ws_, labels[i]), body), i / 2, (i % 2) * 2);
    head->addWidget(heads_[i], i / 2, (i % 2) * 2 + 1);
  }
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  outer->addLayout(head);
  table_ = MakeSheetTable(sheet_, body, "cwraligrid", [] {});
  outer->addWidget(table_, 1);
  setWidget(body);
  setWindowTitle(QText(ws_, Msg::OutCwrTitle));
}

void Tcwrform::FormActivate() {
  Tvskchildform::FormActivate();
  Refresh();
}

void Tcwrform::Refresh() {
  if (!ComputeCwrWindow(ws_)) {
    // The check showed its message: no stale results stay on screen.
    if (Tvskchildform* chart = main_.Window(WindowSlot::CwrGraph)) chart->close();
    close();
    return;
  }
  const std::string planting =
      ws_.session.PlantingDate != 0 ? FormatDayMonth(ws_.session.PlantingDate) : std::string();
  const std::string texts[4] = {ws_.climate.Data.Station, ws_.crop.CropName,
                                ws_.rain.Data.RainStation, planting};
  for (int i = 0; i < 4; ++i) heads_[i]->setText(QStd(texts[i]));
  table_->Show();
  if (Tvskchildform* chart = main_.Window(WindowSlot::CwrGraph)) chart->Refresh();
}

Tcwrgraph::Tcwrgraph(TMainForm& main) : TChartForm(main, WindowSlot::CwrGraph) {
  MakeAxes(QText(ws_, Msg::GuiChartMonth), QText(ws_, Msg::UnitMmDec));
  bars_ = new QBarSeries;
  Attach(bars_);
  etcLine_ = new QLineSeries;
  irrLine_ = new QLineSeries;
  etcLine_->setColor(QColor(34, 139, 34));
  irrLine_->setColor(QColor(30, 90, 200));
  for (QLineSeries* line : {etcLine_, irrLine_}) {
    QPen pen = line->pen();
    pen.setWidth(2);
    line->setPen(pen);
    line->setPointsVisible(true);
    Attach(line);
  }
  auto show = [this] { ShowSwitches(); };
  AddSwitch("ETcropcheckbox", QText(ws_, Msg::GuiChartEtCrop), false, show);
  AddSwitch("etcropbarbox", QText(ws_, Msg::GuiChartBar), true, show);
  AddSwitch("IrreqCheckbox", QText(ws_, Msg::GuiChartIrrReq), true, show);
  AddSwitch("irreqbarbox", QText(ws_, Msg::GuiChartBar), true, show);
  AddSwitch("ThreeDCheckBox", QText(ws_, Msg::GuiChart3D), false, show);
  setWindowTitle(QText(ws_, Msg::GuiChartCwr));
  Refresh();
}

void Tcwrgraph::Refresh() {
  points_ = CwrChartPoints(ws_);
  std::vector<std::string> labels;
  std::vector<double> values;
  etcLine_->clear();
  irrLine_->clear();
  for (size_t i = 0; i < points_.size(); ++i) {
    const CwrChartPoint& p = points_[i];
    labels.push_back(p.label);
    values.push_back(p.etc);
    values.push_back(p.irrReq);
    if (p.etc != MissingReal) etcLine_->append(static_cast<double>(i), p.etc);
    if (p.irrReq != MissingReal) irrLine_->append(static_cast<double>(i), p.irrReq);
  }
  SetCategories(labels);
  FitValues(values);
  etcLine_->setName(QStd(CwrEtcSeriesTitle(ws_)));
  irrLine_->setName(QStd(CwrIrrSeriesTitle(ws_)));
  chart_->setTitle(QText(ws_, Msg::OutCwrTitle) + QStringLiteral(" - ") + QStd(ws_.crop.CropName));
  ShowSwitches();
}

void Tcwrgraph::ShowSwitches() {
  const bool etc = Switch("ETcropcheckbox")->isChecked();
  const bool etcBar = Switch("etcropbarbox")->isChecked();
  const bool irr = Switch("IrreqCheckbox")->isChecked();
  const bool irrBar = Switch("irreqbarbox")->isChecked();
  bars_->clear();
  auto addSet = [this](const std::string& title, QColor colour, auto value) {
    auto* set = new QBarSet(QStd(title));
    set->setColor(colour);
    for (const CwrChartPoint& p : points_) {
      const double v = value(p);
      *set << (v == MissingReal ? 0.0 : v);
    }
    bars_->append(set);
  };
  if (etc && etcBar)
    addSet(CwrEtcSeriesTitle(ws_), QColor(34, 139, 34),
           [](const CwrChartPoint& p) { return p.etc; });
  if (irr && irrBar)
    addSet(CwrIrrSeriesTitle(ws_), QColor(30, 90, 200),
           [](const CwrChartPoint& p) { return p.irrReq; });
  etcLine_->setVisible(etc && !etcBar);
  irrLine_->setVisible(irr && !irrBar);
  for (QLineSeries* line : {etcLine_, irrLine_})
    for (QLegendMarker* marker : chart_->legend()->markers(line))
      marker->setVisible(line->isVisible());
  SetDepth(Switch("ThreeDCheckBox")->isChecked());
}

}  // namespace vsk
