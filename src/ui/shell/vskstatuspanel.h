// The data status panel along the bottom of the main window: seven captioned fields that
// share the frame's width and show what the GUI-free status model says.
#pragma once

#include <QWidget>
#include <array>

#include "output/vskstatusmodel.h"

class QLabel;

namespace vsk {

struct Workspace;

class StatusPanel : public QWidget {
  Q_OBJECT
 public:
  StatusPanel(const Workspace& ws, QWidget* parent);

  // Shows the fields the update changed.
  void Show(const DataStatusModel& model, const StatusChanges& changes);
  QLabel* Field(int index) const { return fields_[static_cast<size_t>(index)]; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowField(int index, const StatusFieldView& view);
  // Centred, or left-aligned when the text is wider than its field.
  void AlignField(QLabel* field);

  std::array<QLabel*, kStatusFieldCount> fields_{};
};

}  // namespace vsk
