/*
 * Shows a prepared TReportform in a QPrintPreviewWidget, with a tool bar, keyboard navigation and
 * a status bar that holds the state, a page counter and a progress bar. The widget asks for pages
 * through paintRequested, and PaintPages answers by drawing the report with PaintReport while the
 * state moves from Ready to Busy to Finished. previewChanged then lets PagesAvailable set the
 * caption and navigation. Every page move goes through GoTo, which clamps the page into range.
 * UpdateNavigation rebuilds the enabling of the buttons and the panel texts from the widget's page
 * count and current page. The report is dropped in done.
 */
#include "ui/print/vskpreview.h"

#include <QFile>
#include <QGraphicsView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// Zoom in and out step, in parts of the page's actual size.
constexpr double kZoomStep = 0.1;
// Lower limit for ZoomOut, so the factor never reaches zero. From 0.15, ZoomOut gives max(0.1,
// 0.05) = 0.1.
constexpr double kSmallestZoom = 0.1;

// The toolkit's own picture for a preview command, when it has one.
QIcon ToolkitIcon(const char* name) {
  // For "zoom-in" the path ends in "zoom-in-24.png". When that resource is absent, a null icon
  // comes back and the button keeps showing its text.
  const QString path = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/") +
                       QString::fromLatin1(name) + QStringLiteral("-24.png");
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

}  // namespace

TVeskaroPreview::TVeskaroPreview(const Workspace& ws, QPrinter& printer, TReportform report,
                                 QWidget* parent)
    : QDialog(parent), ws_(ws), report_(std::move(report)) {
  setObjectName(QStringLiteral("VeskaroPreview"));
  setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
  setWindowTitle(QText(ws_, Msg::PreviewCaption));
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* tools = new QToolBar(this);
  tools->setObjectName(QStringLiteral("PreviewToolBar"));
  tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  outer->setMenuBar(tools);

  pages_ = new QPrintPreviewWidget(&printer, this);
  pages_->setObjectName(QStringLiteral("PreviewPages"));
  outer->addWidget(pages_, 1);

  // Left to right: the zooms, the pages, closing.
  struct Command {
    PreviewButton id;
    const char* name;
    Msg tip;
    const char* icon;
    void (TVeskaroPreview::*run)();
  };
  const Command commands[] = {
      {PreviewButton::ZoomPage, "ZoompageToolbutton", Msg::PreviewZoomPage, "zoom-fit-page",
       &TVeskaroPreview::ZoomPage},
      {PreviewButton::ZoomWidth, "ZoomWidthToolButton", Msg::PreviewZoomWidth, "zoom-fit-width",
       &TVeskaroPreview::ZoomWidth},
      {PreviewButton::ZoomIn, "ZoomInToolButton", Msg::PreviewZoomIn, "zoom-in",
       &TVeskaroPreview::ZoomIn},
      {PreviewButton::ZoomOut, "ZoomOutToolButton", Msg::PreviewZoomOut, "zoom-out",
       &TVeskaroPreview::ZoomOut},
      {PreviewButton::FirstPage, "FirstPageToolButton", Msg::PreviewFirstPage, "go-first",
       &TVeskaroPreview::FirstPage},
      {PreviewButton::PrevPage, "PrevPageToolButton", Msg::PreviewPrevPage, "go-previous",
       &TVeskaroPreview::PrevPage},
      {PreviewButton::NextPage, "NextPageToolButton", Msg::PreviewNextPage, "go-next",
       &TVeskaroPreview::NextPage},
      {PreviewButton::LastPage, "LastPageToolButton", Msg::PreviewLastPage, "go-last",
       &TVeskaroPreview::LastPage},
      {PreviewButton::Close, "CloseToolButton", Msg::PreviewClose, nullptr,
       &TVeskaroPreview::CloseWindow},
  };
  for (const Command& c : commands) {
    // The separators are tied to the FirstPage and Close commands by their slot, so they move with
    // those rows if the table is reordered.
    if (c.run == &TVeskaroPreview::FirstPage || c.run == &TVeskaroPreview::CloseWindow)
      tools->addSeparator();
    auto* button = new QToolButton(tools);
    button->setObjectName(QString::fromLatin1(c.name));
    SetTextId(button, ws_, c.tip);
    SetToolTipId(button, ws_, c.tip);
    if (c.icon) {
      const QIcon icon = ToolkitIcon(c.icon);
      button->setIcon(icon);
      // With a picture the name is the tool tip; without one the button shows it.
      if (!icon.isNull()) button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // Clicking a button leaves the keyboard focus on the pages, where the filtered navigation keys
    // are caught.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QToolButton::clicked, this, c.run);
    tools->addWidget(button);
    // Button() finds each button through this index, so each id in the table must be distinct and
    // below Count.
    buttons_[static_cast<size_t>(c.id)] = button;
  }

  auto* bar = new QStatusBar(this);
  bar->setObjectName(QStringLiteral("PreviewStatusBar"));
  bar->setSizeGripEnabled(false);
  status_ = new QLabel(bar);
  status_->setObjectName(QStringLiteral("PreviewStatusPanel"));
  status_->setMinimumWidth(100);
  pageText_ = new QLabel(bar);
  pageText_->setObjectName(QStringLiteral("PreviewPagePanel"));
  pageText_->setMinimumWidth(160);
  progress_ = new QProgressBar(bar);
  progress_->setObjectName(QStringLiteral("PreviewProgress"));
  progress_->setRange(0, 100);
  // The bar runs from 0 to 100 and starts empty. ShowProgress also empties it at 100.
  progress_->setValue(0);
  progress_->setTextVisible(false);
  progress_->setFixedWidth(200);
  bar->addWidget(status_);
  bar->addWidget(pageText_);
  bar->addWidget(progress_);
  outer->addWidget(bar);

  // PaintPages runs each time the widget generates its pages, so the Busy/Finished cycle can
  // repeat.
  connect(pages_, &QPrintPreviewWidget::paintRequested, this,
          [this](QPrinter* p) { PaintPages(p); });
  connect(pages_, &QPrintPreviewWidget::previewChanged, this, [this] { PagesAvailable(); });
  // The keys reach the page view first: it would scroll by its own steps.
  pages_->installEventFilter(this);
  // The children include the graphics view that Scroll looks up, which holds the keys when it has
  // focus.
  for (QWidget* w : pages_->findChildren<QWidget*>()) w->installEventFilter(this);

  // The desktop's work area, as the normal size too; a window manager fits the frame into it.
  if (const QScreen* s = screen()) setGeometry(s->availableGeometry());
  setWindowState(Qt::WindowMaximized);
  // Shows the Ready text and the page panel before any page exists.
  UpdateNavigation();
}

QString TVeskaroPreview::StatusText() const {
  return status_->text();
}

QString TVeskaroPreview::PageText() const {
  return pageText_->text();
}

void TVeskaroPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Gives the pages the focus from the start, so the navigation keys reach the event filter at
  // once.
  pages_->setFocus();
}

