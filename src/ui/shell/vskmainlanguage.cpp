// The Language menu and the switch of the whole program to another language.
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

#include "core/vskglobal.h"
#include "core/vskhelpfiles.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "ui/base/vskchild.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/shell/vskmain.h"
#include "ui/shell/vskstatuspanel.h"

namespace vsk {

namespace {

// A child window takes the room its texts ask for, as far as the frame's area allows, and
// moves back into the area when it grew past its edges. Every widget gives up its cached
// size first: some texts were set after the layouts took the last ones.
void GrowInto(Tvskchildform* w, const QSize& area) {
  for (QWidget* c : w->findChildren<QWidget*>()) c->updateGeometry();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  const QSize wanted = w->size().expandedTo(w->sizeHint()).boundedTo(area);
  w->resize(wanted.expandedTo(w->minimumSizeHint()));
  w->KeepInArea();
}

}  // namespace

void TMainForm::BuildLanguageMenu(QMenu* menu) {
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const Language& language : Languages()) {
    const std::string code = language.code;
    QAction* a = menu->addAction(QString());
    a->setObjectName(QString::fromStdString("LanguageItem_" + code));
    SetTextId(a, ws_, language.name);
    a->setCheckable(true);
    a->setChecked(code == language_.Current());
    group->addAction(a);
    connect(a, &QAction::triggered, this, [this, code] { ChooseLanguage(code, true); });
  }
}

void TMainForm::StartLanguage() {
  if (ws_.SettingsFile.empty()) ws_.SettingsFile = SettingsFilePath();
  const std::string code = ReadLanguage(ws_.SettingsFile);
  if (code != language_.Current() && !language_.Apply(code, ws_.texts)) {
    const Language* wanted = FindLanguage(code);
    ws_.ui.error(FormatText(ws_.text(Msg::GuiNoLanguageFile),
                            {wanted ? std::string(DefaultText(wanted->name)) : code}));
  }
}

void TMainForm::SelectHelp(bool fromMenu) {
  std::string folder = HelpFolderFor(language_.Current());
  if (!folder.empty())
    SetHelpFolder(std::move(folder));
  else if (fromMenu)
    ws_.ui.information(ws_.text(Msg::GuiNoHelpFile));
}

QAction* TMainForm::LanguageAction(const std::string& code) const {
  const auto languages = Languages();
  for (size_t i = 0; i < languages.size(); ++i)
    if (code == languages[i].code)
      return Menu(MenuId::Language)->actions().value(static_cast<int>(i));
  return nullptr;
}

bool TMainForm::ChooseLanguage(const std::string& code, bool fromMenu) {
  if (!language_.Apply(code, ws_.texts)) {
    const Language* wanted = FindLanguage(code);
    ws_.ui.error(FormatText(ws_.text(Msg::GuiNoLanguageFile),
                            {wanted ? std::string(DefaultText(wanted->name)) : code}));
  } else {
    // Every window the program has, the main window with its menus and dialogs and each
    // child window, sets its catalogue texts again from the ids they were given by; the child
    // windows then build their data texts again, and the main window its caption.
    RetranslateTexts(this, ws_);
    // The options dialog composes some of its texts (the formulas' words) from parts.
    if (optionsForm_) optionsForm_->Retranslate();
    setWindowTitle(QText(ws_, Msg::GuiSessionTitle) + QStd(ws_.session.SessionFileName));
    for (QMdiSubWindow* w : mdi_->subWindowList())
      if (auto* child = qobject_cast<Tvskchildform*>(w)) child->Refresh();
    // A window grows when its longer texts need the room (once the layouts took the texts);
    // the module panel takes the width of its longest caption.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    LayoutPanels();
    for (QMdiSubWindow* w : mdi_->subWindowList())
      if (auto* child = qobject_cast<Tvskchildform*>(w);
          child && !w->isMaximized() && !w->isMinimized())
        GrowInto(child, PlacementArea());
    if (!ws_.SettingsFile.empty() && !WriteLanguage(ws_.SettingsFile, code))
      ws_.error(Msg::IniWriteError);
    SelectHelp(fromMenu);
  }
  // The menu shows the language in force, also when the choice failed.
  if (QAction* a = LanguageAction(language_.Current())) a->setChecked(true);
  UpdateCommands();
  return language_.Current() == code;
}

}  // namespace vsk
