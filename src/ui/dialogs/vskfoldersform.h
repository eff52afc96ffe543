// TFoldersForm, the file-locations dialog: the six default folders, each chosen in the
// directory dialog TDirSelectForm; OK makes them the default and current folders, "Save as
// default" also writes them to the settings file.
#pragma once

#include <QDialog>
#include <array>

#include "core/vsksessionstate.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vsk {

struct Workspace;

// A drive list, the folders of the chosen folder and the chosen path in a label.
class TDirSelectForm : public QDialog {
  Q_OBJECT
 public:
  TDirSelectForm(Workspace& ws, QWidget* parent = nullptr);
  // Starts at `path` (the home folder when it does not exist).
  void SetPath(const QString& path);
  QString Path() const { return path_; }
  QComboBox* Drives() const { return drives_; }
  QListWidget* Folders() const { return folders_; }
  QLabel* PathLabel() const { return pathLabel_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  void FolderOpened(const QString& name);

  QString path_;
  QComboBox* drives_ = nullptr;
  QListWidget* folders_ = nullptr;
  QLabel* pathLabel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class TFoldersForm : public QDialog {
  Q_OBJECT
 public:
  TFoldersForm(Workspace& ws, QWidget* parent = nullptr);

  // Loads the six fields from the default folders, as each showing does; Show also runs it.
  void Prepare();
  int Show();

  // The field of a folder kind, its "Browse" button, and the buttons.
  QLineEdit* Field(FolderKind kind) const { return fields_[static_cast<size_t>(kind)]; }
  QPushButton* BrowseButton(FolderKind kind) const { return browse_[static_cast<size_t>(kind)]; }
  QPushButton* OkButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* SaveDefaultButton() const { return saveDefault_; }
  QPushButton* HelpButton() const { return help_; }
  TDirSelectForm* DirSelect() const { return dirSelect_; }

  void reject() override;

 private:
  void Browse(FolderKind kind);
  void ApplyFields();
  void OkClicked();
  void SaveDefaultClicked();

  Workspace& ws_;
  std::array<QLineEdit*, kFolderKindCount> fields_{};
  std::array<QPushButton*, kFolderKindCount> browse_{};
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* saveDefault_ = nullptr;
  QPushButton* help_ = nullptr;
  TDirSelectForm* dirSelect_ = nullptr;
};

}  // namespace vsk