void TVeskaroPreview::done(int result) {
  QDialog::done(result);
  // The report goes with the window; the pages drawn stay on screen until it is gone.
  report_ = TReportform{};
}

void TVeskaroPreview::PaintPages(QPrinter* printer) {
  // Busy is shown while PaintReport runs. ShowProgress uses repaint, so the bar moves even though
  // drawing keeps the thread busy until the call returns.
  state_ = State::Busy;
  UpdateNavigation();
  PaintReport(*printer, report_, [this](int percent) { ShowProgress(percent); });
  state_ = State::Finished;
  ShowProgress(100);
  UpdateNavigation();
}

void TVeskaroPreview::ShowProgress(int percent) {
  // Both ends show an empty bar.
  progress_->setValue(percent >= 100 ? 0 : std::max(percent, 0));
  if (progress_->isVisible()) progress_->repaint();
}

void TVeskaroPreview::PagesAvailable() {
  const int count = pages_->pageCount();
  // With no pages, the caption and navigation stay as they were.
  if (count < 1) return;
  // Fit-in-view applies only on the first showing, so later page regenerations keep the user's
  // zoom.
  if (firstShow_) {
    firstShow_ = false;
    pages_->setZoomMode(QPrintPreviewWidget::FitInView);
  }
  // With count 3, the "3" is filled into the PreviewPages text, and the result is appended to the
  // caption.
  const QString pages =
      count == 1 ? QText(ws_, Msg::PreviewOnePage)
                 : QStd(FormatText(ws_.text(Msg::PreviewPages), {std::to_string(count)}));
  setWindowTitle(QText(ws_, Msg::PreviewCaption) + pages);
  UpdateNavigation();
}

