// Whole sessions worked through the windows as a user does: what the windows show is what the
// report prints, an adjusted schedule named by a session survives activations and closing its
// window, Cancel anywhere in Close Session leaves everything as it was, options changed in a
// session come back with it, and output windows never show the data of a closed session.
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QToolButton>

#include "output/vskreport.h"
#include "output/vsksessionreport.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/print/vskprintform.h"
#include "ui/windows/schedule/vskschedule.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class SessionWorkTest : public MainWindowFixture {
  Q_OBJECT

  TScheduleForm* Schedule() {
    if (auto* w = qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::CropSchedule))) return w;
    return qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::RiceSchedule));
  }
  std::vector<std::pair<int, double>> Events() {
    std::vector<std::pair<int, double>> list;
    for (int i = 1; i <= kMaxEvents && ws_->events.IrrEventDay[i] != MissingInt; ++i)
      list.emplace_back(ws_->events.IrrEventDay[i], ws_->events.IrrEventDepth[i]);
    return list;
  }
  int RowOfDay(int day) {
    const TableContent& t = Schedule()->Table()->Model()->Content();
    for (int r = t.headingRows; r < t.RowCount(); ++r)
      if (t.Text(r, 1) == std::to_string(day)) return r;
    return -1;
  }
  // An example session copied with its data files into the test folder, then opened.
  std::string OpenExampleSession(const char* session, std::initializer_list<const char*> files) {
    for (const char* f : files) Example(f);
    const std::string path = Example(session);
    main_->OpenCommandLineFile(path);
    return path;
  }
  std::string OpenMaize() {
    return OpenExampleSession("MAIZE.SES", {"NAIROBI.PEM", "NAIROBI.CRM", "MAIZE.CRO", "LOAM.SOI"});
  }
  std::string OpenRice() {
    return OpenExampleSession("RICE.SES", {"NAIROBI.PEM", "NAIROBI.CRM", "RICE.CRO", "CLAY.SOI"});
  }
  void RunSchedule() {
    host().RunScheduleCommand();
    QVERIFY(Schedule());
  }
  // Every line of the schedule section of the printed report.
  std::vector<std::string> PrintedSchedule() {
    TPrintForm* print = main_->PrintDialog();
    print->FollowWindows();
    for (int b = 0; b < static_cast<int>(PrintBox::Count); ++b)
      print->Box(static_cast<PrintBox>(b))->setChecked(false);
    print->Box(PrintBox::Schedule)->setChecked(true);
    std::vector<std::string> lines;
    for (const ReportBlock& block : print->Blocks()) {
      lines.insert(lines.end(), block.section.titleLines.begin(), block.section.titleLines.end());
      lines.insert(lines.end(), block.section.dataLines.begin(), block.section.dataLines.end());
    }
    return lines;
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  // An adjusted schedule saved into a file that a saved session names; the session is closed.
  std::string SaveAdjustedSession(bool rice, std::vector<std::pair<int, double>>& adjusted) {
    const std::string session = rice ? OpenRice() : OpenMaize();
    RunSchedule();
    const auto computed = Events();
    if (computed.empty()) return {};
    // The net depth column: 7 in the dry-crop table, 9 in the rice table.
    TypeInto(Schedule()->Table(), RowOfDay(computed[0].first), rice ? 9 : 7, QStringLiteral("80"));
    adjusted = Events();
    ui_->dialogAnswers = {home_->File("adjusted")};
    main_->Action(Command::Save)->trigger();
    main_->Action(Command::SaveSession)->trigger();
    main_->Action(Command::CloseSession)->trigger();
    return session;
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  // The printed schedule of a session that names an adjusted schedule file is the one the
  // window shows, with the user's depths.
  void printShowsTheAdjustedScheduleOfASession() {
    std::vector<std::pair<int, double>> adjusted;
    const std::string session = SaveAdjustedSession(false, adjusted);
    main_->OpenCommandLineFile(session);
    QVERIFY(Schedule());
    const auto printed = PrintedSchedule();
    QVERIFY(Holds(printed, "TIMING AND APPLICATION ADJUSTED BY USER"));
    QVERIFY(Holds(printed, "80.0"));
  }

  // A session naming an adjusted rice schedule: the schedule survives activating other
  // windows and coming back.
  void adjustedRiceScheduleOfASessionSurvivesActivations() {
    std::vector<std::pair<int, double>> adjusted;
    const std::string session = SaveAdjustedSession(true, adjusted);
    QVERIFY(!adjusted.empty());
    main_->OpenCommandLineFile(session);
    QVERIFY(ws_->session.ScheduleAdjusted);
    QVERIFY(Schedule());
    adjusted = Events();  // as the file holds them
    const std::string file = ws_->session.File(DataKind::Schedule);
    QVERIFY(file != kUntitled);
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    main_->ModuleButtonWidget(ModuleButton::Crop)->click();
    main_->ModuleButtonWidget(ModuleButton::Schedule)->click();
    QVERIFY(Schedule());
    QCOMPARE(Events(), adjusted);
    QVERIFY(ws_->session.ScheduleAdjusted);
    QCOMPARE(ws_->session.File(DataKind::Schedule), file);
    QCOMPARE(Schedule()->OptionsText()->palette().color(QPalette::WindowText), QColor(Qt::red));
  }

  // Closing an unchanged schedule window keeps the session's schedule file; the next window
  // replays it and Save Session still names it.
  void closingTheScheduleWindowKeepsTheSessionsFile() {
    std::vector<std::pair<int, double>> adjusted;
    const std::string session = SaveAdjustedSession(false, adjusted);
    main_->OpenCommandLineFile(session);
    QVERIFY(Schedule());
    const std::string file = ws_->session.File(DataKind::Schedule);
    QVERIFY(file != kUntitled);
    adjusted = Events();
    Schedule()->close();
    QTRY_VERIFY(!Schedule());
    QCOMPARE(ws_->session.File(DataKind::Schedule), file);
    main_->Action(Command::SaveSession)->trigger();
    QVERIFY(ReadText(session).find("Scheduling file=adjusted.SCH") != std::string::npos);
    RunSchedule();
    QCOMPARE(Events(), adjusted);
    QVERIFY(ui_->TextsOf("ask").empty());
  }

  // Cancel at any question of Close Session leaves every window and the session as they were.
  void cancelAnywhereInCloseSessionChangesNothing() {
    const std::string session = OpenMaize();
    const DateSerial planting = ws_->session.PlantingDate;
    const int windows = main_->ChildCount();
    QVERIFY(windows >= 4);
    // A changed soil and a changed session.
    ws_->session.StatusOf(DataKind::Soil) = dsChanged;
    ws_->session.PlantingDate = planting + 1;
    ws_->session.SessionChanged = 1;
    for (Answer first : {Answer::Cancel, Answer::No}) {
      ui_->Clear();
      ui_->answers = {first, Answer::Cancel};
      main_->Action(Command::CloseSession)->trigger();
      QCOMPARE(main_->ChildCount(), windows);
      QCOMPARE(ws_->session.SessionFileName, session);
      QCOMPARE(ws_->session.PlantingDate, planting + 1);
      QVERIFY(ws_->session.HasData(DataKind::Climate));
      QVERIFY(ws_->session.HasData(DataKind::Crop));
      QCOMPARE(int(ws_->session.StatusOf(DataKind::Soil)), int(dsChanged));
      ui_->answers.clear();
    }
    // No to every question closes the session.
    ui_->answers = {Answer::No, Answer::No};
    main_->Action(Command::CloseSession)->trigger();
    QCOMPARE(main_->ChildCount(), 0);
    QVERIFY(ws_->session.SessionFileName == kUntitled || ws_->session.SessionFileName.empty());
  }
  // An effective-rain method chosen in the options comes back with the session: the rain
  // data, whose file holds the method too, are marked changed and saved at the question.
  void changedRainMethodComesBackWithTheSession() {
    const std::string session = OpenMaize();
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    TOptionsForm* d = main_->OptionsDialog();
    d->Prepare(OptionsOpening::AllPages);
    d->ErMethod()->button(1)->setChecked(true);
    d->OkButton()->click();
    QCOMPARE(int(ws_->options.ermethod), 1);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Rain)), int(dsChanged));
    // The CWR window in front follows at once.
    const std::string cwr =
        TableToCsv(frame().Window(WindowSlot::Cwr)->FocusedTable()->Model()->Content());
    main_->Action(Command::SaveSession)->trigger();
    ui_->answers = {Answer::Yes};  // save the rain data
    main_->Action(Command::CloseSession)->trigger();
    QCOMPARE(main_->ChildCount(), 0);
    QCOMPARE(ui_->TextsOf("ask").size(), size_t(1));
    main_->OpenCommandLineFile(session);
    QCOMPARE(int(ws_->options.ermethod), 1);
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    QCOMPARE(TableToCsv(frame().Window(WindowSlot::Cwr)->FocusedTable()->Model()->Content()), cwr);
  }

  // Options OK refreshes the CWR window in front.
  void optionsRefreshTheCwrWindowAtOnce() {
    OpenMaize();
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    auto shown = [&] {
      return TableToCsv(frame().Window(WindowSlot::Cwr)->FocusedTable()->Model()->Content());
    };
    const std::string before = shown();
    TOptionsForm* d = main_->OptionsDialog();
    d->Prepare(OptionsOpening::AllPages);
    d->ErMethod()->button(1)->setChecked(true);
    d->OkButton()->click();
    QVERIFY(shown() != before);
    ui_->answers = {Answer::No, Answer::No};
    main_->Action(Command::CloseSession)->trigger();
  }

  // Closing a session with its output windows open shows no message, and an empty session
  // asks nothing.
  void closeSessionIsQuiet() {
    for (int round = 0; round < 4; ++round) {
      if (round == 0 || round == 2)
        OpenMaize();
      else
        OpenRice();
      main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
      main_->ToolButton(ToolId::Chart)->click();
      host().RunScheduleCommand();
      main_->ToolButton(ToolId::Chart)->click();
      if (round >= 2) main_->ModuleButtonWidget(ModuleButton::Climate)->click();
      if (round >= 2) ws_->session.StatusOf(DataKind::Soil) = dsChanged;
      ui_->answers = {Answer::No, Answer::No, Answer::No};
      main_->Action(Command::CloseSession)->trigger();
      QCOMPARE(main_->ChildCount(), 0);
      if (round >= 2)
        QCOMPARE(ui_->Texts(), Strings({"Save changes to current soil data ? "}));
      else
        QVERIFY(ui_->shown.empty());
      ui_->Clear();
    }
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    main_->ModuleButtonWidget(ModuleButton::Crop)->click();
    main_->UpdateDataStatus();
    QVERIFY(main_->ChildCount() >= 2);
    main_->Action(Command::CloseSession)->trigger();
    QCOMPARE(main_->ChildCount(), 0);
    QVERIFY(ui_->shown.empty());
  }

  // An output window never shows the results of a closed session.
  void outputWindowsShowNothingOfAClosedSession() {
    OpenMaize();
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    main_->Action(Command::CloseSession)->trigger();
    // Climate and crop of another session, but no rain.
    main_->OpenCommandLineFile(Example("NAIROBI.PEM"));
    main_->OpenCommandLineFile(Example("MAIZE.CRO"));
    ui_->Clear();
    QSignalSpy shown(main_->findChild<QMdiArea*>(), &QMdiArea::subWindowActivated);
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    QVERIFY(!ui_->shown.empty());
    QVERIFY(!frame().Window(WindowSlot::Cwr));
    for (const QList<QVariant>& call : shown)
      QVERIFY(!qobject_cast<Tvskchildform*>(call.at(0).value<QMdiSubWindow*>()) ||
              qobject_cast<Tvskchildform*>(call.at(0).value<QMdiSubWindow*>())->Slot() !=
                  WindowSlot::Cwr);
  }
};

VESKARO_QTEST_MAIN(SessionWorkTest)

#include "test_sessionwork.moc"
