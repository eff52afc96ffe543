// The schedule charts driven offscreen: the dry-crop depletion against RAM and TAM and the
// rice stores, each series equal to the last run of its schedule window, the inverted
// depletion axis and its range, the switches, and the chart following the window.
#include <QApplication>
#include <QAreaSeries>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLineSeries>
#include <QSpinBox>
#include <QTimer>
#include <QValueAxis>

#include "ui/base/vsktablemodel.h"
#include "ui/base/vsktablewindow.h"
#include "ui/windows/schedule/vskschedule.h"
#include "ui/windows/schedule/vskschedulegraph.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

// Each test opens a session, runs its schedule, opens the chart from the Charts menu and checks
// the chart against the run of the schedule window. init starts the program and cleanup ends it,
// so no window or setting carries over from one test to the next.
class ScheduleChartTest : public MainWindowFixture {
  Q_OBJECT

  TScheduleForm* Schedule(WindowSlot slot) {
    // qobject_cast gives null when the slot holds no window or a window of another type, so the
    // tests can check that a window is there, or that it is gone, just by testing this result.
    return qobject_cast<TScheduleForm*>(frame().Window(slot));
  }
  TCropScheduleGraph* DryGraph() {
    return qobject_cast<TCropScheduleGraph*>(frame().Window(WindowSlot::CropScheduleGraph));
  }
  TRiceScheduleGraph* RiceGraph() {
    return qobject_cast<TRiceScheduleGraph*>(frame().Window(WindowSlot::RiceScheduleGraph));
  }
  static std::string Session(const char* name) {
    return std::string(VESKARO_EXAMPLES) + "/" + name;
  }
  // Takes the first axis of that orientation, so the chart must already have one.
  static QValueAxis* Axis(TChartForm* chart, Qt::Orientation o) {
    return qobject_cast<QValueAxis*>(chart->Chart()->axes(o)[0]);
  }
  // The chart of the open schedule window, from the Charts menu.
  void OpenChart(const char* session) {
    main_->OpenCommandLineFile(Session(session));
    host().RunScheduleCommand();
    QVERIFY(main_->Action(Command::ScheduleChart)->isEnabled());
    main_->Action(Command::ScheduleChart)->trigger();
  }
  // Checks the count first, so the loop that follows never reads past the end of either vector;
  // then it compares every point on both x and y.
  static void CompareLine(QLineSeries* line, const std::vector<double>& x,
                          const std::vector<double>& y) {
    QCOMPARE(line->count(), int(x.size()));
    for (int i = 0; i < line->count(); ++i) {
      QCOMPARE(line->at(i).x(), x[size_t(i)]);
      QCOMPARE(line->at(i).y(), y[size_t(i)]);
    }
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  // The expected series come straight from the schedule window's last run. lowest starts at -10
  // and highest at 0, so the expected axis spans at least -20 to 10. For example, with depletion
  // never below 0 and a largest TAM of 120, the expected range is -20 to 130.
  void dryChartDrawsTheRun() {
    OpenChart("MAIZE.SES");
    TCropScheduleGraph* g = DryGraph();
    QVERIFY(g);
    QCOMPARE(g->windowTitle(), QStringLiteral("Irrigation scheduling graph"));
    const std::vector<TDepletionPoint>& curve = Schedule(WindowSlot::CropSchedule)->Run().depletion;
    QVERIFY(curve.size() > 100);
    std::vector<double> z, dr, ram, tam, zero;
    double lowest = -10, highest = 0;
    for (const TDepletionPoint& p : curve) {
      z.push_back(p.DayNumber);
      dr.push_back(p.Dr);
      ram.push_back(p.RAM);
      tam.push_back(p.TAM);
      zero.push_back(0);
      lowest = std::min(lowest, p.Dr);
      highest = std::max({highest, p.Dr, p.TAM});
    }
    CompareLine(g->DepletionLine(), z, dr);
    CompareLine(g->RamLine(), z, ram);
    CompareLine(g->TamLine(), z, tam);
    CompareLine(g->FieldCapacityLine(), z, zero);
    // One bar a day, four corners each, standing on 0 and reaching the depletion.
    QCOMPARE(g->DepletionBars()->upperSeries()->count(), int(4 * curve.size()));
    QCOMPARE(g->DepletionBars()->upperSeries()->at(41).y(), curve[10].Dr);
    QCOMPARE(g->DepletionBars()->upperSeries()->at(40).y(), 0.0);
    QCOMPARE(g->DepletionLine()->name(), QStringLiteral("Depletion"));
    QCOMPARE(g->RamLine()->name(), QStringLiteral("RAM"));
    QCOMPARE(g->TamLine()->name(), QStringLiteral("TAM"));
    QCOMPARE(g->Switch("DepLevelCheckbox")->text(), QStringLiteral("Depletion"));
    // The depletion grows downwards from a little above field capacity.
    QValueAxis* left = Axis(g, Qt::Vertical);
    QVERIFY(left->isReverse());
    QCOMPARE(left->titleText(), QStringLiteral("Soil water retention in mm"));
    QCOMPARE(left->min(), lowest - 10);
    QCOMPARE(left->max(), highest + 10);
    QCOMPARE(Axis(g, Qt::Horizontal)->titleText(), QStringLiteral("Days after planting"));
    QVERIFY(Axis(g, Qt::Horizontal)->max() >= curve.back().DayNumber);
  }

  // An irrigation deeper than the depletion fills the root zone to field capacity and the rest
  // is lost: the chart shows the day at field capacity, as the table's deficit of 0.0.
  void dryChartNeverPassesFieldCapacity() {
    OpenChart("MAIZE.SES");
    TScheduleForm* s = Schedule(WindowSlot::CropSchedule);
    // The table row is found by its day in column 1, after the heading rows. If the day appears
    // more than once, the last match wins.
    const int day = ws_->events.IrrEventDay[1];
    const TableContent& t = s->Table()->Model()->Content();
    int row = -1;
    for (int r = t.headingRows; r < t.RowCount(); ++r)
      if (t.Text(r, 1) == std::to_string(day)) row = r;
    QVERIFY(row > 0);
    // An irrigation of 150 is typed into column 7. Column 8 must then read 0.0 and column 9 a
    // positive amount, as the comment above says.
    TypeInto(s->Table(), row, 7, QStringLiteral("150"));
    const TableContent& after = s->Table()->Model()->Content();
    QCOMPARE(after.Text(row, 8), std::string("0.0"));
    QVERIFY(std::stod(after.Text(row, 9)) > 0);
    QLineSeries* line = DryGraph()->DepletionLine();
    QVERIFY(line->count() > day);
    // Point day-1 has x equal to day, so the line holds one point per day starting at day 1.
    QCOMPARE(line->at(day - 1).x(), double(day));
    QCOMPARE(line->at(day - 1).y(), 0.0);
    for (int i = 0; i < line->count(); ++i)
      QVERIFY2(line->at(i).y() >= 0, qPrintable(QString::number(i)));
  }

  // The clicks toggle states that build on one another. The order matters, since whether the zero
  // line shows depends on both the depletion switch and the TAM switch.
  void drySwitches() {
    OpenChart("MAIZE.SES");
    TCropScheduleGraph* g = DryGraph();
    QVERIFY(g);
    // At first the depletion as bars, RAM and TAM as lines.
    QVERIFY(g->DepletionBars()->isVisible());
    QVERIFY(!g->DepletionLine()->isVisible());
    QVERIFY(g->RamLine()->isVisible() && g->TamLine()->isVisible());
    QVERIFY(g->FieldCapacityLine()->isVisible());
    // From here the depletion is drawn as a line, so turning the depletion back on later shows the
    // line and not the bars.
    g->Switch("BarCheckBox")->click();
    QVERIFY(!g->DepletionBars()->isVisible());
    QVERIFY(g->DepletionLine()->isVisible());
    g->Switch("DepLevelCheckbox")->click();
    QVERIFY(!g->DepletionBars()->isVisible() && !g->DepletionLine()->isVisible());
    g->Switch("ramcheckbox")->click();
    QVERIFY(!g->RamLine()->isVisible());
    // With neither the depletion nor TAM drawn, the zero line goes too.
    g->Switch("tamcheckbox")->click();
    QVERIFY(!g->TamLine()->isVisible());
    QVERIFY(!g->FieldCapacityLine()->isVisible());
    g->Switch("DepLevelCheckbox")->click();
    QVERIFY(g->DepletionLine()->isVisible());
    QVERIFY(g->FieldCapacityLine()->isVisible());
    // Only checks that some graphics effect is set on the chart, not which one.
    g->Switch("ThreeDCheckBox")->click();
    QVERIFY(g->Chart()->graphicsEffect());
  }

  // The schedule window computes again (rainfed now) and the open chart follows.
  void dryChartFollowsTheWindow() {
    OpenChart("MAIZE.SES");
    QVERIFY(DryGraph());
    // Refresh computes the run again. The same open graph must then hold the new run, with no need
    // to open it again.
    ws_->options.timopt = 8;
    Schedule(WindowSlot::CropSchedule)->Refresh();
    const std::vector<TDepletionPoint>& curve = Schedule(WindowSlot::CropSchedule)->Run().depletion;
    QCOMPARE(DryGraph()->DepletionLine()->count(), int(curve.size()));
    QCOMPARE(DryGraph()->DepletionLine()->at(150).y(), curve[150].Dr);
    QCOMPARE(DryGraph()->Data().range.max,
             std::max(curve.back().Dr, curve.back().TAM) + 10);  // the deepest day is the last
    // Closing the schedule window closes its chart.
    Schedule(WindowSlot::CropSchedule)->close();
    // QTRY_VERIFY processes events until the chart is gone or the timeout passes, so a chart that
    // closes after the close event still passes.
    QTRY_VERIFY(!DryGraph());
  }

  void riceChartDrawsTheRun() {
    OpenChart("RICE.SES");
    TRiceScheduleGraph* g = RiceGraph();
    QVERIFY(g);
    QVERIFY(!DryGraph());
    QCOMPARE(g->windowTitle(), QStringLiteral("Rice irrigation scheduling graph"));
    const std::vector<RiceChartPoint>& points =
        Schedule(WindowSlot::RiceSchedule)->Run().ricePoints;
    QVERIFY(points.size() > 100);
    // The first point twice, then every point of the run.
    std::vector<RiceChartPoint> drawn{points.front()};
    drawn.insert(drawn.end(), points.begin(), points.end());
    std::vector<double> z, sat, sm, satRoot, tamRoot, ramRoot, satPuddle, tamPuddle;
    double lowest = -10, highest = 0;
    for (const RiceChartPoint& p : drawn) {
      z.push_back(p.DayNumber);
      sat.push_back(p.DeplSat);
      sm.push_back(p.DeplSm);
      satRoot.push_back(p.SatRootzone);
      tamRoot.push_back(p.TamRootzone);
      ramRoot.push_back(p.RamRootzone);
      satPuddle.push_back(p.SatPuddle);
      tamPuddle.push_back(p.TamPuddle);
      lowest = std::min(lowest, p.DeplSat);
      highest = std::max({highest, p.TamPuddle, p.TamRootzone, p.SatRootzone, p.SatPuddle});
    }
    // For example, if land preparation starts 20 days before planting, the first x here is -20.
    QVERIFY(z.front() < 0);  // land preparation before planting
    CompareLine(g->Line(RiceSeries::DeplSat), z, sat);
    CompareLine(g->Line(RiceSeries::DeplSm), z, sm);
    CompareLine(g->Line(RiceSeries::SatRoot), z, satRoot);
    CompareLine(g->Line(RiceSeries::TamRoot), z, tamRoot);
    CompareLine(g->Line(RiceSeries::RamRoot), z, ramRoot);
    CompareLine(g->Line(RiceSeries::SatPuddle), z, satPuddle);
    CompareLine(g->Line(RiceSeries::TamPuddle), z, tamPuddle);
    CompareLine(g->Line(RiceSeries::Zero), z, std::vector<double>(z.size(), 0));
    // The names follow the order of RiceSeries, so RiceSeries(s) is paired with titles[s] for s
    // from 0 to 7.
    const QStringList titles = {"Depletion SAT", "Depletion SM", "SAT rootzone", "TAM rootzone",
                                "RAM rootzone",  "SAT puddle",   "TAM puddle",   "0 % depletion"};
    for (int s = 0; s < kRiceSeriesCount; ++s) QCOMPARE(g->Line(RiceSeries(s))->name(), titles[s]);
    QValueAxis* left = Axis(g, Qt::Vertical);
    QVERIFY(left->isReverse());
    QCOMPARE(left->min(), lowest - 10);
    QCOMPARE(left->max(), highest + 10);
    // Pen style and width tell the series apart; only these three pens are checked.
    QCOMPARE(g->Line(RiceSeries::SatRoot)->pen().style(), Qt::DashLine);
    QCOMPARE(g->Line(RiceSeries::DeplSat)->pen().width(), 3);
    QCOMPARE(g->Line(RiceSeries::TamPuddle)->pen().width(), 1);
  }

  void riceSwitches() {
    OpenChart("RICE.SES");
    TRiceScheduleGraph* g = RiceGraph();
    QVERIFY(g);
    // At first every line is shown and both bar series are hidden.
    for (int s = 0; s < kRiceSeriesCount; ++s) QVERIFY(g->Line(RiceSeries(s))->isVisible());
    QVERIFY(!g->SatBars()->isVisible() && !g->SmBars()->isVisible());
    // "as Bars" swaps both depletions and keeps their visibility.
    g->Switch("DeplSmCheckBox")->click();
    g->Switch("BarCheckBox")->click();
    QVERIFY(g->SatBars()->isVisible());
    QVERIFY(!g->SmBars()->isVisible());
    QVERIFY(!g->Line(RiceSeries::DeplSat)->isVisible());
    QVERIFY(!g->Line(RiceSeries::DeplSm)->isVisible());
    g->Switch("BarCheckBox")->click();
    QVERIFY(g->Line(RiceSeries::DeplSat)->isVisible());
    QVERIFY(!g->Line(RiceSeries::DeplSm)->isVisible());
    const char* boxes[] = {"SatRootCheckBox", "TamRootCheckBox", "RamRootCheckBox",
                           "SatPuddleCheckBox", "TamPuddleCheckBox"};
    // boxes[i] switches RiceSeries(i + 2), from SAT rootzone through TAM puddle, as in the titles
    // list.
    for (int i = 0; i < 5; ++i) {
      g->Switch(boxes[i])->click();
      QVERIFY(!g->Line(RiceSeries(i + 2))->isVisible());
    }
    QCOMPARE(g->Switch("DeplSatCheckBox")->text(), QStringLiteral("Depletion Saturated water"));
    QCOMPARE(g->Switch("SatPuddleCheckBox")->text(), QStringLiteral("SAT whole puddle"));
  }

  // Save As of a chart: a bitmap takes the width and height the user gives.
  void bitmapTakesTheSizeGiven() {
    OpenChart("MAIZE.SES");
    QVERIFY(DryGraph());
    // A zero-delay timer runs once the event loop turns, so it fires inside the modal loop of the
    // dialog that Save As opens and fills in the size there. A failed check in the lambda returns
    // only from the lambda.
    QTimer::singleShot(0, [] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QStringLiteral("Picture size"));
      dialog->findChild<QSpinBox*>(QStringLiteral("PictureWidth"))->setValue(1200);
      dialog->findChild<QSpinBox*>(QStringLiteral("PictureHeight"))->setValue(500);
      dialog->accept();
    });
    // The scripted answer gives the file name, while the picture size comes from the dialog filled
    // in by the timer. The saved image must take exactly those 1200 by 500 pixels.
    ui_->dialogAnswers = {home_->File("dry.png")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(QImage(QString::fromStdString(home_->File("dry.png"))).size(), QSize(1200, 500));
  }

  void picturesAreSaved() {
    OpenChart("RICE.SES");
    QVERIFY(RiceGraph());
    QVERIFY(RiceGraph()->SaveAsBitmap(home_->File("rice.png")));
    // A PNG file starts with the byte 0x89 followed by "PNG", so this prefix shows that a PNG was
    // written.
    QVERIFY(ReadText(home_->File("rice.png")).rfind("\x89PNG", 0) == 0);
    QVERIFY(RiceGraph()->SaveAsMetafile(home_->File("rice.svg")));
    // The SVG is checked for a series name, the zero line's title, since the series names appear
    // in the picture as text.
    QVERIFY(ReadText(home_->File("rice.svg")).find("0 % depletion") != std::string::npos);
  }
};

QTEST_MAIN(ScheduleChartTest)
#include "test_schedulecharts.moc"
