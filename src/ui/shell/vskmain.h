// TMainForm: the one top-level window. A multiple-document frame that holds every child
// window, keeps one window per class (the window registry), dispatches the menu, toolbar and
// module-button commands, and keeps the data status panel and the title up to date. Its
// commands follow the active window's registry row and the session state, set in one place
// (UpdateCommands). Menus and the tool bar are built in vskmainmenus.cpp, the file and
// session commands live in vskmaincommands.cpp.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <string>
#include <vector>

#include "core/vsketokind.h"
#include "core/vsksession.h"
#include "core/vsksessionstate.h"
#include "output/vskstatusmodel.h"
#include "ui/base/vskchild.h"
#include "ui/base/vskshell.h"
#include "ui/shell/vskcommands.h"
#include "ui/shell/vsklanguage.h"
#include "ui/shell/vskrecent.h"
#include "ui/shell/vskwindowregistry.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;

namespace vsk {

struct Workspace;
class SheetTable;
class StatusPanel;
class TDataForm;
struct LibraryCrop;
struct LibrarySoil;
class TFoldersForm;
class THelpForm;
class TUserdefschedule;
class TPrintForm;
class TOptionsForm;
class TPMClimateForm;
enum class OptionsOpening;

enum class SaveCommand { Save, SaveAs, SaveAll };

class TMainForm : public QMainWindow, public SessionHost, public Shell {
  Q_OBJECT
 public:
  // `commandLine` is the file named on the command line (the arguments joined), or empty.
  TMainForm(Workspace& ws, std::string commandLine = {});
  ~TMainForm() override;
  // A library entry as new, untitled data in the crop (or soil) window, the entry's planting
  // month proposed as planting date. False when the user kept the data the window held.
  bool TakeLibraryCrop(const LibraryCrop& entry);
  bool TakeLibrarySoil(const LibrarySoil& entry);
  // Switches the program to the language of `code` ("en", "fr", "es"): menus, captions, open
  // windows and dialogs at once, the texts of later messages, and the settings file. `fromMenu`
  // tells a choice of the user (which is told when no help exists for the language) from the
  // language applied at start-up. False when the language has no readable translation.
  bool ChooseLanguage(const std::string& code, bool fromMenu);
  const std::string& CurrentLanguage() const { return language_.Current(); }
  int ChildCount() const;
  void AddRecentFile(RecentKind kind, const std::string& path);
  const RecentFileList& Recent(RecentKind kind) const { return recent_[static_cast<size_t>(kind)]; }
  void ImportClimateFile(const std::string& path);
  TPrintForm* PrintDialog();
  // The two dialogs, made at their first use and kept.
  TOptionsForm* OptionsDialog();
  TFoldersForm* FoldersDialog();
  // ---- help (vskmainhelp.cpp) ----
  // The folder of the help pages in force: the English pages at start; the Language menu
  // sets the folder of its language (HelpFolderFor). Empty when no pages were found at start.
  const std::string& HelpFolder() const { return helpFolder_; }
  // A new folder of pages; an open help window shows the same page from it. An empty folder
  // (a language without pages) changes nothing: the pages in force stay.
  void SetHelpFolder(std::string folder);
  // The help window; nullptr until it was first opened.
  THelpForm* HelpWindow() const;
  // Opens the file named on the command line.
  void OpenCommandLineFile(const std::string& path);
  // The status update (run from the idle timer at most once per whole second).
  void UpdateDataStatus();
  // Welcome window shown in this run.
  bool WelcomeShown() const { return welcomeShown_; }
  // ---- for tests and scripts ----
  // The action of a command, the menus and tool buttons by id; the New menu entry of a window
  // (File > New) and the Language menu's entry of a language.
  QAction* Action(Command id) const;
  QMenu* Menu(MenuId id) const;
  QToolButton* ToolButton(ToolId id) const;
  QAction* NewAction(WindowSlot slot) const;
  QAction* LanguageAction(const std::string& code) const;
  QToolButton* ModuleButtonWidget(ModuleButton button) const {
    return moduleButtons_[static_cast<size_t>(button)];
  }
  QLabel* StatusField(int index) const;
  // The Estimate tool button is offered (a Penman-Monteith window is active).
  bool EstimateShown() const;
  // New data of the kind of an input window's slot in the window of its family (the New tool
  // button's drop-down).
  void NewData(WindowSlot slot) { NewKind(slot); }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // ---- the shell, the session commands and the commands (vskmain*.cpp) ----
  QMdiArea* MdiArea() const { return mdi_; }
  QString StatusText() const;
  bool AnyWindowOpen() const override { return ChildCount() > 0; }
  void SetEstimateNewData(bool all) override { estimateNewData_ = all; }
  bool EstimateNewData() const override { return estimateNewData_; }
  Workspace& ws() override { return ws_; }
  // ---- the shell the child windows and dialogs know ----
  void RegisterWindow(Tvskchildform* window) override;
  void UnregisterWindow(Tvskchildform* window) override;
  void ChildMinimised(Tvskchildform* window) override;
  void ChildRestored(Tvskchildform* window) override;
  void BringToFront(Tvskchildform* window) override;
  QSize PlacementArea() const override;
  Tvskchildform* Window(WindowSlot slot) const override {
    return registry_[static_cast<size_t>(slot)];
  }
  Tvskchildform* ActiveChild() const override;
  void OpenWindow(WindowSlot slot) override;
  void CommandsChanged() override { UpdateCommands(); }
  void ChartFollows(WindowSlot chart, bool close) override;
  void ClimateDataEdited() override;
  void OptionsApplied(bool nonRiceShown, bool riceShown) override;
  bool AskSaveChanges(std::string_view question) override;
  bool ClosingConfirmed() const override { return closingConfirmed_; }
  void ShowStatusText(const QString& text) override;
  bool ModuleButtonDown(ModuleButton button) const override;
  std::vector<std::string> RecentCropFiles() const override;
  QWidget* DialogParent() override { return this; }
  void Commit() override;
  void ShowHelp(const std::string& topic = {}) override;
  // ---- operations used by the child windows and the session commands ----
  void OpenClimateWindow(EtoKind kind, bool reload);
  void OpenRainWindow(int rainKind);
  void OpenCropWindow(bool dry);
  void OpenSoilWindow();
  void OpenCropPatternWindow();
  // The crop water requirements window, brought to the front or created, and computed.
  void OpenCwrWindow();
  // The scheme supply window, brought to the front or created, and computed.
  void OpenSchemeWindow();
  // A chart window, brought to the front or created, and filled.
  void OpenChartWindow(WindowSlot chart);
  // The climate/ETo/rain chart from the Charts menu: it shows ETo first.
  void ClimateChartCommand();
  // The Chart tool button: the chart of the active window.
  void GraphCommand();
  bool SaveActiveDataWindow(SaveCommand command);
  // False when a window refused to close. Every save question is asked first: Cancel at
  // any of them closes nothing.
  bool CloseAllWindows() override;
  // ---- the session commands' host ----
  bool ReadDataFile(DataKind kind, const std::string& path) override;
  void OpenDataWindow(DataKind kind) override;
  void RunScheduleCommand() override;
  // ---- window registry ----
  TDataForm* ActiveDataForm() const;
  TPMClimateForm* OpenPenmanMonteithWindow() const;
  // ---- commands ----
  void NewCommand();
  void OpenCommand();
  // File > Import climate data: a CSV file chosen in a dialog, its columns in the import
  // dialog, then a new untitled climate window of the matching kind (vskmainimport.cpp).
  void ImportClimateCommand();
  void OpenRecentFile(const std::string& path);
  void SaveCommandRun(SaveCommand command);
  void SaveAllCommand();
  void CloseCommand();
  void EstimateCommand();
  void ClimateButtonCommand();
  void NewClimateKind(EtoKind kind);
  // The Rain button, and the New-menu items of the rain kinds (1 daily, 2 decade, 3 monthly).
  void RainButtonCommand();
  void NewRainKind(int kind);
  // New data of a dry crop or rice in the crop window of that kind.
  void NewCropKind(bool dry);
  // File > New > Crop > From library... and File > New > Soil from library...
  void NewFromLibrary(bool crops);
  void SaveDefaultCommand();
  void LoadDefaultCommand();
  // Settings > Options (all pages) and the Options tool button (the active module's page).
  void OptionsCommand(OptionsOpening opening);
  // Settings > File Locations.
  void FoldersCommand();
  // The user-defined schedule dialog: the irrigation days (`timing`) or the depths. Its help
  // topic is the options page that opened it, or its own page.
  void UserScheduleCommand(bool timing, std::string helpTopic = "user-schedule.html");
  // File > Print and the Print tool button: the print dialog.
  void PrintCommand();
  void CentreWindowCommand();
  void CentreAllCommand();
  void ShowWelcome();
  void ShowAbout();
  // The topic of the active child window (its registry row), or empty (the contents) when no
  // child window is active. F1 opens it.
  std::string ActiveHelpTopic() const;
  void TileWindows(bool horizontal);
  void SaveSessionCommand(bool saveAs);
  void OpenSessionCommand();
  void CloseSessionCommand();
  void CopyTableCommand(bool withHeadings);
  // File > Export table as CSV: the active window's table, as the clipboard copy with its
  // headings holds it, written to a CSV file chosen in a save dialog.
  void ExportTableCommand();
  void PasteTableCommand();
  // The work of the first display: the welcome window or the command-line file (once).
  void FirstDisplay();

