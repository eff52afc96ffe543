// TCropDataForm: the base of the dry-crop and rice windows. It owns the file side of the session
// crop (read, write, new, dialogs, close) and the crop's fields: one text field per value with
// its entry rules and colour, the leaving of a changed field, the derived total days and harvest
// date, and the painted sketch of the Kc and rooting-depth curves behind the fields. The rules
// are those of the GUI-free crop sheet.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "output/vskcropsheet.h"
#include "ui/base/vskdatachild.h"

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPainter;

namespace vsk {

// The body of a crop window: paints the curve sketch under its fields.
class CropCanvas : public QWidget {
  Q_OBJECT
 public:
  std::function<void(QPainter&)> paintCurves;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class TCropDataForm : public TDataForm {
  Q_OBJECT
 public:
  TCropDataForm(Shell& shell, WindowSlot slot, bool dry);
  ~TCropDataForm() override;

  bool ReadFile(const std::string& path) override;
  // An incomplete crop is not written.
  bool WriteFile(const std::string& path) override;
  // An empty crop of the window's kind, "untitled".
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;
  // Runs the leaving of the field that has the focus.
  void Commit() override;
  void Refresh() override;

  // ---- for tests and scripts ----
  QLineEdit* Field(CropField field) const { return edits_[static_cast<size_t>(field)]; }
  QLabel* DateLabel() const { return dateLabel_; }

 protected:
  void DiscardData() override;
  // The pieces a window lays its fields into: the top line (name, date, harvest) and the grid
  // of the value area.
  struct Body {
    QHBoxLayout* top;
    QGridLayout* grid;
  };
  // The window's body: the canvas that paints the sketch with `paint`, every field in tab
  // order, the top line filled.
  Body MakeBody(std::function<void(QPainter&)> paint);
  // A row caption ("Rooting depth (m)") in the label column of the grid.
  void RowLabel(QGridLayout* grid, int row, Msg first, Msg second = Msg::Count_);
  // A field into a cell of the grid.
  void Put(QGridLayout* grid, CropField field, int row, int column, Qt::Alignment align,
           int span = 1);
  // A caption label under `body`.
  QLabel* Caption(QWidget* body, Msg text) const;
  // Shows the derived values and the caption again after an edit.
  virtual void ShowDerived();
  // Pen of a sketched curve in the colour of a kind of field.
  static void SetCurvePen(QPainter& painter, CropInk ink);
  // Geometry helpers for the sketch: the mid-point between two fields, a field's centre height.
  int Between(CropField left, CropField right) const;
  int MidHeight(CropField field) const;

  bool dry_;
  CropCanvas* canvas_ = nullptr;
  QLabel* dateLabel_ = nullptr;

 private:
  // The window's fields in tab order, made once under `body`.
  void MakeFields(QWidget* body);
  QHBoxLayout* NameLine(QWidget* body);
  void FieldExit(CropField field);
  void DateExit();

  std::array<QLineEdit*, static_cast<size_t>(CropField::Count)> edits_{};
  bool filling_ = false;
};

}  // namespace vsk
