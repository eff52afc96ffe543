/*
 * Runs the print dialog: check boxes for report parts, a month choice for daily climate, a
 * destination (printer, text file or PDF), a report font, and the Preview and OK buttons. Execute
 * first aligns the boxes with the open windows. Preview and OK both go through Prepare, which
 * checks the printer when it is the destination and then builds a TReportform from the ticked
 * boxes, the footer, the font and the text-layout flag. OK sends it with Send and closes only on
 * success. Preview shows it on the paper of the chosen destination. ApplyRules keeps the enabling
 * of the dependent controls in step.
 */
#include "ui/print/vskprintform.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vsksession.h"
#include "core/vskworkspace.h"
#include "ui/base/vskchartform.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/print/vskpreview.h"
#include "ui/shell/vskwindowregistry.h"

namespace vsk {

namespace {

using enum WindowSlot;

// The windows whose report a box prints: the rows that name the box.
std::vector<WindowSlot> SlotsOf(PrintBox box) {
  // A box can map to several windows or to none. The order follows WindowRows.
  std::vector<WindowSlot> printed;
  for (const WindowRow& row : WindowRows())
    if (row.print == box) printed.push_back(row.slot);
  return printed;
}

// Shows a text in the main window's status bar while it lives, and clears it at the end.
class StatusText {
 public:
  // While a StatusText object exists, the text stays in the status bar. The destructor clears it
  // on every way out of Prepare, including the early return.
  StatusText(Shell& shell, const QString& text) : shell_(shell) { shell_.ShowStatusText(text); }
  ~StatusText() { shell_.ShowStatusText({}); }
  // Not copyable, since a copy would clear the text a second time.
  StatusText(const StatusText&) = delete;
  StatusText& operator=(const StatusText&) = delete;

 private:
  Shell& shell_;
};

}  // namespace

TReportFontDialog::TReportFontDialog(Workspace& ws, QWidget* parent)
    : QFontDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("ReportFontDialog"));
  // The toolkit's own dialog: a desktop's dialog may not keep to fixed-pitch fonts.
  setOptions(QFontDialog::MonospacedFonts | QFontDialog::DontUseNativeDialog);
}

void TReportFontDialog::done(int result) {
  // A refused size keeps the dialog open. done returns without closing, so fontSelected is not
  // emitted and font_ keeps its value.
  if (result == QDialog::Accepted && !ReportFontSizeAllowed(currentFont().pointSizeF())) {
    ws_.ui.error(ws_.text(Msg::PrintFontSize));
    return;
  }
  QFontDialog::done(result);
}

