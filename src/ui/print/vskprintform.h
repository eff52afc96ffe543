// The print dialog TPrintForm: which open windows go into one report (a box for each, enabled
// while its window is open, ticked for the active one), the months of daily climate data, the
// report font, and where the report goes: the printer, a text file or a PDF file; with a
// preview of the pages (TVeskaroPreview).
#pragma once

#include <QDialog>
#include <QFont>
#include <QFontDialog>
#include <QPrinter>
#include <array>
#include <optional>

#include "output/vskprintselection.h"
#include "ui/print/vskreportpdf.h"

class QCheckBox;
class QRadioButton;

namespace vsk {

class Shell;
struct Workspace;

// The font dialog of the report: fixed-pitch fonts only, and a size of 6 to 20 points (OK with
// another size says so and keeps the dialog open).
class TReportFontDialog : public QFontDialog {
  Q_OBJECT
 public:
  TReportFontDialog(Workspace& ws, QWidget* parent);
  void done(int result) override;

 private:
  Workspace& ws_;
};

class TPrintForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintForm(Shell& shell);

  // Sets the boxes from the open windows, then shows the dialog modally.
  int Execute();
  // The boxes from the open windows: enabled while a window of the box is open, ticked for the
  // active window.
  void FollowWindows();
  // OK: prepares the report and sends it to its destination; the dialog closes when that
  // succeeded.
  void accept() override;
  // The report as the chosen boxes make it.
  std::vector<ReportBlock> Blocks();
  // The font of the printed, previewed and PDF report; chosen with "Font", kept while the
  // program runs.
  const QFont& ReportFont() const { return font_; }

  // ---- for tests and scripts ----
  QCheckBox* Box(PrintBox box) const { return boxes_[static_cast<size_t>(box)]; }
  QRadioButton* ToPrinter() const { return toPrinter_; }
  QRadioButton* ToText() const { return toText_; }
  QRadioButton* ToPdf() const { return toPdf_; }
  QCheckBox* Commas() const { return commas_; }
  QRadioButton* AllMonths() const { return allMonths_; }
  QRadioButton* CurrentMonth() const { return currentMonth_; }
  QPushButton* HelpButton() const { return help_; }
  QPrinter& Printer() { return printer_; }
  TReportFontDialog* FontDialog() const { return fontDialog_; }
  // "Preview": prepares the report and shows it in the preview window; the dialog stays open.
  void Preview();

 private:
  void ApplyRules();
  void SelectAll();
  void ChooseFont();
  // The report of the chosen boxes for the destination, with the main window's status text
  // while it is prepared. None when it cannot be printed (the reason has been shown).
  std::optional<TReportform> Prepare(bool preview);
  // The printer's name and paper; false when printing needs a printer there is none of.
  bool CheckPrinter(bool printing);
  bool Send();
  bool WriteText();
  bool WritePdf();
  bool Print();
  ReportFooter Footer() const;
  ReportOptions Options() const;

  Shell& shell_;
  Workspace& ws_;
  QPrinter printer_;
  // The paper of a text file (A4 portrait, margins of 2 mm) and of a PDF file, for their
  // previews.
  QPrinter textPrinter_;
  QPrinter pdfPrinter_;
  QFont font_;
  TReportFontDialog* fontDialog_ = nullptr;
  std::array<QCheckBox*, static_cast<size_t>(PrintBox::Count)> boxes_{};
  QRadioButton* currentMonth_ = nullptr;
  QRadioButton* allMonths_ = nullptr;
  QRadioButton* toPrinter_ = nullptr;
  QRadioButton* toText_ = nullptr;
  QRadioButton* toPdf_ = nullptr;
  QCheckBox* commas_ = nullptr;
  QPushButton* setup_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace vsk
