// THelpForm, the help window: the program's HTML help pages of one language folder, with the
// contents tree of the contents page, a full-text search over every page and the page itself
// in a browser with Back, Forward and the contents page. One window, reused: the main window
// makes it once and opens it on a topic ("page.html" or "page.html#anchor").
//
// Also the small helpers with which the dialogs reach it: the Help button and F1 of a dialog
// open the help window of the main window the dialog belongs to.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "output/vskhelptext.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace vsk {

struct Workspace;

class THelpForm : public QWidget {
  Q_OBJECT
 public:
  THelpForm(Workspace& ws, QWidget* parent = nullptr);

  // The folder of the pages; a new folder reads its contents tree and its search index again.
  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }
  // Shows a page of the folder ("page.html", "page.html#anchor"); an empty topic, or a page
  // the folder does not hold, shows the contents page.
  void ShowTopic(const QString& topic);
  // The page shown, as a topic ("page.html" or "page.html#anchor").
  QString CurrentTopic() const { return current_; }
  // Fills the result list with the pages that hold every word of `words`.
  void Search(const QString& words);
  // The caption (with the page's title) and the search's note again, in the language in force.
  Q_INVOKABLE void ShowTexts();

  // ---- for tests and scripts ----
  QTextBrowser* Browser() const { return browser_; }
  QTreeWidget* ContentsTree() const { return contents_; }
  QLineEdit* SearchField() const { return searchField_; }
  QListWidget* Results() const { return results_; }
  QLabel* ResultNote() const { return resultNote_; }
  QTabWidget* Tabs() const { return tabs_; }
  QToolButton* BackButton() const { return back_; }
  QToolButton* ForwardButton() const { return forward_; }
  QToolButton* HomeButton() const { return home_; }

 private:
  void BuildContents(const QString& indexHtml);
  void LinkClicked(const QUrl& url);
  void SourceChanged(const QUrl& url);
  void ShowCaption();
  void ResultChosen();
  // The page file of a topic when the folder holds it, else an empty text.
  QString PageFile(const QString& page) const;

  Workspace& ws_;
  QString folder_;
  QString current_;
  HelpIndex index_;
  QTabWidget* tabs_ = nullptr;
  QTreeWidget* contents_ = nullptr;
  QLineEdit* searchField_ = nullptr;
  QListWidget* results_ = nullptr;
  QLabel* resultNote_ = nullptr;
  QTextBrowser* browser_ = nullptr;
  QToolButton* back_ = nullptr;
  QToolButton* forward_ = nullptr;
  QToolButton* home_ = nullptr;
};

// Opens the help window of the main window that `from` belongs to (through its parents) on
// `topic`; nothing happens for a widget of no main window.
void ShowHelpFrom(QWidget* from, const std::string& topic);

// F1 in `dialog` opens the help window on the topic that `topic` gives at that moment.
void AddHelpKey(QWidget* dialog, std::function<std::string()> topic);

}  // namespace vsk