  // ---- building (vskmainmenus.cpp) ----
  void BuildToolBar();
  void BuildMenus();
  void BuildFileMenu();
  void BuildNewMenus(QMenu* fileNew);
  void BuildEditMenu();
  void BuildCalculationMenus();
  void BuildSettingsMenu();
  void BuildWindowMenu();
  void FillWindowMenu();
  void BuildHelpMenu();
  void BuildLanguageMenu(QMenu* menu);
  // The language kept in the settings file, applied before anything shows a text.
  void StartLanguage();
  // The help pages of the language in force. When it has none they stay as they are, and a
  // choice from the Language menu is told so.
  void SelectHelp(bool fromMenu);
  void BuildModulePanel();
  void LayoutPanels();
  // The child windows one step apart from the back to the front (after a session opens).
  void StepWindows();
  // One action per command, from the command table; menus made of them.
  void MakeActions();
  QMenu* AddMenu(QMenu* parent, MenuId id, const char* name, Msg title);
  // The commands in order; Command::Count stands for a separator.
  void AddCommands(QMenu* menu, std::initializer_list<Command> ids);
  // What a command does.
  void Run(Command id);
  void RunEditCommand(Command id);
  // A module button's command: the window of its module, opened or brought to the front.
  void ModuleCommand(ModuleButton button);
  // File > New > (kind): the module's window, then new data of the kind of `slot`.
  void FileNew(WindowSlot slot);
  // The New tool button's drop-down: new data of the kind of `slot` in its family's window.
  void NewKind(WindowSlot slot);
  void UpdateEditMenu();
  void RebuildRecentMenu();

