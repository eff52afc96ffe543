// The help system driven offscreen: Help > Help topics on the contents, F1 on the page of the
// active window, the Help buttons and F1 of the dialogs on their pages (the options dialog on
// the section of its tab), the search, the history, and a check of the shipped pages: every
// page a window or dialog names exists with its anchor, and every link of every page resolves.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWindow>
#include <functional>
#include <map>
#include <set>

#include "core/vskhelpfiles.h"
#include "output/vskhelptext.h"
#include "ui/dialogs/vskfoldersform.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/dialogs/vskimportdialog.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/dialogs/vskuserdefschedule.h"
#include "ui/print/vskprintform.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

namespace {

std::string ReadPage(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

}  // namespace

class HelpTest : public MainWindowFixture {
  Q_OBJECT

  THelpForm* Help() { return main_->HelpWindow(); }
  QString Topic() { return Help() ? Help()->CurrentTopic() : QString(); }
  QString Title() { return Help() ? Help()->Browser()->documentTitle() : QString(); }

  // F1 in the main window, as the user presses it.
  void PressF1() {
    main_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main_.get()));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main_.get();
    QTest::keyClick(target, Qt::Key_F1);
  }
  // Runs `act` on the modal dialog that the next call shows, then closes that dialog.
  static void WhenModalShows(std::function<void(QDialog*)> act) {
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) QFAIL("no modal dialog");
      act(d);
      if (d->isVisible()) d->done(QDialog::Rejected);
    });
  }
 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void helpTopicsOpensTheContents() {
    QVERIFY(!main_->HelpFolder().empty());
    QVERIFY(main_->Action(Command::HelpTopics)->isEnabled());
    main_->Action(Command::HelpTopics)->trigger();
    QVERIFY(Help());
    QVERIFY(Help()->isVisible());
    QCOMPARE(Topic(), QStringLiteral("index.html"));
    QCOMPARE(Title(), QStringLiteral("VESKARO help"));
    QCOMPARE(Help()->windowTitle(), QStringLiteral("VESKARO help"));

    // The contents tree: the headings of the contents page with their pages below them.
    QTreeWidget* tree = Help()->ContentsTree();
    QVERIFY(tree->topLevelItemCount() >= 8);
    QTreeWidgetItem* climate = nullptr;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      if (tree->topLevelItem(i)->text(0) == QStringLiteral("Climate and ETo"))
        climate = tree->topLevelItem(i);
    QVERIFY(climate);
    QCOMPARE(climate->child(0)->text(0), QStringLiteral("Monthly climate/ETo"));

    // An entry shows its page; Back, Forward and the contents page move through them.
    emit tree->itemClicked(climate->child(0), 0);
    QCOMPARE(Topic(), QStringLiteral("climate-monthly.html"));
    QVERIFY(Help()->BackButton()->isEnabled());
    Help()->BackButton()->click();
    QCOMPARE(Topic(), QStringLiteral("index.html"));
    Help()->ForwardButton()->click();
    QCOMPARE(Topic(), QStringLiteral("climate-monthly.html"));
    Help()->HomeButton()->click();
    QCOMPARE(Topic(), QStringLiteral("index.html"));

    // A link on a page leads to the page and the place it names; a link out of the help
    // folder is not followed.
    emit Help()->Browser()->anchorClicked(QUrl(QStringLiteral("data-files.html#session")));
    QCOMPARE(Topic(), QStringLiteral("data-files.html#session"));
    QCOMPARE(Help()->windowTitle(),
             QStringLiteral("VESKARO help - Data files, sessions and settings"));
    QVERIFY(Help()->Browser()->verticalScrollBar()->value() > 0);
    emit Help()->Browser()->anchorClicked(QUrl(QStringLiteral("../../README.md")));
    emit Help()->Browser()->anchorClicked(QUrl(QStringLiteral("https://example.org/")));
    QCOMPARE(Topic(), QStringLiteral("data-files.html#session"));
  }

  // The Language menu hands over the pages of another language: the open help window shows
  // the same page from them; a language without pages leaves the pages in force.
  void anotherLanguageFolderReplacesThePages() {
    frame().ShowHelp("soil.html");
    const std::string english = main_->HelpFolder();
    const std::string root = home_->File("pages");
    QVERIFY(QDir().mkpath(QString::fromStdString(root + "/help/xx")));
    WriteText(root + "/help/xx/index.html", "<html><head><title>Inhalt</title></head></html>");
    WriteText(root + "/help/xx/soil.html", "<html><head><title>Boden</title></head></html>");
    const std::vector<std::string> roots = {root};
    main_->SetHelpFolder(FindHelpFolder(roots, "xx"));
    QCOMPARE(Topic(), QStringLiteral("soil.html"));
    QCOMPARE(Title(), QStringLiteral("Boden"));
    frame().ShowHelp("rice.html");  // not in that language: its contents
    QCOMPARE(Title(), QStringLiteral("Inhalt"));
    main_->SetHelpFolder(FindHelpFolder(roots, "yy"));
    QVERIFY(main_->HelpFolder() != english);
    QCOMPARE(Title(), QStringLiteral("Inhalt"));
    main_->SetHelpFolder(english);
    frame().ShowHelp("rice.html");
    QCOMPARE(Title(), QStringLiteral("Rice window"));
  }

  void f1OpensThePageOfTheActiveWindow() {
    // No child window: the contents.
    PressF1();
    QVERIFY(Help());
    QCOMPARE(Topic(), QStringLiteral("index.html"));

    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/MAIZE.SES");
    QVERIFY(main_->Action(Command::Schedule)->isEnabled());
    main_->Action(Command::Schedule)->trigger();
    QVERIFY(frame().Window(WindowSlot::CropSchedule));
    QCOMPARE(frame().ActiveChild(), frame().Window(WindowSlot::CropSchedule));
    THelpForm* first = Help();
    PressF1();
    QCOMPARE(Help(), first);  // one help window, reused
    QCOMPARE(Topic(), QStringLiteral("dry-schedule.html"));
    QCOMPARE(Title(), QStringLiteral("Irrigation schedule of a dry crop"));

    // Another window: its own page, or the section of a page that holds several windows.
    frame().BringToFront(frame().Window(WindowSlot::MonthRain));
    PressF1();
    QCOMPARE(Topic(), QStringLiteral("rain.html#monthly"));
    frame().BringToFront(frame().Window(WindowSlot::Soil));
    PressF1();
    QCOMPARE(Topic(), QStringLiteral("soil.html"));
  }

  void optionsHelpOpensTheSectionOfTheTabShown() {
    std::map<QString, QString> topics;  // tab -> topic, by the Help button and by F1
    WhenModalShows([&](QDialog* dialog) {
      auto* d = qobject_cast<TOptionsForm*>(dialog);
      QVERIFY(d);
      QVERIFY(d->HelpButton()->isEnabled());
      struct Case {
        OptionPage page;
        int inner;
        const char* topic;
      };
      const Case cases[] = {{OptionPage::Eto, 0, "options.html#eto"},
                            {OptionPage::Rain, 0, "options.html#rain"},
                            {OptionPage::NonRice, 0, "options.html#nonrice"},
                            {OptionPage::Rice, 0, "options.html#rice"},
                            {OptionPage::LandPrep, 0, "options.html#landprep-general"},
                            {OptionPage::LandPrep, 1, "options.html#landprep-prepuddling"},
                            {OptionPage::LandPrep, 2, "options.html#landprep-puddling"}};
      for (const Case& c : cases) {
        d->Pages()->setCurrentWidget(d->Page(c.page));
        d->LandPrepPages()->setCurrentIndex(c.inner);
        d->HelpButton()->click();
        QCOMPARE(Topic(), QString::fromLatin1(c.topic));
        // The help window belongs to the dialog while it runs, so that it takes input.
        QCOMPARE(Help()->parentWidget(), d);
        QVERIFY(Help()->isVisible());
      }
      // F1 in the dialog does the same (the help window closed meanwhile).
      Help()->close();
      d->Pages()->setCurrentWidget(d->Page(OptionPage::Rain));
      d->windowHandle()->requestActivate();
      QTRY_COMPARE(QApplication::activeWindow(), d);
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : d, Qt::Key_F1);
      QCOMPARE(Topic(), QStringLiteral("options.html#rain"));
      QVERIFY(Help()->isVisible());
      // The land-preparation section lies far down the page: the browser scrolled to it.
      d->Pages()->setCurrentWidget(d->Page(OptionPage::LandPrep));
      d->LandPrepPages()->setCurrentIndex(2);
      d->HelpButton()->click();
      QVERIFY(Help()->Browser()->verticalScrollBar()->value() > 0);

      // The user-defined schedule dialog opened from a scheduling page helps on that page.
      d->Pages()->setCurrentWidget(d->Page(OptionPage::NonRice));
      QPushButton* timing = nullptr;
      for (QPushButton* b : d->Page(OptionPage::NonRice)->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Set user defined timing intervals")) timing = b;
      QVERIFY(timing);
      QString fromOptions;
      WhenModalShows([&](QDialog* user) {
        auto* u = qobject_cast<TUserdefschedule*>(user);
        QVERIFY(u);
        u->HelpButton()->click();
        fromOptions = Topic();
      });
      timing->click();
      QCOMPARE(fromOptions, QStringLiteral("options.html#nonrice"));
    });
    main_->Action(Command::Options)->trigger();
    // The dialog ended: the help window is the frame's again, still open.
    QCOMPARE(Help()->parentWidget(), main_.get());
    QVERIFY(Help()->isVisible());
  }

  void dialogHelpButtonsOpenTheirPages() {
    const auto clickHelp = [this](QPushButton* help, QString& topic) {
      QVERIFY(help && help->isEnabled());
      help->click();
      topic = Topic();
    };
    QString folders, print, user, import;
    WhenModalShows(
        [&](QDialog* d) { clickHelp(qobject_cast<TFoldersForm*>(d)->HelpButton(), folders); });
    main_->Action(Command::FileLocations)->trigger();
    QCOMPARE(folders, QStringLiteral("file-locations.html"));

    // Printing is offered with a window open.
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    WhenModalShows(
        [&](QDialog* d) { clickHelp(qobject_cast<TPrintForm*>(d)->HelpButton(), print); });
    main_->Action(Command::Print)->trigger();
    QCOMPARE(print, QStringLiteral("print.html"));

    // From the Settings menu the user-defined schedule dialog helps on its own page.
    WhenModalShows(
        [&](QDialog* d) { clickHelp(qobject_cast<TUserdefschedule*>(d)->HelpButton(), user); });
    main_->Action(Command::UserTiming)->trigger();
    QCOMPARE(user, QStringLiteral("user-schedule.html"));

    const std::string csv = home_->File("station.csv");
    WriteText(csv, "Month,Tmin,Tmax\r\n1,10,20\r\n");
    WhenModalShows(
        [&](QDialog* d) { clickHelp(qobject_cast<TImportDialog*>(d)->HelpButton(), import); });
    main_->ImportClimateFile(csv);
    QCOMPARE(import, QStringLiteral("import.html"));
    QCOMPARE(Help()->parentWidget(), main_.get());
  }

  void searchFindsPagesByTheWordsOnThem() {
    frame().ShowHelp({});
    QLineEdit* field = Help()->SearchField();
    QListWidget* results = Help()->Results();
    // A word of one page only.
    QTest::keyClicks(field, "Hargreaves");
    QCOMPARE(results->count(), 1);
    QCOMPARE(results->item(0)->text(),
             QStringLiteral("Reference evapotranspiration (Penman-Monteith)"));
    QCOMPARE(Help()->ResultNote()->text(), QStringLiteral("Pages found: 1"));
    // Return opens the first page found, with the word found on it selected.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(Topic(), QStringLiteral("calc-eto.html"));
    QCOMPARE(Help()->Browser()->textCursor().selectedText(), QStringLiteral("Hargreaves"));

    // Every word must be on a page; the beginning of a word is enough.
    field->clear();
    QTest::keyClicks(field, "puddle crack");
    std::set<QString> titles;
    for (int i = 0; i < results->count(); ++i) titles.insert(results->item(i)->text());
    QVERIFY(titles.count(QStringLiteral("Soil window")));
    QVERIFY(titles.count(QStringLiteral("Rice: nursery, land preparation, puddling and field")));
    QVERIFY(!titles.count(QStringLiteral("Dry crop window")));
    field->setText(QStringLiteral("puddle snowfall"));
    QCOMPARE(results->count(), 0);
    QCOMPARE(Help()->ResultNote()->text(), QStringLiteral("No page holds all of these words"));
  }

  // The shipped pages: every page the windows and dialogs name exists and holds the anchor they
  // name; every link of every page leads to a page of the folder and an anchor on it; no page
  // links out of the folder; the contents page links every page.
  void shippedPagesAreCompleteAndTheirLinksResolve_data() {
    QTest::addColumn<QString>("language");
    for (const char* code : {"en", "fr", "es"}) QTest::newRow(code) << QString::fromLatin1(code);
  }
  void shippedPagesAreCompleteAndTheirLinksResolve() {
    QFETCH(QString, language);
    const QString folder = QString::fromStdString(HelpFolderFor(language.toStdString()));
    QVERIFY(!folder.isEmpty());
    QVERIFY(folder.endsWith(QStringLiteral("/") + language));
    // Every language has every English page.
    const QString english = QString::fromStdString(HelpFolderFor("en"));
    QCOMPARE(QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name),
             QDir(english).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name));
    std::map<QString, std::set<std::string>> anchors;
    std::map<QString, std::string> pages;
    for (const QString& name :
         QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
      pages[name] = ReadPage(QDir(folder).filePath(name));
      anchors[name] = HelpAnchors(pages[name]);
      QVERIFY2(!HelpPageTitle(pages[name]).empty(), qPrintable(name));
    }
    const auto resolves = [&](const QString& from, const std::string& link) {
      const QString href = QString::fromStdString(link);
      const qsizetype hash = href.indexOf(QLatin1Char('#'));
      const QString page = hash < 0 ? href : href.left(hash);
      const QString target = page.isEmpty() ? from : page;
      if (!anchors.count(target)) return false;
      return hash < 0 || anchors[target].count(href.mid(hash + 1).toStdString()) > 0;
    };

    std::vector<std::string> named;  // the topics of the windows and dialogs
    for (const WindowRow& row : WindowRows()) named.push_back(row.helpPage);
    TOptionsForm* options = main_->OptionsDialog();
    for (OptionPage p : {OptionPage::Eto, OptionPage::Rain, OptionPage::NonRice, OptionPage::Rice,
                         OptionPage::LandPrep}) {
      options->Pages()->setCurrentWidget(options->Page(p));
      for (int inner = 0; inner < options->LandPrepPages()->count(); ++inner) {
        options->LandPrepPages()->setCurrentIndex(inner);
        named.push_back(options->HelpTopic());
      }
    }
    for (const char* topic : {"file-locations.html", "file-locations.html#directory", "print.html",
                              "print-preview.html", "user-schedule.html", "import.html",
                              "welcome-about.html", "welcome-about.html#about"})
      named.push_back(topic);
    for (const std::string& topic : named)
      QVERIFY2(resolves(QStringLiteral("index.html"), topic), topic.c_str());

    std::set<QString> linked;
    for (const auto& [name, html] : pages)
      for (const std::string& link : HelpLinks(html)) {
        QVERIFY2(link.find(':') == std::string::npos && link.find('/') == std::string::npos,
                 qPrintable(name + QStringLiteral(" links out: ") + QString::fromStdString(link)));
        QVERIFY2(resolves(name, link),
                 qPrintable(name + QStringLiteral(" -> ") + QString::fromStdString(link)));
        if (name == QStringLiteral("index.html"))
          linked.insert(QString::fromStdString(link.substr(0, link.find('#'))));
      }
    for (const auto& [name, html] : pages)
      QVERIFY2(name == QStringLiteral("index.html") || linked.count(name),
               qPrintable(name + QStringLiteral(" is not on the contents page")));
  }
};

VESKARO_QTEST_MAIN(HelpTest)
#include "test_help.moc"
