// File > Open of a file that fails to read, in every data window: the error is shown and the
// window keeps the data, the file name and the state it had; saving it writes the same file as
// before the failed open.
#include <filesystem>

#include "core/vskdatafile.h"
#include "ui/base/vskdatachild.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class FailedOpenTest : public MainWindowFixture {
  Q_OBJECT

  // The first half of a file: a read error for every kind of data file.
  std::string Truncated(const std::string& path, const char* as) {
    const std::string text = ReadText(path);
    const std::string target = home_->File(as);
    WriteText(target, text.substr(0, text.size() / 2));
    return target;
  }
  // Opens `bad` in the active window and checks that nothing changed in `slot`'s window.
  void OpenFailsAndChangesNothing(WindowSlot slot, DataKind kind, const std::string& bad,
                                  const std::string& good) {
    auto* w = qobject_cast<TDataForm*>(frame().Window(slot));
    QVERIFY(w);
    frame().BringToFront(w);
    const std::string before = home_->File("before-" + FileNameOnly(good));
    ui_->dialogAnswers = {before};
    main_->Action(Command::SaveAs)->trigger();
    frame().BringToFront(w);
    const QString title = w->windowTitle();
    const std::string file = ws_->session.File(kind);
    const int status = ws_->session.StatusOf(kind);
    ui_->shown.clear();
    ui_->dialogAnswers = {bad};
    main_->Action(Command::Open)->trigger();
    QCOMPARE(ui_->TextsOf("error").size(), size_t(1));
    QCOMPARE(frame().Window(slot), w);
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(ws_->session.File(kind), file);
    QCOMPARE(int(ws_->session.StatusOf(kind)), status);
    const std::string copy = home_->File("again-" + FileNameOnly(good));
    ui_->dialogAnswers = {copy};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ReadText(copy), ReadText(before));
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void everyInputWindowKeepsItsData() {
    for (const char* crop : {"MAIZE.CRO", "BEANS.CRO", "TOMATO.CRO", "POTATO.CRO", "RICEDS.CRO"})
      Example(crop);
    struct Case {
      const char* file;
      const char* bad;
      WindowSlot slot;
      DataKind kind;
    };
    const Case cases[] = {
        {"NAIROBI.PEM", "cut.PEM", WindowSlot::MonthEToPM, DataKind::Climate},
        {"NAIROBI.CRM", "cut.CRM", WindowSlot::MonthRain, DataKind::Rain},
        {"MAIZE.CRO", "cut.CRO", WindowSlot::Crop, DataKind::Crop},
        {"RICE.CRO", "cut.CRO", WindowSlot::Rice, DataKind::Crop},
        {"LOAM.SOI", "cut.SOI", WindowSlot::Soil, DataKind::Soil},
        {"NAIROBI.PAT", "cut.PAT", WindowSlot::CropPat, DataKind::Pattern},
    };
    for (const Case& c : cases) {
      const std::string good = Example(c.file);
      main_->OpenCommandLineFile(good);
      OpenFailsAndChangesNothing(c.slot, c.kind, Truncated(good, c.bad), good);
      if (QTest::currentTestFailed()) QFAIL(c.file);
    }
  }

  void theScheduleWindowKeepsItsIrrigations() {
    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/MAIZE.SES");
    main_->Action(Command::Schedule)->trigger();
    QVERIFY(frame().Window(WindowSlot::CropSchedule));
    const std::string good = home_->File("maize.SCH");
    ui_->dialogAnswers = {good};
    main_->Action(Command::SaveAs)->trigger();
    const std::string bad = home_->File("bad.SCH");
    WriteText(bad, ReadText(good).substr(0, ReadText(good).find('\n') + 1) + "  25  4x.0\r\n");
    OpenFailsAndChangesNothing(WindowSlot::CropSchedule, DataKind::Schedule, bad, good);
  }
};

VESKARO_QTEST_MAIN(FailedOpenTest)

#include "test_failedopen.moc"
