/*
 * Provides the file-locations dialog and the folder chooser it uses. TFoldersForm shows one
 * read-only field per folder kind. Each field's Browse opens the one shared TDirSelectForm at the
 * field's path and copies the chosen path back on OK. Show runs Prepare, which loads the fields
 * from the session's default folders, then exec. OK copies the fields into the session's default
 * and current folders. "Save as default" does the same after a confirmation, writes them to the
 * settings file, and disables Cancel. The overridden reject then refuses Escape and window close,
 * so that showing ends only through OK.
 */
#include "ui/dialogs/vskfoldersform.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vsktextid.h"
#include "ui/dialogs/vskhelpform.h"

namespace vsk {

// ---- TDirSelectForm ------------------------------------------------------------------

TDirSelectForm::TDirSelectForm(Workspace& ws, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("DirSelectForm"));
  SetTitleId(this, ws, Msg::DirSelectCaption);
  auto* layout = new QVBoxLayout(this);
  pathLabel_ = new QLabel(this);
  pathLabel_->setObjectName(QStringLiteral("DirLabel"));
  pathLabel_->setWordWrap(true);
  layout->addWidget(pathLabel_);
  layout->addWidget(WithTextId(new QLabel(this), ws, Msg::DirSelectFolders));
  folders_ = new QListWidget(this);
  folders_->setObjectName(QStringLiteral("DirectoryList"));
  folders_->setMinimumSize(360, 240);
  layout->addWidget(folders_);
  layout->addWidget(WithTextId(new QLabel(this), ws, Msg::DirSelectDrives));
  drives_ = new QComboBox(this);
  drives_->setObjectName(QStringLiteral("DriveList"));
  // The home folder comes first, then the root of each valid, ready mounted volume. A root already
  // in the list, such as a home that is itself a mount point, is not added twice.
  QStringList roots{QDir::homePath()};
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady() && !roots.contains(volume.rootPath()))
      roots << volume.rootPath();
  drives_->addItems(roots);
  layout->addWidget(drives_);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  SetTextId(ok_, ws, Msg::GuiOk);
  QPushButton* cancel = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  SetTextId(cancel, ws, Msg::OptCancel);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  layout->addWidget(buttons);
  // activated fires only on a user choice, so filling the combo here does not move the listing.
  connect(drives_, &QComboBox::activated, this, [this](int i) { SetPath(drives_->itemText(i)); });
  AddHelpKey(this, [] { return std::string("file-locations.html#directory"); });
  connect(folders_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { FolderOpened(item->text()); });
}

void TDirSelectForm::SetPath(const QString& path) {
  // An empty path starts at the home folder, and a path that does not exist falls back to home as
  // well.
  QDir dir(path.isEmpty() ? QDir::homePath() : path);
  if (!dir.exists()) dir = QDir::home();
  // cleanPath removes ".." steps, for example /data/rain/.. becomes /data. This is how choosing
  // the ".." entry climbs one level.
  path_ = QDir::cleanPath(dir.absolutePath());
  pathLabel_->setText(QDir::toNativeSeparators(path_));
  folders_->clear();
  // A root folder gets no ".." entry, so the listing never climbs above a drive's root.
  if (!dir.isRoot()) folders_->addItem(QStringLiteral(".."));
  // Only subfolders, sorted by name. Without QDir::Hidden, hidden folders are left out.
  folders_->addItems(dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name));
}

void TDirSelectForm::FolderOpened(const QString& name) {
  // The entry name, "..", or a subfolder, is joined to the shown path. SetPath then normalises and
  // lists it.
  SetPath(QDir(path_).filePath(name));
}

// ---- TFoldersForm --------------------------------------------------------------------

