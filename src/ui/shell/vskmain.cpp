/*
 * Builds the frame window and keeps its state in step with the child windows and the session. The
 * constructor applies the language before any text is shown. It then lays out the module panel,
 * the MDI area and the status panel, and builds the tool bar, menus and module buttons. It
 * connects activation, focus and clipboard signals to UpdateCommands, reads the settings in
 * StartUp and starts a 200 ms idle timer. The registry holds at most one child per WindowSlot.
 * Activation, minimising and unregistering adjust lastActive_ and minimised_ and then call
 * UpdateCommands. That function derives every tool button's and command's enabled state from the
 * active window's row and the session data. IdleTick runs the data-status update at most once per
 * second. closeEvent asks every save question before it accepts.
 */
#include "ui/shell/vskmain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>

#include "climate/vskETocalc.h"
#include "core/vskglobal.h"
#include "core/vskhelpfiles.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "ui/base/vskdatachild.h"
#include "ui/base/vskgraphchild.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablewindow.h"
#include "ui/shell/vskapplication.h"
#include "ui/shell/vskstatuspanel.h"
#include "ui/windows/climate/vskpmclimate.h"

namespace vsk {

TMainForm::TMainForm(Workspace& ws, std::string commandLine)
    : QMainWindow(nullptr), ws_(ws), commandLine_(std::move(commandLine)) {
  // Runs before the first QText call, so the title and every menu built below already use the
  // chosen language.
  StartLanguage();
  setWindowTitle(QText(ws_, Msg::GuiDesignCaption));
  setObjectName(QStringLiteral("MainForm"));
  auto* central = new QWidget(this);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  modulePanel_ = new QWidget(central);
  modulePanel_->setObjectName(QStringLiteral("ModulePanel"));
  mdi_ = new QMdiArea(central);
  mdi_->setObjectName(QStringLiteral("MdiArea"));
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  row->addWidget(modulePanel_);
  // Stretch 1: the MDI area takes all the width the module panel leaves.
  row->addWidget(mdi_, 1);
  outer->addLayout(row, 1);
  statusPanel_ = new StatusPanel(ws_, central);
  outer->addWidget(statusPanel_);
  setCentralWidget(central);
  statusBar()->setObjectName(QStringLiteral("StatusBar"));

  // These fill tools_, menus_ and actions_, which UpdateCommands reads; until the last tool button
  // exists UpdateCommands returns at once.
  BuildToolBar();
  BuildMenus();
  BuildModulePanel();
  activationConnection_ =
      connect(mdi_, &QMdiArea::subWindowActivated, this, &TMainForm::SubWindowActivated);
  focusConnection_ = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateCommands(); });
  clipboardConnection_ = connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
                                 [this] { UpdateCommands(); });

  StartUp();

  idleTimer_ = new QTimer(this);
  // IdleTick turns these 200 ms ticks into at most one status update per whole second.
  idleTimer_->setInterval(200);
  connect(idleTimer_, &QTimer::timeout, this, &TMainForm::IdleTick);
  ticks_.start();
  idleTimer_->start();
  // The size the frame takes when the user restores it from the maximised state.
  resize(1000, 720);
  UpdateCommands();
}

TMainForm::~TMainForm() {
  // Makes SubWindowActivated and UpdateCommands return at once while the children below are
  // deleted.
  shuttingDown_ = true;
  // The widgets below go down after this object stopped being a TMainForm: no signal of
  // theirs may reach it any more.
  disconnect(focusConnection_);
  disconnect(activationConnection_);
  disconnect(clipboardConnection_);
  idleTimer_->stop();
  // The child windows go first, while the registry they clear is still alive; closed
  // windows waiting for their deletion are children too.
  for (Tvskchildform* w : findChildren<Tvskchildform*>()) delete w;
}

