// The station fields above a climate/ETo table (country, station, altitude, latitude,
// longitude and the year of daily data): shown from the record, filled again when they get
// the focus, and stored through the GUI-free edit rules when the user leaves them.
#pragma once

#include <QObject>
#include <array>

#include "output/vskclimateedit.h"

class QLineEdit;
class QWidget;

namespace vsk {

struct Workspace;

class StationFields : public QObject {
  Q_OBJECT
 public:
  // The fields of the record; Year is the year of daily data.
  enum Field { Country, Station, Altitude, Latitude, Longitude, Year, Count };

  StationFields(Workspace& ws, QObject* parent) : QObject(parent), ws_(ws) {}
  ~StationFields() override;

  // Makes the field (with its object name and entry rules) as a child of `parent`.
  QLineEdit* Make(Field field, QWidget* parent);
  QLineEdit* Edit(Field field) const { return edits_[field]; }

  // Shows every field from the record.
  void Show();
  // Stores the field that has the focus when it was changed (the commit of a window).
  bool CommitFocused(QWidget* focus);

 signals:
  // A field was typed into; `recomputed`: a stored value changed every ETo.
  void typed();
  void stored(bool recomputed);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowField(Field field);
  void Exit(Field field);

  Workspace& ws_;
  std::array<QLineEdit*, Count> edits_{};
  bool filling_ = false;
};

}  // namespace vsk
