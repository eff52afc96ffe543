// The print dialog TPrintForm: which open windows go into one report (a box for each, enabled
// while its window is open, ticked for the active one), the months of daily climate data, and
// where the report goes: the printer, a text file or a PDF file; with a preview of the pages.
#pragma once

#include <QDialog>
#include <QPrinter>
#include <array>

#include "output/vskprintselection.h"
#include "ui/print/vskreportpdf.h"

class QCheckBox;
class QRadioButton;

namespace vsk {

class TMainForm;
struct Workspace;

class TPrintForm : public QDialog {
  Q_OBJECT
 public:
  explicit TPrintForm(TMainForm& main);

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

  // ---- for tests and scripts ----
  QCheckBox* Box(PrintBox box) const { return boxes_[static_cast<size_t>(box)]; }
  QRadioButton* ToPrinter() const { return toPrinter_; }
  QRadioButton* ToText() const { return toText_; }
  QRadioButton* ToPdf() const { return toPdf_; }
  QCheckBox* Commas() const { return commas_; }
  QRadioButton* AllMonths() const { return allMonths_; }
  QRadioButton* CurrentMonth() const { return currentMonth_; }
  QPushButton* HelpButton() const { return help_; }

 private:
  void ApplyRules();
  void SelectAll();
  void Preview();
  bool Send();
  bool WriteText();
  bool WritePdf();
  bool Print();
  ReportFooter Footer() const;
  ReportOptions Options() const;

  TMainForm& main_;
  Workspace& ws_;
  QPrinter printer_;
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
