/*
 * Implements the help window and the helpers that reach it. SetFolder reads every .html page of a
 * folder into a search index and builds the contents tree from the contents page. ShowTopic
 * accepts only a bare page name that exists in the folder and loads it into the browser. The
 * browser's sourceChanged then brings SourceChanged, which records the current topic, updates the
 * caption and selects the matching tree entry. The browser follows no link on its own: each one
 * passes through LinkClicked, which keeps navigation inside the folder. Typing searches the index,
 * and choosing a result shows its page and finds the first word. ShowHelpFrom and AddHelpKey let
 * dialogs open this window through their main window.
 */
#include "ui/dialogs/vskhelpform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "core/vskglobal.h"
#include "core/vskhelpfiles.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/base/vskshell.h"
#include "ui/base/vsktextid.h"

namespace vsk {

namespace {

// Tree entries and result items keep their topic, "page.html" or "page.html#anchor", under this
// role.
constexpr int kPageRole = Qt::UserRole;

QString ReadPage(const QString& path) {
  QFile file(path);
  // An unreadable file gives an empty text. Callers index it, or build the tree from it, as an
  // empty page.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// "page.html#anchor" -> ("page.html", "anchor").
std::pair<QString, QString> SplitTopic(const QString& topic) {
  // Only the first '#' splits, for example "a.html#b#c" gives ("a.html", "b#c"), and "#x" gives an
  // empty page, which ShowTopic replaces with the contents page.
  const qsizetype hash = topic.indexOf(QLatin1Char('#'));
  if (hash < 0) return {topic, {}};
  return {topic.left(hash), topic.mid(hash + 1)};
}

QToolButton* ToolButton(QWidget* parent, const char* name, const Workspace& ws, Msg text,
                        QStyle::StandardPixmap icon) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  SetTextId(b, ws, text);
  // The icon comes from the parent's style, so it matches the platform.
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}

}  // namespace

THelpForm::THelpForm(Workspace& ws, QWidget* parent) : QWidget(parent, Qt::Window), ws_(ws) {
  setObjectName(QStringLiteral("HelpForm"));
  setWindowTitle(QText(ws_, Msg::HelpCaption));
  // The caption holds the page's title: a language switch builds it again.
  SetRetranslateHook(this, "ShowTexts");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);

  auto* bar = new QHBoxLayout;
  back_ = ToolButton(this, "HelpBackButton", ws_, Msg::HelpBack, QStyle::SP_ArrowBack);
  forward_ = ToolButton(this, "HelpForwardButton", ws_, Msg::HelpForward, QStyle::SP_ArrowForward);
  home_ = ToolButton(this, "HelpHomeButton", ws_, Msg::HelpHome, QStyle::SP_DirHomeIcon);
  bar->addWidget(back_);
  bar->addWidget(forward_);
  bar->addWidget(home_);
  bar->addStretch(1);
  outer->addLayout(bar);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  tabs_ = new QTabWidget(splitter);
  tabs_->setObjectName(QStringLiteral("HelpTabs"));
  contents_ = new QTreeWidget(tabs_);
  contents_->setObjectName(QStringLiteral("HelpContentsTree"));
  contents_->setHeaderHidden(true);
  contents_->setRootIsDecorated(true);
  contents_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  tabs_->addTab(contents_, QString());
  SetTabTextId(tabs_, 0, ws_, Msg::HelpContents);

  auto* searchPage = new QWidget(tabs_);
  auto* searchLayout = new QVBoxLayout(searchPage);
  searchLayout->addWidget(WithTextId(new QLabel(searchPage), ws_, Msg::HelpSearchLabel));
  searchField_ = new QLineEdit(searchPage);
  searchField_->setObjectName(QStringLiteral("HelpSearchField"));
  searchField_->setClearButtonEnabled(true);
  searchLayout->addWidget(searchField_);
  resultNote_ = new QLabel(searchPage);
  resultNote_->setObjectName(QStringLiteral("HelpResultNote"));
  resultNote_->setWordWrap(true);
  searchLayout->addWidget(resultNote_);
  results_ = new QListWidget(searchPage);
  results_->setObjectName(QStringLiteral("HelpResults"));
  // Long page titles wrap instead of running out of the list.
  results_->setWordWrap(true);
  results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  searchLayout->addWidget(results_, 1);
  tabs_->addTab(searchPage, QString());
  SetTabTextId(tabs_, 1, ws_, Msg::HelpSearch);

  browser_ = new QTextBrowser(splitter);
  browser_->setObjectName(QStringLiteral("HelpBrowser"));
  // Links are followed here, so that none leads out of the help folder.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  splitter->addWidget(tabs_);
  splitter->addWidget(browser_);
  // The tabs keep their width when the window grows, and the browser takes all the extra space.
  splitter->setStretchFactor(0, 0);
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({300, 660});
  outer->addWidget(splitter, 1);

