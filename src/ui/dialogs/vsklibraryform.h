// The crop or soil library dialog (File > New > Crop > From library..., File > New > Soil from
// library...): a search box, the entries that hold every word, and the values the chosen entry
// gives beside their source.
#pragma once

#include <QDialog>

#include "library/vsklibrary.h"

class QDialogButtonBox;
class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace vsk {

struct Workspace;

class TLibraryForm : public QDialog {
  Q_OBJECT
 public:
  // Reads the library (shipped and the user's folder); a file that was skipped is shown in one
  // warning.
  TLibraryForm(Workspace& ws, bool crops, QWidget* parent = nullptr);

  QLineEdit* SearchEdit() const { return search_; }
  QListWidget* EntryList() const { return list_; }
  QTextBrowser* ValuesView() const { return values_; }
  QDialogButtonBox* Buttons() const { return buttons_; }
  // The chosen entry; nullptr when none is selected.
  const LibraryCrop* SelectedCrop() const;
  const LibrarySoil* SelectedSoil() const;

 private:
  void FillList();
  void ShowValues();

  Workspace& ws_;
  bool crops_;
  Library library_;
  QLineEdit* search_;
  QListWidget* list_;
  QTextBrowser* values_;
  QDialogButtonBox* buttons_;
};

// "Add to my library" of the crop and soil windows: the session crop (of the session's kind) or
// soil as a new entry of the user's library, named after it. An incomplete one is refused as it
// is for saving; the outcome is shown.
void AddCropToMyLibrary(Workspace& ws);
void AddSoilToMyLibrary(Workspace& ws);

}  // namespace vsk
