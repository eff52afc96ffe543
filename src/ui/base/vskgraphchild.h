// TGraphForm: the base of chart windows: copy to the clipboard, save as a picture file, and
// the picture-file dialog.
#pragma once

#include <QSize>
#include <string>

#include "ui/base/vskchild.h"

namespace vsk {

class TGraphForm : public Tvskchildform {
  Q_OBJECT
 public:
  TGraphForm(Shell& shell, WindowSlot slot);

  // The chart on the clipboard as a bitmap, or as a vector picture.
  virtual void CopyAsBitmap() = 0;
  virtual void CopyAsMetafile() = 0;
  // The chart written as a bitmap file of `size` pixels (empty: the size it has on the
  // screen), or as a vector picture file.
  virtual bool SaveAsBitmap(const std::string& path, QSize size = {}) = 0;
  virtual bool SaveAsMetafile(const std::string& path) = 0;
  // The size of the chart on the screen, in pixels.
  virtual QSize PictureSize() const = 0;

  // Asks for a picture file (bitmap or vector picture) and saves the chart in it; a bitmap
  // after the user has given its width and height in pixels. False when nothing was saved.
  bool PictureFileDialog();
};

}  // namespace vsk
