/*
 * Saves a chart to a picture file the user picks. An .svg extension, compared in upper case, goes
 * to the vector writer; any other extension first asks for a pixel size.
 */
#include "ui/base/vskgraphchild.h"

#include "core/vskglobal.h"
#include "core/vsksession.h"
#include "core/vskworkspace.h"
#include "ui/base/vskshell.h"
#include "ui/dialogs/vskdialogs.h"

namespace vsk {

TGraphForm::TGraphForm(Shell& shell, WindowSlot slot) : Tvskchildform(shell, slot) {}

bool TGraphForm::PictureFileDialog() {
  FileDialogRequest request;
  request.filter = std::string(ws_.text(Msg::GuiPictureFilter));
  request.filterIndex = 1;
  request.initialDir = ws_.session.Current(FolderKind::Reports);
  request.mustExist = false;
  const auto chosen = AskSaveFileName(ws_, request);
  if (!chosen) return false;
  const std::string& path = *chosen;
  // The folder is stored before saving, so it changes even when the size question is cancelled.
  ws_.session.Current(FolderKind::Reports) = FileFolder(path);
  if (UpperCase(FileExtension(path)) == ".SVG") return SaveAsMetafile(path);
  const std::optional<QSize> size = AskPictureSize(ws_, PictureSize());
  if (!size) return false;
  return SaveAsBitmap(path, *size);
}

}  // namespace vsk