void TMainForm::StartUp() {
  // The error handler is given this workspace's UI and texts only when the application object is a
  // VskApplication.
  if (auto* app = qobject_cast<VskApplication*>(QCoreApplication::instance()))
    app->InstallErrorHandler(&ws_.ui, &ws_.texts);
  ws_.session.PlantingDate = 0;
  ws_.session.SavedPlantingDate = 0;
  // An empty settings path falls back to the default file. create_directories reports through ec
  // only, so a folder that cannot be made is left to the reads below, which report their own
  // failure.
  if (ws_.SettingsFile.empty()) ws_.SettingsFile = SettingsFilePath();
  std::error_code ec;
  std::filesystem::create_directories(FileFolder(ws_.SettingsFile), ec);
  // A settings file that cannot be used (not text, a folder, too large) says why; the
  // program goes on with the defaults.
  FileFailure failure;
  if (!ReadFolders(ws_.SettingsFile, ws_.session, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniReadError, failure, ws_.texts));
  if (!ReadOptions(ws_.SettingsFile, ws_.options, false, false, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniReadError, failure, ws_.texts));
  ws_.userTables = UserIrrigationTables();
  // The help pages of the language in force, else the English ones.
  helpFolder_ = HelpFolderFor(language_.Current());
  if (helpFolder_.empty()) helpFolder_ = HelpFolderFor("en");
  ClearClimate(ws_);
  ws_.events.Clear();
  // Every kind to "no data", the first snapshot, the rain kind and crop kind of new data.
  ws_.session.StartUp(ws_.options);
}

void TMainForm::ShowStatusText(const QString& text) {
  if (text.isEmpty())
    statusBar()->clearMessage();
  else
    statusBar()->showMessage(text);
  // The work that follows keeps the event loop waiting: the text is painted now.
  if (statusBar()->isVisible()) statusBar()->repaint();
}

QString TMainForm::StatusText() const {
  return statusBar()->currentMessage();
}

QAction* TMainForm::Action(Command id) const {
  // at() throws for an index past Count; a command whose action was never made is null and trips
  // the assertion in debug builds.
  QAction* a = actions_.at(static_cast<size_t>(id));
  Q_ASSERT_X(a, "TMainForm::Action", "a command without an action");
  return a;
}

QMenu* TMainForm::Menu(MenuId id) const {
  QMenu* m = menus_.at(static_cast<size_t>(id));
  Q_ASSERT_X(m, "TMainForm::Menu", "a menu that was not built");
  return m;
}

QToolButton* TMainForm::ToolButton(ToolId id) const {
  QToolButton* b = tools_.at(static_cast<size_t>(id));
  Q_ASSERT_X(b, "TMainForm::ToolButton", "a tool button that was not built");
  return b;
}

QAction* TMainForm::NewAction(WindowSlot slot) const {
  QAction* a = newActions_.at(static_cast<size_t>(slot));
  Q_ASSERT_X(a, "TMainForm::NewAction", "a window without a File > New entry");
  return a;
}

std::vector<std::string> TMainForm::RecentCropFiles() const {
  return Recent(RecentKind::Crop).Entries();
}

QLabel* TMainForm::StatusField(int index) const {
  return statusPanel_->Field(index);
}

bool TMainForm::EstimateShown() const {
  return estimateShown_->isVisible();
}

QSize TMainForm::PlacementArea() const {
  return mdi_->viewport()->size();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayoutPanels();
}

void TMainForm::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  LayoutPanels();
  // Only the first show schedules FirstDisplay; later shows, such as after a restore, only lay out
  // the panels again.
  if (!firstDisplayDone_) {
    firstDisplayDone_ = true;
    // A maximised frame gets its size from the window manager a moment after it is shown;
    // the first windows are placed in the final frame.
    QTimer::singleShot(isMaximized() ? 250 : 0, this, [this] { FirstDisplay(); });
  }
}

void TMainForm::FirstDisplay() {
  // Guarded so that the welcome window or the command-line file is handled once however often this
  // runs.
  if (firstDisplayRun_) return;
  firstDisplayRun_ = true;
  LayoutPanels();
  if (commandLine_.empty()) {
    if (ws_.options.showgeneralinfo && !welcomeShown_) ShowWelcome();
  } else {
    // Copied and cleared before opening, so the file is never opened a second time.
    const std::string path = commandLine_;
    commandLine_.clear();
    OpenCommandLineFile(path);
  }
  setWindowTitle(QText(ws_, Msg::GuiSessionTitle) + QStd(ws_.session.SessionFileName));
}

// ---- registry and activation ----------------------------------------------------------

void TMainForm::RegisterWindow(Tvskchildform* window) {
  // A second window of the same slot replaces the first in the registry.
  registry_[static_cast<size_t>(window->Slot())] = window;
}

