/*
 * Implements the schedule windows for dry crops and rice. Each has a header of seven read-only
 * fields, a box of scheduling options, and a choice between the irrigation schedule and the daily
 * balance. Below come the schedule table and boxes of totals and yield figures. Refresh is the one
 * path that recomputes: it may first ask about an unsaved user list, then computes into run_,
 * fills every part from it and tells the shell whether the chart follows the window. The session
 * flag ScheduleAdjusted decides whether a named schedule file is kept and replayed or the schedule
 * comes from the options.
 */
#include "ui/windows/schedule/vskschedule.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "schedule/vskriceschedulefile.h"
#include "schedule/vskschedulefile.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// The cells of a small table as labels of a grid, made once and then refilled.
void FillLabelGrid(QGridLayout* grid, const TableContent& content) {
  // Labels are created only for cells that have none yet, so later calls reuse them and change
  // only text, weight and alignment.
  for (int r = 0; r < content.RowCount(); ++r)
    for (int c = 0; c < content.ColumnCount(); ++c) {
      QLayoutItem* item = grid->itemAtPosition(r, c);
      auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
      if (!label) {
        label = new QLabel(grid->parentWidget());
        grid->addWidget(label, r, c);
      }
      const TableCell& cell = content.At(r, c);
      label->setText(QStd(cell.text));
      QFont font = label->font();
      font.setBold(cell.bold);
      label->setFont(font);
      // Values right-aligned, labels and units left.
      const bool number =
          !cell.text.empty() &&
          (std::isdigit(static_cast<unsigned char>(cell.text.back())) || cell.text == "-");
      label->setAlignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // The minimum width follows the new text so that the layout cannot squeeze it.
      label->setMinimumWidth(label->sizeHint().width());
    }
}

QString GridText(QGridLayout* grid, int row, int column) {
  QLayoutItem* item = grid->itemAtPosition(row, column);
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  // An empty string when the cell has no label.
  return label ? label->text() : QString();
}

}  // namespace

