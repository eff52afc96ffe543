// TEtoDataForm: the base of the climate/ETo input windows: the climate/ETo data operations
// of a data window (read, write, new data, dialogs) and the recomputation of every ETo value.
#pragma once

#include <string>

#include "ui/base/vskdatachild.h"

namespace vsk {

class TEtoDataForm : public TDataForm {
  Q_OBJECT
 public:
  // `etoKind` 1..6: the kind of data the window shows.
  TEtoDataForm(Shell& shell, WindowSlot slot, int etoKind);

  int EtoKind() const { return etoKind_; }

  bool ReadFile(const std::string& path) override;
  bool WriteFile(const std::string& path) override;
  void NewData() override;
  FileDialogRequest OpenDialog() const override;
  FileDialogRequest SaveDialog() const override;

  // Recomputes every ETo value of the window's kind (as on opening).
  void RecomputeAll();

 protected:
  void Closed() override;
  void DiscardData() override;
  // The window caption: the kind name, " - " and the file name.
  QString CaptionText() const;

  int etoKind_;
};

}  // namespace vsk