void TMainForm::UnregisterWindow(Tvskchildform* window) {
  auto& slot = registry_[static_cast<size_t>(window->Slot())];
  // Cleared only when the slot still holds this window, so unregistering a window whose slot a
  // newer one already took keeps the newer one registered.
  if (slot == window) slot = nullptr;
  if (lastActive_ == window) lastActive_ = nullptr;
  if (minimised_ == window) minimised_ = nullptr;
  UpdateCommands();
}

int TMainForm::ChildCount() const {
  int n = 0;
  for (Tvskchildform* w : registry_)
    if (w) ++n;
  return n;
}

Tvskchildform* TMainForm::ActiveChild() const {
  auto* w = qobject_cast<Tvskchildform*>(mdi_->activeSubWindow());
  // A sub-window not registered under its slot, such as one already unregistered while it closes,
  // counts as no active child.
  if (!w || Window(w->Slot()) != w) return nullptr;
  return w;
}

TDataForm* TMainForm::ActiveDataForm() const {
  return qobject_cast<TDataForm*>(ActiveChild());
}

void TMainForm::BringToFront(Tvskchildform* window) {
  if (!window) return;
  if (window->isMinimized()) window->showNormal();
  mdi_->setActiveSubWindow(window);
  window->raise();
}

void TMainForm::SubWindowActivated(QMdiSubWindow* window) {
  if (shuttingDown_) return;
  auto* next = qobject_cast<Tvskchildform*>(window);
  if (next && Window(next->Slot()) != next) next = nullptr;  // closing
  if (next != lastActive_) {
    // The old window's FormDeactivate runs before the new one's FormActivate. Activating a window
    // whose row names a data kind makes the status model forget that kind.
    if (lastActive_) lastActive_->FormDeactivate();
    lastActive_ = next;
    if (next) {
      if (const auto kind = RowOf(next->Slot()).data) statusModel_.Forget(*kind);
      next->FormActivate();
    }
  }
  UpdateCommands();
}

void TMainForm::ChildMinimised(Tvskchildform* window) {
  minimised_ = window;
  UpdateCommands();
}

void TMainForm::ChildRestored(Tvskchildform* window) {
  if (window == minimised_) minimised_ = nullptr;
  UpdateCommands();
}

void TMainForm::Commit() {
  if (TDataForm* w = ActiveDataForm()) w->Commit();
}

SheetTable* TMainForm::ActiveTable() const {
  Tvskchildform* active = ActiveChild();
  return active ? active->FocusedTable() : nullptr;
}

TPMClimateForm* TMainForm::OpenPenmanMonteithWindow() const {
  for (WindowSlot s : {WindowSlot::MonthEToPM, WindowSlot::DecEToPM, WindowSlot::DayEToPM})
    if (auto* w = qobject_cast<TPMClimateForm*>(Window(s))) return w;
  return nullptr;
}

// ---- commands follow the state --------------------------------------------------------