TScheduleForm::TScheduleForm(Shell& shell, WindowSlot slot, bool rice)
    : TDataForm(shell, slot, DataKind::Schedule), rice_(rice), sheet_(shell.ws(), run_) {
  auto* body = new QWidget;
  auto* outer = new QVBoxLayout(body);
  outer->setContentsMargins(6, 6, 6, 6);
  auto* head = new QGridLayout;
  const Msg labels[7] = {Msg::OutEtoStation,  Msg::OutCrop, Msg::OutPlantingDate,
                         Msg::OutRainStation, Msg::OutSoil, Msg::OutHarvestDate,
                         Msg::OutYieldRed};
  const char* names[7] = {"etostationedit", "cropedit",     "pldateedit",  "rainstationedit",
                          "SoilEdit",       "HarvDateEdit", "YieldRedEdit"};
  for (int i = 0; i < 7; ++i) {
    heads_[i] = new QLineEdit(body);
    heads_[i]->setObjectName(QString::fromLatin1(names[i]));
    heads_[i]->setReadOnly(true);
    heads_[i]->setFocusPolicy(Qt::NoFocus);
    // Seven label-field pairs, three per row: i = 4 (the soil) goes to row 1 with its label in
    // column 2 and its field in column 3, and i = 6 goes to row 2, columns 0 and 1.
    head->addWidget(WithTextId(new QLabel(body), ws_, labels[i]), i / 3, (i % 3) * 2);
    head->addWidget(heads_[i], i / 3, (i % 3) * 2 + 1);
  }
  for (int c : {1, 3}) head->setColumnStretch(c, 1);
  outer->addLayout(head);

  auto* middle = new QHBoxLayout;
  auto* optionsBox =
      WithTextId(new QGroupBox(body), ws_,
                 rice ? Msg::OutRiceSchedulingOptions : Msg::OutCropSchedulingOptions);
  auto* optionsLayout = new QVBoxLayout(optionsBox);
  options_ = new QLabel(optionsBox);
  options_->setObjectName(QStringLiteral("optionslabel"));
  options_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // The rice criteria run to a dozen lines: they scroll, so that the table keeps its room.
  auto* scroll = new QScrollArea(optionsBox);
  scroll->setWidget(options_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // At most six text lines show before the options scroll.
  scroll->setMaximumHeight(options_->fontMetrics().lineSpacing() * 6 + 8);
  optionsLayout->addWidget(scroll);
  middle->addWidget(optionsBox, 1);
  auto* formatBox = WithTextId(new QGroupBox(body), ws_, Msg::OutTableFormat);
  formatBox->setObjectName(QStringLiteral("tableformatbox"));
  auto* formatLayout = new QVBoxLayout(formatBox);
  irrigation_ = WithTextId(new QRadioButton(formatBox), ws_, Msg::OutIrrigationSchedule);
  irrigation_->setObjectName(QStringLiteral("IrrSchCheck"));
  irrigation_->setChecked(true);
  daily_ = WithTextId(new QRadioButton(formatBox), ws_, Msg::OutDailyBalance);
  daily_->setObjectName(QStringLiteral("DSMCheck"));
  formatLayout->addWidget(irrigation_);
  formatLayout->addWidget(daily_);
  formatLayout->addStretch(1);
  // The two radio buttons share a box and exclude each other, so any switch toggles the irrigation
  // button, and this one connection refreshes once per change.
  connect(irrigation_, &QRadioButton::toggled, this, [this] { Refresh(); });
  middle->addWidget(formatBox);
  outer->addLayout(middle);

  table_ = MakeSheetTable(sheet_, body, rice ? "RiceSchAligrid" : "CropSchAligrid", [this] {
    Refresh();
    shell_.CommandsChanged();
  });
  outer->addWidget(table_, 1);

  auto* bottom = bottom_ = new QHBoxLayout;
  auto* totalsBox = WithTextId(new QGroupBox(body), ws_, Msg::OutTotalsBox);
  totals_ = new QGridLayout(totalsBox);
  totals_->setHorizontalSpacing(6);
  bottom->addWidget(totalsBox, 2);
  auto* yieldBox = WithTextId(new QGroupBox(body), ws_, Msg::OutYieldBox);
  yield_ = new QGridLayout(yieldBox);
  yield_->setHorizontalSpacing(8);
  bottom->addWidget(yieldBox, 1);
  outer->addLayout(bottom);
  // The view must know the crop kind before ShowBoxes builds the tables from it.
  run_.view.rice = rice;
  // widget() is still null here, so ShowBoxes fills the grids and returns before the placement
  // step.
  ShowBoxes();  // the boxes take their size before the window is placed
  setWidget(body);
  SetTitleId(this, ws_, rice ? Msg::OutRiceScheduleTitle : Msg::OutDryScheduleTitle);
}

WindowSlot TScheduleForm::ChartSlot() const {
  return rice_ ? WindowSlot::RiceScheduleGraph : WindowSlot::CropScheduleGraph;
}

void TScheduleForm::FormActivate() {
  TDataForm::FormActivate();
  // A window of the other crop kind waits to be closed by the frame.
  if (rice_ == !ws_.session.CropIsDry) Refresh();
}

void TScheduleForm::AskAboutUnsavedList() {
  SessionState& s = ws_.session;
  // Asks only about a user-changed list that the session does not yet keep as adjusted.
  if (s.StatusOf(DataKind::Schedule) != dsChanged || s.ScheduleAdjusted) return;
  // When AskSaveChanges returns true, the list is reset and the status is set again after
  // ResetScheduleData so that it ends as dsSaved; otherwise ScheduleAdjusted keeps the list and
  // the question is not repeated.
  if (shell_.AskSaveChanges(ws_.text(Msg::SchedSaveQuestion))) {
    s.StatusOf(DataKind::Schedule) = dsSaved;
    ResetScheduleData(ws_);
    s.StatusOf(DataKind::Schedule) = dsSaved;
  } else {
    s.ScheduleAdjusted = true;
  }
}

void TScheduleForm::Refresh() {
  // A call reached from within a running Refresh returns at once.
  if (refreshing_) return;
  refreshing_ = true;
  AskAboutUnsavedList();
  // Without an adjusted list the schedule comes from the options, so no file name stays with it.
  if (!ws_.session.ScheduleAdjusted) ws_.session.File(DataKind::Schedule) = kUntitled;
  // The checked format button chooses between the irrigation schedule and the daily balance.
  if (!ComputeScheduleWindow(ws_, irrigation_->isChecked(), run_)) {
    // The check showed its message: the window and its chart go.
    shell_.ChartFollows(ChartSlot(), true);
    // Released before close() on this path too, so no exit leaves the guard set.
    refreshing_ = false;
    close();
    return;
  }
  ShowHeader();
  ShowOptions();
  table_->Show();
  ShowBoxes();
  shell_.ChartFollows(ChartSlot(), false);
  refreshing_ = false;
}

void TScheduleForm::ShowHeader() {
  const SeasonSummary yield = SummariseView(ws_, run_.view);
  const std::string texts[7] = {
      ws_.climate.Data.Station,  ws_.crop.CropName, DateText(ws_.session.PlantingDate),
      ws_.rain.Data.RainStation, ws_.soil.SoilName, DateText(SessionHarvestDate(ws_)),
      YieldReductionText(yield)};
  for (int i = 0; i < 7; ++i) heads_[i]->setText(QStd(texts[i]));
}

void TScheduleForm::ShowOptions() {
  const bool adjusted = ws_.session.ScheduleAdjusted;
  QStringList lines;
  if (rice_) {
    // The report's lines without their indent and without the empty lines between groups.
    for (const std::string& line : RiceSchedulingOptionLines(ws_))
      if (!TrimBlanks(line).empty())
        lines << QStd(line.rfind("     ", 0) == 0 ? "  " + line.substr(5) : line);
    if (adjusted) lines << QText(ws_, Msg::OutAdjustedByUser);
  } else {
    lines << QText(ws_, Msg::OutTimingLabel) + QLatin1Char(' ') + QStd(DryTimingHeaderText(ws_));
    lines << QText(ws_, Msg::OutApplicationLabel) + QLatin1Char(' ') +
                 QStd(DryApplicationHeaderText(ws_));
    lines << QText(ws_, Msg::OutFieldEff) + QLatin1Char(' ') +
                 QString::number(ws_.options.appleff) + QStringLiteral(" %");
  }
  options_->setText(lines.join(QLatin1Char('\n')));
  // Red while the user's list replaces the options, blue while the options govern.
  QPalette palette = options_->palette();
  palette.setColor(QPalette::WindowText, adjusted ? QColor(Qt::red) : QColor(Qt::blue));
  options_->setPalette(palette);
}

void TScheduleForm::ShowBoxes() {
  FillLabelGrid(totals_, ScheduleTotalsTable(ws_, run_.view));
  FillLabelGrid(yield_, YieldTable(ws_, run_.view));
  if (!widget()) return;
  // The boxes sit side by side while the frame has the room for both (their texts are longer
  // in some languages), else the yield box goes under the totals.
  const int room = shell_.PlacementArea().width() - (width() - widget()->width());
  // Side by side is tried first; when neither direction fits, the boxes stay stacked.
  for (QBoxLayout::Direction direction : {QBoxLayout::LeftToRight, QBoxLayout::TopToBottom}) {
    bottom_->setDirection(direction);
    // The boxes' cached sizes give way to those of their new texts.
    for (QGridLayout* grid : {totals_, yield_}) {
      grid->invalidate();
      grid->parentWidget()->updateGeometry();
    }
    widget()->layout()->invalidate();
    widget()->layout()->activate();
    // The minimum width is read only after the layout has been activated with the new direction.
    if (widget()->minimumSizeHint().width() <= room) break;
  }
  // Longer values than at the start: the window grows so that no text is cut.
  const QSize need = widget()->minimumSizeHint() - widget()->size();
  if (need.width() > 0 || need.height() > 0)
    resize(width() + std::max(0, need.width()), height() + std::max(0, need.height()));
  KeepInArea();
}

QString TScheduleForm::TotalsText(int row, int column) const {
  return GridText(totals_, row, column);
}

QString TScheduleForm::YieldText(int row, int column) const {
  return GridText(yield_, row, column);
}

bool TScheduleForm::ReadFile(const std::string& path) {
  if (!(rice_ ? ReadRiceScheduleFile(ws_, path) : ReadScheduleFile(ws_, path))) return false;
  ws_.session.Current(FolderKind::Session) = FileFolder(path);
  return true;
}

bool TScheduleForm::WriteFile(const std::string& path) {
  // A cell still being edited is committed so that its value is written.
  Commit();
  if (rice_) {
    if (!WriteRiceScheduleFile(ws_, path)) return false;
  } else {
    if (!WriteScheduleFile(ws_, path)) return false;
    ws_.session.WriterSucceeded(DataKind::Schedule, path);
  }
  ws_.session.Current(FolderKind::Session) = FileFolder(path);
  return true;
}

void TScheduleForm::NewData() {
  ResetScheduleData(ws_);
  ws_.session.ScheduleAdjusted = false;
}

FileDialogRequest TScheduleForm::OpenDialog() const {
  return KindOpenDialog(Msg::SesScheduleFilter, FolderKind::Session);
}

FileDialogRequest TScheduleForm::SaveDialog() const {
  return KindSaveDialog(Msg::SesScheduleFilter, FolderKind::Session,
                        ws_.text(Msg::GuiScheduleName));
}

void TScheduleForm::Commit() {
  if (table_ && table_->Editing()) table_->Commit();
}

void TScheduleForm::Closed() {
  // The chart closes with the window in every case.
  shell_.ChartFollows(ChartSlot(), true);
  // A schedule file that the session names stays named, and is replayed by the next schedule
  // window, unless its adjustments were just refused (No to the save question) or the
  // session's data go with the window. A schedule computed from the options holds nothing
  // to keep.
  const SessionState& s = ws_.session;
  const bool named = s.File(DataKind::Schedule) != kUntitled;
  const bool keep = named && s.StatusOf(DataKind::Schedule) != dsChanged && s.KeepDataOnClose &&
                    !shell_.ClosingConfirmed();
  if (keep) {
    // Marked adjusted so that the next Refresh keeps the file name instead of resetting it to
    // untitled.
    ws_.session.ScheduleAdjusted = true;
    return;
  }
  DiscardData();
}

void TScheduleForm::DiscardData() {
  ResetScheduleData(ws_);
  // Dropping the adjusted mark makes the next Refresh compute the schedule from the options.
  ws_.session.ScheduleAdjusted = false;
}

TCropScheduleform::TCropScheduleform(Shell& shell)
    : TScheduleForm(shell, WindowSlot::CropSchedule, false) {}

TRiceScheduleform::TRiceScheduleform(Shell& shell)
    : TScheduleForm(shell, WindowSlot::RiceSchedule, true) {}

}  // namespace vsk
