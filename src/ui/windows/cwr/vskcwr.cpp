/*
 * Shows the crop water requirement table and its chart, both computed from the workspace each
 * time. Tcwrform recomputes on activation. A failed computation closes the table and, through
 * ChartFollows, its chart. A success fills the four header fields and the table and tells the
 * shell the chart may stay. Tcwrgraph rebuilds its series from the workspace on Refresh and
 * redraws through the plot whenever a switch changes.
 */
#include "ui/windows/cwr/vskcwr.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

Tcwrform::Tcwrform(Shell& shell) : Tvskchildform(shell, WindowSlot::Cwr), sheet_(shell.ws()) {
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
    // Four label-field pairs in two rows: index i goes to row i / 2 with its label in column (i %
    // 2) * 2, so i = 3 puts the planting date label in row 1, column 2, and its field in column 3.
    head->addWidget(WithTextId(new QLabel(body), ws_, labels[i]), i / 2, (i % 2) * 2);
    head->addWidget(heads_[i], i / 2, (i % 2) * 2 + 1);
  }
  head->setColumnStretch(1, 1);
  head->setColumnStretch(3, 1);
  outer->addLayout(head);
  // The edit callback of this table does nothing.
  table_ = MakeSheetTable(sheet_, body, "cwraligrid", [] {});
  outer->addWidget(table_, 1);
  setWidget(body);
  SetTitleId(this, ws_, Msg::OutCwrTitle);
}

void Tcwrform::FormActivate() {
  Tvskchildform::FormActivate();
  Refresh();
}

void Tcwrform::Refresh() {
  if (!ComputeCwrWindow(ws_)) {
    // The check showed its message: no stale results stay on screen.
    shell_.ChartFollows(WindowSlot::CwrGraph, true);
    close();
    return;
  }
  const std::string planting =
      ws_.session.PlantingDate != 0 ? FormatDayMonth(ws_.session.PlantingDate) : std::string();
  const std::string texts[4] = {ws_.climate.Data.Station, ws_.crop.CropName,
                                ws_.rain.Data.RainStation, planting};
  for (int i = 0; i < 4; ++i) heads_[i]->setText(QStd(texts[i]));
  table_->Show();
  shell_.ChartFollows(WindowSlot::CwrGraph, false);
}

Tcwrgraph::Tcwrgraph(Shell& shell)
    : TChartForm(shell, WindowSlot::CwrGraph), plot_(std::make_unique<CwrPlot>(chart_, ws_)) {
  // Each switch starts from the defaults of a fresh CwrChartSwitches; the names given here are the
  // ones Switches looks up.
  const CwrChartSwitches start;
  auto show = [this] { ShowSwitches(); };
  AddSwitch("ETcropcheckbox", Msg::GuiChartEtCrop, start.etc, show);
  AddSwitch("etcropbarbox", Msg::GuiChartBar, start.etcAsBars, show);
  AddSwitch("IrreqCheckbox", Msg::GuiChartIrrReq, start.irrReq, show);
  AddSwitch("irreqbarbox", Msg::GuiChartBar, start.irrReqAsBars, show);
  AddSwitch("ThreeDCheckBox", Msg::GuiChart3D, start.threeD, show);
  SetTitleId(this, ws_, Msg::GuiChartCwr);
  Refresh();
}

void Tcwrgraph::Refresh() {
  series_ = CwrChartOf(ws_);
  plot_->Fill(series_, CwrChartTitle(ws_));
  ShowSwitches();
}

CwrChartSwitches Tcwrgraph::Switches() const {
  CwrChartSwitches s;
  s.etc = Switch("ETcropcheckbox")->isChecked();
  s.etcAsBars = Switch("etcropbarbox")->isChecked();
  s.irrReq = Switch("IrreqCheckbox")->isChecked();
  s.irrReqAsBars = Switch("irreqbarbox")->isChecked();
  s.threeD = Switch("ThreeDCheckBox")->isChecked();
  return s;
}

void Tcwrgraph::ShowSwitches() {
  plot_->Show(Switches());
}

ChartPicture Tcwrgraph::Picture() const {
  // The picture uses the series from the last Refresh with the switches as they stand now.
  return CwrChartPicture(ws_, series_, CwrChartTitle(ws_), Switches());
}

}  // namespace vsk