void TVeskaroPreview::UpdateNavigation() {
  const int count = pages_->pageCount();
  // The current page is capped at the count. With 4 pages on page 1, First and Prev are off and
  // Next and Last are on. On page 4 it is the reverse. With 1 page all four are off.
  const int current = std::min(pages_->currentPage(), count);
  Button(PreviewButton::FirstPage)->setEnabled(current > 1);
  Button(PreviewButton::PrevPage)->setEnabled(current > 1);
  Button(PreviewButton::NextPage)->setEnabled(current < count);
  Button(PreviewButton::LastPage)->setEnabled(current < count);
  const Msg state = state_ == State::Ready  ? Msg::PreviewReady
                    : state_ == State::Busy ? Msg::PreviewBusy
                                            : Msg::PreviewFinished;
  SetTextId(status_, ws_, state);
  pageText_->setText(QText(ws_, Msg::PreviewPage) + QString::number(current) +
                     QText(ws_, Msg::PreviewOf) + QString::number(count));
}

void TVeskaroPreview::GoTo(int page) {
  const int count = pages_->pageCount();
  if (count < 1) return;
  // The early return keeps the range non-empty. NextPage on page 4 of 4 asks for 5, and the clamp
  // gives 4.
  pages_->setCurrentPage(std::clamp(page, 1, count));
  UpdateNavigation();
}

void TVeskaroPreview::ZoomPage() {
  pages_->setZoomMode(QPrintPreviewWidget::FitInView);
}

void TVeskaroPreview::ZoomWidth() {
  pages_->setZoomMode(QPrintPreviewWidget::FitToWidth);
}

void TVeskaroPreview::ZoomIn() {
  // ZoomIn has no upper limit. Each click adds a tenth of the actual size.
  pages_->setZoomFactor(pages_->zoomFactor() + kZoomStep);
}

void TVeskaroPreview::ZoomOut() {
  pages_->setZoomFactor(std::max(kSmallestZoom, pages_->zoomFactor() - kZoomStep));
}

void TVeskaroPreview::FirstPage() {
  GoTo(1);
}

void TVeskaroPreview::PrevPage() {
  GoTo(pages_->currentPage() - 1);
}

void TVeskaroPreview::NextPage() {
  GoTo(pages_->currentPage() + 1);
}

void TVeskaroPreview::LastPage() {
  GoTo(pages_->pageCount());
}

void TVeskaroPreview::CloseWindow() {
  close();
}

void TVeskaroPreview::Scroll(Qt::Orientation orientation, int direction) {
  auto* view = pages_->findChild<QGraphicsView*>();
  if (!view) return;
  QScrollBar* bar =
      orientation == Qt::Horizontal ? view->horizontalScrollBar() : view->verticalScrollBar();
  // With a range of 0 to 2000, each step is 200. QScrollBar keeps the new value inside its range.
  bar->setValue(bar->value() + direction * (bar->maximum() - bar->minimum()) / 10);
}

bool TVeskaroPreview::HandleKey(int key) {
  // True means the key is consumed, so neither the view's own scrolling nor the dialog's default
  // handling sees it.
  switch (key) {
    case Qt::Key_Home:
      FirstPage();
      return true;
    case Qt::Key_End:
      LastPage();
      return true;
    case Qt::Key_PageUp:
      PrevPage();
      return true;
    case Qt::Key_PageDown:
      NextPage();
      return true;
    case Qt::Key_Escape:
      CloseWindow();
      return true;
    case Qt::Key_Left:
      Scroll(Qt::Horizontal, -1);
      return true;
    case Qt::Key_Right:
      Scroll(Qt::Horizontal, 1);
      return true;
    case Qt::Key_Up:
      Scroll(Qt::Vertical, -1);
      return true;
    case Qt::Key_Down:
      Scroll(Qt::Vertical, 1);
      return true;
    default:
      return false;
  }
}

void TVeskaroPreview::keyPressEvent(QKeyEvent* event) {
  // Keys not handled here keep the dialog's default behaviour.
  if (!HandleKey(event->key())) QDialog::keyPressEvent(event);
}

bool TVeskaroPreview::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are inspected. Other events, and keys that HandleKey rejects, continue
  // through the base filter to the watched widget.
  if (event->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(event)->key()))
    return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace vsk
