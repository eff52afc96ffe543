// The options and file-location dialogs driven offscreen: the pages shown from the menu and
// from the tool button, the climate data converted when a unit changes (and back), the list
// rules, the fields checked when left, the rice limits on OK, "Save as default" and "Reset to
// KELD defaults" that leave OK as the only way out, and the default folders.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/vsksettings.h"
#include "ui/dialogs/vskfoldersform.h"
#include "ui/dialogs/vskoptionsform.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class OptionsTest : public MainWindowFixture {
  Q_OBJECT

  TOptionsForm* Dialog() { return main_->OptionsDialog(); }
  // Types into a field and leaves it.
  static void Enter(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->setText(text);
    e->setModified(true);
    emit e->editingFinished();
  }
  static void WhenDialogShows(std::function<void(TOptionsForm*)> act) {
    QTimer::singleShot(0, [act] {
      auto* d = qobject_cast<TOptionsForm*>(QApplication::activeModalWidget());
      if (!d) {
        if (QWidget* other = QApplication::activeModalWidget()) other->close();
        QFAIL("no options dialog");
      }
      act(d);
      if (d->isVisible()) d->done(QDialog::Rejected);
    });
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void humidityUnitConvertsTheOpenWindowAndBack() {
    OpenMonthly();
    const std::string percent = Cell(Climate(), 2, kHum);
    const std::string wind = Cell(Climate(), 2, kWind);
    QVERIFY(main_->Action(Command::Options)->isEnabled());
    WhenDialogShows([](TOptionsForm* d) {
      for (OptionPage p : {OptionPage::Eto, OptionPage::Rain, OptionPage::NonRice, OptionPage::Rice,
                           OptionPage::LandPrep})
        QVERIFY(d->PageShown(p));
      QCOMPARE(d->Pages()->currentWidget(), d->Page(OptionPage::Eto));
      QCOMPARE(d->Pages()->tabText(1), QStringLiteral("     Rainfall     "));
      QCOMPARE(d->LandPrepPages()->currentIndex(), 0);
      QCOMPARE(d->focusWidget(), d->CancelButton());
      d->List("OptionsHumidityComboBox")->setCurrentIndex(1);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QVERIFY(!ws_->options.humidityasperc);
    QCOMPARE(int(ws_->session.SessionChanged), 1);
    const std::string kpa = Cell(Climate(), 2, kHum);
    QVERIFY2(kpa != percent && std::stod(kpa) < 10, kpa.c_str());
    QCOMPARE(Cell(Climate(), 2, kWind), wind);
    // Back to %: the values the file gave.
    WhenDialogShows([](TOptionsForm* d) {
      QCOMPARE(d->List("OptionsHumidityComboBox")->currentIndex(), 1);
      d->List("OptionsHumidityComboBox")->setCurrentIndex(0);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QCOMPARE(Cell(Climate(), 2, kHum), percent);
  }

  void cancelKeepsEverything() {
    OpenMonthly();
    const std::string wind = Cell(Climate(), 2, kWind);
    WhenDialogShows([](TOptionsForm* d) {
      d->List("OptionsWindComboBox")->setCurrentIndex(1);
      d->Field("ApplEffIntEdit")->setText(QStringLiteral("55"));
      d->CancelButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QVERIFY(ws_->options.windaskmday);
    QCOMPARE(ws_->options.appleff, 70);
    QCOMPARE(Cell(Climate(), 2, kWind), wind);
    // The next showing starts from the options again.
    Dialog()->Prepare(OptionsOpening::AllPages);
    QCOMPARE(Dialog()->List("OptionsWindComboBox")->currentIndex(), 0);
    QCOMPARE(Dialog()->Field("ApplEffIntEdit")->text(), QStringLiteral("70"));
  }

  void toolButtonShowsThePageOfTheActiveModule() {
    OpenMonthly();
    QToolButton* button = main_->ToolButton(ToolId::Options);
    QVERIFY(button->isEnabled());
    WhenDialogShows([](TOptionsForm* d) {
      QVERIFY(d->PageShown(OptionPage::Eto));
      for (OptionPage p :
           {OptionPage::Rain, OptionPage::NonRice, OptionPage::Rice, OptionPage::LandPrep})
        QVERIFY(!d->PageShown(p));
      d->OkButton()->click();
    });
    button->click();
    main_->ModuleButtonWidget(ModuleButton::Rain)->click();
    QVERIFY(button->isEnabled());
    Dialog()->Prepare(OptionsOpening::ActiveModule);
    QVERIFY(Dialog()->PageShown(OptionPage::Rain));
    QVERIFY(!Dialog()->PageShown(OptionPage::Eto));
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    QVERIFY(!button->isEnabled());
  }

  void listsFollowTheirRules() {
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    QComboBox* temp = d->List("OptionsTempComboBox");
    temp->setCurrentIndex(1);
    d->List("OptionsEToTypeComboBox")->setCurrentIndex(1);
    QCOMPARE(temp->currentIndex(), 0);
    QVERIFY(!temp->isEnabled());
    d->List("OptionsEToTypeComboBox")->setCurrentIndex(0);
    QVERIFY(temp->isEnabled());

    QComboBox* timing = d->List("timingcombobox");
    timing->setCurrentIndex(7);
    QVERIFY(!d->List("applicationcombobox")->isEnabled());
    QVERIFY(d->Stack("ApplicationPages")->isHidden());
    timing->setCurrentIndex(3);
    QVERIFY(d->List("applicationcombobox")->isEnabled());
    QCOMPARE(d->Stack("TimingPages")->currentIndex(), 3);
    d->List("RiceTimingComboBox")->setCurrentIndex(8);
    QVERIFY(!d->List("RiceApplicationComboBox")->isEnabled());
    d->List("PuddlingApplicationComboBox")->setCurrentIndex(2);
    QCOMPARE(d->Stack("PuddlingApplicationPages")->currentIndex(), 2);

    // OK stores the lists; the estimation mode is the one for new climate data.
    d->List("OptionsEToTypeComboBox")->setCurrentIndex(1);
    d->OkButton()->click();
    QCOMPARE(int(ws_->options.timopt), 4);
    QCOMPARE(int(ws_->options.ricetimopt), 9);
    QCOMPARE(int(ws_->options.puddlingapplopt), 3);
    QVERIFY(ws_->options.newtempnotaverage);
    QVERIFY(frame().EstimateNewData());
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(!d->List("OptionsTempComboBox")->isEnabled());
  }

  void fieldsAreCheckedWhenLeft() {
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    Enter(d->Field("ApplEffIntEdit"), QString());
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(d->Field("ApplEffIntEdit")->text(), QStringLiteral("1"));
    QVERIFY(d->Field("ApplEffIntEdit")->styleSheet().contains(QStringLiteral("red")));
    Enter(d->Field("rainaRealEdit"), QStringLiteral("0.60"));
    QCOMPARE(d->Field("rainaRealEdit")->text(), QStringLiteral("0.6"));
    Enter(d->Field("rainxintedit"), QStringLiteral("1200"));
    QCOMPARE(d->Field("rainxintedit")->text(), QStringLiteral("999"));
    QCOMPARE(d->RainXLabel()->text(), QStringLiteral("999"));
    // The percolation rate is bounded by the soil's rate, 30 mm/day without soil data.
    Enter(d->Field("UserDefPuddlePercRateRealEdit"), QStringLiteral("45"));
    QCOMPARE(d->Field("UserDefPuddlePercRateRealEdit")->text(), QStringLiteral("30"));
    QCOMPARE(ui_->TextsOf("message").size(), size_t(3));
    d->ErMethod()->button(3)->setChecked(true);
    d->OkButton()->click();
    QCOMPARE(ws_->options.appleff, 1);
    QCOMPARE(ws_->options.raina, 0.6);
    QCOMPARE(ws_->options.rainx, 999);
    QCOMPARE(ws_->options.userdefpuddlepercrate, 30.0);
    QCOMPARE(int(ws_->options.ermethod), 3);
  }

  void riceLimitsAreAppliedOnOk() {
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    d->List("RiceTBox1")->setCurrentIndex(1);  // % desat.
    d->Field("RiceTFixedAny1IntEdit")->setText(QStringLiteral("150"));
    d->List("ricetbox2")->setCurrentIndex(2);  // % crit.depl.
    d->Field("RiceTFixedAny2IntEdit")->setText(QStringLiteral("150"));
    d->List("riceabox3")->setCurrentIndex(2);  // % of FC
    d->Field("riceafixedany3intedit")->setText(QStringLiteral("120"));
    d->OkButton()->click();
    QCOMPARE(ui_->TextsOf("warning"),
             Strings({"(De-)saturation value(s) out of range\rValue was reset to 100%",
                      "Refill to ..% FC out of range\rValue was reset to 100%"}));
    QCOMPARE(ws_->options.ricetfixedany1[1], 100);
    QCOMPARE(ws_->options.ricetfixedany2[1], 2);
    QCOMPARE(ws_->options.ricetfixedany1[2], 150);
    QCOMPARE(ws_->options.riceafixedany1[3], 100);
  }

  void saveAsDefaultAndResetLeaveOnlyOk() {
    OpenMonthly();
    const std::string sunshine = Cell(Climate(), 2, kSun);
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    d->List("OptionsSunComboBox")->setCurrentIndex(2);
    d->Field("YieldDefiIntEdit")->setText(QStringLiteral("25"));
    ui_->answers = {Answer::Ok};
    d->SaveDefaultButton()->click();
    QVERIFY(!d->CancelButton()->isEnabled());
    Options stored;
    QVERIFY(ReadOptions(ws_->SettingsFile, stored, false, false, ws_->texts));
    QCOMPARE(int(stored.yielddefi), 25);
    QCOMPARE(int(stored.sunshineunit), int(SunshineUnit::Fraction));
    d->OkButton()->click();
    const std::string fraction = Cell(Climate(), 2, kSun);
    QVERIFY2(!fraction.empty() && std::stod(fraction) < 1, fraction.c_str());

    // Reset: the built-in defaults, the data back in hours, and again only OK.
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(d->CancelButton()->isEnabled());
    ws_->session.SessionChanged = 0;
    ui_->answers = {Answer::Ok};
    d->ResetButton()->click();
    QVERIFY(!d->CancelButton()->isEnabled());
    QCOMPARE(int(ws_->options.yielddefi), 10);
    QCOMPARE(d->Field("YieldDefiIntEdit")->text(), QStringLiteral("10"));
    QCOMPARE(d->List("OptionsSunComboBox")->currentIndex(), 0);
    QCOMPARE(int(ws_->session.SessionChanged), 1);
    d->OkButton()->click();
    QCOMPARE(Cell(Climate(), 2, kSun), sunshine);
  }

  void loadDefaultConvertsTheDataToTheUnitsLoaded() {
    OpenMonthly();
    const std::string wind = Cell(Climate(), 2, kWind);
    WriteText(ws_->SettingsFile, "[Climate/ETo options]\r\nshowgeneralinfo=0\r\nwindaskmday=0\r\n");
    ui_->answers = {Answer::Ok};
    main_->Action(Command::LoadDefault)->trigger();
    QVERIFY(!ws_->options.windaskmday);
    QVERIFY(std::abs(std::stod(Cell(Climate(), 2, kWind)) - std::stod(wind) / 86.4) < 0.06);
  }

  // An adjusted rice schedule hides the rice pages, and OK leaves its adjustments; with the
  // rice page shown, OK drops them and the schedule runs again.
  void adjustedRiceScheduleKeepsItsPages() {
    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/RICE.SES");
    QVERIFY(main_->Action(Command::Schedule)->isEnabled());
    main_->Action(Command::Schedule)->trigger();
    QVERIFY(frame().Window(WindowSlot::RiceSchedule));
    ws_->session.ScheduleAdjusted = true;
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(!d->PageShown(OptionPage::Rice));
    QVERIFY(!d->PageShown(OptionPage::LandPrep));
    QVERIFY(d->PageShown(OptionPage::NonRice));
    d->List("RiceTimingComboBox")->setCurrentIndex(9);
    d->OkButton()->click();
    QVERIFY(ws_->session.ScheduleAdjusted);
    QCOMPARE(int(ws_->options.ricetimopt), 2);

    // The tool button of the schedule window shows the rice pages only.
    frame().BringToFront(frame().Window(WindowSlot::RiceSchedule));
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Schedule));
    ws_->session.ScheduleAdjusted = false;
    d->Prepare(OptionsOpening::ActiveModule);
    QVERIFY(d->PageShown(OptionPage::Rice));
    QVERIFY(d->PageShown(OptionPage::LandPrep));
    QVERIFY(!d->PageShown(OptionPage::NonRice));
    ws_->session.ScheduleAdjusted = true;
    d->List("RiceTimingComboBox")->setCurrentIndex(9);
    d->OkButton()->click();
    QVERIFY(!ws_->session.ScheduleAdjusted);
    QCOMPARE(int(ws_->options.ricetimopt), 10);
  }

  void fileLocations() {
    TFoldersForm* f = main_->FoldersDialog();
    ws_->session.Default(FolderKind::Rain) = "/data/rain";
    f->Prepare();
    QCOMPARE(f->Field(FolderKind::Rain)->text(), QStringLiteral("/data/rain"));
    QVERIFY(f->Field(FolderKind::Rain)->isReadOnly());
    f->Field(FolderKind::Crop)->setText(QString::fromStdString(home_->File("crops")));
    f->OkButton()->click();
    QCOMPARE(ws_->session.Default(FolderKind::Crop), home_->File("crops"));
    QCOMPARE(ws_->session.Current(FolderKind::Crop), home_->File("crops"));
    QCOMPARE(ws_->session.Current(FolderKind::Rain), std::string("/data/rain"));
    // Save as default writes the folders; only OK leaves then.
    f->Prepare();
    f->Field(FolderKind::Reports)->setText(QStringLiteral("/data/reports"));
    ui_->answers = {Answer::Ok};
    f->SaveDefaultButton()->click();
    QVERIFY(!f->CancelButton()->isEnabled());
    SessionState read;
    QVERIFY(ReadFolders(ws_->SettingsFile, read, ws_->texts));
    QCOMPARE(read.Default(FolderKind::Reports), std::string("/data/reports"));
    QCOMPARE(read.Default(FolderKind::Crop), home_->File("crops"));
    // The directory dialog puts the folder chosen into the field.
    TDirSelectForm* dir = f->DirSelect();
    dir->SetPath(QString::fromStdString(home_->path()));
    QCOMPARE(dir->PathLabel()->text(), QString::fromStdString(home_->path()));
  }
};

VESKARO_QTEST_MAIN(OptionsTest)

#include "test_options.moc"
