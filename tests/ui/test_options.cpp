// The options and file-location dialogs driven offscreen: the pages shown from the menu and
// from the tool button, the climate data converted when a unit changes (and back), the list
// rules, the fields checked when left, the rice limits on OK, "Save as default" and "Reset to
// KELD defaults" that leave OK as the only way out, and the default folders.
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>

#include "core/vsksettings.h"
#include "output/vskclimatetable.h"
#include "ui/base/vskqtext.h"
#include "ui/dialogs/vskfoldersform.h"
#include "ui/dialogs/vskoptionsform.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

// Every option away from its default, within the ranges and choices of the dialog.
Options NonDefaultOptions() {
  Options o;
  o.showgeneralinfo = false;
  o.showetoinfo = false;
  o.newetotype = 2;
  o.newtempnotaverage = false;
  o.humidityasperc = false;
  o.windaskmday = false;
  o.etoasmmday = false;
  o.sunshineunit = SunshineUnit::Percent;
  o.newraintype = 1;
  o.ermethod = 2;
  o.erfixperc = 75;
  o.raina = 0.6;
  o.rainb = -7;
  o.rainc = 0.75;
  o.raind = 18;
  o.rainx = 60;
  o.newcropnotrice = false;
  o.Set(DryTiming::FixedIntervalPerStage);
  o.Set(DryApplication::FixedDepth);
  o.deplram = 70;
  o.timdepl = 35;
  o.yielddefi = 15;
  o.fixirridept = 45;
  o.fieldcapcorr = 95;
  o.appleff = 65;
  o.Set(RiceTiming::ThresholdPerStage);
  o.Set(RiceApplication::RefillLevelPerStage);
  o.ricetwd = 6;
  o.ricetdesat = 90;
  o.ricetdepl = 110;
  o.ricetyieldred = 12;
  o.ricecontinuous = 8;
  o.riceawd = 90;
  o.riceasat = 95;
  o.riceafc = 85;
  o.riceafixeddepth = 45;
  o.riceappleff = 60;
  // Stage 0 of timfixint and useretred keeps its default, while the rice arrays are set at all
  // five stages; the second-choice arrays cycle through 1 to 3, for example 1 + s % 3 gives 1, 2,
  // 3, 1, 2 for s = 0..4.
  for (int s = 0; s <= 4; ++s) {
    if (s > 0) {
      o.timfixint[s] = static_cast<byte>(10 + s);
      o.useretred[s] = static_cast<byte>(20 + s);
    }
    o.ricetfixedany1[s] = 30 + s;
    o.ricetfixedany2[s] = 1 + s % 3;
    o.ricetfixedint[s] = 11 + s;
    o.ricetetred[s] = 21 + s;
    o.riceafixedany1[s] = 40 + s;
    o.riceafixedany2[s] = 1 + (s + 1) % 3;
  }
  o.userdefpuddlepercrate = 4.5;
  o.soakbelowpuddledepth = 12;
  o.prepuddletdesat = 90;
  o.prepuddletdepl = 25;
  o.prepuddleafixeddepth = 55;
  o.prepuddleasat = 95;
  o.puddletwd = 3;
  o.puddletdesat = 25;
  o.puddleawd = 45;
  o.puddleasat = 90;
  o.puddleafixeddepth = 55;
  o.Set(PrePuddlingTiming::FixedDesaturation);
  o.Set(PrePuddlingApplication::FixedDepth);
  o.Set(PuddlingTiming::FixedDesaturation);
  o.Set(PuddlingApplication::FixedDepth);
  o.Set(PercolationChange::Linear);
  o.Set(MaxPercolation::UserDefined);
  return o;
}

// Each test slot starts the program in init and ends it in cleanup; the dialog is taken from the
// main window and reused, and each showing begins with Prepare, which loads the controls from the
// current options.
class OptionsTest : public MainWindowFixture {
  Q_OBJECT

