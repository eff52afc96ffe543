/*
 * Builds the rice crop input form on top of the shared crop form, with a direct-sowing check box
 * above a grid of crop fields and curves painted behind them. The constructor lays out the grid
 * once. Refresh then copies the workspace crop into the widgets and enables the nursery fields
 * only for transplanted rice. A click on the box writes the workspace, marks the crop edited and
 * refreshes. PaintCurves takes every point from the geometry of the laid-out fields, so it relies
 * on Layout having put each field in its cell.
 */
#include "ui/windows/crop/vskrice.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

using enum CropField;

// Grid columns of the value area.
constexpr int kLabel = 0;
// Column 5 holds the development stage; it has no constant and is reached by counting columns in
// the loops of Layout.
constexpr int kNursery = 1;
constexpr int kPrepTotal = 2;
constexpr int kPuddling = 3;
constexpr int kInitial = 4;
constexpr int kMid = 6;
constexpr int kLate = 7;
constexpr int kTotal = 8;

}  // namespace

TRiceForm::TRiceForm(Shell& shell) : TCropDataForm(shell, WindowSlot::Rice, false) {
  const Body body = MakeBody([this](QPainter& p) { PaintCurves(p); });
  body.top->addSpacing(16);
  directSowing_ = WithTextId(new QCheckBox(canvas_), ws_, Msg::CropDirectSowing);
  directSowing_->setObjectName(QStringLiteral("DirectSowingCheckbox"));
  // Click focus only, so tabbing through the fields passes over the box.
  directSowing_->setFocusPolicy(Qt::ClickFocus);
  connect(directSowing_, &QCheckBox::clicked, this, [this](bool on) { DirectSowingClick(on); });
  body.top->addWidget(directSowing_);
  Layout(body.grid);
  Refresh();
}

void TRiceForm::Layout(QGridLayout* grid) {
  auto label = [this, grid](int row, Msg first, Msg second = Msg::Count_) {
    RowLabel(grid, row, first, second);
  };
  auto put = [this, grid](CropField field, int row, int column, Qt::Alignment align, int span = 1) {
    Put(grid, field, row, column, align, span);
  };
  nurseryHeading_ = Caption(canvas_, Msg::CropNursery);
  grid->addWidget(nurseryHeading_, 0, kNursery);
  // Land preparation spans columns 2 and 3 (total and puddling); the growth stage spans columns 4
  // to 7.
  grid->addWidget(Caption(canvas_, Msg::CropLandPrep), 0, kPrepTotal, 1, 2);
  grid->addWidget(Caption(canvas_, Msg::CropGrowthStage), 0, kInitial, 1, 4);
  grid->addWidget(Caption(canvas_, Msg::CropTotal), 0, kTotal);
  int column = kPrepTotal;
  for (Msg heading : {Msg::CropTotal, Msg::CropPuddling, Msg::CropInitial, Msg::CropDevelopment,
                      Msg::CropMidSeason, Msg::CropLateSeason})
    grid->addWidget(Caption(canvas_, heading), 1, column++);
  // The Kc rows on three heights each: mid-season highest, late season lowest.
  auto kcRows = [&](int row, Msg name, CropField nurs, CropField prep, CropField ini, CropField mid,
                    CropField late) {
    // Each Kc block takes three rows: mid on the first; nursery, land preparation (over two
    // columns) and initial on the second beside the label; late on the third. Dry uses rows 2 to 4
    // and wet rows 5 to 7.
    label(row + 1, name);
    put(mid, row, kMid, Qt::AlignLeft);
    put(nurs, row + 1, kNursery, Qt::AlignHCenter);
    put(prep, row + 1, kPrepTotal, Qt::AlignHCenter, 2);
    put(ini, row + 1, kInitial, Qt::AlignHCenter);
    put(late, row + 2, kLate, Qt::AlignRight);
  };
  kcRows(2, Msg::CropKcDry, KcDryNursery, KcDryLandPrep, KcDryInitial, KcDryMid, KcDryLate);
  kcRows(5, Msg::CropKcWet, KcNursery, KcLandPrep, KcInitial, KcMid, KcLate);
  label(8, Msg::CropDays);
  column = kNursery;
  // The day lengths fill columns 1 to 8 in order, so TotalDays ends in the total column.
  for (CropField f : {LengthNursery, LengthLandPrep, LengthPuddling, LengthInitial,
                      LengthDevelopment, LengthMid, LengthLate, TotalDays})
    put(f, 8, column++, Qt::AlignHCenter);
  auto* rule = new QFrame(canvas_);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  grid->addWidget(rule, 9, kLabel, 1, kTotal + 1);
  label(10, Msg::CropRootingDepth, Msg::CropMetres);
  put(RootInitial, 10, kInitial, Qt::AlignHCenter);
  put(RootMax, 11, kMid, Qt::AlignLeft);
  label(12, Msg::CropPuddlingDepth, Msg::CropMetres);
  put(PuddleDepth, 12, kPuddling, Qt::AlignHCenter);
  label(13, Msg::CropNurseryArea);
  put(NurseryArea, 13, kNursery, Qt::AlignHCenter);
  label(14, Msg::CropCritDepletion, Msg::CropFraction);
  put(CritNursery, 14, kNursery, Qt::AlignHCenter);
  put(CritInitial, 14, kInitial, Qt::AlignHCenter);
  put(CritMid, 14, kMid, Qt::AlignLeft);
  put(CritLate, 14, kLate, Qt::AlignRight);
  label(15, Msg::CropYieldResponse);
  column = kInitial;
  for (CropField f : {YieldInitial, YieldDevelopment, YieldMid, YieldLate, YieldSeason})
    put(f, 15, column++, Qt::AlignHCenter);
  label(16, Msg::CropHeightRice);
  put(CropHeight, 16, kMid, Qt::AlignLeft);
  grid->addWidget(WithTextId(new QLabel(canvas_), ws_, Msg::CropOptional), 16, kLate);
  // Every value column gets at least the width of eleven zeros in the form's font.
  const int width = fontMetrics().horizontalAdvance(QStringLiteral("00000000000"));
  for (int c = kNursery; c <= kTotal; ++c) grid->setColumnMinimumWidth(c, width);
}

