// The print command of the main window: the print dialog, made once and kept.
#include "ui/print/vskprintform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

TPrintForm* TMainForm::PrintDialog() {
  if (!printForm_) printForm_ = new TPrintForm(*this);
  return printForm_;
}

void TMainForm::PrintCommand() {
  Commit();
  PrintDialog()->Execute();
}

}  // namespace vsk
