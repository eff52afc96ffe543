// TDataForm: the base of windows that own a data set kept in a file (input windows, schedule
// windows, the cropping pattern window): the save question, read, write, new data, the file
// dialogs, commit, and the data side of the close protocol.
#pragma once

#include <string>

#include "core/vskmessages.h"
#include "core/vsksessionstate.h"
#include "core/vskui.h"
#include "ui/base/vskchild.h"

namespace vsk {

class TDataForm : public Tvskchildform {
  Q_OBJECT
 public:
  TDataForm(Shell& shell, WindowSlot slot, DataKind kind);

  DataKind Kind() const { return kind_; }

  // Leaving the window stores the edit in progress.
  void FormDeactivate() override;

  // True when the caller may go on: nothing unsaved, or the user saved or declined. Asks the
  // kind's question only when its data changed.
  bool SaveQuestion();
  // The current file name of the kind ("untitled" when never saved).
  std::string FileName() const;

  // Reads a file of the kind into the records; true on success (the reader shows its own
  // message otherwise).
  virtual bool ReadFile(const std::string& path) = 0;
  // Writes the data to a file; true when written (name and status then follow the file).
  virtual bool WriteFile(const std::string& path) = 0;
  // Replaces the data by an empty, "untitled" data set.
  virtual void NewData() = 0;
  // The open and save dialogs of the kind: filter, folder, title, proposed name.
  virtual FileDialogRequest OpenDialog() const = 0;
  virtual FileDialogRequest SaveDialog() const = 0;
  // Stores the edit in progress.
  virtual void Commit() = 0;

 protected:
  // Asks the save question when the data changed; a refusal sets CloseCancelled.
  bool MayClose() override;
  // The data go with the window unless a file is being opened in its place.
  void Closed() override;
  // Resets the kind's data to none.
  virtual void DiscardData() = 0;
  // The open dialog of the kind: `filter` (filter pair `index` shown first), starting in the
  // current folder of `folder`.
  FileDialogRequest KindOpenDialog(Msg filter, FolderKind folder, int index = 1) const;
  // The save dialog: "Save <name> data", `filter`, the current folder, proposing the name of the
  // kind's file (nothing while "untitled").
  FileDialogRequest KindSaveDialog(Msg filter, FolderKind folder, std::string_view name) const;

 private:
  DataKind kind_;
};

}  // namespace vsk
