// The rice input window TRiceForm: the dry-crop values plus nursery, land preparation and
// puddling, the Kc on dry and on wet soil, puddling depth, nursery area and direct sowing. The
// nursery fields are off for a directly sown rice.
#pragma once

#include "ui/windows/crop/vskcropchild.h"

class QCheckBox;

namespace vsk {

class TRiceForm : public TCropDataForm {
  Q_OBJECT
 public:
  explicit TRiceForm(Shell& shell);

  void Refresh() override;

  // ---- for tests and scripts ----
  QCheckBox* DirectSowingBox() const { return directSowing_; }

 private:
  void Layout(QGridLayout* grid);
  void PaintCurves(QPainter& painter) const;
  // The user ticked or unticked the box.
  void DirectSowingClick(bool checked);

  QCheckBox* directSowing_ = nullptr;
  QLabel* nurseryHeading_ = nullptr;
};

}  // namespace vsk
