// The dry-crop and rice schedule windows driven offscreen: the same tables as veskaro-cli for
// the example sessions in both formats, irrigations changed, removed and added in the table,
// the adjusted list replayed after a climate change, schedule files saved and read again, and
// the save question for an unsaved adjustment.
#include <QLabel>
#include <QRadioButton>

#include "cli/vskcli.h"
#include "output/vskreport.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/windows/schedule/vskschedule.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class ScheduleWindowTest : public MainWindowFixture {
  Q_OBJECT

  TScheduleForm* Schedule() {
    if (auto* w = qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::CropSchedule))) return w;
    return qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::RiceSchedule));
  }
  static std::string Session(const char* name) {
    return std::string(VESKARO_EXAMPLES) + "/" + name;
  }
  std::string Shown() { return TableToCsv(Schedule()->Table()->Model()->Content()); }
  std::vector<std::pair<int, double>> Events() {
    std::vector<std::pair<int, double>> list;
    for (int i = 1; i <= kMaxEvents && ws_->events.IrrEventDay[i] != MissingInt; ++i)
      list.emplace_back(ws_->events.IrrEventDay[i], ws_->events.IrrEventDepth[i]);
    return list;
  }
  // The table row of a day number, or -1.
  int RowOfDay(int day) {
    const TableContent& t = Schedule()->Table()->Model()->Content();
    for (int r = t.headingRows; r < t.RowCount(); ++r)
      if (t.Text(r, 1) == std::to_string(day)) return r;
    return -1;
  }
  void OpenSchedule(const char* session) {
    main_->OpenCommandLineFile(Session(session));
    QVERIFY(main_->Action(Command::Schedule)->isEnabled());
    main_->Action(Command::Schedule)->trigger();
    QVERIFY(Schedule());
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void tablesEqualTheCommandLine() {
    for (const char* session : {"MAIZE.SES", "RICE.SES"}) {
      OpenSchedule(session);
      QVERIFY(frame().ModuleButtonDown(ModuleButton::Schedule));
      const auto cli = [&](const char* table) {
        return cli::RunCli(
                   {"schedule", "--session", Session(session), "--format", "csv", "--table", table})
            .out;
      };
      QCOMPARE(Shown(), cli("irrigation"));
      Schedule()->DailyFormat()->click();
      QCOMPARE(Shown(), cli("daily"));
      QVERIFY(ui_->TextsOf("error").empty());
      main_->Action(Command::CloseSession)->trigger();
      QVERIFY(!Schedule());
    }
  }

  // Irrigation format: 0 removes an irrigation, another depth changes it; daily format: a
  // depth on a dry day adds one. The other irrigations keep their days and depths.
  void irrigationsChangedRemovedAndAdded() {
    OpenSchedule("MAIZE.SES");
    const auto computed = Events();
    QVERIFY(computed.size() >= 2);
    TypeInto(Schedule()->Table(), RowOfDay(computed[0].first), 7, QStringLiteral("0"));
    // The other irrigations are replayed with the one decimal the table shows.
    auto expected = computed;
    expected.erase(expected.begin());
    for (auto& e : expected) e.second = std::round(e.second * 10) / 10;
    QCOMPARE(Events().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      QCOMPARE(Events()[i].first, expected[i].first);
      QVERIFY(std::abs(Events()[i].second - expected[i].second) < 1e-9);
    }
    expected = Events();
    QVERIFY(ws_->session.ScheduleAdjusted);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Schedule)), int(dsChanged));
    QVERIFY(Schedule()->OptionsText()->text().contains(QStringLiteral("(adjusted by user)")));
    QCOMPARE(Schedule()->OptionsText()->palette().color(QPalette::WindowText), QColor(Qt::red));
    TypeInto(Schedule()->Table(), RowOfDay(expected[0].first), 7, QStringLiteral("45"));
    expected[0].second = 45;
    QCOMPARE(Events(), expected);
    Schedule()->DailyFormat()->click();
    TypeInto(Schedule()->Table(), RowOfDay(60), 7, QStringLiteral("30"));
    expected.insert(expected.begin(), {60, 30.0});
    std::sort(expected.begin(), expected.end());
    QCOMPARE(Events(), expected);
    QCOMPARE(Schedule()->Table()->Model()->Content().Text(RowOfDay(60), 7), std::string("30.0"));
    // Refused entries change nothing.
    TypeInto(Schedule()->Table(), RowOfDay(61), 7, QStringLiteral("250"));
    TypeInto(Schedule()->Table(), RowOfDay(61), 7, QString());
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Invalid entry"}));
    QCOMPARE(Events(), expected);
  }

  // The adjusted list is replayed: after a climate change the irrigations stay on their days
  // with their depths while the balance around them changes.
  void adjustedListIsReplayedAfterAClimateChange() {
    OpenSchedule("MAIZE.SES");
    const auto computed = Events();
    TypeInto(Schedule()->Table(), RowOfDay(computed[0].first), 7, QStringLiteral("40"));
    const auto adjusted = Events();
    const std::string before = Shown();
    for (int m = 1; m <= 12; ++m) ws_->climate.Data.Month[m].TMax += 4;
    Climate()->RecomputeAll();
    // Back to the schedule from the climate window: shown again, computed again.
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    host().RunScheduleCommand();
    QCOMPARE(Events(), adjusted);
    QVERIFY(Shown() != before);
    QCOMPARE(Schedule()->Table()->Model()->Content().Text(RowOfDay(computed[0].first), 7),
             std::string("40.0"));
  }

  void scheduleFilesSaveAndReadAgain() {
    OpenSchedule("MAIZE.SES");
    const auto computed = Events();
    ui_->dialogAnswers = {home_->File("maize")};
    main_->Action(Command::SaveAs)->trigger();
    const std::string path = home_->File("maize.SCH");
    QVERIFY(ReadText(path).rfind("VESKARO 8.0 Crop Schedule Data\r\n", 0) == 0);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Schedule)), int(dsSaved));
    // Closed, the next window follows the options; the file read gives the same irrigations
    // as an adjusted schedule whose report names the file.
    Schedule()->close();
    QTRY_VERIFY(!Schedule());
    host().RunScheduleCommand();
    QVERIFY(!ws_->session.ScheduleAdjusted);
    ui_->dialogAnswers = {path};
    main_->Action(Command::Open)->trigger();
    QVERIFY(ws_->session.ScheduleAdjusted);
    // The file holds the depths to one decimal.
    const auto read = Events();
    QCOMPARE(read.size(), computed.size());
    for (size_t i = 0; i < read.size(); ++i) {
      QCOMPARE(read[i].first, computed[i].first);
      QVERIFY(std::abs(read[i].second - computed[i].second) <= 0.05);
    }
    QCOMPARE(ws_->session.File(DataKind::Schedule), path);
    QVERIFY(Schedule()->OptionsText()->text().contains(QStringLiteral("(adjusted by user)")));
  }

  // Enter on a cell left as it was adjusts nothing; an adjustment saved and read back gives
  // the same schedule and totals as before it was saved.
  void adjustmentsReplayTheSameAfterReading() {
    OpenSchedule("MAIZE.SES");
    const auto computed = Events();
    const int row = RowOfDay(computed[1].first);
    const QString shown =
        QString::fromStdString(Schedule()->Table()->Model()->Content().Text(row, 7));
    TypeInto(Schedule()->Table(), row, 7, shown);
    QVERIFY(!ws_->session.ScheduleAdjusted);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Schedule)), int(dsNone));
    QCOMPARE(Events(), computed);

    TypeInto(Schedule()->Table(), RowOfDay(computed[0].first), 7, QStringLiteral("40"));
    QVERIFY(ws_->session.ScheduleAdjusted);
    const std::string table = Shown();
    QStringList totals;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 6; ++c) totals << Schedule()->TotalsText(r, c);
    ui_->dialogAnswers = {home_->File("adjusted")};
    main_->Action(Command::SaveAs)->trigger();
    Schedule()->close();
    QTRY_VERIFY(!Schedule());
    host().RunScheduleCommand();
    ui_->dialogAnswers = {home_->File("adjusted.SCH")};
    main_->Action(Command::Open)->trigger();
    QVERIFY(ws_->session.ScheduleAdjusted);
    QCOMPARE(Shown(), table);
    QStringList read;
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 6; ++c) read << Schedule()->TotalsText(r, c);
    QCOMPARE(read, totals);
  }

  // The daily format leaves out the flow column; the irrigation format shows it again.
  void dailyFormatHidesTheFlow() {
    OpenSchedule("MAIZE.SES");
    QTableView* view = Schedule()->Table()->Table();
    QVERIFY(!view->isColumnHidden(11));
    Schedule()->DailyFormat()->click();
    QVERIFY(view->isColumnHidden(11));
    QVERIFY(!view->isColumnHidden(10));
    Schedule()->findChild<QRadioButton*>(QStringLiteral("IrrSchCheck"))->click();
    QVERIFY(!view->isColumnHidden(11));
  }

  void closingWithAnUnsavedAdjustmentAsks() {
    OpenSchedule("MAIZE.SES");
    const auto computed = Events();
    TypeInto(Schedule()->Table(), RowOfDay(computed[0].first), 7, QStringLiteral("0"));
    ui_->answers = {Answer::Cancel};
    QVERIFY(!Schedule()->close());
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save user adjusted irrigation schedule ?"}));
    ui_->answers = {Answer::No};
    QVERIFY(Schedule()->close());
    QTRY_VERIFY(!Schedule());
    QVERIFY(!ws_->session.ScheduleAdjusted);
    host().RunScheduleCommand();
    QCOMPARE(Events(), computed);
  }
};

VESKARO_QTEST_MAIN(ScheduleWindowTest)

#include "test_schedulewindows.moc"
