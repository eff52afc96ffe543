// The window operations and the file and session commands of the main window.
#include <QMdiArea>
#include <filesystem>

#include "climate/vskETocalc.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "output/vskcwrtable.h"
#include "output/vskschemetable.h"
#include "output/vsktableclip.h"
#include "rain/vskraincalc.h"
#include "schedule/vskschedulefile.h"
#include "scheme/vskfilekinds.h"
#include "scheme/vskpatterncalc.h"
#include "ui/base/vskdatachild.h"
#include "ui/base/vskgraphchild.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/dialogs/vskdialogs.h"
#include "ui/shell/vskmain.h"
#include "ui/windows/climate/vskpmclimate.h"

namespace vsk {

namespace {

// The window a data file opens in, by its kind; Count for other files.
WindowSlot SlotOfFile(const std::string& path, bool cropIsDry) {
  const FileKind* file = FindFileKind(path);
  if (!file) return WindowSlot::Count;
  switch (file->kind) {
    case DataKind::Climate:
      return ClimateSlot(EtoKindOf(file->etoKind));
    case DataKind::Rain:
      return RainSlot(static_cast<RainKind>(file->rainKind));
    case DataKind::Crop:
      return CropSlot(cropIsDry);
    case DataKind::Soil:
      return WindowSlot::Soil;
    case DataKind::Pattern:
      return WindowSlot::CropPat;
    case DataKind::Schedule:
      return WindowSlot::Count;
  }
  return WindowSlot::Count;
}

}  // namespace

// ---- windows ----------------------------------------------------------------------------

void TMainForm::AddChild(Tvskchildform* window) {
  mdi_->addSubWindow(window);
  window->adjustSize();
  // Wide enough for its caption (kind and file), as far as the frame allows.
  const int captionWidth = window->fontMetrics().horizontalAdvance(window->windowTitle()) + 120;
  const int widest = std::max(window->width(), mdi_->viewport()->width() - 20);
  if (window->width() < captionWidth)
    window->resize(std::min(captionWidth, widest), window->height());
  // Never larger than the frame's area: a wide table scrolls instead.
  const QSize area = mdi_->viewport()->size();
  if (window->width() > area.width() || window->height() > area.height())
    window->resize(std::min(window->width(), area.width()),
                   std::min(window->height(), area.height()));
  window->DesignWidth = window->width();
  window->DesignHeight = window->height();
  window->Centre();
  window->show();
  // An output window that found its data wanting closed itself when it was shown.
  if (Window(window->Slot()) == window) BringToFront(window);
}

Tvskchildform* TMainForm::OpenFamilyWindow(WindowSlot slot, bool reload) {
  if (!reload && Window(slot)) {
    BringToFront(Window(slot));
    return Window(slot);
  }
  // One data set of a kind: the window of the family shown now gives way.
  for (const WindowRow& other : WindowRows())
    if (SameFamily(other.slot, slot))
      if (Tvskchildform* w = Window(other.slot)) w->close();
  Tvskchildform* window = RowOf(slot).create(*this);
  AddChild(window);
  return window;
}

void TMainForm::OpenClimateWindow(EtoKind kind, bool reload) {
  if (kind == EtoKind::None) return;
  ws_.session.EtoKind = static_cast<byte>(EtoKindCode(kind));
  const bool existed = Window(ClimateSlot(kind)) != nullptr;
  auto* window = qobject_cast<TEtoDataForm*>(OpenFamilyWindow(ClimateSlot(kind), reload));
  // Closing the window it replaces cleared the kind.
  ws_.session.EtoKind = static_cast<byte>(EtoKindCode(kind));
  if (window && (reload || !existed)) {
    window->RecomputeAll();
    window->Refresh();
  }
  UpdateCommands();
}

void TMainForm::OpenRainWindow(int rainKind) {
  ws_.session.RainKind = static_cast<byte>(rainKind);
  if (Tvskchildform* w = OpenFamilyWindow(RainSlot(static_cast<RainKind>(rainKind)), false))
    w->Refresh();
}

void TMainForm::OpenCropWindow(bool dry) {
  ws_.session.CropIsDry = dry;
  if (Tvskchildform* w = OpenFamilyWindow(CropSlot(dry), false)) w->Refresh();
}

void TMainForm::OpenSoilWindow() {
  if (Tvskchildform* w = OpenFamilyWindow(WindowSlot::Soil, false)) w->Refresh();
}

void TMainForm::OpenCwrWindow() {
  Commit();
  // Requirements that cannot be computed show their message and open no window: a new
  // window would show the results of earlier data behind the message.
  if (!Window(WindowSlot::Cwr) && !ComputeCwrWindow(ws_)) return;
  // The window computes on its activation; one that closed itself there is not run again
  // (its message would be shown twice).
  Tvskchildform* w = OpenFamilyWindow(WindowSlot::Cwr, false);
  if (w && Window(WindowSlot::Cwr) == w) w->Refresh();
}

void TMainForm::OpenSchemeWindow() {
  Commit();
  // A scheme supply that cannot be computed shows its message and opens no window, instead
  // of an empty table behind the message.
  if (!Window(WindowSlot::Scheme)) {
    SchemeResults results;
    if (!ComputeSchemeWindow(ws_, results)) return;
  }
  // The window computes on its activation; one that closed itself there is not run again.
  Tvskchildform* w = OpenFamilyWindow(WindowSlot::Scheme, false);
  if (w && Window(WindowSlot::Scheme) == w) w->Refresh();
}

void TMainForm::OpenChartWindow(WindowSlot chart) {
  Commit();
  if (chart == WindowSlot::Count || !RowOf(chart).create) return;
  if (Tvskchildform* w = OpenFamilyWindow(chart, false)) w->Refresh();
}

void TMainForm::GraphCommand() {
  Tvskchildform* active = ActiveChild();
  if (!active) return;
  // The climate/ETo/rain chart shows ETo first when asked for from climate/ETo data, the rain
  // when asked for from rain data.
  const WindowRow& row = RowOf(active->Slot());
  if (Holds(row, DataKind::Climate) || Holds(row, DataKind::Rain))
    ws_.session.ChartShowsEto = Holds(row, DataKind::Climate);
  OpenChartWindow(ChartOf(active->Slot()));
}

void TMainForm::ClimateChartCommand() {
  if (ChildCount() == 0) return;
  ws_.session.ChartShowsEto = true;
  OpenChartWindow(WindowSlot::ClimateGraph);
}

void TMainForm::ClimateDataEdited() {
  ChartFollows(WindowSlot::ClimateGraph, false);
}

void TMainForm::ChartFollows(WindowSlot chart, bool close) {
  Tvskchildform* w = Window(chart);
  if (!w) return;
  if (close)
    w->close();
  else
    w->Refresh();
}

void TMainForm::OpenCropPatternWindow() {
  if (Tvskchildform* w = OpenFamilyWindow(WindowSlot::CropPat, false)) w->Refresh();
}

bool TMainForm::AskSaveChanges(std::string_view question) {
  const Answer a = ws_.ui.ask(AskKind::Warning, question, Buttons::YesNoCancel);
  if (a == Answer::Cancel) return false;
  if (a == Answer::Yes) return SaveActiveDataWindow(SaveCommand::Save);
  return true;
}

bool TMainForm::SaveActiveDataWindow(SaveCommand command) {
  TDataForm* w = ActiveDataForm();
  if (!w) return false;
  std::string path = w->FileName();
  const std::string ext = UpperCase(FileExtension(path));
  const bool direct =
      command != SaveCommand::SaveAs && path != kUntitled && ext != ".PEN" && ext != ".CLI";
  if (!direct) {
    auto chosen = AskSaveFileName(ws_, w->SaveDialog());
    if (!chosen) return false;
    path = *chosen;
  }
  const bool written = w->WriteFile(path);
  if (written) AddRecentFile(RowOf(w->Slot()).recent, path);
  UpdateCommands();
  return written;
}

std::vector<Tvskchildform*> TMainForm::WindowsInCloseOrder() const {
  std::vector<Tvskchildform*> order;
  // The windows the rows name to close first (the results that depend on the others), in
  // their order, then the others.
  for (int rank = 1;; ++rank) {
    bool ranked = false;
    for (const WindowRow& row : WindowRows()) {
      if (row.closeFirst != rank) continue;
      ranked = true;
      if (Tvskchildform* w = Window(row.slot)) order.push_back(w);
    }
    if (!ranked) break;
  }
  const auto windows = mdi_->subWindowList();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    auto* w = qobject_cast<Tvskchildform*>(*it);
    if (!w || Window(w->Slot()) != w) continue;
    if (std::find(order.begin(), order.end(), w) == order.end()) order.push_back(w);
  }
  return order;
}