  // ---- state ----
  void StartUp();
  void SubWindowActivated(QMdiSubWindow* window);
  void IdleTick();
  void UpdateCommands();
  void SetNewMenu(NewMenuKind kind);
  void SetOpenList(RecentKind kind);
  void PressModuleButton(ModuleButton button);
  void UpdateEstimateButton(const Tvskchildform* active);
  SheetTable* ActiveTable() const;

  // The help window belongs to `owner`: a modal dialog blocks every window but its own, so
  // the help opened from one belongs to that dialog while it runs, and to the frame again
  // when it ends.
  void AdoptHelpWindow(QWidget* owner);

  // ---- windows and files (vskmaincommands.cpp) ----
  Tvskchildform* OpenFamilyWindow(WindowSlot slot, bool reload);
  void AddChild(Tvskchildform* window);
  // Resets the data of kinds that no open window holds (files a session named for kinds
  // whose windows this program does not have yet).
  void DiscardWindowlessData();
  // The open child windows in the order Close All closes them: the schedule, CWR and scheme
  // windows first, then the others from the last in the window list to the first.
  std::vector<Tvskchildform*> WindowsInCloseOrder() const;
  bool OpenByExtension(const std::string& path);
  void OpenIntoWindow(TDataForm* window, const std::string& path);
  // Where a data file of `kind` fails to read ("line 7: ..."), empty when it reads or cannot be
  // opened at all.
  std::string FailurePlace(DataKind kind, const std::string& path) const;
  // Opens a file of any kind by its extension, as the command line does. `chosen`: the
  // user chose it in the Open dialog, so it goes into the recent-file list once read.
  void OpenAnyFile(const std::string& path, bool chosen);
  // Opens a session from `path`, or from a file chosen in a dialog when it is empty.
  void OpenSessionFrom(const std::string& path);
  // Asks the save question of every window that holds climate data and closes them; false
  // when the user cancelled (vskmainimport.cpp).
  bool GiveUpClimateWindows();
  // The input windows whose values depend on the options show them again.
  void RefreshOptionWindows();

  Workspace& ws_;
  std::string commandLine_;
  QMdiArea* mdi_ = nullptr;
  QWidget* modulePanel_ = nullptr;
  StatusPanel* statusPanel_ = nullptr;
  DataStatusModel statusModel_;
  std::array<QToolButton*, static_cast<size_t>(ModuleButton::Count)> moduleButtons_{};
  std::array<bool, static_cast<size_t>(ModuleButton::Count)> moduleDown_{};
  std::array<QAction*, static_cast<size_t>(Command::Count)> actions_{};
  std::array<QMenu*, static_cast<size_t>(MenuId::Count)> menus_{};
  std::array<QToolButton*, static_cast<size_t>(ToolId::Count)> tools_{};
  std::array<QAction*, static_cast<size_t>(WindowSlot::Count)> newActions_{};
  QAction* estimateShown_ = nullptr;  // shows or hides the Estimate tool button
  bool estimateNewData_ = false;
  RecentKind shownRecent_ = RecentKind::None;
  std::array<Tvskchildform*, static_cast<size_t>(WindowSlot::Count)> registry_{};
  std::array<RecentFileList, kRecentKindCount> recent_;
  TOptionsForm* optionsForm_ = nullptr;
  TFoldersForm* foldersForm_ = nullptr;
  TUserdefschedule* userDefForm_ = nullptr;
  TPrintForm* printForm_ = nullptr;
  LanguageSwitch language_;
  std::string helpFolder_;
  QPointer<THelpForm> helpForm_;
  QMetaObject::Connection helpOwnerConnection_;
  QTimer* idleTimer_ = nullptr;
  QMetaObject::Connection focusConnection_;
  QMetaObject::Connection activationConnection_;
  QMetaObject::Connection clipboardConnection_;
  QElapsedTimer ticks_;
  qint64 lastSecond_ = -1;
  bool welcomeShown_ = false;
  bool firstDisplayDone_ = false;  // the first display was asked for
  bool firstDisplayRun_ = false;   // and has run
  bool shuttingDown_ = false;
  bool closingConfirmed_ = false;
  Tvskchildform* minimised_ = nullptr;
  Tvskchildform* lastActive_ = nullptr;
};

}  // namespace vsk