  TOptionsForm* Dialog() { return main_->OptionsDialog(); }
  // The controls by the object names of the option tables.
  static QComboBox* List(QWidget* d, const char* name) {
    // findChild searches all descendants, so the object name alone picks the control wherever its
    // page sits.
    return d->findChild<QComboBox*>(QString::fromLatin1(name));
  }
  static QLineEdit* Field(QWidget* d, const char* name) {
    return d->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  static QStackedWidget* Stack(QWidget* d, const char* name) {
    return d->findChild<QStackedWidget*>(QString::fromLatin1(name));
  }
  // Types into a field and leaves it.
  static void Enter(QLineEdit* e, const QString& text) {
    // setText alone leaves isModified false and sends no editingFinished, which typing and leaving
    // the field would; both are set here so the dialog's check on leaving runs as for a user.
    e->setFocus();
    e->setText(text);
    e->setModified(true);
    emit e->editingFinished();
  }
  // The action is queued with a zero timer so it runs inside the modal loop that the menu action
  // starts; anything else that is modal is closed first so the test cannot hang, and a dialog the
  // action left open is rejected so exec returns.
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
      // Index 1 turns humidity from % into kPa; the open climate window converts its values at
      // once, so the kPa text differs and stays below 10, while the wind column is untouched.
      List(d, "OptionsHumidityComboBox")->setCurrentIndex(1);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QVERIFY(!ws_->options.humidityasperc);
    // Changing a unit marks the session as changed.
    QCOMPARE(int(ws_->session.SessionChanged), 1);
    const std::string kpa = Cell(Climate(), 2, kHum);
    QVERIFY2(kpa != percent && std::stod(kpa) < 10, kpa.c_str());
    QCOMPARE(Cell(Climate(), 2, kWind), wind);
    // Back to %: the values the file gave.
    WhenDialogShows([](TOptionsForm* d) {
      QCOMPARE(List(d, "OptionsHumidityComboBox")->currentIndex(), 1);
      List(d, "OptionsHumidityComboBox")->setCurrentIndex(0);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    // Switching back to % restores the very text the file gave, so the conversion loses nothing
    // shown.
    QCOMPARE(Cell(Climate(), 2, kHum), percent);
  }

  // The fourth sunshine unit: the Sun column of the open window shows the radiation its
  // sunshine gives, headed "Radiation"; back to hours the values are those of the file.
  void radiationUnitShowsTheRadiationOfTheSunshine() {
    OpenMonthly();
    const std::string hours = Cell(Climate(), 2, kSun);
    WhenDialogShows([](TOptionsForm* d) {
      QCOMPARE(List(d, "OptionsSunComboBox")->count(), 4);
      QCOMPARE(List(d, "OptionsSunComboBox")->itemText(3), QStringLiteral("Radiation (MJ/m²/day)"));
      List(d, "OptionsSunComboBox")->setCurrentIndex(3);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QCOMPARE(int(ws_->options.sunshineunit), int(SunshineUnit::Radiation));
    QCOMPARE(Cell(Climate(), 0, kSun), std::string("Radiation"));
    QCOMPARE(Cell(Climate(), 1, kSun), std::string("MJ/m²/day"));
    const std::string radiation = Cell(Climate(), 2, kSun);
    // The shown radiation must lie within 0.05 of SunshineShown for the first month row, which
    // allows for the one-decimal rounding of the cell.
    QVERIFY2(std::abs(std::stod(radiation) - SunshineShown(*ws_, PeriodKind::Month, 1, 0)) <= 0.05,
             radiation.c_str());
    QVERIFY(radiation != hours);
    WhenDialogShows([](TOptionsForm* d) {
      QCOMPARE(List(d, "OptionsSunComboBox")->currentIndex(), 3);
      List(d, "OptionsSunComboBox")->setCurrentIndex(0);
      d->OkButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QCOMPARE(Cell(Climate(), 2, kSun), hours);
  }

  void cancelKeepsEverything() {
    OpenMonthly();
    const std::string wind = Cell(Climate(), 2, kWind);
    WhenDialogShows([](TOptionsForm* d) {
      List(d, "OptionsWindComboBox")->setCurrentIndex(1);
      Field(d, "ApplEffIntEdit")->setText(QStringLiteral("55"));
      // Cancel drops both the wind unit and the application efficiency typed; the options keep
      // windaskmday and appleff 70, and the window keeps its wind values.
      d->CancelButton()->click();
    });
    main_->Action(Command::Options)->trigger();
    QVERIFY(ws_->options.windaskmday);
    QCOMPARE(ws_->options.appleff, 70);
    QCOMPARE(Cell(Climate(), 2, kWind), wind);
    // The next showing starts from the options again.
    Dialog()->Prepare(OptionsOpening::AllPages);
    QCOMPARE(List(Dialog(), "OptionsWindComboBox")->currentIndex(), 0);
    QCOMPARE(Field(Dialog(), "ApplEffIntEdit")->text(), QStringLiteral("70"));
  }

  void toolButtonShowsThePageOfTheActiveModule() {
    OpenMonthly();
    QToolButton* button = main_->ToolButton(ToolId::Options);
    QVERIFY(button->isEnabled());
    // From the toolbar only the page of the active module is shown: ETo for the climate window,
    // Rain after the rain module is chosen, and for the soil module the button is disabled.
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
    QComboBox* temp = List(d, "OptionsTempComboBox");
    temp->setCurrentIndex(1);
    // ETo type index 1 forces the temperature list back to index 0 and disables it; index 0
    // enables it again.
    List(d, "OptionsEToTypeComboBox")->setCurrentIndex(1);
    QCOMPARE(temp->currentIndex(), 0);
    QVERIFY(!temp->isEnabled());
    List(d, "OptionsEToTypeComboBox")->setCurrentIndex(0);
    QVERIFY(temp->isEnabled());

    QComboBox* timing = List(d, "timingcombobox");
    // Timing index 7 disables the application list and hides its page stack; index 3 enables it
    // and shows timing page 3.
    timing->setCurrentIndex(7);
    QVERIFY(!List(d, "applicationcombobox")->isEnabled());
    QVERIFY(Stack(d, "ApplicationPages")->isHidden());
    timing->setCurrentIndex(3);
    QVERIFY(List(d, "applicationcombobox")->isEnabled());
    QCOMPARE(Stack(d, "TimingPages")->currentIndex(), 3);
    List(d, "RiceTimingComboBox")->setCurrentIndex(8);
    QVERIFY(!List(d, "RiceApplicationComboBox")->isEnabled());
    List(d, "PuddlingApplicationComboBox")->setCurrentIndex(2);
    QCOMPARE(Stack(d, "PuddlingApplicationPages")->currentIndex(), 2);

    // OK stores the lists; the estimation mode is the one for new climate data.
    List(d, "OptionsEToTypeComboBox")->setCurrentIndex(1);
    d->OkButton()->click();
    // OK stores each list as its index plus one: timing index 3 becomes timopt 4, rice timing 8
    // becomes 9, puddling application 2 becomes 3.
    QCOMPARE(int(ws_->options.timopt), 4);
    QCOMPARE(int(ws_->options.ricetimopt), 9);
    QCOMPARE(int(ws_->options.puddlingapplopt), 3);
    QVERIFY(ws_->options.newtempnotaverage);
    // ETo type index 1 chosen at OK makes new climate data estimated, and the next Prepare keeps
    // the temperature list disabled.
    QVERIFY(frame().EstimateNewData());
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(!List(d, "OptionsTempComboBox")->isEnabled());
  }

  void fieldsAreCheckedWhenLeft() {
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    // An empty efficiency is out of range: one message, the field set to 1 and shown in red.
    Enter(Field(d, "ApplEffIntEdit"), QString());
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(Field(d, "ApplEffIntEdit")->text(), QStringLiteral("1"));
    QVERIFY(Field(d, "ApplEffIntEdit")->styleSheet().contains(QStringLiteral("red")));
    // 0.60 is rewritten as 0.6 without a message, so only three messages come from the four
    // entries.
    Enter(Field(d, "rainaRealEdit"), QStringLiteral("0.60"));
    QCOMPARE(Field(d, "rainaRealEdit")->text(), QStringLiteral("0.6"));
    // 1200 is cut to 999, and the label that repeats rainx follows the field.
    Enter(Field(d, "rainxintedit"), QStringLiteral("1200"));
    QCOMPARE(Field(d, "rainxintedit")->text(), QStringLiteral("999"));
    QCOMPARE(d->RainXLabel()->text(), QStringLiteral("999"));
    // The percolation rate is bounded by the soil's rate, 30 mm/day without soil data.
    Enter(Field(d, "UserDefPuddlePercRateRealEdit"), QStringLiteral("45"));
    QCOMPARE(Field(d, "UserDefPuddlePercRateRealEdit")->text(), QStringLiteral("30"));
    QCOMPARE(ui_->TextsOf("message").size(), size_t(3));
    d->ErMethod()->button(3)->setChecked(true);
    // OK stores the corrected field values and the checked button 3 of the effective rain method
    // as ermethod 3.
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
    // A % desaturation value over 100 is reset, as is a refill over 100 % of field capacity; the %
    // critical depletion value of 150 is kept.
    List(d, "RiceTBox1")->setCurrentIndex(1);  // % desat.
    Field(d, "RiceTFixedAny1IntEdit")->setText(QStringLiteral("150"));
    List(d, "ricetbox2")->setCurrentIndex(2);  // % crit.depl.
    Field(d, "RiceTFixedAny2IntEdit")->setText(QStringLiteral("150"));
    List(d, "riceabox3")->setCurrentIndex(2);  // % of FC
    Field(d, "riceafixedany3intedit")->setText(QStringLiteral("120"));
    d->OkButton()->click();
    // Both warnings come at OK, not when the fields were typed.
    QCOMPARE(ui_->TextsOf("warning"),
             Strings({"(De-)saturation value(s) out of range\rValue was reset to 100%",
                      "Refill to ..% FC out of range\rValue was reset to 100%"}));
    // Box k keeps its value in ricetfixedany1[k] and its list choice plus one in
    // ricetfixedany2[k]: box 1 at index 1 gives 100 and 2, box 2 keeps 150.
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
    List(d, "OptionsSunComboBox")->setCurrentIndex(2);
    Field(d, "YieldDefiIntEdit")->setText(QStringLiteral("25"));
    ui_->answers = {Answer::Ok};
    // Save as default, once confirmed, writes the current controls to the settings file and
    // disables Cancel, leaving OK as the only way out.
    d->SaveDefaultButton()->click();
    QVERIFY(!d->CancelButton()->isEnabled());
    Options stored;
    QVERIFY(ReadOptions(ws_->SettingsFile, stored, false, false, ws_->texts));
    QCOMPARE(int(stored.yielddefi), 25);
    // Sunshine list index 2 is stored as the Fraction unit, which turns the hours in the window
    // into values below 1 after OK.
    QCOMPARE(int(stored.sunshineunit), int(SunshineUnit::Fraction));
    d->OkButton()->click();
    const std::string fraction = Cell(Climate(), 2, kSun);
    QVERIFY2(!fraction.empty() && std::stod(fraction) < 1, fraction.c_str());

    // Reset: the built-in defaults, the data back in hours, and again only OK.
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(d->CancelButton()->isEnabled());
    // SessionChanged is cleared first so that reset is seen setting it again.
    ws_->session.SessionChanged = 0;
    ui_->answers = {Answer::Ok};
    // Reset loads the built-in defaults at once: yielddefi 10 in the options and in its field,
    // sunshine back to hours, and again Cancel disabled.
    d->ResetButton()->click();
    QVERIFY(!d->CancelButton()->isEnabled());
    QCOMPARE(int(ws_->options.yielddefi), 10);
    QCOMPARE(Field(d, "YieldDefiIntEdit")->text(), QStringLiteral("10"));
    QCOMPARE(List(d, "OptionsSunComboBox")->currentIndex(), 0);
    QCOMPARE(int(ws_->session.SessionChanged), 1);
    d->OkButton()->click();
    // After OK the sunshine column shows the text it had before the fraction unit, so the two
    // conversions give back the file's values.
    QCOMPARE(Cell(Climate(), 2, kSun), sunshine);
  }

  void loadDefaultConvertsTheDataToTheUnitsLoaded() {
    OpenMonthly();
    const std::string wind = Cell(Climate(), 2, kWind);
    // A settings file with only windaskmday=0 sets wind to m/s; loading it converts the open
    // window, dividing km/day by 86.4, within 0.06 for the rounding of the shown values.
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
    // With the schedule marked adjusted, Prepare hides the rice and land preparation pages; the
    // rice timing chosen on the hidden page is not stored, so ricetimopt stays 2 and the
    // adjustments stay.
    ws_->session.ScheduleAdjusted = true;
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    QVERIFY(!d->PageShown(OptionPage::Rice));
    QVERIFY(!d->PageShown(OptionPage::LandPrep));
    QVERIFY(d->PageShown(OptionPage::NonRice));
    List(d, "RiceTimingComboBox")->setCurrentIndex(9);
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
    // The adjusted mark is set after Prepare, with the rice page already shown; OK then stores
    // rice timing 9 as 10 and clears the mark.
    ws_->session.ScheduleAdjusted = true;
    List(d, "RiceTimingComboBox")->setCurrentIndex(9);
    d->OkButton()->click();
    QVERIFY(!ws_->session.ScheduleAdjusted);
    QCOMPARE(int(ws_->options.ricetimopt), 10);
  }

  // A settings file whose every option differs from its default goes through the dialog
  // unchanged: loaded into the pages and saved from them, the file keeps its bytes.
  void settingsFileKeepsItsBytesThroughTheDialog() {
    // WriteOptions writes every non-default value; LoadDefault reads it back into the options the
    // pages are prepared from.
    QVERIFY(WriteOptions(ws_->SettingsFile, NonDefaultOptions(), ws_->texts));
    const std::string before = ReadText(ws_->SettingsFile);
    ui_->answers = {Answer::Ok};
    main_->Action(Command::LoadDefault)->trigger();
    TOptionsForm* d = Dialog();
    d->Prepare(OptionsOpening::AllPages);
    // The option set back to its defaults except for the options the dialog does not show:
    // what is saved comes from the controls.
    const Options loaded = ws_->options;
    Options& o = ws_->options;
    o = Options();
    o.showgeneralinfo = loaded.showgeneralinfo;
    o.showetoinfo = loaded.showetoinfo;
    o.newetotype = loaded.newetotype;
    o.newraintype = loaded.newraintype;
    o.newcropnotrice = loaded.newcropnotrice;
    o.timfixint[0] = loaded.timfixint[0];
    o.useretred[0] = loaded.useretred[0];
    o.ricetfixedany1[0] = loaded.ricetfixedany1[0];
    o.ricetfixedany2[0] = loaded.ricetfixedany2[0];
    o.ricetfixedint[0] = loaded.ricetfixedint[0];
    o.ricetetred[0] = loaded.ricetetred[0];
    o.riceafixedany1[0] = loaded.riceafixedany1[0];
    o.riceafixedany2[0] = loaded.riceafixedany2[0];
    ui_->answers = {Answer::Ok};
    d->SaveDefaultButton()->click();
    // No warning means no value of the file was out of a dialog limit.
    QCOMPARE(ui_->TextsOf("warning").size(), size_t(0));
    QCOMPARE(ReadText(ws_->SettingsFile), before);
  }

  // In each language the texts are the catalogue's, also those composed from a catalogue text
  // (the words of the rain formula), and every page caption shows whole, on the outer and the
  // inner tabs, however narrow the dialog is made.
  void textsAndWholeCaptionsInEveryLanguage() {
    TOptionsForm* d = Dialog();
    for (const char* language : {"en", "fr", "es"}) {
      // In each language the dialog is prepared anew so its texts come from that catalogue.
      QVERIFY(main_->ChooseLanguage(language, true));
      d->Prepare(OptionsOpening::AllPages);
      // The part of the formula text before its first %s must be the whole text of one label,
      // spaces trimmed.
      const QString words = QText(*ws_, Msg::OptErFormula1).split(QStringLiteral("%s"))[0];
      bool found = false;
      for (const QLabel* label : d->findChildren<QLabel*>())
        found = found || label->text() == words.trimmed();
      QVERIFY2(found, qPrintable(words));
      QCOMPARE(d->windowTitle(), QText(*ws_, Msg::OptCaption));
      d->show();
      // As narrow as the dialog lets itself be made.
      d->resize(1, 1);
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      for (QTabWidget* tabs : {d->Pages(), d->LandPrepPages()}) {
        // The inner land preparation tabs may be hidden while their outer page is not current, so
        // only the outer tabs must be visible.
        QVERIFY(tabs->isVisible() || tabs == d->LandPrepPages());
        tabs->setCurrentIndex(tabs->count() - 1);
        QTabBar* bar = tabs->tabBar();
        // Each tab as wide as its caption asks, none elided or scrolled away.
        const QString last = bar->tabText(bar->count() - 1);
        // Each bar must be at least as wide as its size hint and its last tab must end inside it,
        // so no caption is elided or scrolled out of sight.
        QVERIFY2(bar->width() >= bar->sizeHint().width(), qPrintable(language + last));
        QVERIFY2(bar->tabRect(bar->count() - 1).right() < bar->width(), qPrintable(last));
      }
      d->hide();
    }
    // After the loop the fifth outer tab carries the land preparation caption of the last language
    // chosen.
    QCOMPARE(d->Pages()->tabText(4), QText(*ws_, Msg::OptTabLandPrep));
  }

  void fileLocations() {
    TFoldersForm* f = main_->FoldersDialog();
    // The default rain folder set in the session appears in a read-only field, so only the other
    // folders are edited in the dialog.
    ws_->session.Default(FolderKind::Rain) = "/data/rain";
    f->Prepare();
    QCOMPARE(f->Field(FolderKind::Rain)->text(), QStringLiteral("/data/rain"));
    QVERIFY(f->Field(FolderKind::Rain)->isReadOnly());
    f->Field(FolderKind::Crop)->setText(QString::fromStdString(home_->File("crops")));
    // OK stores the typed crop folder as both default and current folder, while the current rain
    // folder follows its default.
    f->OkButton()->click();
    QCOMPARE(ws_->session.Default(FolderKind::Crop), home_->File("crops"));
    QCOMPARE(ws_->session.Current(FolderKind::Crop), home_->File("crops"));
    QCOMPARE(ws_->session.Current(FolderKind::Rain), std::string("/data/rain"));
    // Save as default writes the folders; only OK leaves then.
    f->Prepare();
    f->Field(FolderKind::Reports)->setText(QStringLiteral("/data/reports"));
    ui_->answers = {Answer::Ok};
    // Once Save as default is confirmed, Cancel is disabled; the settings file then holds both the
    // reports folder just typed and the crop folder from the earlier OK.
    f->SaveDefaultButton()->click();
    QVERIFY(!f->CancelButton()->isEnabled());
    SessionState read;
    QVERIFY(ReadFolders(ws_->SettingsFile, read, ws_->texts));
    QCOMPARE(read.Default(FolderKind::Reports), std::string("/data/reports"));
    QCOMPARE(read.Default(FolderKind::Crop), home_->File("crops"));
    // The directory dialog puts the folder chosen into the field.
    TDirSelectForm* dir = f->DirSelect();
    // Setting a path in the directory dialog shows it in its path label.
    dir->SetPath(QString::fromStdString(home_->path()));
    QCOMPARE(dir->PathLabel()->text(), QString::fromStdString(home_->path()));
  }
};

VESKARO_QTEST_MAIN(OptionsTest)

#include "test_options.moc"