void TMainForm::UpdateCommands() {
  // Returns during construction, before the tool bar exists, and during shut-down.
  if (shuttingDown_ || !tools_.back()) return;
  Tvskchildform* active = ActiveChild();
  // A minimised active child offers nothing until it is restored or another one activated.
  const WindowRow* row = active && !active->isMinimized() ? &RowOf(active->Slot()) : nullptr;
  const bool input = row && HoldsData(*row);
  const bool chart = row && row->role == WindowRole::Chart;
  // A schedule can always be saved: unadjusted, its file holds the computed irrigations.
  const bool scheduleInput = row && Holds(*row, DataKind::Schedule);
  // An active crop window without crop data is not saveable; a schedule window or a chart window
  // always is.
  const bool saveable = (input && ws_.session.HasData(*row->data)) || scheduleInput || chart;
  // WindowSlot::Count stands for "no chart"; the Chart button is enabled only for a real chart
  // slot whose row can be created.
  const WindowSlot chartSlot = row ? ChartOf(row->slot) : WindowSlot::Count;
  ToolButton(ToolId::New)->setEnabled(input && !scheduleInput);
  ToolButton(ToolId::Open)->setEnabled(input);
  ToolButton(ToolId::Save)->setEnabled(saveable);
  ToolButton(ToolId::Close)->setEnabled(row != nullptr);
  // Printing comes with its dialog.
  ToolButton(ToolId::Print)->setEnabled(row && row->offers.print);
  ToolButton(ToolId::Chart)->setEnabled(chartSlot != WindowSlot::Count && RowOf(chartSlot).create);
  ToolButton(ToolId::Options)->setEnabled(row && row->offers.options);
  // Only an input window gets a New drop-down and a recent-file list; every other state gets None,
  // which removes both.
  SetNewMenu(input ? row->newMenu : NewMenuKind::None);
  SetOpenList(input ? row->recent : RecentKind::None);
  // ModuleButton::Count matches no button index, so every module button is released.
  PressModuleButton(row ? row->button : ModuleButton::Count);
  UpdateEstimateButton(row ? active : nullptr);

  const bool any = ChildCount() > 0;
  Action(Command::SaveSession)->setEnabled(any);
  Action(Command::SaveSessionAs)->setEnabled(any);
  for (Command id : {Command::Save, Command::SaveAs, Command::SaveAll})
    Action(id)->setEnabled(saveable);
  // Copies the Print tool button's state, so the tool button must be set first.
  Action(Command::Print)->setEnabled(ToolButton(ToolId::Print)->isEnabled());
  Action(Command::ExportCsv)->setEnabled(ActiveTable() != nullptr);
  const SessionState& s = ws_.session;
  // CWR needs climate, rain and crop data and a creatable CWR window. The schedule additionally
  // needs soil data, and the scheme needs cropping-pattern data.
  const bool cwr = s.HasData(DataKind::Climate) && s.HasData(DataKind::Rain) &&
                   s.HasData(DataKind::Crop) && RowOf(WindowSlot::Cwr).create;
  Action(Command::Cwr)->setEnabled(cwr);
  // The schedule chart follows the crop kind: the dry-crop chart when CropIsDry, else the rice
  // chart. It is offered while either schedule window is open.
  const WindowSlot scheduleChart =
      s.CropIsDry ? WindowSlot::CropScheduleGraph : WindowSlot::RiceScheduleGraph;
  Action(Command::ScheduleChart)
      ->setEnabled((Window(WindowSlot::CropSchedule) || Window(WindowSlot::RiceSchedule)) &&
                   RowOf(scheduleChart).create);
  Action(Command::CwrChart)
      ->setEnabled(Window(WindowSlot::Cwr) && RowOf(WindowSlot::CwrGraph).create);
  const WindowSlot schedule = s.CropIsDry ? WindowSlot::CropSchedule : WindowSlot::RiceSchedule;
  Action(Command::Schedule)->setEnabled(cwr && s.HasData(DataKind::Soil) && RowOf(schedule).create);
  Action(Command::Scheme)
      ->setEnabled(cwr && s.HasData(DataKind::Pattern) && RowOf(WindowSlot::Scheme).create);
  Action(Command::ClimateChart)
      ->setEnabled((s.HasData(DataKind::Climate) || s.HasData(DataKind::Rain)) &&
                   RowOf(WindowSlot::ClimateGraph).create);
  UpdateEditMenu();
}

void TMainForm::PressModuleButton(ModuleButton button) {
  for (size_t i = 0; i < moduleButtons_.size(); ++i) {
    // Checks exactly the button that is asked for and no other, or none at all for
    // ModuleButton::Count.
    moduleDown_[i] = static_cast<int>(i) == static_cast<int>(button);
    moduleButtons_[i]->setChecked(moduleDown_[i]);
  }
}

bool TMainForm::ModuleButtonDown(ModuleButton button) const {
  return moduleDown_[static_cast<size_t>(button)];
}

void TMainForm::SetNewMenu(NewMenuKind kind) {
  QMenu* menu = nullptr;
  if (kind == NewMenuKind::Climate) menu = Menu(MenuId::ClimateNew);
  if (kind == NewMenuKind::Rain) menu = Menu(MenuId::RainNew);
  if (kind == NewMenuKind::Crop) menu = Menu(MenuId::CropNew);
  QToolButton* newButton = ToolButton(ToolId::New);
  // Nothing is reset when the menu is unchanged. With a menu the button gets a separate drop-down
  // arrow; without one it goes back to DelayedPopup.
  if (newButton->menu() == menu) return;
  newButton->setMenu(menu);
  newButton->setPopupMode(menu ? QToolButton::MenuButtonPopup : QToolButton::DelayedPopup);
}

void TMainForm::SetOpenList(RecentKind kind) {
  // The recent menu is rebuilt only when another list is shown; AddRecentFile rebuilds it when the
  // shown list gains a file.
  if (kind == shownRecent_) return;
  shownRecent_ = kind;
  RebuildRecentMenu();
}