TFoldersForm::TFoldersForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
  setObjectName(QStringLiteral("FoldersForm"));
  SetTitleId(this, ws_, Msg::FoldersCaption);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  struct Row {
    FolderKind kind;
    Msg label;
    const char* name;
  };
  // Rows give the grid order, while fields_ and browse_ are indexed by kind. Each of the
  // kFolderKindCount kinds must appear exactly once, because Prepare and ApplyFields use every
  // slot. The object names identify the fields to tests and scripts.
  const Row rows[] = {{FolderKind::Climate, Msg::FoldersClimate, "etopathedit"},
                      {FolderKind::Rain, Msg::FoldersRain, "rainpathedit"},
                      {FolderKind::Crop, Msg::FoldersCrop, "croppathedit"},
                      {FolderKind::Soil, Msg::FoldersSoil, "soilpathedit"},
                      {FolderKind::Session, Msg::FoldersSession, "projectpathedit"},
                      {FolderKind::Reports, Msg::FoldersReport, "reportpathedit"}};
  int line = 0;
  for (const Row& row : rows) {
    const auto k = static_cast<size_t>(row.kind);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(row.name));
    edit->setReadOnly(true);
    edit->setMinimumWidth(360);
    auto* browse = WithTextId(new QPushButton(this), ws_, Msg::FoldersBrowse);
    // Without autoDefault, Enter never triggers a Browse button that has focus.
    browse->setAutoDefault(false);
    // The kind is captured by value, so each button opens the chooser for its own field.
    connect(browse, &QPushButton::clicked, this, [this, kind = row.kind] { Browse(kind); });
    grid->addWidget(WithTextId(new QLabel(this), ws_, row.label), line, 0);
    grid->addWidget(edit, line, 1);
    grid->addWidget(browse, line, 2);
    fields_[k] = edit;
    browse_[k] = browse;
    ++line;
  }
  layout->addLayout(grid);
  auto* buttons = new QDialogButtonBox(this);
  ok_ = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
  SetTextId(ok_, ws_, Msg::GuiOk);
  cancel_ = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
  SetTextId(cancel_, ws_, Msg::OptCancel);
  saveDefault_ = buttons->addButton(QString(), QDialogButtonBox::ActionRole);
  SetTextId(saveDefault_, ws_, Msg::GuiSaveDefault);
  help_ = buttons->addButton(QString(), QDialogButtonBox::HelpRole);
  SetTextId(help_, ws_, Msg::OptHelp);
  connect(help_, &QPushButton::clicked, this,
          [this] { ShowHelpFrom(this, "file-locations.html"); });
  AddHelpKey(this, [] { return std::string("file-locations.html"); });
  connect(ok_, &QPushButton::clicked, this, [this] { OkClicked(); });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(saveDefault_, &QPushButton::clicked, this, [this] { SaveDefaultClicked(); });
  layout->addWidget(buttons);
  // One chooser, a child of this dialog, is reused by every Browse. Each use resets it with
  // SetPath.
  dirSelect_ = new TDirSelectForm(ws_, this);
}

void TFoldersForm::Prepare() {
  // Fields always start from the default folders, not the current ones, so edits cancelled in an
  // earlier showing do not reappear.
  for (int k = 0; k < kFolderKindCount; ++k)
    fields_[static_cast<size_t>(k)]->setText(
        QStd(ws_.session.DefaultFolder[static_cast<size_t>(k)]));
  // Cancel is enabled again, because a "Save as default" in an earlier showing may have disabled
  // it.
  cancel_->setEnabled(true);
}

int TFoldersForm::Show() {
  Prepare();
  return exec();
}

void TFoldersForm::reject() {
  // While Cancel is disabled, Escape and the window's close button are ignored as well, and only
  // OK closes the dialog.
  if (cancel_->isEnabled()) QDialog::reject();
}

void TFoldersForm::Browse(FolderKind kind) {
  QLineEdit* field = Field(kind);
  // The chooser opens at the field's path, or at home when the field is empty or names a missing
  // folder.
  dirSelect_->SetPath(field->text());
  // On Cancel the field keeps its old text.
  if (dirSelect_->exec() == QDialog::Accepted) field->setText(dirSelect_->Path());
}

void TFoldersForm::ApplyFields() {
  for (int k = 0; k < kFolderKindCount; ++k) {
    const auto i = static_cast<size_t>(k);
    // The session gets the field text as UTF-8 via toStdString.
    ws_.session.DefaultFolder[i] = fields_[i]->text().toStdString();
    // The current folder is reset to the new default for each kind.
    ws_.session.CurrentFolder[i] = ws_.session.DefaultFolder[i];
  }
}

void TFoldersForm::OkClicked() {
  ApplyFields();
  accept();
}

void TFoldersForm::SaveDefaultClicked() {
  // Any answer but OK leaves the fields, the session and the file unchanged.
  if (ws_.ui.ask(AskKind::Confirmation, ws_.text(Msg::FoldersSaveConfirm), Buttons::OkCancel) !=
      Answer::Ok)
    return;
  ApplyFields();
  // A failed write is reported, but the session already holds the new folders, so Cancel is
  // disabled either way.
  if (!WriteFolders(ws_.SettingsFile, ws_.session, ws_.texts)) ws_.error(Msg::IniWriteError);
  cancel_->setEnabled(false);
}

}  // namespace vsk
