// The help of the main window: the help folder in force, Help > "Help topics", F1 on the
// active child window, and the one help window that the dialogs' Help buttons open as well.
#include <QAction>
#include <QApplication>
#include <QDialog>

#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/shell/vskmain.h"

namespace vsk {

THelpForm* TMainForm::HelpWindow() const {
  return helpForm_.data();
}

void TMainForm::SetHelpFolder(std::string folder) {
  if (folder.empty()) return;
  helpFolder_ = std::move(folder);
  if (helpForm_) {
    const QString topic = helpForm_->CurrentTopic();
    helpForm_->SetFolder(QStd(helpFolder_));
    if (helpForm_->isVisible()) helpForm_->ShowTopic(topic);
  }
}

std::string TMainForm::ActiveHelpTopic() const {
  const Tvskchildform* active = ActiveChild();
  return active ? RowOf(active->Slot()).helpPage : std::string();
}

void TMainForm::ShowHelp(const std::string& topic) {
  if (helpFolder_.empty()) {
    ws_.ui.information(ws_.text(Msg::GuiNoHelpFile));
    return;
  }
  if (!helpForm_) helpForm_ = new THelpForm(ws_, this);
  helpForm_->SetFolder(QStd(helpFolder_));
  AdoptHelpWindow(QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this);
  helpForm_->ShowTopic(QStd(topic));
  helpForm_->show();
  helpForm_->raise();
  helpForm_->activateWindow();
}

void TMainForm::AdoptHelpWindow(QWidget* owner) {
  if (!helpForm_ || helpForm_->parentWidget() == owner) return;
  disconnect(helpOwnerConnection_);
  const bool shown = helpForm_->isVisible();
  const QRect place = helpForm_->geometry();
  helpForm_->setParent(owner, helpForm_->windowFlags());
  // A window that was shown keeps its place; a new one is placed by the window manager.
  if (shown) {
    helpForm_->setGeometry(place);
    helpForm_->show();
  }
  if (auto* dialog = qobject_cast<QDialog*>(owner))
    helpOwnerConnection_ = connect(dialog, &QDialog::finished, this, [this, dialog] {
      // The dialog that opened this one may still run.
      QWidget* modal = QApplication::activeModalWidget();
      AdoptHelpWindow(modal && modal != dialog ? modal : this);
    });
}

}  // namespace vsk
