// The cropping pattern window TCropPatForm: the pattern name and 20 rows of crop file, crop
// name, planting date, harvest date and area. Every field is checked and stored when it is
// left, as the GUI-free pattern sheet rules; the crop files come from typing, the drop-down
// list of recent crop files or the browse button.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/vskpatterndata.h"
#include "ui/base/vskdatachild.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace vsk {

class TCropPatForm : public TDataForm {
  Q_OBJECT
 public:
  explicit TCropPatForm(Shell& shell);
  ~TCropPatForm() override;

  bool ReadFile(const std::string& path) override;
  // An incomplete pattern is not written.
  bool WriteFile(const std::string& path) override;
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;
  // Runs the leaving of the field that has the focus.
  void Commit() override;
  void Refresh() override;
  // Fills the drop-down lists from the recent crop files.
  void FormActivate() override;

  // ---- for tests and scripts ----
  struct Row {
    QComboBox* cropFile = nullptr;
    QToolButton* browse = nullptr;
    QLineEdit* cropName = nullptr;
    QLineEdit* planting = nullptr;
    QLineEdit* harvest = nullptr;
    QLineEdit* area = nullptr;
  };
  const Row& RowWidgets(int k) const { return rows_[static_cast<size_t>(k)]; }
  QLineEdit* NameField() const { return name_; }
  // The browse button of row k: the dialog, then the crop file as if typed.
  void BrowseCropFile(int k);

 protected:
  void DiscardData() override;

 private:
  QWidget* BuildRows(QWidget* body);
  void ConnectRow(int k);
  void ShowRow(int k);
  void ShowAreas();
  void ShowCaption();
  void CropFileExit(int k);
  void DateExit(int k);
  void AreaExit(int k);
  void NameExit();
  void Edited();
  QLineEdit* CropFileEdit(int k) const;

  QLineEdit* name_ = nullptr;
  std::array<Row, kMaxPatternCrops + 1> rows_{};  // [1..20]
  std::vector<std::string> recentNames_;          // the drop-down lists' names
  bool filling_ = false;
};

}  // namespace vsk
