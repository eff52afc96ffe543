// Sets of windows that are open together in the Qt tests; over all of them, every row of the
// window registry. "maize" also holds the dialogs. Programs start in English or in a language
// kept in their settings file.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <string>

#include "climate/vskclimateimport.h"
#include "ui/dialogs/vskhelpform.h"
#include "ui/dialogs/vskimportdialog.h"
#include "ui/dialogs/vsklibraryform.h"
#include "ui/dialogs/vskuserdefschedule.h"
#include "uifixture.h"

namespace vsk::test {

inline constexpr const char* kWindowSets[] = {"maize", "rice",      "scheme",    "decade",
                                              "daily", "measured0", "measured1", "measured2"};

class WindowSetFixture : public MainWindowFixture {
 protected:
  // A fresh program that starts in the language `code` kept in its settings file.
  void StartIn(const std::string& code) {
    home_ = std::make_unique<TempDir>();
    ui_ = std::make_unique<QtScriptedUi>();
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
    ws_->SettingsFile = home_->File("VESKARO.INI");
    WriteText(
        ws_->SettingsFile,
        "[Climate/ETo options]\r\nshowgeneralinfo=0\r\n[Language]\r\nLocale=" + code + "\r\n");
    main_ = std::make_unique<TMainForm>(*ws_);
    QCOMPARE(main_->CurrentLanguage(), code);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }

  void Open(const char* name) {
    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/" + name);
    QVERIFY2(ui_->shown.empty(), name);
  }

  // The dialogs the frame keeps, and those it makes for a moment, all on the frame.
  void OpenDialogs() {
    main_->OptionsDialog();
    main_->FoldersDialog();
    main_->PrintDialog();
    frame().ShowHelp({});
    QVERIFY(main_->HelpWindow());
    // A search, so that the help window shows its note of pages found.
    main_->HelpWindow()->SearchField()->setText(QStringLiteral("ETo"));
    QVERIFY(!main_->HelpWindow()->ResultNote()->text().isEmpty());
    new TUserdefschedule(*ws_, main_.get());
    new TLibraryForm(*ws_, true, main_.get());
    new TLibraryForm(*ws_, false, main_.get());
    static constexpr const char* kCsv =
        "date,tmin,tmax,humidity,wind,sunshine\n"
        "2020-01-01,12.0,25.1,60,2.0,7.5\n"
        "2020-01-02,12.4,25.6,58,2.2,8.0\n";
    CsvTable table;
    ImportProblem problem;
    QVERIFY(ParseCsv(kCsv, table, ws_->texts, problem));
    new TImportDialog(*ws_, table, GuessMapping(table, ws_->options), main_.get());
    // A library that holds entries it cannot read says so once: not the test's concern.
    ui_->shown.clear();
  }

  // The windows of every row of the registry, a session or file at a time.
  void OpenWindows(const QString& set) {
    if (set == "maize") {
      Open("MAIZE.SES");
      frame().OpenWindow(WindowSlot::Crop);
      frame().OpenWindow(WindowSlot::Soil);
      host().RunScheduleCommand();
      frame().OpenWindow(WindowSlot::CropScheduleGraph);
      frame().OpenWindow(WindowSlot::Cwr);
      frame().OpenWindow(WindowSlot::CwrGraph);
      frame().OpenWindow(WindowSlot::ClimateGraph);
      for (WindowSlot slot :
           {WindowSlot::MonthEToPM, WindowSlot::MonthRain, WindowSlot::Crop, WindowSlot::Soil,
            WindowSlot::CropSchedule, WindowSlot::CropScheduleGraph, WindowSlot::Cwr,
            WindowSlot::CwrGraph, WindowSlot::ClimateGraph})
        QVERIFY2(frame().Window(slot), RowOf(slot).helpPage);
      OpenDialogs();
    } else if (set == "rice") {
      Open("RICE.SES");
      frame().OpenWindow(WindowSlot::Rice);
      host().RunScheduleCommand();
      frame().OpenWindow(WindowSlot::RiceScheduleGraph);
      for (WindowSlot slot :
           {WindowSlot::Rice, WindowSlot::RiceSchedule, WindowSlot::RiceScheduleGraph})
        QVERIFY2(frame().Window(slot), RowOf(slot).helpPage);
    } else if (set == "scheme") {
      Open("SCHEME.SES");
      frame().OpenWindow(WindowSlot::Scheme);
      QVERIFY(frame().Window(WindowSlot::CropPat));
      QVERIFY(frame().Window(WindowSlot::Scheme));
    } else if (set == "decade") {
      Open("NAIROBI.PEC");
      Open("NAIROBI.CRC");
      QVERIFY(frame().Window(WindowSlot::DecEToPM));
      QVERIFY(frame().Window(WindowSlot::DecRain));
    } else if (set == "daily") {
      Open("NAIROBI.PED");
      Open("NAIROBI.CRD");
      QVERIFY(frame().Window(WindowSlot::DayEToPM));
      QVERIFY(frame().Window(WindowSlot::DayRain));
      frame().OpenWindow(WindowSlot::ClimateGraph);
      QVERIFY(frame().Window(WindowSlot::ClimateGraph));
    } else {
      const EtoKind kinds[3] = {EtoKind::MonthMeasured, EtoKind::DecadeMeasured,
                                EtoKind::DayMeasured};
      const EtoKind kind = kinds[set.back().digitValue()];
      if (kind == EtoKind::MonthMeasured)
        Open("ZONE12.PMM");
      else
        frame().OpenWindow(ClimateSlot(kind));
      QVERIFY(frame().Window(ClimateSlot(kind)));
    }
  }

  static void AddWindowSets() {
    QTest::addColumn<QString>("set");
    for (const char* set : kWindowSets) QTest::newRow(set) << QString::fromLatin1(set);
  }
};

}  // namespace vsk::test