void TMainForm::AddRecentFile(RecentKind kind, const std::string& path) {
  if (kind == RecentKind::None) return;
  recent_[static_cast<size_t>(kind)].Add(path);
  if (kind == shownRecent_) RebuildRecentMenu();
}

void TMainForm::UpdateEstimateButton(const Tvskchildform* active) {
  TPMClimateForm* pm = OpenPenmanMonteithWindow();
  const bool climateActive = active && Holds(RowOf(active->Slot()), DataKind::Climate);
  // Shown only while a Penman-Monteith window is open, the active window holds climate data and
  // the estimate-all option is off. It is enabled only when that window also has an estimate
  // available.
  const bool shown = pm && climateActive && !ws_.options.estimateall;
  estimateShown_->setVisible(shown);
  ToolButton(ToolId::Estimate)->setEnabled(shown && pm->EstimateAvailable());
}

// ---- status -----------------------------------------------------------------------------

void TMainForm::IdleTick() {
  // For example, 3,950 ms elapsed gives second 3, the same as the tick at 3,750 ms, so nothing
  // runs. The first tick past 4,000 ms gives second 4 and runs the update.
  const qint64 second = ticks_.elapsed() / 1000;
  if (second == lastSecond_) return;
  lastSecond_ = second;
  UpdateDataStatus();
}

void TMainForm::UpdateDataStatus() {
  SessionState& s = ws_.session;
  // Tells the status model whether a crop or a rice window is open.
  const bool cropWindow = Window(WindowSlot::Crop) || Window(WindowSlot::Rice);
  const StatusChanges changes = statusModel_.Update(s, cropWindow);
  statusPanel_->Show(statusModel_, changes);
  // A change in the ETo or rain field is handled like an edit of the climate data.
  if (changes.field[static_cast<size_t>(StatusFieldId::Eto)] ||
      changes.field[static_cast<size_t>(StatusFieldId::Rain)])
    ClimateDataEdited();
  if (changes.crop) {
    // The schedule of the other crop kind goes, and with it its adjustments. A schedule
    // adjusted or read for this kind of crop stays: it is replayed on the changed crop.
    const WindowSlot other[2] = {
        s.CropIsDry ? WindowSlot::RiceSchedule : WindowSlot::CropSchedule,
        s.CropIsDry ? WindowSlot::RiceScheduleGraph : WindowSlot::CropScheduleGraph};
    bool closedOther = false;
    for (WindowSlot slot : other)
      if (Tvskchildform* w = Window(slot)) closedOther |= w->close();
    if (closedOther || changes.cropKind) s.ScheduleAdjusted = false;
  }
  if (changes.title)
    setWindowTitle(QText(ws_, Msg::GuiSessionTitle) + QStd(statusModel_.TitleName()));
  UpdateCommands();
}

// ---- shut-down --------------------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event) {
  // Commits the active window's pending edit first, so that the save questions below see it.
  Commit();
  // The first data window whose SaveQuestion returns false keeps the program open, and the windows
  // after it are not asked.
  for (Tvskchildform* w : registry_) {
    auto* data = qobject_cast<TDataForm*>(w);
    if (data && !data->SaveQuestion()) {
      event->ignore();
      return;
    }
  }
  ws_.session.UpdateSessionChanged(Window(WindowSlot::Crop) || Window(WindowSlot::Rice));
  // The session question is asked only when SessionChanged is 1 and a window is open. Cancel, or
  // Yes followed by a failed save, keeps the program open.
  if (ws_.session.SessionChanged == 1 && ChildCount() > 0) {
    const Answer a =
        ws_.ui.ask(AskKind::Warning, ws_.text(Msg::SesSaveChanges), Buttons::YesNoCancel);
    if (a == Answer::Cancel || (a == Answer::Yes && !SaveSession(ws_, false))) {
      event->ignore();
      return;
    }
  }
  FileFailure failure;
  // A failure to write the welcome flags is reported but does not stop the program closing.
  if (!WriteWelcomeFlags(ws_.SettingsFile, ws_.options, ws_.texts, &failure))
    ws_.ui.error(SettingsErrorText(Msg::IniWriteError, failure, ws_.texts));
  // Set only once closing is certain, so a refused close leaves the frame fully working.
  shuttingDown_ = true;
  event->accept();
}

}  // namespace vsk
