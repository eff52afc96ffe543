// The frame driven offscreen: start-up, the command line, files without a window, the status
// panel, the title, sessions, shut-down, the welcome window, the error handler, defaults,
// the recent list and the minimised state.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "core/vskini.h"
#include "core/vsksession.h"
#include "ui/base/vskqtui.h"
#include "ui/dialogs/vskdialogs.h"
#include "ui/shell/vskrecent.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

namespace {

// An object whose events fail, as an unexpected error in a command would.
class FailingObject : public QObject {
 public:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::User) throw std::runtime_error("Disk on fire");
    return QObject::event(e);
  }
};

}  // namespace

class FrameTest : public MainWindowFixture {
  Q_OBJECT

  // Opens a second climate file through File > Open of the climate window.
  void OpenAnother() {
    ui_->dialogAnswers = {Copy("tarvessa.PEM", "other.PEM")};
    main_->Action(Command::Open)->trigger();
    QVERIFY(Climate());
    QCOMPARE(ws_->session.File(DataKind::Climate), home_->File("other.PEM"));
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void startUpLeavesEveryKindEmpty() {
    for (int k = 0; k < kDataKindCount; ++k) {
      QCOMPARE(int(ws_->session.Status[size_t(k)]), int(dsNone));
      QCOMPARE(ws_->session.FileName[size_t(k)], std::string("untitled"));
    }
    QCOMPARE(int(ws_->session.EtoKind), 0);
    QVERIFY(!main_->ToolButton(ToolId::Save)->isEnabled());
    QVERIFY(!main_->EstimateShown());
    QVERIFY(ui_->shown.empty());
    main_->UpdateDataStatus();
    QCOMPARE(main_->windowTitle(), QStringLiteral("VESKARO - Session: "));
  }

  void commandLineJoinsArgumentsWithBlanks() {
    bool splash = true;
    QCOMPARE(CommandLineFile(Strings({"/data/my", "station", "file.PEM"}), splash),
             std::string("/data/my station file.PEM"));
    QVERIFY(splash);
    QCOMPARE(CommandLineFile(Strings({"--no-splash", "a.pem"}), splash), std::string("a.pem"));
    QVERIFY(!splash);
  }

  // A file that is not a data file opens nothing and says why; a missing file or a folder gets
  // the readers' open error with its cause; a file that fails to read gets the reader's
  // message with the line and token where it failed. No window.
  void commandLineOpensOnlyDataFiles() {
    const std::string schedule = home_->File("plan.sch");
    WriteText(schedule, "VESKARO 8.0 Schedule\r\n");
    main_->OpenCommandLineFile(schedule);
    main_->OpenCommandLineFile(ws_->SettingsFile);
    QCOMPARE(
        ui_->TextsOf("warning"),
        std::vector<std::string>(
            {schedule + " was not opened\rA schedule file belongs to a crop and a soil: open them "
                        "or their session, then open the schedule file in the schedule window",
             ws_->SettingsFile +
                 " was not opened\rThe command line opens climate/ETo, rain, crop, soil, "
                 "cropping pattern and session files"}));
    ui_->shown.clear();
    const std::string missing = home_->File("missing.PEM");
    main_->OpenCommandLineFile(missing);
    main_->OpenCommandLineFile(home_->path());
    QCOMPARE(ui_->TextsOf("error"),
             std::vector<std::string>({"Error opening file " + missing +
                                           "\rProbable cause: file does not exist\rCause: No "
                                           "such file or directory",
                                       "Error opening file " + home_->path() +
                                           "\rProbable cause: file does not exist\rCause: Is a "
                                           "directory"}));
    ui_->shown.clear();
    const std::string bad = home_->File("bad.PEM");
    WriteText(bad, "VESKARO 8.0 Climate data\r\n 0   3\r\nX\r\nY\r\nabc\r\n");
    main_->OpenCommandLineFile(bad);
    QCOMPARE(main_->ChildCount(), 0);
    QCOMPARE(
        ui_->TextsOf("error"),
        std::vector<std::string>({"Error reading data from file " + bad +
                                  "\rline 5: \"abc\" cannot be read (a number was expected)"}));
  }

  // A file opened into the active window that fails to read names its line and token too.
  void openIntoTheWindowNamesWhereTheFileFailed() {
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    QVERIFY(Climate());
    const std::string bad = home_->File("bad.PEM");
    WriteText(bad, "VESKARO 8.0 Climate data\r\n 0   3\r\nX\r\nY\r\nabc\r\n");
    ui_->dialogAnswers.push_back(bad);
    main_->Action(Command::Open)->trigger();
    QCOMPARE(
        ui_->TextsOf("error"),
        std::vector<std::string>({"Error reading data from file " + bad +
                                  "\rline 5: \"abc\" cannot be read (a number was expected)"}));
  }

  // Save writes through a link to the file it names and the link stays; it never replaces a
  // read-only file, whoever runs the program: the message names the file and the cause, and
  // the file and the window's changes stay.
  void saveWritesThroughLinksAndRefusesReadOnlyFiles() {
    const std::string real = Copy("tarvessa.PEM");
    const std::string link = home_->File("link.PEM");
    std::filesystem::create_symlink(real, link);
    main_->OpenCommandLineFile(link);
    QVERIFY(Climate());
    const std::string before = ReadText(real);
    Type(Climate(), 2, kTMax, "31");
    main_->Action(Command::Save)->trigger();
    QVERIFY(std::filesystem::is_symlink(link));
    QVERIFY(ReadText(real) != before);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));

