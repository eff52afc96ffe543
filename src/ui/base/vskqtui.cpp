/*
 * Carries out the core's Ui requests with Qt widgets. Each message and question becomes a modal
 * QMessageBox titled with the application name, in plain text with normalised line breaks, and
 * widened to fit its title. File requests become a QFileDialog. Filter strings of alternating
 * description and pattern fields, split at '|', become Qt name filters. The chosen filter comes
 * back as a 1-based index, the same form the request uses.
 */
#include "ui/base/vskqtui.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>

#include "core/vskglobal.h"

namespace vsk {

QString MessageText(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // "\r\n" is replaced first so it becomes one break; the lone "\r" pass after it would otherwise
  // turn the pair into two breaks.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return s;
}

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList out;
  // Fields are read in pairs, so a final description without patterns is dropped. Example: "Crop
  // (*.pen)|*.PEN;*.pem" gives "Crop (*.PEN *.pen *.PEM *.pem)", each pattern in both cases, with
  // no duplicates.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      const QString upper = p.trimmed().toUpper();
      const QString lower = p.trimmed().toLower();
      if (!patterns.contains(upper)) patterns << upper;
      if (!patterns.contains(lower)) patterns << lower;
    }
    // The description's own list of patterns ("(*.pem,*.pen)") gives way to the complete
    // one, so that each pattern is listed once.
    QString description = parts[i].trimmed();
    if (description.endsWith(QLatin1Char(')'))) {
      const qsizetype open = description.lastIndexOf(QLatin1Char('('));
      // With open at 0 the description is only the bracket, so it is kept whole rather than
      // emptied.
      if (open > 0) description = description.left(open).trimmed();
    }
    out << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

void FitTitle(QMessageBox& box) {
  // Room for the window's icon and its buttons on the title bar, in the title bar's font.
  constexpr int kTitleBarRoom = 110;
  const QFontMetrics fm(QApplication::font("QMdiSubWindowTitleBar"));
  // Example: a title 200 pixels wide in the title-bar font needs 310.
  const int need = fm.horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  // Without a grid layout the box keeps the width it chose itself.
  if (!grid) return;
  // A box takes the least width of its layout: a spacer across the layout gives that width.
  grid->addItem(new QSpacerItem(need, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

namespace {

QString Title() {
  return QApplication::applicationName();
}

}  // namespace

void QtUi::Show(int icon, std::string_view text) {
  // `icon` is cast straight to QMessageBox::Icon, so callers pass QMessageBox::Icon values.
  QMessageBox box(static_cast<QMessageBox::Icon>(icon), Title(), MessageText(text), QMessageBox::Ok,
                  parent_);
  // Plain text: a line break is always a line break, whatever characters the text holds.
  box.setTextFormat(Qt::PlainText);
  FitTitle(box);
  box.exec();
}

void QtUi::error(std::string_view text) {
  Show(QMessageBox::Critical, text);
}

void QtUi::warning(std::string_view text) {
  Show(QMessageBox::Warning, text);
}

void QtUi::information(std::string_view text) {
  Show(QMessageBox::Information, text);
}

void QtUi::message(std::string_view text) {
  Show(QMessageBox::NoIcon, text);
}

Answer QtUi::ask(AskKind kind, std::string_view text, Buttons buttons) {
  // Warning stays as the icon for a kind outside the listed ones.
  QMessageBox::Icon icon = QMessageBox::Warning;
  switch (kind) {
    case AskKind::Warning:
      icon = QMessageBox::Warning;
      break;
    case AskKind::Confirmation:
      icon = QMessageBox::Question;
      break;
    case AskKind::Information:
      icon = QMessageBox::Information;
      break;
    case AskKind::Error:
      icon = QMessageBox::Critical;
      break;
  }
  QMessageBox::StandardButtons set = QMessageBox::Ok;
  switch (buttons) {
    case Buttons::Ok:
      set = QMessageBox::Ok;
      break;
    case Buttons::YesNo:
      set = QMessageBox::Yes | QMessageBox::No;
      break;
    case Buttons::YesNoCancel:
      set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
    case Buttons::OkCancel:
      set = QMessageBox::Ok | QMessageBox::Cancel;
      break;
  }
  QMessageBox box(icon, Title(), MessageText(text), set, parent_);
  box.setTextFormat(Qt::PlainText);
  FitTitle(box);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Every other result, Cancel included, maps to Cancel.
    default:
      return Answer::Cancel;
  }
}

std::optional<FileDialogResult> QtUi::RunDialog(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(parent_, QString::fromStdString(request.title),
                     QString::fromStdString(request.initialDir));
  const QStringList filters = QtNameFilters(request.filter);
  dialog.setNameFilters(filters);
  // An index outside 1..count leaves Qt's default filter selected.
  if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
    dialog.selectNameFilter(filters[request.filterIndex - 1]);
  if (save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The caller asks about replacing a file and checks the extension itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.proposedName.empty())
      dialog.selectFile(QString::fromStdString(request.proposedName));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  }
  // A cancelled dialog, or one with no selected file, yields no result.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  FileDialogResult result;
  result.path = dialog.selectedFiles().front().toStdString();
  // indexOf gives -1 for an unknown filter, so the index becomes 0 and falls back to the requested
  // one below.
  result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (result.filterIndex < 1) result.filterIndex = request.filterIndex;
  return result;
}

std::optional<FileDialogResult> QtUi::openFileDialog(const FileDialogRequest& request) {
  return RunDialog(request, false);
}

std::optional<FileDialogResult> QtUi::saveFileDialog(const FileDialogRequest& request) {
  return RunDialog(request, true);
}

}  // namespace vsk