TPrintForm::TPrintForm(Shell& shell)
    : QDialog(shell.DialogParent()),
      shell_(shell),
      ws_(shell.ws()),
      printer_(QPrinter::HighResolution),
      textPrinter_(QPrinter::HighResolution),
      pdfPrinter_(QPrinter::HighResolution),
      font_(DefaultReportFont()) {
  // Paper for previewing a text file: A4 portrait with 2 mm margins. The PDF paper comes from
  // PdfPageLayout. Preview picks one of the three printers.
  textPrinter_.setPageSize(QPageSize(QPageSize::A4));
  textPrinter_.setPageOrientation(QPageLayout::Portrait);
  textPrinter_.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
  pdfPrinter_.setPageLayout(PdfPageLayout());
  fontDialog_ = new TReportFontDialog(ws_, this);
  connect(fontDialog_, &QFontDialog::fontSelected, this, [this](const QFont& f) { font_ = f; });
  setObjectName(QStringLiteral("PrintForm"));
  SetTitleId(this, ws_, Msg::PrintCaption);
  auto* outer = new QVBoxLayout(this);
  auto* selection = WithTextId(new QGroupBox(this), ws_, Msg::PrintSelectionBox);
  auto* grid = new QGridLayout(selection);
  // The boxes fill columns of eight: box i goes to row i % 8, column i / 8. Index 9, for example,
  // lands at row 1, column 1.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    const PrintBoxRule& rule = PrintBoxRuleOf(static_cast<PrintBox>(i));
    boxes_[i] = WithTextId(new QCheckBox(selection), ws_, rule.caption);
    boxes_[i]->setObjectName(QString::fromLatin1(rule.control));
    grid->addWidget(boxes_[i], static_cast<int>(i % 8), static_cast<int>(i / 8));
  }
  // The Climate box decides whether the month choice is open, so clicking it reruns the rules.
  connect(Box(PrintBox::Climate), &QCheckBox::clicked, this, [this] { ApplyRules(); });
  auto* selectAll = WithTextId(new QPushButton(selection), ws_, Msg::PrintSelectAll);
  connect(selectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  grid->addWidget(selectAll, 7, 1);
  outer->addWidget(selection);

  auto* row = new QHBoxLayout;
  auto* months = WithTextId(new QGroupBox(this), ws_, Msg::PrintDailyBox);
  auto* monthsLayout = new QVBoxLayout(months);
  currentMonth_ = WithTextId(new QRadioButton(months), ws_, Msg::PrintCurrentMonth);
  allMonths_ = WithTextId(new QRadioButton(months), ws_, Msg::PrintAllMonths);
  currentMonth_->setChecked(true);
  monthsLayout->addWidget(currentMonth_);
  monthsLayout->addWidget(allMonths_);
  row->addWidget(months);
  auto* destination = WithTextId(new QGroupBox(this), ws_, Msg::PrintDestinationBox);
  auto* destLayout = new QGridLayout(destination);
  toPrinter_ = WithTextId(new QRadioButton(destination), ws_, Msg::PrintToPrinter);
  toText_ = WithTextId(new QRadioButton(destination), ws_, Msg::PrintToText);
  toPdf_ = WithTextId(new QRadioButton(destination), ws_, Msg::PrintToPdf);
  toPrinter_->setChecked(true);
  setup_ = WithTextId(new QPushButton(destination), ws_, Msg::GuiPrinterSetup);
  // Printer setup edits printer_ itself, which Print and the printer preview both use.
  connect(setup_, &QPushButton::clicked, this, [this] { QPrintDialog(&printer_, this).exec(); });
  commas_ = WithTextId(new QCheckBox(destination), ws_, Msg::PrintCommas);
  destLayout->addWidget(toPrinter_, 0, 0);
  destLayout->addWidget(setup_, 0, 1);
  destLayout->addWidget(toText_, 1, 0);
  destLayout->addWidget(commas_, 1, 1);
  destLayout->addWidget(toPdf_, 2, 0);
  for (QRadioButton* b : {toPrinter_, toText_, toPdf_})
    connect(b, &QRadioButton::toggled, this, [this] { ApplyRules(); });
  row->addWidget(destination, 1);
  outer->addLayout(row);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* preview = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  SetTextId(preview, ws_, Msg::PrintPreview);
  SetTextId(buttons->addButton(QString(), QDialogButtonBox::AcceptRole), ws_, Msg::GuiOk);
  SetTextId(buttons->addButton(QString(), QDialogButtonBox::RejectRole), ws_, Msg::PrintCancel);
  help_ = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
  SetTextId(help_, ws_, Msg::OptHelp);
  help_->setObjectName(QStringLiteral("HelpButton"));
  connect(help_, &QPushButton::clicked, this, [this] { ShowHelpFrom(this, "print.html"); });
  AddHelpKey(this, [] { return std::string("print.html"); });
  connect(preview, &QPushButton::clicked, this, [this] { Preview(); });
  // accepted leads to the overridden accept, which sends the report before closing.
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });
  // The report font, beside the dialog's buttons: it holds for every destination but a text
  // file.
  auto* bottom = new QHBoxLayout;
  auto* font = WithTextId(new QPushButton(this), ws_, Msg::PrintFont);
  font->setObjectName(QStringLiteral("FontButton"));
  font->setAutoDefault(false);
  connect(font, &QPushButton::clicked, this, [this] { ChooseFont(); });
  bottom->addWidget(font);
  bottom->addWidget(buttons, 1);
  outer->addLayout(bottom);
  // Sets the starting state for the printer destination: setup is on and commas are off.
  ApplyRules();
}

