/*
 * Gives every child window its common behaviour: the window registers with the shell when built,
 * and closes only when MayClose agrees. It unregisters both in the close handler and again in the
 * destructor. Placement always keeps the window inside the shell's placement area. Sheet tables
 * built here send their edits to the caller's callback, their cell moves to the shell's command
 * update and their double clicks to the design-size restore. Window-state changes are passed to
 * the shell as minimise or restore reports.
 */
#include "ui/base/vskchild.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QWindowStateChangeEvent>

#include "ui/base/vskshell.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"

namespace vsk {

Tvskchildform::Tvskchildform(Shell& shell, WindowSlot slot)
    : QMdiSubWindow(nullptr), shell_(shell), ws_(shell.ws()), slot_(slot) {
  setAttribute(Qt::WA_DeleteOnClose);
  shell_.RegisterWindow(this);
}

Tvskchildform::~Tvskchildform() {
  shell_.UnregisterWindow(this);
}

SheetTable* Tvskchildform::MakeSheetTable(Sheet& sheet, QWidget* parent, const char* tableName,
                                          std::function<void()> edited) {
  auto* table = new SheetTable(ws_, sheet, parent);
  table->Table()->setObjectName(QString::fromLatin1(tableName));
  // The callback is copied into the lambda and called on every dataEdited, so `edited` must hold a
  // callable.
  connect(table, &SheetTable::dataEdited, this, [edited] { edited(); });
  connect(table, &SheetTable::currentCellChanged, this, [this] { shell_.CommandsChanged(); });
  connect(table->Table(), &QTableView::doubleClicked, this,
          [this] { RestoreDesignSizeAndCentre(); });
  return table;
}

void Tvskchildform::FormActivate() {}
void Tvskchildform::FormDeactivate() {}

void Tvskchildform::closeEvent(QCloseEvent* event) {
  if (!MayClose()) {
    event->ignore();
    return;
  }
  // Closed runs while the window is still registered, so a subclass can release its data before
  // the shell forgets it.
  Closed();
  shell_.UnregisterWindow(this);
  QMdiSubWindow::closeEvent(event);
}

void Tvskchildform::Centre() {
  const QSize area = shell_.PlacementArea();
  // Example: area 800 wide, window 300 wide: (800 - 300) * 0.5 = 250, minus 1 gives 249; a window
  // wider than the area gives a negative value, clamped to 0 below.
  int left = static_cast<int>((area.width() - width()) * 0.5) - 1;
  int top = static_cast<int>((area.height() - height()) * 0.5) - 1;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  move(left, top);
}

void Tvskchildform::KeepInArea() {
  // A minimised or maximised window's geometry belongs to the MDI area, so it is left alone.
  if (isMinimized() || isMaximized()) return;
  const QSize area = shell_.PlacementArea();
  // Example: area 800 wide, window 300 wide at x 600: min(600, 500) moves it to 500; a window
  // wider than the area gets a negative bound and is put at 0.
  move(std::max(0, std::min(x(), area.width() - width())),
       std::max(0, std::min(y(), area.height() - height())));
}

void Tvskchildform::RestoreDesignSizeAndCentre() {
  if (isMinimized() || isMaximized()) showNormal();
  // Never narrower than the texts need: a window that grew for longer texts keeps that room.
  resize(QSize(DesignWidth, DesignHeight).expandedTo(minimumSizeHint()));
  Centre();
}

void Tvskchildform::mouseDoubleClickEvent(QMouseEvent* event) {
  // A double click on the title bar keeps the frame's own meaning (maximise); elsewhere on
  // the window it restores the design size.
  if (widget() && widget()->geometry().contains(event->position().toPoint())) {
    RestoreDesignSizeAndCentre();
    event->accept();
    return;
  }
  QMdiSubWindow::mouseDoubleClickEvent(event);
}

void Tvskchildform::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Three cases: newly minimised reports ChildMinimised; leaving the minimised state reports
    // ChildRestored; reaching maximised from any other state is also reported as ChildRestored.
    const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimised)
      shell_.ChildMinimised(this);
    else if (wasMinimised && !isMinimized())
      shell_.ChildRestored(this);
    else if (isMaximized())
      shell_.ChildRestored(this);
  }
  // The base handler runs for every event, including the state changes handled above.
  QMdiSubWindow::changeEvent(event);
}

}  // namespace vsk
