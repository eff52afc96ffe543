// File ▸ Import climate data driven offscreen: a CSV file through the command and the import
// dialog into a new untitled climate window, columns reassigned in the dialog, the save
// question of the climate data shown before, and a bad row that opens no window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "ui/dialogs/vskimportdialog.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

namespace {

// Twelve months, semicolons and decimal commas, wind in m/s.
std::string MonthlyCsv() {
  // The file is semicolon-separated with unit labels in the header, the form the dialog is
  // expected to recognise on its own, as the first test checks for month and wind.
  std::string csv = "Month;Tmin (°C);Tmax (°C);RH (%);u2 (m/s);Sunshine (hours)\r\n";
  const char* names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Each row writes Tmin with a decimal comma; for example m = 0 gives "Jan;10,5;25;60;2;8,1",
  // read as 10.5, and m = 11 gives a Tmax of 36, which the test finds as 36.0 in row 13.
  for (int m = 0; m < 12; ++m)
    csv += std::string(names[m]) + ";" + std::to_string(10 + m) + ",5;" + std::to_string(25 + m) +
           ";60;2;8,1\r\n";
  return csv;
}

// QComboBox::findData returns -1 when no item holds the value, and index -1 leaves the box with no
// selection.
void SelectData(QComboBox* box, int value) {
  box->setCurrentIndex(box->findData(value));
}

}  // namespace

class ImportTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  // Each test gets a fresh program and ends it afterwards, so no window or queued answer carries
  // over between tests.
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void monthlyCsvOpensAnUntitledMonthlyWindow() {
    const std::string path = home_->File("station.csv");
    WriteText(path, MonthlyCsv());
    // The queued answer stands in for the file chosen in the open dialog, which the import command
    // asks for first.
    ui_->dialogAnswers.push_back(path);
    // The handler is armed before the trigger, because the modal dialog blocks the trigger call
    // until it closes.
    WhenDialogShows([](TImportDialog* d) {
      QCOMPARE(d->Preview()->rowCount(), TImportDialog::kPreviewRows);
      QCOMPARE(d->Preview()->verticalHeaderItem(0)->text(), QStringLiteral("Line 2"));
      QCOMPARE(d->QuantityBox(0)->currentData().toInt(), int(ImportQuantity::Month));
      QCOMPARE(d->QuantityBox(4)->currentData().toInt(), int(ImportQuantity::Wind));
      QCOMPARE(d->UnitBox(4)->currentText(), QStringLiteral("m/s"));
      d->AltitudeEdit()->setText(QStringLiteral("1600"));
      d->LatitudeEdit()->setText(QStringLiteral("1.3"));
      d->HemisphereBox()->setCurrentIndex(1);
      d->OkButton()->click();
    });
    main_->Action(Command::ImportClimate)->trigger();
    // The filter joins the shown text and the patterns with a bar.
    QCOMPARE(ui_->dialogRequests.at(0).filter, std::string("CSV files (*.csv *.txt)|*.CSV;*.TXT"));
    auto* w = Climate();
    QVERIFY(w);
    QCOMPARE(main_->ChildCount(), 1);
    QCOMPARE(ws_->session.Eto(), EtoKind::MonthPM);
    QCOMPARE(ws_->session.File(DataKind::Climate), std::string("untitled"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    QVERIFY(w->windowTitle().endsWith(QStringLiteral(" - untitled")));
    QCOMPARE(w->Field(StationField::Station)->text(), QString());
    QCOMPARE(w->Field(StationField::Altitude)->text(), QStringLiteral("1600"));
    QCOMPARE(Cell(w, 2, kTMin), std::string("10.5"));
    QCOMPARE(Cell(w, 13, kTMax), std::string("36.0"));
    QCOMPARE(Cell(w, 2, kHum), std::string("60"));
    // Here 2 m/s × 86400 s / 1000 = 172.8 km/day, rounded to 173.
    QCOMPARE(Cell(w, 2, kWind), std::string("173"));  // 2 m/s shown in km/day
    QCOMPARE(Cell(w, 2, kSun), std::string("8.1"));
    for (int row = 2; row <= 13; ++row) QVERIFY(!Cell(w, row, kETo).empty());
    QVERIFY(ui_->shown.size() == 1);  // the file dialog only
  }

  void columnsReassignedInTheDialog() {
    const std::string path = home_->File("codes.csv");
    // Headers A, B and C name no quantity, so every column starts as ignored and must be set by
    // hand.
    WriteText(path, "A,B,C\n3,24,5\n4,26,6\n");
    WhenDialogShows([](TImportDialog* d) {
      for (int c = 0; c < 3; ++c)
        QCOMPARE(d->QuantityBox(c)->currentData().toInt(), int(ImportQuantity::Ignore));
      QVERIFY(!d->UnitBox(0)->isEnabled());
      SelectData(d->QuantityBox(0), int(ImportQuantity::Month));
      SelectData(d->QuantityBox(1), int(ImportQuantity::TMax));
      SelectData(d->QuantityBox(2), int(ImportQuantity::Wind));
      QCOMPARE(d->UnitBox(2)->currentText(), QStringLiteral("km/day"));  // the unit shown
      // Switching the unit makes 6 m/s convert to 518.4 km/day, shown as 518.
      SelectData(d->UnitBox(2), int(ImportUnit::MetresPerSecond));
      d->OkButton()->click();
    });
    main_->ImportClimateFile(path);
    auto* w = Climate();
    QVERIFY(w);
    // Rows run as month + 1, so month 3 lands in row 4, and row 2 (January) stays empty because
    // the file has no month 1.
    QCOMPARE(Cell(w, 4, kTMax), std::string("24.0"));  // March
    QCOMPARE(Cell(w, 5, kWind), std::string("518"));   // 6 m/s in km/day
    QCOMPARE(Cell(w, 2, kTMax), std::string());
  }

  void dailyCsvReplacesChangedDataAfterTheSaveQuestion() {
    OpenMonthly();
    Type(Climate(), 2, kTMin, QStringLiteral("11"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    const std::string path = home_->File("daily.csv");
    WriteText(path, "Date,Tmin,Tmax\n01/01/2003,5,15\n02/01/2003,6,16\n31/03/2003,7,17\n");
    const auto accept = [](TImportDialog* d) { d->OkButton()->click(); };

    // Queued answers are taken in order by the save question; Cancel must stop the import before
    // any data change.
    ui_->answers.push_back(Answer::Cancel);
    WhenDialogShows(accept);
    main_->ImportClimateFile(path);
    QVERIFY(Climate());  // cancelled: the monthly data stay as they were
    QCOMPARE(Cell(Climate(), 2, kTMin), std::string("11.0"));
    QCOMPARE(ws_->session.Eto(), EtoKind::MonthPM);

    // No discards the typed change, and the import then replaces the monthly window with a daily
    // one.
    ui_->answers.push_back(Answer::No);
    WhenDialogShows(accept);
    main_->ImportClimateFile(path);
    // Both imports asked the save question, since the data were still changed after the cancel.
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to current climate/ETo data ?",
                                           "Save changes to current climate/ETo data ?"}));
    QVERIFY(!Climate());
    auto* w = Climate(WindowSlot::DayEToPM);
    QVERIFY(w);
    QCOMPARE(main_->ChildCount(), 1);
    QCOMPARE(ws_->session.File(DataKind::Climate), std::string("untitled"));
    // The year comes from the dates in the file.
    QCOMPARE(w->YearField()->text(), QStringLiteral("2003"));
    QCOMPARE(Cell(w, 3, kTMax), std::string("16.0"));  // 2 January
    // The third tab holds March; rows run as day + 1, so the 31st is row 32 and the empty row 2
    // shows that 1 March was not in the file.
    w->Tabs()->setCurrentIndex(2);
    QCOMPARE(Cell(w, 32, kTMin), std::string("7.0"));  // 31 March
    QCOMPARE(Cell(w, 2, kTMin), std::string());
  }

  void badRowGivesTheMessageAndOpensNoWindow() {
    const std::string path = home_->File("bad.csv");
    WriteText(path, "Month,Tmin,Tmax\n1,10,20\n\n2,10,x\n");
    WhenDialogShows([](TImportDialog* d) { d->OkButton()->click(); });
    main_->ImportClimateFile(path);
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Line 4, column \"Tmax\": \"x\" is not a number\rNothing was imported."}));
    QCOMPARE(main_->ChildCount(), 0);
    QCOMPARE(ws_->session.Eto(), EtoKind::None);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsNone));
  }

  void badRowLeavesTheDataShownUntouched() {
    OpenMonthly();
    Type(Climate(), 2, kTMin, QStringLiteral("11"));
    const std::string path = home_->File("bad.csv");
    // Month 1 appears twice; the error comes before any save question, so the changed data are
    // never put at risk.
    WriteText(path, "Month,Tmin,Tmax\n1,10,20\n1,10,20\n");
    WhenDialogShows([](TImportDialog* d) { d->OkButton()->click(); });
    main_->ImportClimateFile(path);
    QCOMPARE(ui_->TextsOf("error").size(), size_t(1));
    QVERIFY(ui_->TextsOf("ask").empty());
    QVERIFY(Climate());
    QCOMPARE(Cell(Climate(), 2, kTMin), std::string("11.0"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
  }

  void stationOutOfRangeKeepsTheDialogOpen() {
    const std::string path = home_->File("station.csv");
    WriteText(path, MonthlyCsv());
    WhenDialogShows([this](TImportDialog* d) {
      // A latitude of 95 is outside the accepted range, so OK must show a message and keep the
      // dialog open.
      d->LatitudeEdit()->setText(QStringLiteral("95"));
      d->OkButton()->click();
      QVERIFY(d->isVisible());
      QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
      // Rejecting by hand ends the dialog's exec so the import call returns with no window.
      d->reject();
    });
    main_->ImportClimateFile(path);
    QCOMPARE(main_->ChildCount(), 0);
  }

 private:
  // Runs `act` on the import dialog once it is shown (modal, so from the event loop).
  static void WhenDialogShows(std::function<void(TImportDialog*)> act) {
    // A zero-delay timer fires once the event loop turns, which happens inside the modal dialog's
    // own loop.
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<TImportDialog*>(QApplication::activeModalWidget());
      if (!d) {
        // Any other modal widget is closed so its loop ends and the test fails instead of hanging;
        // QFAIL then leaves the lambda.
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        QFAIL("no import dialog");
      }
      act(d);
      // If `act` left the dialog open, rejecting it here lets the blocked command return.
      if (d->isVisible()) d->reject();
    });
  }
};

VESKARO_QTEST_MAIN(ImportTest)
#include "test_import.moc"
