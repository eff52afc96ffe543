// The menus, the tool bar and the module panel of the main window, and the Edit menu's
// state. What the commands do is in vskmain.cpp and vskmaincommands.cpp.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <tuple>

#include "core/vskworkspace.h"
#include "ui/base/vskgraphchild.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

namespace {

QLineEdit* FocusedEdit() {
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

// The climate/ETo kinds in the order of the New menus, with their names.
struct ClimateNewItem {
  EtoKind kind;
  Msg name;
};
constexpr ClimateNewItem kClimateNew[6] = {{EtoKind::MonthPM, Msg::GuiKindMonthPM},
                                           {EtoKind::DecadePM, Msg::GuiKindDecPM},
                                           {EtoKind::DayPM, Msg::GuiKindDayPM},
                                           {EtoKind::MonthMeasured, Msg::GuiKindMonthMeas},
                                           {EtoKind::DecadeMeasured, Msg::GuiKindDecMeas},
                                           {EtoKind::DayMeasured, Msg::GuiKindDayMeas}};

}  // namespace

QAction* TMainForm::AddAction(QMenu* menu, const char* name, Msg text, bool enabled) {
  QAction* a = menu->addAction(QText(ws_, text));
  a->setObjectName(QString::fromLatin1(name));
  a->setEnabled(enabled);
  return a;
}

void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar(QText(ws_, Msg::GuiToolBar));
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  QAction* lastAdded = nullptr;
  auto make = [&](const char* name, Msg caption) {
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QText(ws_, caption));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    lastAdded = bar->addWidget(b);
    return b;
  };
  newButton_ = make("NewToolButton", Msg::GuiToolNew);
  openButton_ = make("OpenToolButton", Msg::GuiToolOpen);
  saveButton_ = make("SaveToolButton", Msg::GuiToolSave);
  closeButton_ = make("CloseToolButton", Msg::GuiToolClose);
  printButton_ = make("PrintToolButton", Msg::GuiToolPrint);
  graphButton_ = make("GraphToolButton", Msg::GuiToolChart);
  optionsButton_ = make("OptionsToolButton", Msg::GuiToolOptions);
  bar->addSeparator();
  estimateButton_ = make("EstimateSButton", Msg::GuiToolEstimate);
  estimateShown_ = lastAdded;  // a tool bar shows or hides its widgets through their actions
  estimateShown_->setVisible(false);
  estimateAction_ = new QAction(this);
  estimateAction_->setObjectName(QStringLiteral("Estimate"));
  connect(newButton_, &QToolButton::clicked, this, [this] { NewCommand(); });
  connect(openButton_, &QToolButton::clicked, this, [this] { OpenCommand(); });
  connect(saveButton_, &QToolButton::clicked, this, [this] { SaveCommandRun(SaveCommand::Save); });
  connect(graphButton_, &QToolButton::clicked, this, [this] { GraphCommand(); });
  connect(printButton_, &QToolButton::clicked, this, [this] { PrintCommand(); });
  connect(closeButton_, &QToolButton::clicked, this, [this] { CloseCommand(); });
  connect(estimateButton_, &QToolButton::clicked, this, [this] { EstimateCommand(); });
  connect(optionsButton_, &QToolButton::clicked, this, [this] {
    Commit();
    OptionsCommand(OptionsOpening::ActiveModule);
  });
  recentMenu_ = new QMenu(this);
  recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { Commit(); });
}

