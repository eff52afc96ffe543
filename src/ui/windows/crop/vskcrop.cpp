/*
 * Lays out the dry-crop window on the base's canvas. Column headings name the stages and the
 * total. Rows below hold Kc, stage lengths, rooting depth, critical depletion, yield response and
 * crop height. Fields sit at the heights where the painted curves join them. PaintCurves runs from
 * the canvas paint event and reads the fields' geometry, so the sketch follows the layout.
 */
#include "ui/windows/crop/vskcrop.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

using enum CropField;

// Grid columns of the value area.
constexpr int kInitial = 1;
constexpr int kDevelopment = 2;
constexpr int kMid = 3;
constexpr int kLate = 4;
constexpr int kTotal = 5;

}  // namespace

TCropForm::TCropForm(Shell& shell) : TCropDataForm(shell, WindowSlot::Crop, true) {
  Layout(MakeBody([this](QPainter& p) { PaintCurves(p); }).grid);
  Refresh();
}

void TCropForm::Layout(QGridLayout* grid) {
  grid->setVerticalSpacing(4);
  // Msg::Count_ as the second id means a one-part caption.
  auto label = [this, grid](int row, Msg first, Msg second = Msg::Count_) {
    RowLabel(grid, row, first, second);
  };
  auto put = [this, grid](CropField field, int row, int column, Qt::Alignment align) {
    Put(grid, field, row, column, align);
  };
  // The five headings fill columns kInitial to kTotal in order.
  int column = kInitial;
  for (Msg heading : {Msg::CropInitial, Msg::CropDevelopment, Msg::CropMidSeason,
                      Msg::CropLateSeason, Msg::CropTotal})
    grid->addWidget(Caption(canvas_, heading), 0, column++);
  // Kc: the mid-season value high, the initial and end values low, so the sketch joins them.
  label(1, Msg::CropKc, Msg::CropValues);
  put(KcMid, 1, kMid, Qt::AlignLeft);
  put(KcInitial, 2, kInitial, Qt::AlignHCenter);
  put(KcLate, 2, kLate, Qt::AlignRight);
  label(3, Msg::CropStage, Msg::CropDays);
  column = kInitial;
  for (CropField f : {LengthInitial, LengthDevelopment, LengthMid, LengthLate, TotalDays})
    put(f, 3, column++, Qt::AlignHCenter);
  // Rooting depth: the maximum below the initial depth.
  label(4, Msg::CropRootingDepth, Msg::CropMetres);
  put(RootInitial, 4, kInitial, Qt::AlignHCenter);
  put(RootMax, 5, kMid, Qt::AlignLeft);
  label(6, Msg::CropCritDepletion, Msg::CropFraction);
  put(CritInitial, 6, kInitial, Qt::AlignHCenter);
  put(CritMid, 6, kMid, Qt::AlignLeft);
  put(CritLate, 6, kLate, Qt::AlignRight);
  label(7, Msg::CropYieldResponse);
  column = kInitial;
  for (CropField f : {YieldInitial, YieldDevelopment, YieldMid, YieldLate, YieldSeason})
    put(f, 7, column++, Qt::AlignHCenter);
  label(8, Msg::CropHeightDry);
  put(CropHeight, 8, kMid, Qt::AlignLeft);
  grid->addWidget(WithTextId(new QLabel(canvas_), ws_, Msg::CropOptional), 8, kLate);
  // Each stage column is at least thirteen zeros wide.
  const int stageWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000000000000"));
  for (int c = kInitial; c <= kTotal; ++c) grid->setColumnMinimumWidth(c, stageWidth);
  // Row 2 holds only two fields but is kept at least a field's height plus 8 pixels tall.
  grid->setRowMinimumHeight(2, Field(KcInitial)->sizeHint().height() + 8);
}

void TCropForm::PaintCurves(QPainter& painter) const {
  // The curves span from the left edge of the initial length field to the right edge of the late
  // length field.
  const int start = Field(LengthInitial)->geometry().left();
  const int end = Field(LengthLate)->geometry().right();
  const int initialKc = MidHeight(KcInitial);
  const int midKc = MidHeight(KcMid);
  SetCurvePen(painter, CropInk::Teal);
  // The Kc line stays at the initial height until midway between the initial and development
  // fields. It rises to the mid height by the development/mid gap, then stays level to the
  // mid/late gap. It then drops to the left edge of the late Kc field at that field's centre
  // height.
  const QPoint kc[] = {
      {start, initialKc},
      {Between(LengthInitial, LengthDevelopment), initialKc},
      {Between(LengthDevelopment, LengthMid), midKc},
      {Between(LengthMid, LengthLate), midKc},
      {Field(KcLate)->geometry().left(), MidHeight(KcLate)},
  };
  painter.drawPolyline(kc, 5);
  SetCurvePen(painter, CropInk::Maroon);
  const int maxRoot = MidHeight(RootMax);
  // The root line starts at the bottom-right corner of the initial depth field. It descends to the
  // maximum depth at the development/mid gap and stays level to the end.
  const QPoint root[] = {
      Field(RootInitial)->geometry().bottomRight(),
      {Between(LengthDevelopment, LengthMid), maxRoot},
      {end, maxRoot},
  };
  painter.drawPolyline(root, 3);
}

}  // namespace vsk
