// TVeskaroPreview: the pages of a prepared report on screen, with page navigation (buttons and
// the keys Home, End, Page Up, Page Down; the arrow keys scroll), zooming, a page counter and a
// progress bar while the pages are drawn. The window holds the report until it closes; it has
// no print command.
#pragma once

#include <array>

#include <QDialog>

#include "ui/print/vskreportpdf.h"

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QProgressBar;
class QToolButton;

namespace vsk {

struct Workspace;

// The preview's tool buttons, left to right.
enum class PreviewButton {
  ZoomPage,
  ZoomWidth,
  ZoomIn,
  ZoomOut,
  FirstPage,
  PrevPage,
  NextPage,
  LastPage,
  Close,
  Count
};

class TVeskaroPreview : public QDialog {
  Q_OBJECT
 public:
  // The window over the desktop's work area for `report` on the paper of `printer`.
  TVeskaroPreview(const Workspace& ws, QPrinter& printer, TReportform report,
                  QWidget* parent = nullptr);

  void done(int result) override;

  // ---- for tests and scripts ----
  QPrintPreviewWidget* Pages() const { return pages_; }
  QToolButton* Button(PreviewButton id) const { return buttons_[static_cast<size_t>(id)]; }
  QString StatusText() const;
  QString PageText() const;
  QProgressBar* Progress() const { return progress_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class State { Ready, Busy, Finished };
  std::array<QToolButton*, static_cast<size_t>(PreviewButton::Count)> buttons_{};

  // The report drawn on the preview's printer, with the progress on the way.
  void PaintPages(QPrinter* printer);
  void ShowProgress(int percent);
  // The pages became available: the first one fitted into the window at the first showing,
  // the caption with the page count, the navigation.
  void PagesAvailable();
  void UpdateNavigation();
  void GoTo(int page);
  void ZoomPage();
  void ZoomWidth();
  void ZoomIn();
  void ZoomOut();
  void FirstPage();
  void PrevPage();
  void NextPage();
  void LastPage();
  void CloseWindow();
  // One tenth of the scroll range back (-1) or forward (+1).
  void Scroll(Qt::Orientation orientation, int direction);
  // The navigation keys; false for any other key.
  bool HandleKey(int key);

  const Workspace& ws_;
  TReportform report_;
  State state_ = State::Ready;
  bool firstShow_ = true;
  QPrintPreviewWidget* pages_ = nullptr;
  QLabel* status_ = nullptr;
  QLabel* pageText_ = nullptr;
  QProgressBar* progress_ = nullptr;
};

}  // namespace vsk
