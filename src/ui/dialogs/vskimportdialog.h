// The dialog of File ▸ Import climate data: the columns of a CSV file, each with the quantity
// and the unit it holds (proposed from its header name), the first rows of the file, and the
// station's altitude and latitude, which the rows do not give.
#pragma once

#include <QDialog>
#include <vector>

#include "climate/vskclimateimport.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vsk {

struct Workspace;

class TImportDialog : public QDialog {
  Q_OBJECT
 public:
  TImportDialog(Workspace& ws, const CsvTable& table, const ImportMapping& mapping,
                QWidget* parent = nullptr);

  // The quantity and unit of every column as chosen now.
  ImportMapping Mapping() const;
  // The altitude and latitude typed (missing when empty).
  ImportStation Station() const;

  // The controls, for tests and scripts.
  QComboBox* QuantityBox(int column) const { return quantity_[static_cast<size_t>(column)]; }
  QComboBox* UnitBox(int column) const { return unit_[static_cast<size_t>(column)]; }
  QLineEdit* AltitudeEdit() const { return altitude_; }
  QLineEdit* LatitudeEdit() const { return latitude_; }
  QComboBox* HemisphereBox() const { return hemisphere_; }
  QTableWidget* Columns() const { return columns_; }
  QTableWidget* Preview() const { return preview_; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* HelpButton() const { return help_; }

  // The rows the preview shows at most.
  static constexpr int kPreviewRows = 8;

 private:
  QWidget* BuildColumns(const CsvTable& table, const ImportMapping& mapping);
  QWidget* BuildPreview(const CsvTable& table);
  QWidget* BuildStation();
  // The unit list follows the quantity chosen; `unit` is selected when it fits.
  void FillUnits(int column, ImportUnit unit);
  // OK: accepted when the station fields are empty or within their ranges.
  void OkClicked();
  // A station field's value; false (and the message) when it is not a number within range.
  bool FieldValue(QLineEdit* edit, double min, double max, double& value);

  Workspace& ws_;
  std::vector<QComboBox*> quantity_;
  std::vector<QComboBox*> unit_;
  QTableWidget* columns_ = nullptr;
  QTableWidget* preview_ = nullptr;
  QLineEdit* altitude_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QComboBox* hemisphere_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* help_ = nullptr;
  ImportStation station_;
};

}  // namespace vsk
