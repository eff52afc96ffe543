// The crop water requirements window and chart driven offscreen: the same table as
// veskaro-cli for the example sessions, the chart's series and switches, the chart following
// the table, pictures saved, and the window closing itself when the data check fails.
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QLineSeries>
#include <QTimer>

#include "cli/vskcli.h"
#include "output/vskreport.h"
#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/windows/cwr/vskcwr.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class CwrWindowTest : public MainWindowFixture {
  Q_OBJECT

  Tcwrform* Cwr() { return qobject_cast<Tcwrform*>(frame().Window(WindowSlot::Cwr)); }
  Tcwrgraph* Graph() { return qobject_cast<Tcwrgraph*>(frame().Window(WindowSlot::CwrGraph)); }
  static std::string Session(const char* name) {
    return std::string(VESKARO_EXAMPLES) + "/" + name;
  }
  static std::vector<double> Values(QBarSet* set) {
    std::vector<double> v;
    for (int i = 0; i < set->count(); ++i) v.push_back(set->at(i));
    return v;
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void tableEqualsTheCommandLine() {
    for (const char* session : {"MAIZE.SES", "RICE.SES"}) {
      main_->OpenCommandLineFile(Session(session));
      QVERIFY(main_->Action(Command::Cwr)->isEnabled());
      main_->Action(Command::Cwr)->trigger();
      QVERIFY2(Cwr(), session);
      QVERIFY(frame().ModuleButtonDown(ModuleButton::Cwr));
      const cli::CliOutput cli =
          cli::RunCli({"cwr", "--session", Session(session), "--format", "csv"});
      QCOMPARE(cli.exitCode, 0);
      QCOMPARE(TableToCsv(Cwr()->Table()->Model()->Content()), cli.out);
      QCOMPARE(Cwr()->HeadField(0)->text(), QStringLiteral("Nairobi Dagoretti"));
      QCOMPARE(Cwr()->HeadField(1)->text().toStdString(), ws_->crop.CropName);
      QVERIFY(ui_->TextsOf("error").empty());
      main_->Action(Command::CloseSession)->trigger();
      QVERIFY(!Cwr());
    }
  }

  void chartSeriesAndSwitches() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    QVERIFY(main_->Action(Command::CwrChart)->isEnabled());
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Graph());
    const std::vector<CwrChartPoint> points = CwrChartPoints(*ws_);
    std::vector<double> irr, etc;
    for (const CwrChartPoint& p : points) {
      irr.push_back(p.irrReq);
      etc.push_back(p.etc);
    }
    // At first only the irrigation requirement, as bars.
    QCOMPARE(Graph()->Bars()->count(), 1);
    QCOMPARE(Values(Graph()->Bars()->barSets()[0]), irr);
    QCOMPARE(Graph()->Bars()->barSets()[0]->label(), QStringLiteral("Irr. Req.  mm/dec"));
    QVERIFY(!Graph()->EtcLine()->isVisible());
    Graph()->Switch("ETcropcheckbox")->click();
    QCOMPARE(Graph()->Bars()->count(), 2);
    QCOMPARE(Values(Graph()->Bars()->barSets()[0]), etc);
    QCOMPARE(Graph()->Bars()->barSets()[0]->label(), QStringLiteral("ETc  mm/dec"));
    // The Bar box turns the irrigation requirement into a line of the same values.
    Graph()->Switch("irreqbarbox")->click();
    QCOMPARE(Graph()->Bars()->count(), 1);
    QVERIFY(Graph()->IrrLine()->isVisible());
    QCOMPARE(Graph()->IrrLine()->count(), int(points.size()));
    QCOMPARE(Graph()->IrrLine()->at(5).y(), irr[5]);
    QCOMPARE(Graph()->Chart()->axes(Qt::Horizontal)[0]->titleText(), QStringLiteral("Month"));
    QCOMPARE(Graph()->Chart()->axes(Qt::Vertical)[0]->titleText(), QStringLiteral("mm/dec"));
    // The table computes again and the chart follows: a longer late season adds decades.
    ws_->crop.StageLength[4] += 20;
    Cwr()->Refresh();
    QVERIFY(Graph()->IrrLine()->count() > int(points.size()));
  }

  void chartPicturesAreSaved() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Graph());
    ui_->dialogAnswers = {home_->File("cwr")};
    // The size of the bitmap: the chart's own, as the dialog proposes it.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      dialog->accept();
    });
    main_->Action(Command::Save)->trigger();
    QVERIFY(ReadText(home_->File("cwr.PNG")).rfind("\x89PNG", 0) == 0);
    QVERIFY(Graph()->SaveAsMetafile(home_->File("cwr.svg")));
    QVERIFY(ReadText(home_->File("cwr.svg")).find("<svg") != std::string::npos);
    QVERIFY(Graph()->SaveAsBitmap(home_->File("cwr.bmp")));
    QVERIFY(ReadText(home_->File("cwr.bmp")).rfind("BM", 0) == 0);
  }

  // Rice needs its soil: without it the window says so and closes with its chart.
  void failedCheckClosesTheWindows() {
    main_->OpenCommandLineFile(Session("RICE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Graph());
    frame().Window(WindowSlot::Soil)->close();
    Cwr()->Refresh();
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Soil data are not OK\rCalculation of crop water requirement not possible"}));
    QTRY_VERIFY(!Cwr());
    QTRY_VERIFY(!Graph());
    // Asked for again, the window tells it once and is gone.
    ui_->Clear();
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Soil data are not OK\rCalculation of crop water requirement not possible"}));
    QTRY_VERIFY(!Cwr());
  }
};

VESKARO_QTEST_MAIN(CwrWindowTest)

#include "test_cwrwindows.moc"
