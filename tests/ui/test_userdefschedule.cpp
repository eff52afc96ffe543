// The user-defined schedule dialog driven offscreen from its Settings items: typed days and
// depths reach the user tables only through OK, and "Load current schedule" takes over the
// schedule last computed, which the user-defined timing and application options then repeat.
#include <QPushButton>
#include <QTimer>

#include "ui/base/vsktablewindow.h"
#include "ui/dialogs/vskuserdefschedule.h"
#include "ui/windows/schedule/vskschedule.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class UserDefScheduleTest : public MainWindowFixture {
  Q_OBJECT

  TUserdefschedule* Dialog() { return main_->findChild<TUserdefschedule*>(); }
  TScheduleForm* Schedule() {
    return qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::CropSchedule));
  }
  // Triggers the Settings item and runs `inside` while the dialog is shown modally.
  void WithDialog(Command item, std::function<void(TUserdefschedule*)> inside) {
    bool ran = false;
    QTimer::singleShot(0, main_.get(), [&] {
      TUserdefschedule* d = Dialog();
      QVERIFY(d && d->isVisible());
      inside(d);
      ran = true;
    });
    main_->Action(item)->trigger();
    QVERIFY(ran);
    QVERIFY(!Dialog()->isVisible());
  }
  struct Irrigation {
    int day;
    double depth;
    bool operator==(const Irrigation&) const = default;
  };
  std::vector<Irrigation> Irrigations() {
    std::vector<Irrigation> out;
    for (const ScheduleDayView& d : Schedule()->Run().view.days)
      if (d.NetIrr != 0) out.push_back({d.DayNumber, d.NetIrr});
    return out;
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void typedEntriesOnlyThroughOk() {
    QCOMPARE(main_->Action(Command::UserTiming)->text(),
             QStringLiteral("Set user defined timing intervals"));
    WithDialog(Command::UserTiming, [this](TUserdefschedule* d) {
      QCOMPARE(d->windowTitle(), QStringLiteral("User defined timing/application"));
      QVERIFY(d->CancelButton()->isDefault());
      TypeInto(d->Table(), 2, 1, "10");
      TypeInto(d->Table(), 3, 1, "20");
      TypeInto(d->Table(), 4, 1, "15");
      TypeInto(d->Table(), 4, 1, "400");
      // The depth column is grey while the days are edited.
      QVERIFY(!d->Table()->Model()->Content().At(2, 2).editable);
      d->CancelButton()->click();
    });
    QCOMPARE(ui_->TextsOf("error"), Strings({"Invalid entry"}));
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(ws_->userTables.UserIrrDay[1], MissingInt);
    WithDialog(Command::UserDepth, [this](TUserdefschedule* d) {
      TypeInto(d->Table(), 2, 2, "30");
      QCOMPARE(SheetCell(d->Table(), 2, 2), std::string("30"));
      d->OkButton()->click();
    });
    QCOMPARE(ws_->userTables.UserIrrDepth[1], 30);
    QCOMPARE(ws_->userTables.UserIrrDay[1], MissingInt);
  }

  // The dialog takes over the irrigations of the open schedule; on user-defined timing and
  // depths the schedule then gives the same irrigations (depths to whole millimetres).
  void takesOverTheCurrentSchedule() {
    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/MAIZE.SES");
    host().RunScheduleCommand();
    QVERIFY(Schedule());
    const std::vector<Irrigation> before = Irrigations();
    QVERIFY(before.size() >= 2);
    ws_->userTables.UserIrrDay[before.size() + 1] = 300;  // kept: after the list taken over
    WithDialog(Command::UserTiming, [](TUserdefschedule* d) {
      d->LoadButton()->click();
      d->OkButton()->click();
    });
    for (size_t k = 0; k < before.size(); ++k) {
      QCOMPARE(ws_->userTables.UserIrrDay[k + 1], before[k].day);
      QCOMPARE(ws_->userTables.UserIrrDepth[k + 1], RoundHalfEven(before[k].depth));
    }
    QCOMPARE(ws_->userTables.UserIrrDay[before.size() + 1], 300);
    ws_->userTables.UserIrrDay[before.size() + 1] = MissingInt;
    ws_->options.timopt = 1;
    ws_->options.applopt = 1;
    Schedule()->Refresh();
    std::vector<Irrigation> expected = before;
    for (Irrigation& i : expected) i.depth = RoundHalfEven(i.depth);
    QCOMPARE(Irrigations(), expected);
    QVERIFY(ui_->TextsOf("error").empty());
  }
};

QTEST_MAIN(UserDefScheduleTest)
#include "test_userdefschedule.moc"