void TPrintForm::FollowWindows() {
  // A box is enabled when any of its windows is open, and ticked only when one of them is the
  // active child. With windows A and B where B is open and active, the box is enabled and ticked.
  // With neither open, it is disabled and unticked. A box with no windows is always disabled.
  const Tvskchildform* active = shell_.ActiveChild();
  for (size_t i = 0; i < boxes_.size(); ++i) {
    bool open = false, isActive = false;
    for (WindowSlot slot : SlotsOf(static_cast<PrintBox>(i))) {
      open |= shell_.Window(slot) != nullptr;
      isActive |= active && active->Slot() == slot;
    }
    boxes_[i]->setEnabled(open);
    boxes_[i]->setChecked(isActive);
  }
  // Runs after the loop, since the Climate box's state may have changed.
  ApplyRules();
}

int TPrintForm::Execute() {
  FollowWindows();
  return exec();
}

void TPrintForm::ApplyRules() {
  QCheckBox* climate = Box(PrintBox::Climate);
  const bool months =
      MonthChoiceEnabled(climate->isEnabled(), climate->isChecked(), ws_.session.Eto());
  currentMonth_->setEnabled(months);
  allMonths_->setEnabled(months);
  setup_->setEnabled(toPrinter_->isChecked());
  commas_->setEnabled(toText_->isChecked());
}

void TPrintForm::ChooseFont() {
  fontDialog_->setCurrentFont(font_);
  fontDialog_->exec();
}

void TPrintForm::SelectAll() {
  // Disabled boxes stay as they are.
  for (QCheckBox* b : boxes_)
    if (b->isEnabled()) b->setChecked(true);
  ApplyRules();
}

ReportOptions TPrintForm::Options() const {
  ReportOptions options;
  // Commas count only for a text file, even if the box stays ticked from before.
  options.commaSeparated = toText_->isChecked() && commas_->isChecked();
  // A closed month choice means all months. When the choice is open and the current month is
  // picked, this is false.
  options.allMonths = !currentMonth_->isEnabled() || allMonths_->isChecked();
  // The month shown in the daily climate window.
  if (Tvskchildform* climate = shell_.Window(DayEToPM))
    if (SheetTable* table = climate->FocusedTable()) options.currentMonth = table->CurrentTab();
  return options;
}