void TMainForm::RebuildRecentMenu() {
  recentMenu_->clear();
  if (shownRecent_ == RecentKind::None ||
      recent_[static_cast<size_t>(shownRecent_)].Entries().empty()) {
    openButton_->setMenu(nullptr);
    openButton_->setPopupMode(QToolButton::DelayedPopup);
    return;
  }
  for (const std::string& path : recent_[static_cast<size_t>(shownRecent_)].Entries()) {
    QAction* a = recentMenu_->addAction(QStd(path));
    connect(a, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  openButton_->setMenu(recentMenu_);
  openButton_->setPopupMode(QToolButton::MenuButtonPopup);
}

void TMainForm::BuildMenus() {
  BuildFileMenu();
  BuildEditMenu();
  BuildCalculationMenus();
  BuildSettingsMenu();
  BuildWindowMenu();
  QMenu* language = menuBar()->addMenu(QText(ws_, Msg::GuiMenuLanguage));
  language->setObjectName(QStringLiteral("LanguageMenu"));
  BuildLanguageMenu(language);
  BuildHelpMenu();

  // F6 estimates in the climate tables.
  estimateAction_->setShortcut(QKeySequence(Qt::Key_F6));
  estimateAction_->setShortcutContext(Qt::ApplicationShortcut);
  addAction(estimateAction_);
  connect(estimateAction_, &QAction::triggered, this, [this] {
    if (estimateShown_->isVisible() && estimateButton_->isEnabled()) EstimateCommand();
  });
}

void TMainForm::BuildFileMenu() {
  fileMenu_ = menuBar()->addMenu(QText(ws_, Msg::GuiMenuFile));
  fileMenu_->setObjectName(QStringLiteral("FileMenu"));
  auto item = [this](const char* name, Msg text, auto handler) {
    QAction* a = AddAction(fileMenu_, name, text);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  item("NewSessionItem", Msg::GuiNewSession, [this] { CloseSessionCommand(); });
  item("OpenSessionItem", Msg::GuiOpenSession, [this] { OpenSessionCommand(); });
  item("SaveSessionItem", Msg::GuiSaveSession, [this] { SaveSessionCommand(false); });
  item("SaveSessionAsItem", Msg::GuiSaveSessionAs, [this] { SaveSessionCommand(true); });
  item("CloseSessionItem", Msg::GuiCloseSession, [this] { CloseSessionCommand(); });
  fileMenu_->addSeparator();
  fileNewMenu_ = fileMenu_->addMenu(QText(ws_, Msg::GuiNew));
  fileNewMenu_->setObjectName(QStringLiteral("FileNewMenu"));
  BuildNewMenus(fileNewMenu_);
  item("OpenItem", Msg::GuiOpen, [this] { OpenCommand(); })->setShortcut(QKeySequence::Open);
  item("ImportClimateItem", Msg::ImportMenuItem, [this] { ImportClimateCommand(); });
  item("SaveItem", Msg::GuiSave, [this] {
    SaveCommandRun(SaveCommand::Save);
  })->setShortcut(QKeySequence::Save);
  item("SaveAsItem", Msg::GuiSaveAs, [this] { SaveCommandRun(SaveCommand::SaveAs); });
  item("SaveAllItem", Msg::GuiSaveAll, [this] { SaveAllCommand(); });
  item("ExportCsvItem", Msg::GuiExportCsv, [this] { ExportTableCommand(); });
  fileMenu_->addSeparator();
  connect(AddAction(fileMenu_, "PrintItem", Msg::GuiPrint, false), &QAction::triggered, this,
          [this] { PrintCommand(); });
  AddAction(fileMenu_, "PrinterSetupItem", Msg::GuiPrinterSetup, false);
  fileMenu_->addSeparator();
  item("ExitItem", Msg::GuiExit, [this] { close(); })->setShortcut(QKeySequence::Quit);
  connect(fileMenu_, &QMenu::aboutToShow, this, [this] {
    Commit();
    UpdateCommands();
  });
}

// File > New with a submenu per family, and the New tool button's drop-down of each family.
void TMainForm::BuildNewMenus(QMenu* fileNew) {
  QMenu* climate = fileNew->addMenu(QText(ws_, Msg::GuiNewClimate));
  auto* popup = new QMenu(this);
  popup->setObjectName(QStringLiteral("ClimateNewMenu"));
  newMenus_[static_cast<size_t>(NewMenuKind::Climate)] = popup;
  for (const ClimateNewItem& item : kClimateNew) {
    const EtoKind kind = item.kind;
    const std::string code = std::to_string(EtoKindCode(kind));
    connect(AddAction(climate, ("FileNewClimate" + code).c_str(), item.name), &QAction::triggered,
            this, [this, kind] {
              ClimateButtonCommand();
              NewClimateKind(kind);
            });
    connect(AddAction(popup, ("NewClimate" + code).c_str(), item.name), &QAction::triggered, this,
            [this, kind] { NewClimateKind(kind); });
  }
  QMenu* rain = fileNew->addMenu(QText(ws_, Msg::GuiNewRain));
  auto* rainPopup = new QMenu(this);
  rainPopup->setObjectName(QStringLiteral("RainNewMenu"));
  newMenus_[static_cast<size_t>(NewMenuKind::Rain)] = rainPopup;
  for (const auto& [kind, fileText, popupText] :
       {std::tuple{3, Msg::GuiRainMonthly, Msg::GuiNewMonthlyRain},
        std::tuple{2, Msg::GuiRainDecade, Msg::GuiNewDecadeRain},
        std::tuple{1, Msg::GuiRainDaily, Msg::GuiNewDailyRain}}) {
    const int k = kind;
    const std::string code = std::to_string(k);
    connect(AddAction(rain, ("FileNewRain" + code).c_str(), fileText), &QAction::triggered, this,
            [this, k] {
              RainButtonCommand();
              NewRainKind(k);
            });
    connect(AddAction(rainPopup, ("NewRain" + code).c_str(), popupText), &QAction::triggered, this,
            [this, k] { NewRainKind(k); });
  }
  QMenu* crop = fileNew->addMenu(QText(ws_, Msg::GuiNewCrop));
  auto* cropPopup = new QMenu(this);
  cropPopup->setObjectName(QStringLiteral("CropNewMenu"));
  newMenus_[static_cast<size_t>(NewMenuKind::Crop)] = cropPopup;
  for (const auto& [dry, name, text] :
       {std::tuple{true, "DryCrop", Msg::GuiDryCrop}, std::tuple{false, "Rice", Msg::GuiRice}}) {
    const bool d = dry;
    connect(AddAction(crop, (std::string("FileNew") + name).c_str(), text), &QAction::triggered,
            this, [this, d] {
              OpenCropWindow(ws_.session.CropIsDry);
              NewCropKind(d);
            });
    connect(AddAction(cropPopup, (std::string("New") + name).c_str(), text), &QAction::triggered,
            this, [this, d] { NewCropKind(d); });
  }
  connect(AddAction(crop, "FileNewCropLibrary", Msg::GuiFromLibrary), &QAction::triggered, this,
          [this] { NewFromLibrary(true); });
  connect(AddAction(fileNew, "FileNewSoil", Msg::GuiNewSoil), &QAction::triggered, this, [this] {
    OpenSoilWindow();
    NewCommand();
  });
  connect(AddAction(fileNew, "FileNewSoilLibrary", Msg::GuiSoilFromLibrary), &QAction::triggered,
          this, [this] { NewFromLibrary(false); });
  connect(AddAction(fileNew, "FileNewPattern", Msg::GuiNewCropPattern), &QAction::triggered, this,
          [this] {
            OpenCropPatternWindow();
            NewCommand();
          });
}

void TMainForm::BuildEditMenu() {
  editMenu_ = menuBar()->addMenu(QText(ws_, Msg::GuiMenuEdit));
  editMenu_->setObjectName(QStringLiteral("EditMenu"));
  auto item = [this](QMenu* menu, const char* name, Msg text, auto handler) {
    QAction* a = AddAction(menu, name, text, false);
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  item(editMenu_, "UndoItem", Msg::GuiUndo, [] {
    if (auto* e = FocusedEdit()) e->undo();
  })->setShortcut(QKeySequence::Undo);
  item(editMenu_, "CutItem", Msg::GuiCut, [] {
    if (auto* e = FocusedEdit()) e->cut();
  })->setShortcut(QKeySequence::Cut);
  // Copy and Paste act on the focused field, or on the focused table as a whole.
  item(editMenu_, "CopyItem", Msg::GuiCopy, [this] {
    if (auto* e = FocusedEdit())
      e->copy();
    else
      CopyTableCommand(true);
  })->setShortcut(QKeySequence::Copy);
  item(editMenu_, "PasteItem", Msg::GuiPaste, [this] {
    if (auto* e = FocusedEdit())
      e->paste();
    else
      PasteTableCommand();
  })->setShortcut(QKeySequence::Paste);
  editMenu_->addSeparator();
  QMenu* copyTable = editMenu_->addMenu(QText(ws_, Msg::GuiCopyTable));
  copyTable->setObjectName(QStringLiteral("CopyTableMenu"));
  item(copyTable, "CopyDataOnlyItem", Msg::GuiDataOnly, [this] { CopyTableCommand(false); });
  item(copyTable, "CopyDataHeadersItem", Msg::GuiDataAndHeaders,
       [this] { CopyTableCommand(true); });
  item(editMenu_, "PasteTableItem", Msg::GuiPasteTable, [this] { PasteTableCommand(); });
  QMenu* copyChart = editMenu_->addMenu(QText(ws_, Msg::GuiCopyChart));
  copyChart->setObjectName(QStringLiteral("CopyChartMenu"));
  item(copyChart, "CopyBitmapItem", Msg::GuiAsBitmap, [this] {
    if (auto* chart = qobject_cast<TGraphForm*>(ActiveChild())) chart->CopyAsBitmap();
  });
  item(copyChart, "CopyMetafileItem", Msg::GuiAsMetafile, [this] {
    if (auto* chart = qobject_cast<TGraphForm*>(ActiveChild())) chart->CopyAsMetafile();
  });
  connect(editMenu_, &QMenu::aboutToShow, this, [this] {
    Commit();
    UpdateCommands();
  });
}

void TMainForm::UpdateEditMenu() {
  QLineEdit* e = FocusedEdit();
  const bool clipText = !QApplication::clipboard()->text().isEmpty();
  SheetTable* table = ActiveTable();
  const bool tableFocused = table && table->Table()->hasFocus();
  const bool inputTable = table && RowOf(ActiveChild()->Slot()).holdsData;
  Action("UndoItem")->setEnabled(e && e->isUndoAvailable());
  Action("CutItem")->setEnabled(e && e->hasSelectedText() && !e->isReadOnly());
  Action("CopyItem")->setEnabled((e && e->hasSelectedText()) || (!e && tableFocused));
  Action("PasteItem")
      ->setEnabled(clipText && ((e && !e->isReadOnly()) || (!e && tableFocused && inputTable)));
  Action("CopyDataOnlyItem")->setEnabled(table != nullptr);
  Action("CopyDataHeadersItem")->setEnabled(table != nullptr);
  Action("PasteTableItem")->setEnabled(inputTable && clipText);
  const bool chart = qobject_cast<TGraphForm*>(ActiveChild()) != nullptr;
  Action("CopyBitmapItem")->setEnabled(chart);
  Action("CopyMetafileItem")->setEnabled(chart);
  // A submenu is offered only when one of its items is.
  Menu("CopyTableMenu")->setEnabled(table != nullptr);
  Menu("CopyChartMenu")->setEnabled(chart);
}

void TMainForm::BuildCalculationMenus() {
  QMenu* calc = menuBar()->addMenu(QText(ws_, Msg::GuiMenuCalculations));
  calc->setObjectName(QStringLiteral("CalculationsMenu"));
  connect(AddAction(calc, "CwrItem", Msg::GuiCalcCwr, false), &QAction::triggered, this,
          [this] { OpenCwrWindow(); });
  connect(AddAction(calc, "ScheduleItem", Msg::GuiCalcSchedule, false), &QAction::triggered, this,
          [this] { RunScheduleCommand(); });
  connect(AddAction(calc, "SchemeItem", Msg::GuiCalcScheme, false), &QAction::triggered, this,
          [this] { OpenSchemeWindow(); });
  QMenu* charts = menuBar()->addMenu(QText(ws_, Msg::GuiMenuCharts));
  charts->setObjectName(QStringLiteral("ChartsMenu"));
  connect(AddAction(charts, "ClimateChartItem", Msg::GuiChartClimate, false), &QAction::triggered,
          this, [this] { ClimateChartCommand(); });
  connect(AddAction(charts, "CwrChartItem", Msg::GuiChartCwr, false), &QAction::triggered, this,
          [this] { OpenChartWindow(WindowSlot::CwrGraph); });
  connect(AddAction(charts, "ScheduleChartItem", Msg::GuiChartSchedule, false), &QAction::triggered,
          this, [this] {
            OpenChartWindow(ws_.session.CropIsDry ? WindowSlot::CropScheduleGraph
                                                  : WindowSlot::RiceScheduleGraph);
          });
  for (QMenu* menu : {calc, charts})
    connect(menu, &QMenu::aboutToShow, this, [this] {
      Commit();
      UpdateCommands();
    });
}

void TMainForm::BuildSettingsMenu() {
  QMenu* settings = menuBar()->addMenu(QText(ws_, Msg::GuiMenuSettings));
  settings->setObjectName(QStringLiteral("SettingsMenu"));
  connect(AddAction(settings, "OptionsItem", Msg::GuiOptions), &QAction::triggered, this,
          [this] { OptionsCommand(OptionsOpening::AllPages); });
  connect(AddAction(settings, "FileLocationsItem", Msg::GuiFileLocations), &QAction::triggered,
          this, [this] { FoldersCommand(); });
  // The user-defined irrigation days and depths, also reached from the options dialog.
  connect(AddAction(settings, "UserTimingItem", Msg::UserDefTimingItem), &QAction::triggered, this,
          [this] { UserScheduleCommand(true); });
  connect(AddAction(settings, "UserDepthItem", Msg::UserDefDepthItem), &QAction::triggered, this,
          [this] { UserScheduleCommand(false); });
  settings->addSeparator();
  connect(AddAction(settings, "SaveDefaultItem", Msg::GuiSaveDefault), &QAction::triggered, this,
          [this] { SaveDefaultCommand(); });
  connect(AddAction(settings, "LoadDefaultItem", Msg::GuiLoadDefault), &QAction::triggered, this,
          [this] { LoadDefaultCommand(); });
}

void TMainForm::BuildWindowMenu() {
  windowMenu_ = menuBar()->addMenu(QText(ws_, Msg::GuiMenuWindow));
  windowMenu_->setObjectName(QStringLiteral("WindowMenu"));
  connect(windowMenu_, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
  // Filled at once so that its items exist for shortcuts and tests.
  FillWindowMenu();
}

void TMainForm::FillWindowMenu() {
  windowMenu_->clear();
  auto item = [this](const char* name, Msg text, auto handler) {
    connect(AddAction(windowMenu_, name, text), &QAction::triggered, this, handler);
  };
  item("CascadeItem", Msg::GuiCascade, [this] { mdi_->cascadeSubWindows(); });
  item("TileHorizontalItem", Msg::GuiTileHorizontal, [this] { TileWindows(true); });
  item("TileVerticalItem", Msg::GuiTileVertical, [this] { TileWindows(false); });
  item("CentreWindowItem", Msg::GuiCentreWindow, [this] { CentreWindowCommand(); });
  item("CentreAllItem", Msg::GuiCentreAll, [this] { CentreAllCommand(); });
  item("CloseAllItem", Msg::GuiCloseAll, [this] { CloseAllWindows(); });
  // The window list of the frame.
  const auto windows = mdi_->subWindowList();
  if (!windows.isEmpty()) windowMenu_->addSeparator();
  int n = 0;
  for (QMdiSubWindow* w : windows) {
    QAction* a = windowMenu_->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] {
      if (auto* c = qobject_cast<Tvskchildform*>(w)) BringToFront(c);
    });
  }
}

void TMainForm::BuildHelpMenu() {
  QMenu* help = menuBar()->addMenu(QText(ws_, Msg::GuiMenuHelp));
  help->setObjectName(QStringLiteral("HelpMenu"));
  connect(AddAction(help, "HelpTopicsItem", Msg::GuiHelpTopics), &QAction::triggered, this,
          [this] { ShowHelp(); });
  connect(AddAction(help, "AboutItem", Msg::GuiAbout), &QAction::triggered, this,
          [this] { ShowAbout(); });
  connect(AddAction(help, "OpeningScreenItem", Msg::GuiOpeningScreen), &QAction::triggered, this,
          [this] { ShowWelcome(); });
  // F1 anywhere in the frame: the page of the active child window.
  auto* f1 = new QAction(this);
  f1->setObjectName(QStringLiteral("HelpKey"));
  f1->setShortcut(QKeySequence::HelpContents);
  f1->setShortcutContext(Qt::WindowShortcut);
  addAction(f1);
  connect(f1, &QAction::triggered, this, [this] { ShowHelp(ActiveHelpTopic()); });
}

void TMainForm::BuildModulePanel() {
  const Msg captions[8] = {Msg::GuiModClimate, Msg::GuiModRain,  Msg::GuiModCrop,
                           Msg::GuiModSoil,    Msg::GuiModCwr,   Msg::GuiModSchedule,
                           Msg::GuiModCropPat, Msg::GuiModScheme};
  const char* names[8] = {"ClimateSButton", "RainSButton",     "CropSButton",    "SoilSButton",
                          "CWRSButton",     "ScheduleSButton", "CropPatSButton", "SchemeSButton"};
  for (size_t i = 0; i < 8; ++i) {
    auto* b = new QToolButton(modulePanel_);
    b->setObjectName(QString::fromLatin1(names[i]));
    b->setText(QText(ws_, captions[i]));
    b->setCheckable(true);
    moduleButtons_[i] = b;
  }
  // A button acts like its command; the frame presses it while its window is active.
  auto command = [this](ModuleButton button, auto handler) {
    QToolButton* b = moduleButtons_[static_cast<size_t>(button)];
    connect(b, &QToolButton::clicked, this, [this, b, button, handler] {
      b->setChecked(ModuleButtonDown(button));
      handler();
    });
  };
  command(ModuleButton::Climate, [this] { ClimateButtonCommand(); });
  command(ModuleButton::Rain, [this] { RainButtonCommand(); });
  command(ModuleButton::Crop, [this] { OpenCropWindow(ws_.session.CropIsDry); });
  command(ModuleButton::Soil, [this] { OpenSoilWindow(); });
  command(ModuleButton::Cwr, [this] { OpenCwrWindow(); });
  command(ModuleButton::Schedule, [this] { RunScheduleCommand(); });
  command(ModuleButton::CropPat, [this] { OpenCropPatternWindow(); });
  command(ModuleButton::Scheme, [this] { OpenSchemeWindow(); });
  // A button whose windows are not built yet stays off.
  for (size_t i = 0; i < 8; ++i) {
    bool built = false;
    for (const WindowRow& row : WindowRows())
      built |= static_cast<size_t>(row.button) == i && row.create != nullptr;
    moduleButtons_[i]->setEnabled(built);
  }
}

void TMainForm::LayoutPanels() {
  // Module panel: the widest caption plus 18 pixels; buttons 8 wider than the widest
  // caption, an eighth of the panel height each.
  int widest = 0;
  const QFontMetrics fm(moduleButtons_[0]->font());
  for (QToolButton* b : moduleButtons_) widest = std::max(widest, fm.horizontalAdvance(b->text()));
  modulePanel_->setFixedWidth(widest + 18);
  const int h = (modulePanel_->height() - 6) / 8;
  for (size_t k = 0; k < 8; ++k)
    moduleButtons_[k]->setGeometry(5, 5 + static_cast<int>(k) * h, widest + 8, h);
}

}  // namespace vsk