bool TMainForm::CloseAllWindows() {
  ws_.session.CloseCancelled = false;
  Commit();
  // Every save question is asked before any window closes, so that Cancel at any of them
  // leaves every window and its data as they were.
  for (Tvskchildform* w : WindowsInCloseOrder()) {
    auto* data = qobject_cast<TDataForm*>(w);
    if (!data || !Window(w->Slot())) continue;
    if (!data->SaveQuestion()) {
      ws_.session.CloseCancelled = true;
      return false;
    }
  }
  // Answered: the windows close without asking again.
  closingConfirmed_ = true;
  bool closed = true;
  for (Tvskchildform* w : WindowsInCloseOrder()) {
    if (!Window(w->Slot())) continue;
    BringToFront(w);
    if (!w->close() || ws_.session.CloseCancelled) {
      closed = false;
      break;
    }
  }
  closingConfirmed_ = false;
  if (!closed) return false;
  DiscardWindowlessData();
  UpdateCommands();
  return true;
}

void TMainForm::DiscardWindowlessData() {
  if (!ws_.session.KeepDataOnClose) return;
  auto held = [this](DataKind kind) {
    for (const WindowRow& row : WindowRows())
      if (Holds(row, kind) && Window(row.slot)) return true;
    return false;
  };
  for (int k = 0; k < kDataKindCount; ++k) {
    const auto kind = static_cast<DataKind>(k);
    if (held(kind) || (!ws_.session.HasData(kind) && ws_.session.File(kind) == kUntitled)) continue;
    switch (kind) {
      case DataKind::Climate:
        ClearClimate(ws_);
        ws_.session.EtoKind = EtoKindCode(EtoKind::None);
        break;
      case DataKind::Rain:
        ClearRain(ws_);
        break;
      case DataKind::Crop:
        ResetCrop(ws_);
        break;
      case DataKind::Soil:
        ResetSoil(ws_);
        break;
      case DataKind::Pattern:
        ResetPattern(ws_);
        break;
      case DataKind::Schedule:
        ResetScheduleData(ws_);
        ws_.session.ScheduleAdjusted = false;
        break;
    }
  }
}