    const std::string saved = ReadText(real);
    std::filesystem::permissions(real, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    Type(Climate(), 2, kTMax, "33");
    main_->Action(Command::Save)->trigger();
    QCOMPARE(ui_->TextsOf("error"),
             std::vector<std::string>{"Error writing data to file " + link +
                                      "\rPossible causes: invalid target drive/dir or file is "
                                      "read-only\rCause: the file is read-only"});
    QCOMPARE(ReadText(real), saved);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    std::filesystem::permissions(real, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
  }

  // A pattern file on the command line opens the cropping pattern window; a pattern file
  // chosen in the climate window's Open dialog is read as climate data and refused there,
  // leaving the pattern as it was.
  void patternFileOpensInItsWindowOnly() {
    const std::string pattern = home_->File("zone.PAT");
    std::filesystem::copy_file(std::string(VESKARO_EXAMPLES) + "/NAIROBI.PAT", pattern);
    for (const char* crop :
         {"MAIZE.CRO", "BEANS.CRO", "TOMATO.CRO", "POTATO.CRO", "RICE.CRO", "RICEDS.CRO"})
      Example(crop);
    main_->OpenCommandLineFile(pattern);
    QVERIFY(frame().Window(WindowSlot::CropPat));
    QVERIFY(ui_->shown.empty());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsSaved));
    QVERIFY(frame().ModuleButtonDown(ModuleButton::CropPat));

