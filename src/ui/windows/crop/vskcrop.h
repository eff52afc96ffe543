// The dry-crop input window TCropForm: name, planting date, stage lengths, Kc values, rooting
// depths, critical depletion, yield response factors and the optional crop height of the
// session crop, with total days and the harvest date.
#pragma once

#include "ui/windows/crop/vskcropchild.h"

namespace vsk {

class TCropForm : public TCropDataForm {
  Q_OBJECT
 public:
  explicit TCropForm(Shell& shell);

 private:
  void Layout(QGridLayout* grid);
  void PaintCurves(QPainter& painter) const;
};

}  // namespace vsk
