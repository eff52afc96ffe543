// The climate/ETo/rain chart driven offscreen: opened from climate and rain windows with ETo
// or rain shown first, the switches, the data kinds that disable the climate switches, the
// chart following an edit in the climate table, the Charts menu item and a saved picture.
#include <QAreaSeries>
#include <QCheckBox>
#include <QLineSeries>

#include "ui/windows/climate/vskMonthEToPMGraph.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class ClimateChartTest : public MainWindowFixture {
  Q_OBJECT

  TMonthEToPMGraph* Chart() {
    return qobject_cast<TMonthEToPMGraph*>(frame().Window(WindowSlot::ClimateGraph));
  }
  bool BarsShown(ChartQuantity q) { return Chart()->Bars(q)->isVisible(); }
  bool LineShown(ChartQuantity q) { return Chart()->Line(q)->isVisible(); }
  QString LeftTitle() { return Chart()->Chart()->axes(Qt::Vertical)[0]->titleText(); }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void etoFromClimateAndRainFromRain() {
    QVERIFY(!main_->Action(Command::ClimateChart)->isEnabled());
    main_->OpenCommandLineFile(Example("NAIROBI.PEM"));
    QVERIFY(main_->Action(Command::ClimateChart)->isEnabled());
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Chart());
    QCOMPARE(Chart()->windowTitle(), QStringLiteral("Climate / ETo / Rain chart"));
    QVERIFY(Chart()->ShowBox(ChartQuantity::ETo)->isChecked());
    QVERIFY(Chart()->BarBox(ChartQuantity::ETo)->isChecked());
    QVERIFY(BarsShown(ChartQuantity::ETo) && !LineShown(ChartQuantity::ETo));
    QVERIFY(!BarsShown(ChartQuantity::Rain));
    QCOMPARE(Chart()->Line(ChartQuantity::ETo)->count(), 12);
    QCOMPARE(Chart()->Line(ChartQuantity::ETo)->at(5).y(), ws_->climate.MonthETo[6]);
    QCOMPARE(Chart()->Bars(ChartQuantity::ETo)->name(), QStringLiteral("ETo  mm/day"));
    QCOMPARE(LeftTitle(), QStringLiteral("mm/day"));
    QCOMPARE(Chart()->Chart()->axes(Qt::Horizontal)[0]->titleText(), QStringLiteral("Month"));
    // Without rain data the rain switches are off.
    QVERIFY(!Chart()->ShowBox(ChartQuantity::Rain)->isEnabled());
    QVERIFY(Chart()->ShowBox(ChartQuantity::Humidity)->isEnabled());

    // Daily rain: from its window the chart shows rain and effective rain, spread over days.
    main_->OpenCommandLineFile(Example("NAIROBI.CRD"));
    QVERIFY(frame().Window(WindowSlot::DayRain));
    frame().BringToFront(frame().Window(WindowSlot::DayRain));
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(!ws_->session.ChartShowsEto);
    QVERIFY(BarsShown(ChartQuantity::Rain) && BarsShown(ChartQuantity::EffRain));
    QVERIFY(BarsShown(ChartQuantity::ETo));
    QCOMPARE(Chart()->Line(ChartQuantity::Rain)->count(), 365);
    QCOMPARE(LeftTitle(), QStringLiteral("mm/day, mm"));
    // Bars of three quantities share each period: every day has its four corners.
    QCOMPARE(Chart()->Bars(ChartQuantity::Rain)->upperSeries()->count(), 4 * 365);
  }

  void switchesMoveBetweenBarsAndLines() {
    main_->OpenCommandLineFile(Example("NAIROBI.PEM"));
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Chart());
    Chart()->BarBox(ChartQuantity::ETo)->click();
    QVERIFY(!BarsShown(ChartQuantity::ETo) && LineShown(ChartQuantity::ETo));
    Chart()->ShowBox(ChartQuantity::ETo)->click();
    QVERIFY(!BarsShown(ChartQuantity::ETo) && !LineShown(ChartQuantity::ETo));
    Chart()->ShowBox(ChartQuantity::MaxTemp)->click();
    QVERIFY(LineShown(ChartQuantity::MaxTemp));
    QCOMPARE(Chart()->Line(ChartQuantity::MaxTemp)->at(0).y(), ws_->climate.Data.Month[1].TMax);
    QCOMPARE(LeftTitle(), QStringLiteral("°C"));
    Chart()->BarBox(ChartQuantity::MaxTemp)->click();
    QVERIFY(BarsShown(ChartQuantity::MaxTemp) && !LineShown(ChartQuantity::MaxTemp));
    Chart()->Switch("ThreeDCheckBox")->click();
    QVERIFY(Chart()->Chart()->graphicsEffect());
    QVERIFY(Chart()->SaveAsBitmap(home_->File("climate.png")));
    QVERIFY(ReadText(home_->File("climate.png")).rfind("\x89PNG", 0) == 0);
  }

  // An edit in the climate table redraws the open chart.
  void chartFollowsTheClimateTable() {
    OpenMonthly();
    main_->Action(Command::ClimateChart)->trigger();
    QVERIFY(Chart());
    frame().BringToFront(Climate());
    const double before = ws_->climate.MonthETo[1];
    Type(Climate(), 2, kTMax, QStringLiteral("35"));
    QVERIFY(ws_->climate.MonthETo[1] != before);
    QCOMPARE(Chart()->Line(ChartQuantity::ETo)->at(0).y(), ws_->climate.MonthETo[1]);
  }

  void measuredEtoDisablesTheClimateSwitches() {
    main_->OpenCommandLineFile(Example("ZONE12.PMM"));
    main_->ToolButton(ToolId::Chart)->click();
    QVERIFY(Chart());
    QVERIFY(!Chart()->ShowBox(ChartQuantity::Humidity)->isEnabled());
    QVERIFY(!Chart()->BarBox(ChartQuantity::MinTemp)->isEnabled());
    QVERIFY(Chart()->ShowBox(ChartQuantity::ETo)->isEnabled());
    QCOMPARE(Chart()->Line(ChartQuantity::Humidity)->count(), 0);
    QCOMPARE(Chart()->Line(ChartQuantity::ETo)->count(), 12);
  }
};

VESKARO_QTEST_MAIN(ClimateChartTest)

#include "test_climatechart.moc"