// ---- reading files ----------------------------------------------------------------------

bool TMainForm::ReadDataFile(DataKind kind, const std::string& path) {
  // A schedule read with a session belongs to the crop read just before it: the status takes
  // in that crop first, so that its change of kind does not drop the schedule.
  if (kind == DataKind::Schedule) UpdateDataStatus();
  // The reader's message shows where the file failed (its line and token) on a line of its
  // own, known only once the reader has shown it: the message is held back until then.
  HeldMessages held(ws_.relay);
  std::string where;
  const bool ok = ReadDataFileOfKind(ws_, kind, path, &where);
  // A file that cannot even be opened has no place to name: its message gives the cause.
  held.Release(DataFileExists(path) ? where : std::string());
  return ok;
}

void TMainForm::OpenDataWindow(DataKind kind) {
  switch (kind) {
    case DataKind::Climate:
      OpenClimateWindow(ws_.session.Eto(), true);
      break;
    case DataKind::Rain:
      OpenRainWindow(ws_.session.RainKind);
      break;
    case DataKind::Crop:
      OpenCropWindow(ws_.session.CropIsDry);
      break;
    case DataKind::Soil:
      OpenSoilWindow();
      break;
    case DataKind::Pattern:
      OpenCropPatternWindow();
      break;
    case DataKind::Schedule:
      break;
  }
}

void TMainForm::RunScheduleCommand() {
  Commit();
  const bool dry = ws_.session.CropIsDry;
  const WindowSlot mine = dry ? WindowSlot::CropSchedule : WindowSlot::RiceSchedule;
  const WindowSlot other = dry ? WindowSlot::RiceSchedule : WindowSlot::CropSchedule;
  if (Tvskchildform* open = Window(mine)) {
    BringToFront(open);
    return;
  }
  // One schedule window at a time: the one of the other crop kind gives way first.
  if (Tvskchildform* old = Window(other)) {
    if (!old->close()) {
      ws_.session.CloseCancelled = false;
      return;
    }
    ws_.session.ScheduleAdjusted = false;
  }
  if (Tvskchildform* w = OpenFamilyWindow(mine, false)) w->Refresh();
  UpdateCommands();
}

