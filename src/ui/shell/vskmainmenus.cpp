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

#include "core/vskworkspace.h"
#include "ui/base/vskgraphchild.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

namespace {

// Null when no widget has focus or the focused one is not a line edit; the Edit commands then act
// on tables or charts instead.
QLineEdit* FocusedEdit() {
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

}  // namespace

// Makes one action per command row, stored in actions_ at the command's value, so every later
// Action(id) lookup depends on this running first. Msg::Count_ marks a row without catalogue text,
// and UnknownKey a row without a key. Each action runs its command through Run.
void TMainForm::MakeActions() {
  for (const CommandRow& row : CommandRows()) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(row.objectName));
    if (row.text != Msg::Count_) SetTextId(a, ws_, row.text);
    if (row.key != QKeySequence::UnknownKey) a->setShortcut(QKeySequence(row.key));
    a->setEnabled(row.enabledAtStart);
    const Command id = row.id;
    connect(a, &QAction::triggered, this, [this, id] { Run(id); });
    actions_[static_cast<size_t>(id)] = a;
  }
  // F1 anywhere in the frame: the page of the active child window; F6 estimates in the
  // climate tables.
  QAction* f1 = Action(Command::HelpKey);
  // Adding F1 to the frame lets its shortcut fire even though no menu holds it; WindowShortcut
  // limits it to the frame's own window.
  f1->setShortcutContext(Qt::WindowShortcut);
  addAction(f1);
  QAction* f6 = Action(Command::Estimate);
  f6->setShortcut(QKeySequence(Qt::Key_F6));
  // F6 is an application-wide shortcut, so it also fires while another window of the program is
  // active; Run checks the Estimate button before acting on it.
  f6->setShortcutContext(Qt::ApplicationShortcut);
  addAction(f6);
}

QMenu* TMainForm::AddMenu(QMenu* parent, MenuId id, const char* name, Msg title) {
  // A null parent puts the menu on the menu bar. The title is set through its text id, so a change
  // of language reaches it.
  QMenu* menu = parent ? parent->addMenu(QString()) : menuBar()->addMenu(QString());
  menu->setObjectName(QString::fromLatin1(name));
  SetTextId(menu, ws_, title);
  menus_[static_cast<size_t>(id)] = menu;
  return menu;
}

void TMainForm::AddCommands(QMenu* menu, std::initializer_list<Command> ids) {
  for (Command id : ids) {
    // Command::Count is not a command here but the separator marker of the command lists.
    if (id == Command::Count)
      menu->addSeparator();
    else
      menu->addAction(Action(id));
  }
}

