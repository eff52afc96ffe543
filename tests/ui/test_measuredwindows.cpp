// The measured-ETo windows driven offscreen: opening each kind, typed values with their
// ranges, the month values, new daily data, saving and opening again byte for byte.
#include <QTableView>

#include "ui/windows/climate/vskmeasuredeto.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class MeasuredWindowTest : public MainWindowFixture {
  Q_OBJECT

  TMEToForm* Measured(WindowSlot slot) { return qobject_cast<TMEToForm*>(frame().Window(slot)); }
  static std::string Cell(TMEToForm* w, int row, int column) {
    return SheetCell(w->Sheet(), row, column);
  }
  void Type(TMEToForm* w, int row, int column, const QString& text) {
    TypeInto(w->Sheet(), row, column, text);
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void monthlyFileOpensEditsAndSavesAgain() {
    const std::string path = Example("ZONE12.PMM");
    main_->OpenCommandLineFile(path);
    TMEToForm* w = Measured(WindowSlot::MonthMETo);
    QVERIFY(w);
    QVERIFY(w->windowTitle().startsWith(QStringLiteral("Monthly measured ETo - ")));
    QCOMPARE(w->StationField()->text(), QStringLiteral("ETo zone 12"));
    QVERIFY(!main_->EstimateShown());
    // Saved unchanged: the same bytes.
    const std::string original = ReadText(path);
    ui_->dialogAnswers = {home_->File("copy")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ReadText(home_->File("copy.PMM")), original);
    Type(w, 2, 1, "0.05");
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(Cell(w, 2, 1), std::string());
    Type(w, 2, 1, "4.25");
    QCOMPARE(ws_->climate.MonthETo[1], 4.25);
    QCOMPARE(Cell(w, 2, 1), std::string("4.3"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    QVERIFY(main_->Action(Command::Save)->isEnabled());
    main_->Action(Command::Save)->trigger();
    host().CloseAllWindows();
    main_->OpenCommandLineFile(home_->File("copy.PMM"));
    QCOMPARE(Measured(WindowSlot::MonthMETo)->Sheet()->Model()->Content().Text(2, 1),
             std::string("4.3"));
    QCOMPARE(ws_->climate.MonthETo[1], 4.25);
  }

  // Opening a measured file while its window is open brings that window forward.
  void openingAgainKeepsTheWindow() {
    const std::string path = Example("ZONE12.PMM");
    main_->OpenCommandLineFile(path);
    TMEToForm* w = Measured(WindowSlot::MonthMETo);
    ui_->dialogAnswers = {path};
    main_->Action(Command::Open)->trigger();
    QCOMPARE(Measured(WindowSlot::MonthMETo), w);
    QCOMPARE(main_->ChildCount(), 1);
  }

  void decadeAndDailyWindowsDeriveTheMonth() {
    main_->ModuleButtonWidget(ModuleButton::Climate)
        ->click();  // monthly Penman-Monteith by the settings
    main_->NewData(WindowSlot::DecMETo);
    TMEToForm* dec = Measured(WindowSlot::DecMETo);
    QVERIFY(dec);
    QCOMPARE(main_->ChildCount(), 1);
    Type(dec, 3, 1, "4.0");
    Type(dec, 3, 2, "5.0");
    QCOMPARE(Cell(dec, 3, 4), std::string("4.5"));
    ui_->answers = {Answer::No};  // the decade data are not saved
    main_->NewData(WindowSlot::DayMETo);
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to current climate/ETo data ?"}));
    TMEToForm* day = Measured(WindowSlot::DayMETo);
    QVERIFY(day);
    QCOMPARE(ws_->session.Eto(), EtoKind::DayMeasured);
    QVERIFY(day->YearField());
    Type(day, 3, 1, "2");
    Type(day, 3, 28, "4");
    QCOMPARE(Cell(day, 3, 32), std::string("3.0"));
    QVERIFY(!day->Sheet()->Model()->Content().At(3, 29).editable);
  }
};

VESKARO_QTEST_MAIN(MeasuredWindowTest)

#include "test_measuredwindows.moc"