void TMainForm::OpenCommandLineFile(const std::string& path) {
  // A missing file or a folder gets the readers' open error with its cause; a file that the
  // command line does not open says so.
  if (!DataFileExists(path)) {
    std::string content;
    FileFailure failure;
    ReadWholeFile(path, content, &failure);
    ws_.ui.error(
        WithCause(FormatText(ws_.text(Msg::ClimateOpenError), {path}), failure, ws_.texts));
    return;
  }
  const std::string ext = UpperCase(FileExtension(path));
  if (ext != ".SES" && SlotOfFile(path, ws_.session.CropIsDry) == WindowSlot::Count) {
    const Msg why = ext == ".SCH" ? Msg::GuiCommandLineSchedule : Msg::GuiCommandLineNotData;
    ws_.ui.warning(FormatText(ws_.text(why), {path}));
    return;
  }
  OpenAnyFile(path, false);
  // What the program started with is the state a later change is measured against.
  if (ws_.session.SessionFileName.empty()) ws_.session.TakeSnapshot();
}

void TMainForm::OpenAnyFile(const std::string& path, bool chosen) {
  if (UpperCase(FileExtension(path)) == ".SES") {
    ws_.session.Current(FolderKind::Session) = FileFolder(path);
    OpenSessionFrom(path);
    return;
  }
  const WindowSlot slot = SlotOfFile(path, ws_.session.CropIsDry);
  if (slot == WindowSlot::Count) return;
  const DataKind kind = RowOf(slot).data.value_or(DataKind::Climate);
  // The window that holds data of the kind now asks its save question first.
  for (const WindowRow& row : WindowRows())
    if (auto* held = qobject_cast<TDataForm*>(Window(row.slot)); held && Holds(row, kind))
      if (!held->SaveQuestion()) return;
  ws_.session.Current(FolderOf(kind)) = FileFolder(path);
  if (ReadDataFile(kind, path)) {
    ws_.session.KeepDataOnClose = false;
    OpenDataWindow(kind);
    ws_.session.KeepDataOnClose = true;
    if (chosen) AddRecentFile(RowOf(slot).recent, path);
  }
}

std::string TMainForm::FailurePlace(DataKind kind, const std::string& path) const {
  // Read again into a workspace of its own, which shows nothing and changes nothing here.
  if (!DataFileExists(path)) return {};
  SilentUi silent;
  Workspace scratch(silent);
  scratch.options = ws_.options;
  scratch.session.CropIsDry = ws_.session.CropIsDry;
  std::string where;
  ReadDataFileOfKind(scratch, kind, path, &where);
  return where;
}

void TMainForm::OpenIntoWindow(TDataForm* window, const std::string& path) {
  // The window reads with its own reader; when that fails, its message also names the line
  // and token where the file failed.
  HeldMessages held(ws_.relay);
  const bool read = window->ReadFile(path);
  held.Release(read ? std::string()
                    : FailurePlace(RowOf(window->Slot()).data.value_or(DataKind::Climate), path));
  if (read) {
    AddRecentFile(RowOf(window->Slot()).recent, path);
    ws_.session.KeepDataOnClose = false;
    OpenByExtension(path);
    ws_.session.KeepDataOnClose = true;
  }
  if (Tvskchildform* now = ActiveChild()) now->Refresh();
  UpdateCommands();
}

bool TMainForm::OpenByExtension(const std::string& path) {
  const FileKind* file = FindFileKind(path);
  if (!file) return false;
  if (file->kind == DataKind::Schedule) {
    for (WindowSlot s : {WindowSlot::CropSchedule, WindowSlot::RiceSchedule})
      if (Tvskchildform* w = Window(s)) w->Refresh();
  } else if (file->kind == DataKind::Climate) {
    // A Penman-Monteith file always builds its window anew; measured ETo brings its forward.
    const EtoKind kind = EtoKindOf(file->etoKind);
    OpenClimateWindow(kind, IsPenmanMonteith(kind));
  } else {
    OpenDataWindow(file->kind);
  }
  return true;
}