  back_->setEnabled(false);
  forward_->setEnabled(false);
  connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  // An empty topic has no page file, so ShowTopic falls back to the contents page.
  connect(home_, &QToolButton::clicked, this, [this] { ShowTopic({}); });
  // Back and Forward follow the browser's history, which starts disabled and is emptied by
  // SetFolder.
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
  connect(browser_, &QTextBrowser::anchorClicked, this, &THelpForm::LinkClicked);
  connect(browser_, &QTextBrowser::sourceChanged, this, &THelpForm::SourceChanged);
  // The page of the entry chosen, by the mouse or by the arrow keys.
  const auto showEntry = [this](QTreeWidgetItem* item) {
    const QString page = item ? item->data(0, kPageRole).toString() : QString();
    // Headings carry no page and do nothing. Re-choosing the topic already shown does not reload
    // it.
    if (!page.isEmpty() && page != current_) ShowTopic(page);
  };
  connect(contents_, &QTreeWidget::itemClicked, this, showEntry);
  // currentItemChanged also fires with a null item when the tree is cleared, and showEntry ignores
  // that.
  connect(contents_, &QTreeWidget::currentItemChanged, this, showEntry);
  // Choosing the Search tab puts the cursor in the field, ready for the words.
  connect(tabs_, &QTabWidget::currentChanged, this, [this, searchPage](int index) {
    if (tabs_->widget(index) == searchPage) searchField_->setFocus();
  });
  // The result list is rebuilt on every keystroke.
  connect(searchField_, &QLineEdit::textChanged, this, &THelpForm::Search);
  connect(searchField_, &QLineEdit::returnPressed, this, [this] {
    // Enter shows the first result, when there is any.
    if (results_->count() > 0) {
      results_->setCurrentRow(0);
      ResultChosen();
    }
  });
  connect(results_, &QListWidget::itemActivated, this, [this] { ResultChosen(); });
  connect(results_, &QListWidget::itemClicked, this, [this] { ResultChosen(); });
  // Alt+Left and Alt+Right move through the pages seen, as in a web browser.
  connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, browser_,
          &QTextBrowser::backward);
  connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, browser_,
          &QTextBrowser::forward);
  resize(980, 680);
}

void THelpForm::SetFolder(const QString& folder) {
  // Setting the same folder again keeps the index and tree as they are.
  if (folder == folder_) return;
  folder_ = folder;
  // A fresh index, filled page by page in file-name order.
  index_ = HelpIndex();
  const QDir dir(folder_);
  for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
    const std::string html = ReadPage(dir.filePath(name)).toStdString();
    index_.Add(name.toStdString(), HelpPageTitle(html), HelpPlainText(html));
  }
  // A missing contents page gives an empty tree, but search still covers every page.
  BuildContents(ReadPage(
      dir.filePath(QString::fromUtf8(kHelpContentsPage.data(), kHelpContentsPage.size()))));
  // The old history points into the previous folder. current_ is cleared so that a page of the
  // same name is not skipped by showEntry.
  browser_->clearHistory();
  current_.clear();
  // A pending search runs again against the new folder's pages.
  if (!searchField_->text().isEmpty()) Search(searchField_->text());
}

void THelpForm::BuildContents(const QString& indexHtml) {
  contents_->clear();
  QTreeWidgetItem* heading = nullptr;
  for (const HelpContentsEntry& e : HelpContents(indexHtml.toStdString())) {
    // Level-0 entries become bold headings with no page. Every later entry hangs under the last
    // heading, or at the top level when no heading has come yet.
    if (e.level == 0) {
      heading = new QTreeWidgetItem(contents_, {QStd(e.text)});
      QFont bold = heading->font(0);
      bold.setBold(true);
      heading->setFont(0, bold);
      continue;
    }
    auto* item = heading ? new QTreeWidgetItem(heading, {QStd(e.text)})
                         : new QTreeWidgetItem(contents_, {QStd(e.text)});
    item->setData(0, kPageRole, QStd(e.href));
    item->setToolTip(0, QStd(e.text));
  }
  contents_->expandAll();
}

QString THelpForm::PageFile(const QString& page) const {
  // Only a bare name ending in ".html" is accepted, so "../x.html" or "sub\\x.html" is refused and
  // no file outside the folder is shown.
  if (folder_.isEmpty() || page.isEmpty() || page.contains(QLatin1Char('/')) ||
      page.contains(QLatin1Char('\\')) || !page.endsWith(QStringLiteral(".html")))
    return {};
  const QString path = QDir(folder_).filePath(page);
  return QFileInfo(path).isFile() ? path : QString();
}

