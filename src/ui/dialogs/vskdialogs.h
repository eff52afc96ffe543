// The welcome window (with its "do not show" flag), the about window and the splash window.
#pragma once

#include <QDialog>
#include <QSplashScreen>
#include <QTimer>
#include <functional>
#include <optional>

class QCheckBox;
class QPushButton;
class QTabWidget;

namespace vsk {

struct Workspace;

class TWelcomeForm : public QDialog {
  Q_OBJECT
 public:
  TWelcomeForm(Workspace& ws, QWidget* parent = nullptr);
  QCheckBox* NoShowBox() const { return noShow_; }
  QPushButton* OkButton() const { return ok_; }

 private:
  // OK: stores the flag and writes the two welcome flags to the settings file at once.
  void OkClicked();

  Workspace& ws_;
  QCheckBox* noShow_;
  QPushButton* ok_;
};

class TAboutForm : public QDialog {
  Q_OBJECT
 public:
  TAboutForm(Workspace& ws, QWidget* parent = nullptr);
  QTabWidget* Pages() const { return pages_; }

 private:
  QTabWidget* pages_;
};

// Asks the width and height in pixels of a bitmap picture, starting from `initial`; nullopt
// when the user cancels.
std::optional<QSize> AskPictureSize(const Workspace& ws, QSize initial);

// The start-up picture: drawn, not read from a file.
QPixmap SplashPicture(const Workspace& ws);

// The splash window of the start: held for a while, or until the user clicks it or presses a
// key on it; then it closes and `done` runs, once.
class TSplashForm : public QSplashScreen {
  Q_OBJECT
 public:
  explicit TSplashForm(const QPixmap& picture);
  void Hold(int milliseconds, std::function<void()> done);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Finish();

  QTimer timer_;
  std::function<void()> done_;
  bool dismissed_ = false;  // closed by the timer, a click or a key
  bool finished_ = false;   // `done` has run
};

}  // namespace vsk