// ---- session commands -------------------------------------------------------------------

void TMainForm::SaveSessionCommand(bool saveAs) {
  Commit();
  SaveSession(ws_, saveAs);
  UpdateDataStatus();
}

void TMainForm::OpenSessionFrom(const std::string& path) {
  OpenSession(ws_, *this, path);
  StepWindows();
  UpdateDataStatus();
}

// Each window centred alone would hide the smaller ones behind the larger: from the back to
// the front, each window sits a step lower and further right than the one behind it, keeping
// its size, so that every title bar shows.
void TMainForm::StepWindows() {
  constexpr int kStep = 26;
  const QSize area = mdi_->viewport()->size();
  int k = 0;
  for (QMdiSubWindow* w : mdi_->subWindowList(QMdiArea::StackingOrder)) {
    if (!w->isVisible() || w->isMinimized() || w->isMaximized()) continue;
    const int x = std::max(0, std::min(k * kStep, area.width() - w->width()));
    const int y = std::max(0, std::min(k * kStep, area.height() - w->height()));
    w->move(x, y);
    ++k;
  }
}

void TMainForm::OpenSessionCommand() {
  Commit();
  OpenSessionFrom({});
}

void TMainForm::CloseSessionCommand() {
  Commit();
  CloseSession(ws_, *this);
  UpdateDataStatus();
}

// ---- commands ---------------------------------------------------------------------------

void TMainForm::NewCommand() {
  Commit();
  TDataForm* w = ActiveDataForm();
  if (!w || !w->SaveQuestion()) return;
  w->NewData();
  w->Refresh();
  ws_.session.KeepDataOnClose = true;
  UpdateCommands();
}

void TMainForm::NewClimateKind(EtoKind kind) {
  auto* w = ActiveDataForm();
  if (!w || !Holds(RowOf(w->Slot()), DataKind::Climate)) return;
  if (!w->SaveQuestion()) return;
  w->NewData();
  ws_.options.newetotype = static_cast<byte>(EtoKindCode(kind));
  OpenClimateWindow(kind, true);
  if (Tvskchildform* now = ActiveChild()) now->Refresh();
}

void TMainForm::RainButtonCommand() {
  OpenRainWindow(ws_.session.RainKind);
}

void TMainForm::NewRainKind(int kind) {
  auto* w = ActiveDataForm();
  if (!w || !Holds(RowOf(w->Slot()), DataKind::Rain) || !w->SaveQuestion()) return;
  w->NewData();
  ws_.options.newraintype = static_cast<byte>(kind);
  ws_.session.RainKind = static_cast<byte>(kind);
  if (Tvskchildform* now = OpenFamilyWindow(RainSlot(static_cast<RainKind>(kind)), true))
    now->Refresh();
  UpdateCommands();
}

void TMainForm::NewCropKind(bool dry) {
  auto* w = ActiveDataForm();
  if (!w || !Holds(RowOf(w->Slot()), DataKind::Crop) || !w->SaveQuestion()) return;
  w->NewData();
  ws_.options.newcropnotrice = dry;
  ws_.session.CropIsDry = dry;
  if (Tvskchildform* now = OpenFamilyWindow(CropSlot(dry), true)) now->Refresh();
  UpdateCommands();
}

void TMainForm::ClimateButtonCommand() {
  bool reload = false;
  if (ws_.session.Eto() == EtoKind::None) {
    ws_.session.EtoKind = ws_.options.newetotype;
    ws_.climate.TempMinMax = ws_.options.newtempnotaverage;
    reload = ws_.options.estimateall != estimateNewData_;
    ws_.options.estimateall = estimateNewData_;
  }
  OpenClimateWindow(ws_.session.Eto(), reload);
}

void TMainForm::OpenCommand() {
  Commit();
  TDataForm* w = ActiveDataForm();
  if (!w) {
    // Without an input window any data or session file opens in its own window.
    FileDialogRequest dialog;
    dialog.filter = std::string(ws_.text(Msg::GuiOpenAnyFilter));
    dialog.filterIndex = 1;
    dialog.initialDir = ws_.session.Current(FolderKind::Climate);
    dialog.mustExist = true;
    if (auto chosen = ws_.ui.openFileDialog(dialog)) OpenAnyFile(chosen->path, true);
    return;
  }
  FileDialogRequest dialog = w->OpenDialog();
  dialog.proposedName.clear();
  dialog.mustExist = true;
  auto chosen = ws_.ui.openFileDialog(dialog);
  if (!chosen || !w->SaveQuestion()) return;
  OpenIntoWindow(w, chosen->path);
}