    OpenMonthly();
    ui_->shown.clear();
    ui_->dialogAnswers.push_back(pattern);
    main_->Action(Command::Open)->trigger();
    QVERIFY(Climate());
    QCOMPARE(ui_->TextsOf("error"),
             std::vector<std::string>{"Error reading data from file " + pattern +
                                      "\rline 3: \"Nairobi\" cannot be read (a whole number was "
                                      "expected)"});
    QCOMPARE(ws_->session.File(DataKind::Pattern), pattern);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsSaved));
  }

  // A session keeps every file it names and its planting date: open, save as and open again
  // give the same session.
  void sessionKeepsEveryFileItNames() {
    std::vector<std::string> files;
    for (const char* name :
         {"NAIROBI.PEM", "NAIROBI.CRM", "MAIZE.CRO", "LOAM.SOI", "NAIROBI.PAT"}) {
      files.push_back(home_->File(name));
      std::filesystem::copy_file(std::string(VESKARO_EXAMPLES) + "/" + name, files.back());
    }
    for (const char* crop : {"BEANS.CRO", "TOMATO.CRO", "POTATO.CRO", "RICE.CRO", "RICEDS.CRO"})
      Example(crop);
    const std::string session = home_->File("maize.ses");
    WriteText(session, "[Session files]\r\nClimate/ETo file=" + files[0] +
                           "\r\nRain file=" + files[1] + "\r\nCrop file=" + files[2] +
                           "\r\nSoil file=" + files[3] + "\r\nCropping pattern file=" + files[4] +
                           "\r\nPlanting date=15/03/1994\r\n");
    main_->OpenCommandLineFile(session);
    QVERIFY(Climate());
    QVERIFY(ui_->TextsOf("information").empty());
    QVERIFY(frame().Window(WindowSlot::CropPat));
    QVERIFY(frame().Window(WindowSlot::Soil));
    QVERIFY(frame().Window(WindowSlot::MonthRain));
    QVERIFY(frame().Window(WindowSlot::Crop));
    const std::string copy = home_->File("copy.ses");
    ui_->dialogAnswers = {copy};
    main_->Action(Command::SaveSessionAs)->trigger();
    IniFile original, saved;
    QVERIFY(original.Load(session));
    QVERIFY(saved.Load(copy));
    // Files beside the session are named without their folder; each names the same file.
    for (const char* key : {"Climate/ETo file", "Rain file", "Crop file", "Soil file",
                            "Cropping pattern file", "Scheduling file"}) {
      const std::string name = saved.ReadString("Session files", key, "?");
      const std::string before = original.ReadString("Session files", key, "untitled");
      QCOMPARE(name == "untitled" ? name : ResolveSessionName(copy, name), before);
    }
    QCOMPARE(saved.ReadString("Session files", "Planting date", "?"), std::string("15/03/1994"));
    // Opened again: the same files and date, nothing asked.
    ui_->shown.clear();
    main_->OpenCommandLineFile(copy);
    QVERIFY(ui_->TextsOf("ask").empty());
    QCOMPARE(ws_->session.File(DataKind::Crop), files[2]);
    QCOMPARE(ws_->session.File(DataKind::Pattern), files[4]);
    QCOMPARE(FormatDayMonth(ws_->session.PlantingDate), std::string("15/03"));
    // Closing the session lets every file go.
    main_->Action(Command::CloseSession)->trigger();
    for (DataKind kind :
         {DataKind::Climate, DataKind::Rain, DataKind::Crop, DataKind::Soil, DataKind::Pattern})
      QCOMPARE(int(ws_->session.StatusOf(kind)), int(dsNone));
  }

  void statusPanelShowsTheFileInRedWhileChanged() {
    OpenMonthly();
    main_->UpdateDataStatus();
    QLabel* field = main_->StatusField(0);
    QCOMPARE(field->text(), QStringLiteral("tarvessa.pem"));
    QCOMPARE(field->toolTip(), QString::fromStdString(ws_->session.File(DataKind::Climate)));
    QVERIFY(field->font().bold());
    QVERIFY(field->palette().color(QPalette::WindowText) != QColor(Qt::red));
    Type(Climate(), 2, kTMax, "31");
    main_->UpdateDataStatus();
    QCOMPARE(field->palette().color(QPalette::WindowText), QColor(Qt::red));
    ui_->answers = {Answer::No};
    Climate()->close();
    main_->UpdateDataStatus();
    QCOMPARE(field->text(), QString());
  }

  // The program started with a file counts as unchanged; opening another file changes it.
  void titleFollowsTheSession() {
    OpenMonthly();
    main_->UpdateDataStatus();
    QCOMPARE(int(ws_->session.SessionChanged), 2);
    OpenAnother();
    main_->UpdateDataStatus();
    QCOMPARE(int(ws_->session.SessionChanged), 1);
    const std::string session = home_->File("work.ses");
    ui_->dialogAnswers = {session};
    main_->Action(Command::SaveSession)->trigger();
    main_->UpdateDataStatus();
    QCOMPARE(main_->windowTitle(), QString::fromStdString("VESKARO - Session: " + session));
  }

  void shutDownWithAnUnsavedSession() {
    OpenMonthly();
    OpenAnother();
    main_->UpdateDataStatus();
    ui_->answers = {Answer::Cancel};
    QVERIFY(!main_->close());
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to this session?"}));
    QVERIFY(Climate());
    // Yes, then a cancelled session dialog: nothing saved, the program stays.
    ui_->answers = {Answer::Yes};
    ui_->dialogAnswers = {std::nullopt};
    QVERIFY(!main_->close());
    QVERIFY(Climate());
    ui_->answers = {Answer::No};
    ws_->options.showetoinfo = false;
    QVERIFY(main_->close());
    IniFile ini;
    QVERIFY(ini.Load(ws_->SettingsFile));
    QCOMPARE(ini.ReadString("Climate/ETo options", "showetoinfo", "?"), std::string("0"));
  }

  // Nothing changed since the start: quitting asks nothing, neither does opening a session
  // over a new empty window.
  void unchangedSessionsAskNothing() {
    OpenMonthly();
    QVERIFY(main_->close());
    QVERIFY(ui_->TextsOf("ask").empty());
    EndProgram();
    StartProgram();
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    QVERIFY(Climate());
    main_->UpdateDataStatus();
    const std::string session = home_->File("empty.ses");
    WriteText(session, "[Session files]\r\nClimate/ETo file=" + Copy("tarvessa.PEM") +
                           "\r\nPlanting date=15/03/1994\r\n");
    main_->OpenCommandLineFile(session);
    QVERIFY(ui_->TextsOf("ask").empty());
    QCOMPARE(ws_->session.SessionFileName, session);
  }

  void welcomeFlagIsStoredAtOnce() {
    ws_->options.showgeneralinfo = true;
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<TWelcomeForm*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Welcome to VESKARO"));
      dialog->NoShowBox()->setChecked(true);
      dialog->OkButton()->click();
    });
    main_->Action(Command::OpeningScreen)->trigger();
    QVERIFY(main_->WelcomeShown());
    QVERIFY(!ws_->options.showgeneralinfo);
    IniFile ini;
    QVERIFY(ini.Load(ws_->SettingsFile));
    QCOMPARE(ini.ReadString("Climate/ETo options", "showgeneralinfo", "?"), std::string("0"));
  }

  // The splash is held, but a click or a key on it ends the wait at once; the main window is
  // shown once only.
  void splashClosesOnAClickOrAKey() {
    for (bool key : {false, true}) {
      TSplashForm splash(SplashPicture(*ws_));
      splash.show();
      QVERIFY(QTest::qWaitForWindowExposed(&splash));
      int done = 0;
      splash.Hold(60000, [&done] { ++done; });
      if (key)
        QTest::keyClick(&splash, Qt::Key_Space);
      else
        QTest::mouseClick(&splash, Qt::LeftButton);
      QCOMPARE(done, 1);
      QVERIFY(!splash.isVisible());
      QTest::mouseClick(&splash, Qt::LeftButton);
      QCOMPARE(done, 1);
    }
    // A click before the hold begins: the hold ends at once.
    TSplashForm early(SplashPicture(*ws_));
    early.show();
    QTest::mouseClick(&early, Qt::LeftButton);
    int done = 0;
    early.Hold(60000, [&done] { ++done; });
    QCOMPARE(done, 1);
  }

  void unexpectedErrorsReachTheApplicationHandler() {
    FailingObject failing;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&failing, &event);
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Disk on fire\rAn error occurred. Please report this error to KELD"}));
  }

  void minimisedWindowLeavesTheButtonsOff() {
    OpenMonthly();
    QVERIFY(main_->ToolButton(ToolId::Save)->isEnabled());
    Climate()->showMinimized();
    QVERIFY(!main_->ToolButton(ToolId::Save)->isEnabled());
    QVERIFY(!main_->ToolButton(ToolId::New)->isEnabled());
    QVERIFY(!frame().ModuleButtonDown(ModuleButton::Climate));
    Climate()->showNormal();
    QVERIFY(main_->ToolButton(ToolId::Save)->isEnabled());
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Climate));
  }

  void defaultsAreSavedAndLoaded() {
    ws_->session.Default(FolderKind::Climate) = "/data/climate";
    ws_->options.windaskmday = false;
    ui_->answers = {Answer::Ok};
    main_->Action(Command::SaveDefault)->trigger();
    ws_->options.windaskmday = true;
    ws_->session.Default(FolderKind::Climate).clear();
    ui_->answers = {Answer::Cancel};
    main_->Action(Command::LoadDefault)->trigger();
    QVERIFY(ws_->options.windaskmday);
    ui_->answers = {Answer::Ok};
    main_->Action(Command::LoadDefault)->trigger();
    QVERIFY(!ws_->options.windaskmday);
    QCOMPARE(ws_->session.Default(FolderKind::Climate), std::string("/data/climate"));
    QCOMPARE(ui_->TextsOf("ask"),
             Strings({"This will save the current settings for options and file locations",
                      "This will load default settings for options and file locations",
                      "This will load default settings for options and file locations"}));
    QVERIFY(ui_->TextsOf("error").empty());
  }

  // Commands follow the state at once, not only when a menu opens.
  void commandsFollowTheStateAtOnce() {
    // New, Open and Open Session whenever the program runs.
    QVERIFY(main_->Action(Command::Open)->isEnabled());
    QVERIFY(main_->Action(Command::OpenSession)->isEnabled());
    QVERIFY(main_->Menu(MenuId::FileNew)->isEnabled());
    QVERIFY(!main_->Menu(MenuId::CopyTable)->isEnabled());
    QVERIFY(!main_->Menu(MenuId::CopyChart)->isEnabled());
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    QVERIFY(Climate());
    emit main_->Menu(MenuId::File)->aboutToShow();
    QVERIFY(!main_->Action(Command::Save)->isEnabled());
    Type(Climate(), 2, kTMin, "12");
    QVERIFY(main_->Action(Command::Save)->isEnabled());
    QVERIFY(main_->ToolButton(ToolId::Save)->isEnabled());
    QVERIFY(main_->Menu(MenuId::CopyTable)->isEnabled());
    QVERIFY(!main_->Menu(MenuId::CopyChart)->isEnabled());
  }

  // File > Open without a window opens any data file in its own window.
  void fileOpenWithoutAWindowOpensTheFilesWindow() {
    const std::string path = Copy("tarvessa.PED");
    ui_->dialogAnswers = {path};
    main_->Action(Command::Open)->trigger();
    QVERIFY(Climate(WindowSlot::DayEToPM));
    QCOMPARE(main_->Recent(RecentKind::Climate).Entries(), std::vector<std::string>{path});
    // A file that is refused stays out of the recent list.
    const std::string bad = home_->File("bad.PEM");
    WriteText(bad, "VESKARO 8.0 Climate data\r\n 0   3\r\nX\r\n");
    ui_->dialogAnswers = {bad};
    main_->Action(Command::Open)->trigger();
    QCOMPARE(main_->Recent(RecentKind::Climate).Entries(), std::vector<std::string>{path});
  }

  // New data open their windows: a new cropping pattern, the measured-ETo kinds.
  void newDataOpenTheirWindows() {
    main_->NewAction(WindowSlot::CropPat)->trigger();
    QCOMPARE(main_->ChildCount(), 1);
    QVERIFY(frame().Window(WindowSlot::CropPat));
    QVERIFY(ui_->shown.empty());
    QCOMPARE(ws_->session.File(DataKind::Pattern), std::string("untitled"));
    frame().Window(WindowSlot::CropPat)->close();
    ws_->options.newetotype = 6;
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    QVERIFY(frame().Window(WindowSlot::MonthMETo));
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Climate));
  }

  // The frame resizes like any window; the status fields share its width.
  void frameResizesAndTheStatusFieldsShareItsWidth() {
    main_->showNormal();
    main_->resize(640, 480);
    QTRY_COMPARE(main_->width(), 640);
    int total = 0;
    for (int i = 0; i < 7; ++i) {
      const int w = main_->StatusField(i)->parentWidget()->width();
      QVERIFY(std::abs(w - main_->StatusField(0)->parentWidget()->width()) <= 1);
      total += w;
    }
    QVERIFY(total <= 640);
    QVERIFY(total >= 600);
  }

  void titleIconAndMessageTexts() {
    QCOMPARE(std::string(ws_->text(Msg::GuiAppTitle)), std::string("VESKARO 8.0"));
    QVERIFY(!ProgramIcon().isNull());
    QVERIFY(!ProgramIcon().pixmap(32, 32).isNull());
    QCOMPARE(MessageText("Climate data are not OK\rCalculation not possible"),
             QStringLiteral("Climate data are not OK\nCalculation not possible"));
    QCOMPARE(MessageText("a\r\nb"), QStringLiteral("a\nb"));
    QCOMPARE(QtNameFilters("Monthly ETo Penman Monteith (*.pem,*.pen)|*.PEM;*.PEN|All|*.PEM"),
             QStringList({QStringLiteral("Monthly ETo Penman Monteith (*.PEM *.pem *.PEN *.pen)"),
                          QStringLiteral("All (*.PEM *.pem)")}));
  }

  void helpAndVersionAnswerBeforeAnyWindow() {
    QCOMPARE(InfoRequested({"--help"}), InfoRequest::Help);
    QCOMPARE(InfoRequested({"examples/NAIROBI.PEM", "--version"}), InfoRequest::Version);
    QCOMPARE(InfoRequested({"--no-splash", "my file.PEM"}), InfoRequest::None);
    QVERIFY(InfoText(InfoRequest::Help).starts_with("Usage: veskaro"));
    QCOMPARE(InfoText(InfoRequest::Version), std::string("VESKARO 8.0\n"));
  }

  // The registry: one row per slot in slot order, every slot once; each variant reaches its
  // own window; chart partners point at charts and every chart has a window that shows it;
  // the print boxes, module buttons and New entries are each claimed by a row.
  void registryRowsAreConsistent() {
    int index = 0;
    for (const WindowRow& row : WindowRows()) {
      QCOMPARE(int(row.slot), index++);
      QVERIFY(row.create);
      QVERIFY(row.helpPage && *row.helpPage);
      QCOMPARE(HoldsData(row), row.role == WindowRole::Input);
      QCOMPARE(row.recent != RecentKind::None, HoldsData(row));
      QCOMPARE(row.newItem != Msg::Count_, row.newName != nullptr);
    }
    QCOMPARE(index, int(WindowSlot::Count));
    for (int kind = 1; kind <= 6; ++kind) {
      const WindowRow& row = RowOf(ClimateSlot(EtoKindOf(kind)));
      QCOMPARE(int(row.eto), kind);
    }
    for (RainKind kind : {RainKind::Daily, RainKind::Decade, RainKind::Monthly})
      QCOMPARE(RowOf(RainSlot(kind)).rain, kind);
    QCOMPARE(RowOf(CropSlot(true)).crop, CropKind::Dry);
    QCOMPARE(RowOf(CropSlot(false)).crop, CropKind::Rice);
    for (const WindowRow& row : WindowRows()) {
      QCOMPARE(row.chart != WindowSlot::Count, row.offers.chart);
      if (row.chart != WindowSlot::Count) QCOMPARE(RowOf(row.chart).role, WindowRole::Chart);
      if (row.role != WindowRole::Chart) continue;
      bool shown = false;
      for (const WindowRow& other : WindowRows()) shown |= other.chart == row.slot;
      QVERIFY2(shown, "a chart no window shows");
      // A schedule chart belongs to the schedule of its crop kind.
      for (const WindowRow& other : WindowRows())
        if (other.chart == row.slot && row.crop != CropKind::None) QCOMPARE(other.crop, row.crop);
    }
    for (int box = 0; box < int(PrintBox::Count); ++box) {
      bool claimed = false;
      for (const WindowRow& row : WindowRows()) claimed |= row.print == PrintBox(box);
      QVERIFY(claimed);
    }
    for (const ModuleButtonRow& button : ModuleButtonRows()) {
      bool claimed = false;
      for (const WindowRow& row : WindowRows()) claimed |= row.button == button.button;
      QVERIFY(claimed);
    }
    QVERIFY(SameFamily(WindowSlot::MonthEToPM, WindowSlot::DayMETo));
    QVERIFY(!SameFamily(WindowSlot::MonthEToPM, WindowSlot::MonthRain));
    QVERIFY(!SameFamily(WindowSlot::Cwr, WindowSlot::Scheme));
  }

  // Every command of the table has its action, with the table's object name.
  void everyCommandHasItsAction() {
    StartProgram();
    for (const CommandRow& row : CommandRows())
      QCOMPARE(main_->Action(row.id)->objectName(), QString::fromLatin1(row.objectName));
    for (const WindowRow& row : WindowRows())
      if (row.newItem != Msg::Count_)
        QCOMPARE(main_->NewAction(row.slot)->objectName(),
                 QStringLiteral("FileNew") + QString::fromLatin1(row.newName));
  }

  void recentListKeepsItsOrder() {
    RecentFileList list;
    for (int i = 8; i >= 1; --i) list.Add("f" + std::to_string(i));
    QCOMPARE(list.Entries().front(), std::string("f1"));
    list.Add("f3");  // among the first seven: nothing moves
    QCOMPARE(list.Entries()[2], std::string("f3"));
    list.Add("f8");  // the eighth comes first
    QCOMPARE(list.Entries().front(), std::string("f8"));
    QCOMPARE(list.Entries().size(), size_t(8));
    QCOMPARE(list.Entries().back(), std::string("f7"));
    list.Add("new");
    QCOMPARE(list.Entries().front(), std::string("new"));
    QCOMPARE(list.Entries().back(), std::string("f6"));
  }
};

VESKARO_QTEST_MAIN(FrameTest)

#include "test_frame.moc"
