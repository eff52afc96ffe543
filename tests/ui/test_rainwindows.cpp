// The rain windows driven offscreen: each kind opened from a file, typed rain with the
// effective rain recomputed at once, the New menu, the station and year fields, saving under
// the right extension and opening again byte for byte.
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QToolButton>

#include "ui/windows/rain/vskrainwindows.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class RainWindowTest : public MainWindowFixture {
  Q_OBJECT

  TRainDataForm* Rain(WindowSlot slot) {
    return qobject_cast<TRainDataForm*>(frame().Window(slot));
  }
  static std::string Cell(TRainDataForm* w, int row, int column) {
    return SheetCell(w->Sheet(), row, column);
  }
  void Type(TRainDataForm* w, int row, int column, const QString& text) {
    TypeInto(w->Sheet(), row, column, text);
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void eachKindOpensFromItsFile() {
    for (const auto& [name, slot] : {std::pair{"NAIROBI.CRM", WindowSlot::MonthRain},
                                     std::pair{"NAIROBI.CRC", WindowSlot::DecRain},
                                     std::pair{"NAIROBI.CRD", WindowSlot::DayRain}}) {
      main_->OpenCommandLineFile(Example(name));
      TRainDataForm* w = Rain(slot);
      QVERIFY2(w, name);
      QCOMPARE(main_->ChildCount(), 1);
      QVERIFY(w->windowTitle().endsWith(QString::fromStdString(home_->File(name))));
      QVERIFY(!w->MethodField()->text().isEmpty());
      QVERIFY(frame().ModuleButtonDown(ModuleButton::Rain));
      QCOMPARE(w->YearField() != nullptr, slot == WindowSlot::DayRain);
    }
  }

  // Each pasted cell is checked as a typed one, with its message: a text that is no number
  // changes nothing, values out of range are refused, a good value is taken.
  void pastedRainFollowsTheEntryRules() {
    main_->OpenCommandLineFile(Example("NAIROBI.CRM"));
    TRainDataForm* w = Rain(WindowSlot::MonthRain);
    const double january = ws_->rain.Data.MonthRain[1];
    const std::string januaryText = Cell(w, 2, 1);
    QVERIFY(january != MissingReal);
    w->Sheet()->Table()->setCurrentIndex(w->Sheet()->Model()->index(2, 1));
    QApplication::clipboard()->setText(QStringLiteral("abc\r\n-5\r\n1200\r\n45.67\r\n123.45\r\n"));
    ui_->answers = {Answer::Yes};
    w->Sheet()->PasteTable();
    QApplication::clipboard()->clear();
    QCOMPARE(ui_->TextsOf("message"),
             Strings({"Value out of range", "Value out of range", "Value out of range"}));
    QCOMPARE(ws_->rain.Data.MonthRain[1], january);
    QCOMPARE(Cell(w, 2, 1), januaryText);
    QCOMPARE(ws_->rain.Data.MonthRain[2], MissingReal);
    QCOMPARE(ws_->rain.Data.MonthRain[3], MissingReal);
    QCOMPARE(Cell(w, 3, 1), std::string());
    QCOMPARE(ws_->rain.Data.MonthRain[4], 45.67);
    QCOMPARE(Cell(w, 5, 1), std::string("45.7"));
    // More decimals than a cell takes by typing, in range: taken.
    QCOMPARE(ws_->rain.Data.MonthRain[5], 123.45);
  }

  void typedRainIsCheckedAndRecomputed() {
    main_->OpenCommandLineFile(Example("NAIROBI.CRM"));
    TRainDataForm* w = Rain(WindowSlot::MonthRain);
    ws_->options.ermethod = 2;
    w->Refresh();
    Type(w, 2, 1, "100");
    QCOMPARE(Cell(w, 2, 2), std::string("56.0"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Rain)), int(dsChanged));
    QVERIFY(main_->Action(Command::Save)->isEnabled());
    Type(w, 3, 1, "1000");
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(Cell(w, 3, 1), std::string());
    // Saved under another name and opened again: the same rain.
    ui_->dialogAnswers = {home_->File("edited.crm")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Rain)), int(dsSaved));
    const std::string saved = ReadText(home_->File("edited.crm"));
    host().CloseAllWindows();
    main_->OpenCommandLineFile(home_->File("edited.crm"));
    QCOMPARE(Cell(Rain(WindowSlot::MonthRain), 2, 1), std::string("100.0"));
    ui_->dialogAnswers = {home_->File("again.crm")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ReadText(home_->File("again.crm")), saved);
  }

  void newMenuSwitchesTheRainKind() {
    main_->ModuleButtonWidget(ModuleButton::Rain)->click();  // monthly by the settings
    QVERIFY(Rain(WindowSlot::MonthRain));
    QVERIFY(main_->ModuleButtonWidget(ModuleButton::Rain)->isEnabled());
    main_->NewData(WindowSlot::DecRain);
    TRainDataForm* dec = Rain(WindowSlot::DecRain);
    QVERIFY(dec);
    QCOMPARE(main_->ChildCount(), 1);
    QCOMPARE(int(ws_->session.RainKind), 2);
    QCOMPARE(int(ws_->options.newraintype), 2);
    Type(dec, 3, 1, "20");
    Type(dec, 3, 3, "30");
    QCOMPARE(Cell(dec, 3, 7), std::string("50.0"));
    QCOMPARE(Cell(dec, 3, 8), std::string());
    // A wrong extension asks again; none gets the window's own.
    ui_->dialogAnswers = {home_->File("dec.crm"), home_->File("dec")};
    main_->Action(Command::Save)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"File extension for this file type should be .CRC"}));
    QCOMPARE(ws_->session.File(DataKind::Rain), home_->File("dec.CRC"));
  }

  void stationAndYearFields() {
    main_->OpenCommandLineFile(Example("NAIROBI.CRD"));
    TRainDataForm* w = Rain(WindowSlot::DayRain);
    QLineEdit* year = w->YearField();
    year->setFocus();
    year->setText(QStringLiteral("1850"));
    year->setModified(true);
    emit year->editingFinished();
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QVERIFY(year->text().isEmpty());
    QCOMPARE(ws_->rain.RainYear, MissingInt);
    QLineEdit* station = w->StationField();
    station->setFocus();
    station->setText(QStringLiteral("Ségou"));
    station->setModified(true);
    emit station->editingFinished();
    QCOMPARE(ws_->rain.Data.RainStation, std::string("Ségou"));
    // Closing with the changes asks; Cancel keeps the window.
    ui_->answers = {Answer::Cancel};
    QVERIFY(!host().CloseAllWindows());
    QVERIFY(Rain(WindowSlot::DayRain));
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to current rain data ?"}));
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Rain)), int(dsNone));
  }
};

VESKARO_QTEST_MAIN(RainWindowTest)

#include "test_rainwindows.moc"
