// The soil input window Tsoilform on its base TSoilDataForm: the general soil data and, while
// the session crop is rice, the additional rice data, with the two derived values. The rules
// are the GUI-free soil sheet's.
#pragma once

#include <array>

#include "output/vsksoilsheet.h"
#include "ui/base/vskdatachild.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

namespace vsk {

class TSoilDataForm : public TDataForm {
  Q_OBJECT
 public:
  TSoilDataForm(Shell& shell, WindowSlot slot);

  bool ReadFile(const std::string& path) override;
  // An incomplete soil is not written.
  bool WriteFile(const std::string& path) override;
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;

 protected:
  // The soil goes with its window, also while a file is being opened.
  void Closed() override;
  void DiscardData() override;
};

class Tsoilform : public TSoilDataForm {
  Q_OBJECT
 public:
  explicit Tsoilform(Shell& shell);
  ~Tsoilform() override;

  void FormActivate() override;
  void FormDeactivate() override;
  void Refresh() override;
  void Commit() override;

  // ---- for tests and scripts ----
  QLineEdit* Field(SoilField field) const { return edits_[static_cast<size_t>(field)]; }
  QComboBox* WaterTypeList() const { return waterType_; }
  QGroupBox* RiceBox() const { return riceBox_; }

 private:
  QGroupBox* BuildBox(Msg caption, bool rice);
  void FieldExit(SoilField field);
  void ShowDerived();
  // The caption: "Soil", " - " and the file name.
  void ShowCaption();

  std::array<QLineEdit*, static_cast<size_t>(SoilField::Count)> edits_{};
  QComboBox* waterType_ = nullptr;
  QGroupBox* riceBox_ = nullptr;
  bool filling_ = false;
};

}  // namespace vsk