void TMainForm::OpenRecentFile(const std::string& path) {
  Commit();
  TDataForm* w = ActiveDataForm();
  if (!w || !w->SaveQuestion()) return;
  OpenIntoWindow(w, path);
}

void TMainForm::SaveCommandRun(SaveCommand command) {
  Tvskchildform* active = ActiveChild();
  if (auto* chart = qobject_cast<TGraphForm*>(active)) {
    chart->PictureFileDialog();
    return;
  }
  auto* w = qobject_cast<TDataForm*>(active);
  if (!w) return;
  try {
    Commit();
    if (SaveActiveDataWindow(command))
      if (Tvskchildform* now = ActiveChild()) now->Refresh();
  } catch (const std::exception&) {
    ws_.error(Msg::GuiError);
  }
}

void TMainForm::SaveAllCommand() {
  const auto windows = mdi_->subWindowList();
  for (QMdiSubWindow* sub : windows) {
    auto* w = qobject_cast<TDataForm*>(sub);
    if (!w || Window(w->Slot()) != w) continue;
    BringToFront(w);
    w->Commit();
    if (!SaveActiveDataWindow(SaveCommand::SaveAll)) return;
    w->Refresh();
  }
}

void TMainForm::CloseCommand() {
  if (Tvskchildform* w = ActiveChild()) w->close();
}

void TMainForm::EstimateCommand() {
  if (TPMClimateForm* w = OpenPenmanMonteithWindow()) w->EstimateCurrentCell();
}

void TMainForm::CopyTableCommand(bool withHeadings) {
  if (SheetTable* table = ActiveTable()) table->CopyTable(withHeadings);
}

void TMainForm::ExportTableCommand() {
  Commit();
  SheetTable* table = ActiveTable();
  if (!table) return;
  FileDialogRequest request;
  request.filter = std::string(ws_.text(Msg::GuiCsvFilter));
  request.filterIndex = 1;
  request.initialDir = ws_.session.Current(FolderKind::Reports);
  request.mustExist = false;
  const auto chosen = AskSaveFileName(ws_, request);
  if (!chosen) return;
  ws_.session.Current(FolderKind::Reports) = FileFolder(*chosen);
  if (!WriteFileAtomic(*chosen, TableCsvFileText(table->Model()->Content())))
    ws_.ui.error(FormatText(ws_.text(Msg::OutReportWriteError), {*chosen}));
}

void TMainForm::PasteTableCommand() {
  SheetTable* table = ActiveTable();
  if (!table || !HoldsData(RowOf(ActiveChild()->Slot()))) return;
  table->PasteTable();
}

void TMainForm::CentreWindowCommand() {
  if (Tvskchildform* w = ActiveChild()) w->RestoreDesignSizeAndCentre();
}

void TMainForm::CentreAllCommand() {
  auto windows = mdi_->subWindowList();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (auto* w = qobject_cast<Tvskchildform*>(*it)) w->RestoreDesignSizeAndCentre();
}

void TMainForm::TileWindows(bool horizontal) {
  const auto windows = mdi_->subWindowList();
  QList<QMdiSubWindow*> shown;
  for (QMdiSubWindow* w : windows)
    if (!w->isMinimized() && w->isVisible()) shown << w;
  if (shown.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(shown.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* w = shown[i];
    if (w->isMaximized()) w->showNormal();
    if (horizontal) {
      const int h = area.height() / n;
      w->setGeometry(0, i * h, area.width(), h);
    } else {
      const int wd = area.width() / n;
      w->setGeometry(i * wd, 0, wd, area.height());
    }
  }
}

void TMainForm::ShowWelcome() {
  welcomeShown_ = true;
  TWelcomeForm dialog(ws_, this);
  dialog.exec();
}

void TMainForm::ShowAbout() {
  TAboutForm dialog(ws_, this);
  dialog.exec();
}

}  // namespace vsk