void THelpForm::ShowTopic(const QString& topic) {
  auto [page, anchor] = SplitTopic(topic);
  QString path = PageFile(page);
  // The anchor belonged to the refused page, so it is dropped. When the contents page is missing
  // too, the browser keeps what it shows.
  if (path.isEmpty()) {
    anchor.clear();
    path = PageFile(QString::fromUtf8(kHelpContentsPage.data(), kHelpContentsPage.size()));
    if (path.isEmpty()) return;
  }
  QUrl url = QUrl::fromLocalFile(path);
  if (!anchor.isEmpty()) url.setFragment(anchor);
  // This emits sourceChanged, and SourceChanged then updates current_, the caption and the tree.
  browser_->setSource(url);
}

void THelpForm::LinkClicked(const QUrl& url) {
  // A link to a place on the page shown, or to a page of the folder (with its anchor); any
  // other link (another folder, the web) is not followed.
  const QUrl target = browser_->source().resolved(url);
  if (!target.isLocalFile()) return;
  const QFileInfo file(target.toLocalFile());
  // Comparing QDir objects compares the folder paths, so a link into any other folder stops here.
  if (QDir(file.absolutePath()) != QDir(folder_)) return;
  ShowTopic(target.hasFragment() ? file.fileName() + QLatin1Char('#') + target.fragment()
                                 : file.fileName());
}

void THelpForm::SourceChanged(const QUrl& url) {
  if (!url.isLocalFile()) return;
  const QString page = QFileInfo(url.toLocalFile()).fileName();
  current_ = url.hasFragment() ? page + QLatin1Char('#') + url.fragment() : page;
  ShowCaption();
  // The contents tree shows where the page stands: the entry of the topic, else of its page.
  QTreeWidgetItem* found = nullptr;
  // An exact topic match is tried first. Failing that, any entry of the same page is used, for
  // example "a.html#x" with no entry of its own selects "a.html" or "a.html#y".
  for (QTreeWidgetItemIterator it(contents_); *it && !found; ++it)
    if ((*it)->data(0, kPageRole).toString() == current_) found = *it;
  for (QTreeWidgetItemIterator it(contents_); *it && !found; ++it)
    if (SplitTopic((*it)->data(0, kPageRole).toString()).first == page) found = *it;
  if (found) {
    // Blocking signals stops currentItemChanged from calling showEntry, which would move the
    // browser from the anchor shown to the entry's own topic.
    const QSignalBlocker block(contents_);
    contents_->setCurrentItem(found);
  }
}

void THelpForm::ShowCaption() {
  const QString caption = QText(ws_, Msg::HelpCaption);
  const QString title = browser_->documentTitle();
  // The page title is appended only when it adds something, for example "Help - Soils". An empty
  // title or one equal to the caption leaves the caption alone.
  setWindowTitle(title.isEmpty() || title == caption ? caption
                                                     : caption + QStringLiteral(" - ") + title);
}

void THelpForm::ShowTexts() {
  ShowCaption();
  // Running the search again rewrites the result note in the new language.
  if (!searchField_->text().isEmpty()) Search(searchField_->text());
}

void THelpForm::Search(const QString& words) {
  results_->clear();
  const std::vector<HelpHit> hits = index_.Search(words.toStdString());
  for (const HelpHit& hit : hits) {
    // A page with no title is listed by its file name.
    auto* item = new QListWidgetItem(QStd(hit.title.empty() ? hit.page : hit.title), results_);
    item->setData(kPageRole, QStd(hit.page));
    item->setToolTip(item->text());
  }
  // No searchable words clears the note. Otherwise the note gives either "nothing found" or the
  // hit count, for example "3" inserted into the found text.
  if (HelpWords(words.toStdString()).empty())
    resultNote_->clear();
  else if (hits.empty())
    resultNote_->setText(QText(ws_, Msg::HelpNothingFound));
  else
    resultNote_->setText(QStd(FormatText(ws_.text(Msg::HelpFound), {std::to_string(hits.size())})));
}

void THelpForm::ResultChosen() {
  QListWidgetItem* item = results_->currentItem();
  if (!item) return;
  ShowTopic(item->data(kPageRole).toString());
  // The first place on the page that holds the first word typed is selected and shown.
  const std::vector<std::string> words = HelpWords(searchField_->text().toStdString());
  if (!words.empty()) browser_->find(QStd(words.front()));
}

void ShowHelpFrom(QWidget* from, const std::string& topic) {
  // The search climbs the parent chain and stops at the first Shell. A widget with no Shell above
  // it opens nothing.
  for (QWidget* w = from; w; w = w->parentWidget())
    if (auto* shell = dynamic_cast<Shell*>(w)) {
      shell->ShowHelp(topic);
      return;
    }
}

void AddHelpKey(QWidget* dialog, std::function<std::string()> topic) {
  auto* key = new QShortcut(QKeySequence::HelpContents, dialog);
  // topic() is called at key time, so the dialog can give a topic for its current state. The
  // shortcut is a child of the dialog and is destroyed with it.
  QObject::connect(key, &QShortcut::activated, dialog,
                   [dialog, topic = std::move(topic)] { ShowHelpFrom(dialog, topic()); });
}

}  // namespace vsk