// Fills the tool bar from the tool rows, with a separator before Estimate. It keeps the action of
// the Estimate button, because a tool bar shows or hides a widget through that action.
void TMainForm::BuildToolBar() {
  QToolBar* bar = addToolBar(QString());
  SetTitleId(bar, ws_, Msg::GuiToolBar);
  bar->setObjectName(QStringLiteral("ToolBar"));
  bar->setMovable(false);
  for (const ToolRow& row : ToolRows()) {
    if (row.id == ToolId::Estimate) bar->addSeparator();
    auto* b = new QToolButton(bar);
    b->setObjectName(QString::fromLatin1(row.objectName));
    SetTextId(b, ws_, row.caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // A tool bar shows or hides its widgets through their actions.
    QAction* shown = bar->addWidget(b);
    if (row.id == ToolId::Estimate) estimateShown_ = shown;
    tools_[static_cast<size_t>(row.id)] = b;
  }
  // Estimate starts hidden. This needs the tool rows to include Estimate, since estimateShown_ is
  // set only in the loop.
  estimateShown_->setVisible(false);
  auto tool = [this](ToolId id, auto handler) {
    connect(ToolButton(id), &QToolButton::clicked, this, handler);
  };
  tool(ToolId::New, [this] { NewCommand(); });
  tool(ToolId::Open, [this] { OpenCommand(); });
  tool(ToolId::Save, [this] { SaveCommandRun(SaveCommand::Save); });
  tool(ToolId::Chart, [this] { GraphCommand(); });
  tool(ToolId::Print, [this] { PrintCommand(); });
  tool(ToolId::Close, [this] { CloseCommand(); });
  tool(ToolId::Estimate, [this] { EstimateCommand(); });
  tool(ToolId::Options, [this] {
    // The pending edit is committed first, so that the options dialog opens on the active module's
    // page with current values.
    Commit();
    OptionsCommand(OptionsOpening::ActiveModule);
  });
  // The recent-files menu is not on the menu bar; RebuildRecentMenu hangs it on the Open button.
  // Opening it commits the pending edit.
  QMenu* recent = new QMenu(this);
  recent->setObjectName(QStringLiteral("RecentMenu"));
  menus_[static_cast<size_t>(MenuId::Recent)] = recent;
  connect(recent, &QMenu::aboutToShow, this, [this] { Commit(); });
}

// With no kind of recent list shown, or an empty list, the Open button loses its drop-down.
// Otherwise each path becomes an entry, and MenuButtonPopup gives the button an arrow for the list
// while its body still runs Open.
void TMainForm::RebuildRecentMenu() {
  QMenu* recentMenu = Menu(MenuId::Recent);
  QToolButton* openButton = ToolButton(ToolId::Open);
  recentMenu->clear();
  if (shownRecent_ == RecentKind::None ||
      recent_[static_cast<size_t>(shownRecent_)].Entries().empty()) {
    openButton->setMenu(nullptr);
    openButton->setPopupMode(QToolButton::DelayedPopup);
    return;
  }
  for (const std::string& path : recent_[static_cast<size_t>(shownRecent_)].Entries()) {
    QAction* a = recentMenu->addAction(QStd(path));
    // The path is captured by value because the list is cleared and rebuilt later.
    connect(a, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  openButton->setMenu(recentMenu);
  openButton->setPopupMode(QToolButton::MenuButtonPopup);
}

// The call order sets the menu bar's order: File, Edit, Calculations, Charts, Settings, Window,
// Language, Help. MakeActions must come first, since every menu looks up its actions.
void TMainForm::BuildMenus() {
  MakeActions();
  BuildFileMenu();
  BuildEditMenu();
  BuildCalculationMenus();
  using enum Command;
  constexpr Command kSeparator = Command::Count;
  AddCommands(
      AddMenu(nullptr, MenuId::Settings, "SettingsMenu", Msg::GuiMenuSettings),
      {Options, FileLocations, UserTiming, UserDepth, kSeparator, SaveDefault, LoadDefault});
  BuildWindowMenu();
  BuildLanguageMenu(AddMenu(nullptr, MenuId::Language, "LanguageMenu", Msg::GuiMenuLanguage));
  AddCommands(AddMenu(nullptr, MenuId::Help, "HelpMenu", Msg::GuiMenuHelp),
              {HelpTopics, About, OpeningScreen});
  // A menu that opens first takes the pending edit and shows the commands as they are now.
  for (MenuId id : {MenuId::File, MenuId::Edit, MenuId::Calculations, MenuId::Charts})
    connect(Menu(id), &QMenu::aboutToShow, this, [this] {
      // Commit first, so UpdateCommands judges the commands on the data as just edited.
      Commit();
      UpdateCommands();
    });
}

void TMainForm::BuildFileMenu() {
  using enum Command;
  constexpr Command kSeparator = Command::Count;
  QMenu* file = AddMenu(nullptr, MenuId::File, "FileMenu", Msg::GuiMenuFile);
  AddCommands(file,
              {NewSession, OpenSession, SaveSession, SaveSessionAs, CloseSession, kSeparator});
  BuildNewMenus(AddMenu(file, MenuId::FileNew, "FileNewMenu", Msg::GuiNew));
  AddCommands(file, {Open, ImportClimate, Save, SaveAs, SaveAll, ExportCsv, kSeparator, Print,
                     PrinterSetup, kSeparator, Exit});
}

// File > New and the New tool button's drop-downs, from the window rows: a submenu per family
// of kinds (climate/ETo, rain, crop), the entry of each other window that makes new data, and
// the library entries after the crops and after the soil.
void TMainForm::BuildNewMenus(QMenu* fileNew) {
  // These three arrays are indexed by the NewMenuKind value. Their first entries stand for None
  // and are never read, because rows of kind None skip the family branch.
  const Msg familyTitle[] = {Msg::Count_, Msg::GuiNewClimate, Msg::GuiNewRain, Msg::GuiNewCrop};
  const char* popupName[] = {"", "ClimateNewMenu", "RainNewMenu", "CropNewMenu"};
  const MenuId popupId[] = {MenuId::Count, MenuId::ClimateNew, MenuId::RainNew, MenuId::CropNew};
  // A family's submenu is made by its first row, together with its drop-down for the New tool
  // button, which is kept in menus_ but not attached here.
  QMenu* family[static_cast<size_t>(NewMenuKind::Count)] = {};
  for (const WindowRow& row : WindowRows()) {
    if (row.newItem == Msg::Count_) continue;
    const auto k = static_cast<size_t>(row.newMenu);
    QMenu* menu = fileNew;
    if (row.newMenu != NewMenuKind::None) {
      if (!family[k]) {
        family[k] = fileNew->addMenu(QString());
        SetTextId(family[k], ws_, familyTitle[k]);
        auto* popup = new QMenu(this);
        popup->setObjectName(QString::fromLatin1(popupName[k]));
        menus_[static_cast<size_t>(popupId[k])] = popup;
      }
      menu = family[k];
      // The drop-down entry calls only NewKind, while the File > New entry goes through FileNew,
      // which first opens the module's window.
      QAction* p = Menu(popupId[k])->addAction(QString());
      p->setObjectName(QStringLiteral("New") + QString::fromLatin1(row.newName));
      // newButtonItem, when set, gives the drop-down a text of its own; otherwise it uses the menu
      // text.
      SetTextId(p, ws_, row.newButtonItem != Msg::Count_ ? row.newButtonItem : row.newItem);
      connect(p, &QAction::triggered, this, [this, slot = row.slot] { NewKind(slot); });
    }
    QAction* a = menu->addAction(QString());
    a->setObjectName(QStringLiteral("FileNew") + QString::fromLatin1(row.newName));
    SetTextId(a, ws_, row.newItem);
    connect(a, &QAction::triggered, this, [this, slot = row.slot] { FileNew(slot); });
    newActions_[static_cast<size_t>(row.slot)] = a;
    // The crop library entry follows the CropSlot(false) entry inside its family submenu, so that
    // row must belong to a family. The soil library entry follows Soil in File > New itself.
    if (row.slot == CropSlot(false)) family[k]->addAction(Action(Command::NewCropFromLibrary));
    if (row.slot == WindowSlot::Soil) fileNew->addAction(Action(Command::NewSoilFromLibrary));
  }
}

void TMainForm::BuildEditMenu() {
  using enum Command;
  constexpr Command kSeparator = Command::Count;
  QMenu* edit = AddMenu(nullptr, MenuId::Edit, "EditMenu", Msg::GuiMenuEdit);
  AddCommands(edit, {Undo, Cut, Copy, Paste, kSeparator});
  AddCommands(AddMenu(edit, MenuId::CopyTable, "CopyTableMenu", Msg::GuiCopyTable),
              {CopyDataOnly, CopyDataHeaders});
  AddCommands(edit, {PasteTable});
  AddCommands(AddMenu(edit, MenuId::CopyChart, "CopyChartMenu", Msg::GuiCopyChart),
              {CopyBitmap, CopyMetafile});
}

// Undo and Cut act only on a focused line edit, and the chart copies only on an active chart
// window; otherwise these commands do nothing.
void TMainForm::RunEditCommand(Command id) {
  QLineEdit* e = FocusedEdit();
  auto* chart = qobject_cast<TGraphForm*>(ActiveChild());
  switch (id) {
    case Command::Undo:
      if (e) e->undo();
      break;
    case Command::Cut:
      if (e) e->cut();
      break;
    // Copy and Paste act on the focused field, or on the focused table as a whole.
    case Command::Copy:
      if (e)
        e->copy();
      else
        CopyTableCommand(true);
      break;
    case Command::Paste:
      if (e)
        e->paste();
      else
        PasteTableCommand();
      break;
    case Command::CopyDataOnly:
      CopyTableCommand(false);
      break;
    case Command::CopyDataHeaders:
      CopyTableCommand(true);
      break;
    case Command::PasteTable:
      PasteTableCommand();
      break;
    case Command::CopyBitmap:
      if (chart) chart->CopyAsBitmap();
      break;
    case Command::CopyMetafile:
      if (chart) chart->CopyAsMetafile();
      break;
    default:
      break;
  }
}

void TMainForm::UpdateEditMenu() {
  QLineEdit* e = FocusedEdit();
  // Paste and Paste table need text on the clipboard, whatever their target.
  const bool clipText = !QApplication::clipboard()->text().isEmpty();
  SheetTable* table = ActiveTable();
  const bool tableFocused = table && table->Table()->hasFocus();
  const bool inputTable = table && HoldsData(RowOf(ActiveChild()->Slot()));
  Action(Command::Undo)->setEnabled(e && e->isUndoAvailable());
  Action(Command::Cut)->setEnabled(e && e->hasSelectedText() && !e->isReadOnly());
  // Copy takes selected text from a focused line edit, or the whole table when no line edit has
  // focus and the table view does.
  Action(Command::Copy)->setEnabled((e && e->hasSelectedText()) || (!e && tableFocused));
  Action(Command::Paste)
      ->setEnabled(clipText && ((e && !e->isReadOnly()) || (!e && tableFocused && inputTable)));
  Action(Command::CopyDataOnly)->setEnabled(table != nullptr);
  Action(Command::CopyDataHeaders)->setEnabled(table != nullptr);
  Action(Command::PasteTable)->setEnabled(inputTable && clipText);
  const bool chart = qobject_cast<TGraphForm*>(ActiveChild()) != nullptr;
  Action(Command::CopyBitmap)->setEnabled(chart);
  Action(Command::CopyMetafile)->setEnabled(chart);
  // A submenu is offered only when one of its items is.
  Menu(MenuId::CopyTable)->setEnabled(table != nullptr);
  Menu(MenuId::CopyChart)->setEnabled(chart);
}

void TMainForm::BuildCalculationMenus() {
  using enum Command;
  AddCommands(AddMenu(nullptr, MenuId::Calculations, "CalculationsMenu", Msg::GuiMenuCalculations),
              {Cwr, Schedule, Scheme});
  AddCommands(AddMenu(nullptr, MenuId::Charts, "ChartsMenu", Msg::GuiMenuCharts),
              {ClimateChart, CwrChart, ScheduleChart});
}

void TMainForm::BuildWindowMenu() {
  QMenu* window = AddMenu(nullptr, MenuId::Window, "WindowMenu", Msg::GuiMenuWindow);
  connect(window, &QMenu::aboutToShow, this, [this] { FillWindowMenu(); });
  // Filled at once so that its items exist for shortcuts and tests.
  FillWindowMenu();
}

// Rebuilt each time the menu opens. Only actions the menu owns, the window entries and separators,
// are deleted; the frame's command actions are merely removed and added back.
void TMainForm::FillWindowMenu() {
  QMenu* window = Menu(MenuId::Window);
  // The window list's items go; the command actions stay the frame's.
  for (QAction* a : window->actions()) {
    window->removeAction(a);
    if (a->parent() == window) delete a;
  }
  using enum Command;
  AddCommands(window, {Cascade, TileHorizontal, TileVertical, CentreWindow, CentreAll, CloseAll});
  // The window list of the frame.
  const auto windows = mdi_->subWindowList();
  if (!windows.isEmpty()) window->addSeparator();
  int n = 0;
  for (QMdiSubWindow* w : windows) {
    // Entries are numbered from 1 with an ampersand, so each number is the entry's mnemonic key;
    // the active subwindow's entry is checked.
    QAction* a = window->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
    a->setCheckable(true);
    a->setChecked(w == mdi_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] {
      // The entry only brings a child window of the program to the front; any other kind of
      // subwindow is ignored.
      if (auto* c = qobject_cast<Tvskchildform*>(w)) BringToFront(c);
    });
  }
}

void TMainForm::BuildModulePanel() {
  for (const ModuleButtonRow& row : ModuleButtonRows()) {
    auto* b = new QToolButton(modulePanel_);
    b->setObjectName(QString::fromLatin1(row.objectName));
    SetTextId(b, ws_, row.caption);
    b->setCheckable(true);
    // A button acts like its command; the frame presses it while its window is active.
    const ModuleButton button = row.button;
    connect(b, &QToolButton::clicked, this, [this, b, button] {
      // The click does not decide the pressed state: the button shows whatever ModuleButtonDown
      // reports, and the command runs after it.
      b->setChecked(ModuleButtonDown(button));
      ModuleCommand(button);
    });
    // A button whose windows are not built yet stays off.
    bool built = false;
    for (const WindowRow& window : WindowRows())
      built |= window.button == button && window.create != nullptr;
    b->setEnabled(built);
    moduleButtons_[static_cast<size_t>(button)] = b;
  }
}

void TMainForm::LayoutPanels() {
  // Module panel: as wide as the widest button needs for its caption (the style's margins
  // included) in the language in force, the buttons sharing the panel's height.
  int widest = 0;
  for (QToolButton* b : moduleButtons_) widest = std::max(widest, b->sizeHint().width());
  // The width is the widest caption plus ten, which leaves the five-pixel left margin and the same
  // on the right.
  modulePanel_->setFixedWidth(widest + 10);
  const int count = static_cast<int>(moduleButtons_.size());
  // The panel's height less six is shared out by integer division. For example, a height of 406
  // with 8 buttons gives h = 50, so the buttons start at y = 5, 55, … 355, and any remainder stays
  // unused at the bottom.
  const int h = (modulePanel_->height() - 6) / count;
  for (size_t k = 0; k < moduleButtons_.size(); ++k)
    moduleButtons_[k]->setGeometry(5, 5 + static_cast<int>(k) * h, widest, h);
}

}  // namespace vsk