void TRiceForm::Refresh() {
  TCropDataForm::Refresh();
  directSowing_->setChecked(ws_.crop.DirectSowing);
  // The nursery belongs to a transplanted rice only.
  const bool nursery = !ws_.crop.DirectSowing;
  nurseryHeading_->setEnabled(nursery);
  // Only fields whose rule is flagged nursery follow the direct-sowing state; the others are not
  // touched here.
  for (CropField f : CropFieldsOf(false))
    if (CropFieldRuleOf(f).nursery) Field(f)->setEnabled(nursery);
}

void TRiceForm::DirectSowingClick(bool checked) {
  CropDirectSowingSet(ws_, checked);
  // Direct sowing is part of the crop file: the crop counts as changed.
  ws_.session.UserEdited(DataKind::Crop);
  // Refresh enables or disables the nursery fields for the new value before the shell is notified.
  Refresh();
  shell_.CommandsChanged();
}

void TRiceForm::PaintCurves(QPainter& painter) const {
  const int start = Field(LengthNursery)->geometry().left();
  const int nurseryKc = MidHeight(KcNursery);
  const int midKc = MidHeight(KcMid);
  // Wet-soil curve: flat at the nursery Kc height from the nursery days field to between the
  // initial and development days, up to the mid-season height between development and mid, flat to
  // between mid and late, then to the left edge of the late Kc field.
  const QPoint wet[] = {
      {start, nurseryKc},
      {Between(LengthInitial, LengthDevelopment), nurseryKc},
      {Between(LengthDevelopment, LengthMid), midKc},
      {Between(LengthMid, LengthLate), midKc},
      {Field(KcLate)->geometry().left(), MidHeight(KcLate)},
  };
  SetCurvePen(painter, CropInk::Blue);
  painter.drawPolyline(wet, 5);
  // The dry-soil curve: the same shape, moved up to the Kc dry rows.
  QPoint dry[5];
  // The offset comes from the nursery rows alone: if the wet nursery Kc sits at y 120 and the dry
  // one at y 60, up is (0, 60) and every point moves 60 pixels higher.
  const QPoint up(0, nurseryKc - MidHeight(KcDryNursery));
  for (int i = 0; i < 5; ++i) dry[i] = wet[i] - up;
  SetCurvePen(painter, CropInk::Teal);
  painter.drawPolyline(dry, 5);
  const int maxRoot = MidHeight(RootMax);
  // Root curve: from the bottom-right corner of the initial root field up to the maximum-root
  // height between development and mid, then flat to between the late days and the total.
  const QPoint root[] = {
      Field(RootInitial)->geometry().bottomRight(),
      {Between(LengthDevelopment, LengthMid), maxRoot},
      {Between(LengthLate, TotalDays), maxRoot},
  };
  SetCurvePen(painter, CropInk::Maroon);
  painter.drawPolyline(root, 3);
}

}  // namespace vsk