ReportFooter TPrintForm::Footer() const {
  // The time stamp uses day/month/two-digit year and 24-hour time.
  return {std::string(ws_.text(Msg::OutReportProgram)), std::string(ws_.text(Msg::OutPage)),
          QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm")).toStdString()};
}

std::vector<ReportBlock> TPrintForm::Blocks() {
  // The shell commits pending edits before the sections are read.
  shell_.Commit();
  bool enabled[static_cast<size_t>(PrintBox::Count)];
  bool ticked[static_cast<size_t>(PrintBox::Count)];
  for (size_t i = 0; i < boxes_.size(); ++i) {
    enabled[i] = boxes_[i]->isEnabled();
    ticked[i] = boxes_[i]->isChecked();
  }
  // The boxes to print are decided from both state arrays and from whether the destination is a
  // text file.
  const std::vector<PrintBox> chosen = PrintedBoxes(enabled, ticked, toText_->isChecked());
  const std::vector<SessionReportSection> sections = SessionReportSections(ws_, Options());
  std::vector<ReportBlock> blocks;
  for (PrintBox box : chosen) {
    const PrintBoxRule& rule = PrintBoxRuleOf(box);
    if (!rule.chart) {
      // A text box takes every section whose part matches, in section order, with no picture.
      for (const SessionReportSection& s : sections)
        if (s.part == rule.part) blocks.push_back({s.section, {}});
      continue;
    }
    // The chart as its window shows it, with the window's caption as title.
    for (WindowSlot slot : SlotsOf(box))
      if (auto* chart = qobject_cast<TChartForm*>(shell_.Window(slot))) {
        ReportSection title{{"", chart->windowTitle().toStdString()}, {}};
        blocks.push_back({title, chart->Picture()});
      }
  }
  return blocks;
}

bool TPrintForm::CheckPrinter(bool printing) {
  // An empty printer name falls back to the system default printer, if there is one.
  if (printer_.printerName().isEmpty()) {
    const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
    if (!standard.isNull()) printer_.setPrinterName(standard.printerName());
  }
  // A printer set up to print into a file needs no printer.
  if (printing && printer_.printerName().isEmpty() && printer_.outputFileName().isEmpty()) {
    ws_.error(Msg::PrintNoPrinter);
    return false;
  }
  // Unsupported paper is replaced by the printer's default size, or by A4 if that is also invalid
  // or unsupported, and the user is warned.
  if (!PaperSizeSupported(printer_.pageLayout().pageSize().windowsId())) {
    QPageSize size = QPrinterInfo(printer_).defaultPageSize();
    if (!size.isValid() || !PaperSizeSupported(size.windowsId())) size = QPageSize(QPageSize::A4);
    printer_.setPageSize(size);
    ws_.ui.warning(ws_.text(Msg::PrintPaperSize));
  }
  return true;
}

std::optional<TReportform> TPrintForm::Prepare(bool preview) {
  const StatusText status(
      shell_, QText(ws_, preview ? Msg::PrintPreparingPreview : Msg::PrintPreparingData));
  const bool printer = toPrinter_->isChecked();
  // Only the printer destination is checked. A preview passes printing = false, so a missing
  // printer does not block it.
  if (printer && !CheckPrinter(!preview)) return std::nullopt;
  TReportform report;
  report.blocks = Blocks();
  report.footer = Footer();
  report.font = font_;
  report.textLayout = toText_->isChecked();
  return report;
}

void TPrintForm::Preview() {
  std::optional<TReportform> report = Prepare(true);
  if (!report) return;
  // A text layout uses the A4 text paper, PDF uses pdfPrinter_, and any other destination uses
  // printer_. The preview owns the report until it closes.
  QPrinter& paper = report->textLayout    ? textPrinter_
                    : toPdf_->isChecked() ? pdfPrinter_
                                          : printer_;
  TVeskaroPreview preview(ws_, paper, std::move(*report), this);
  AddHelpKey(&preview, [] { return std::string("print-preview.html"); });
  preview.exec();
}

void TPrintForm::accept() {
  // The dialog stays open when sending fails or the file choice is cancelled.
  if (Send()) QDialog::accept();
}

bool TPrintForm::Send() {
  // Checked in order: text file, then PDF, then printer.
  if (toText_->isChecked()) return WriteText();
  if (toPdf_->isChecked()) return WritePdf();
  return Print();
}

bool TPrintForm::WriteText() {
  const std::optional<TReportform> report = Prepare(false);
  if (!report) return false;
  FileDialogRequest request;
  request.filter = std::string(ws_.text(Msg::PrintTextFilter));
  request.initialDir = ws_.session.Current(FolderKind::Reports);
  request.mustExist = false;
  const auto path = AskSaveFileName(ws_, request);
  if (!path) return false;
  // The chosen folder becomes the starting folder for the next report.
  ws_.session.Current(FolderKind::Reports) = FileFolder(*path);
  std::vector<ReportSection> sections;
  // Chart blocks are left out, since a text file holds only sections.
  for (const ReportBlock& b : report->blocks)
    if (!b.chart) sections.push_back(b.section);
  return WriteReportTextFile(
      ws_, *path, ReportTextFileLines(sections, report->footer.program, report->footer.dateTime));
}

bool TPrintForm::WritePdf() {
  const std::optional<TReportform> report = Prepare(false);
  if (!report) return false;
  FileDialogRequest request;
  request.filter = std::string(ws_.text(Msg::PrintPdfFilter));
  request.initialDir = ws_.session.Current(FolderKind::Reports);
  request.mustExist = false;
  const auto path = AskSaveFileName(ws_, request);
  if (!path) return false;
  ws_.session.Current(FolderKind::Reports) = FileFolder(*path);
  FileFailure failure;
  // On failure, the error names the path and the cause that WriteFileAtomic reported.
  if (WriteFileAtomic(*path, ReportPdf(*report), &failure)) return true;
  ws_.ui.error(
      WithCause(FormatText(ws_.text(Msg::CropSoilWriteError), {*path}), failure, ws_.texts));
  return false;
}

bool TPrintForm::Print() {
  const std::optional<TReportform> report = Prepare(false);
  if (!report) return false;
  // Drawn on printer_ as set up, with no progress callback.
  PaintReport(printer_, *report);
  return true;
}

}  // namespace vsk
