// The dry-crop and rice windows driven offscreen: every example crop file opened and saved again
// byte for byte, the window following the file's crop kind, fields checked as they are left,
// the rice stage order and direct sowing, the planting date, saving refused for an incomplete
// crop or a wrong extension, the save question, the New menu and the example sessions.
#include <QCheckBox>
#include <QLabel>

#include "ui/windows/crop/vskcrop.h"
#include "ui/windows/crop/vskrice.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class CropWindowTest : public MainWindowFixture {
  Q_OBJECT

  TCropDataForm* CropWindow() {
    if (auto* w = qobject_cast<TCropDataForm*>(frame().Window(WindowSlot::Crop))) return w;
    return qobject_cast<TCropDataForm*>(frame().Window(WindowSlot::Rice));
  }
  TRiceForm* Rice() { return qobject_cast<TRiceForm*>(frame().Window(WindowSlot::Rice)); }
  // Types into a field and leaves it, as the user does.
  void Enter(CropField field, const QString& text) {
    QLineEdit* e = CropWindow()->Field(field);
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClick(e, Qt::Key_Return);
  }
  QString Text(CropField field) { return CropWindow()->Field(field)->text(); }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void everyExampleSavesAgainByteForByte() {
    for (const char* name :
         {"MAIZE.CRO", "BEANS.CRO", "POTATO.CRO", "TOMATO.CRO", "RICE.CRO", "RICEDS.CRO"}) {
      const std::string path = Example(name);
      main_->OpenCommandLineFile(path);
      QVERIFY2(CropWindow(), name);
      const bool dry = std::string(name).rfind("RICE", 0) != 0;
      QCOMPARE(bool(frame().Window(WindowSlot::Crop)), dry);
      QCOMPARE(bool(frame().Window(WindowSlot::Rice)), !dry);
      QVERIFY(frame().ModuleButtonDown(ModuleButton::Crop));
      QVERIFY(CropWindow()->windowTitle().endsWith(QString::fromStdString(path)));
      QVERIFY(!Text(CropField::Name).isEmpty());
      const std::string copy = home_->File(std::string("copy-") + name);
      ui_->dialogAnswers = {copy};
      main_->Action(Command::SaveAs)->trigger();
      QCOMPARE(ReadText(copy), ReadText(path));
    }
    QVERIFY(ui_->TextsOf("error").empty());
  }

  // File > Open in the dry-crop window with a rice file: the rice window takes its place.
  void openingARiceFileSwitchesTheWindow() {
    main_->OpenCommandLineFile(Example("MAIZE.CRO"));
    QVERIFY(frame().Window(WindowSlot::Crop));
    QCOMPARE(Text(CropField::TotalDays), QStringLiteral("180"));
    ui_->dialogAnswers = {Example("RICE.CRO")};
    main_->Action(Command::Open)->trigger();
    QVERIFY(!frame().Window(WindowSlot::Crop));
    QVERIFY(Rice());
    QVERIFY(!ws_->session.CropIsDry);
    QVERIFY(Rice()->Field(CropField::LengthNursery)->isEnabled());
    QCOMPARE(Rice()->DateLabel()->text(), QStringLiteral("Transplanting date"));
    QCOMPARE(main_->Recent(RecentKind::Crop).Entries().size(), size_t(1));
  }

  void dryCropFieldsAreCheckedWhenLeft() {
    ws_->session.CropIsDry = true;
    main_->ModuleButtonWidget(ModuleButton::Crop)->click();
    QVERIFY(frame().Window(WindowSlot::Crop));
    Enter(CropField::PlantingDate, QStringLiteral("0103"));
    int column = 0;
    for (CropField f : {CropField::LengthInitial, CropField::LengthDevelopment,
                        CropField::LengthMid, CropField::LengthLate})
      Enter(f, QString::number(std::array{30, 40, 50, 30}[column++]));
    QCOMPARE(Text(CropField::TotalDays), QStringLiteral("150"));
    QCOMPARE(Text(CropField::Harvest), QStringLiteral("28/07"));
    Enter(CropField::KcInitial, QStringLiteral("2.5"));
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(Text(CropField::KcInitial), QString());
    Enter(CropField::KcMid, QStringLiteral("1.2"));
    QCOMPARE(Text(CropField::KcMid), QStringLiteral("1.20"));
    QCOMPARE(ws_->crop.Kc[3], 1.2);
    // The typing limit of a stage length is three characters.
    Enter(CropField::LengthMid, QStringLiteral("1234"));
    QCOMPARE(ws_->crop.StageLength[3], 123);
    Enter(CropField::LengthMid, QString());
    QCOMPARE(Text(CropField::TotalDays), QString());
    QCOMPARE(Text(CropField::Harvest), QString());
    // An invalid date: the message, and the date held before shows again; the crop state does
    // not change.
    ws_->session.StatusOf(DataKind::Crop) = dsSaved;
    Enter(CropField::PlantingDate, QStringLiteral("3104"));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Invalid date (date should be of type dd/mm)"}));
    QCOMPARE(Text(CropField::PlantingDate), QStringLiteral("01/03"));
    QCOMPARE(FormatDayMonth(ws_->session.PlantingDate), std::string("01/03"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Crop)), int(dsSaved));
  }

  // Day and month may be typed with one digit each, in the crop and in the rice window.
  void datesTypedWithOneDigit() {
    for (bool dry : {true, false}) {
      ws_->session.CropIsDry = dry;
      main_->ModuleButtonWidget(ModuleButton::Crop)->click();
      QVERIFY(CropWindow());
      const struct {
        const char* typed;
        const char* shown;
      } cases[] = {{"25/3", "25/03"}, {"1/3", "01/03"}, {"1/12", "01/12"}, {"0105", "01/05"}};
      for (const auto& c : cases) {
        Enter(CropField::PlantingDate, QString::fromLatin1(c.typed));
        QCOMPARE(Text(CropField::PlantingDate), QString::fromLatin1(c.shown));
        QCOMPARE(FormatDayMonth(ws_->session.PlantingDate), std::string(c.shown));
      }
      QVERIFY(ui_->TextsOf("error").empty());
      ui_->answers = {Answer::No};
      QVERIFY(host().CloseAllWindows());
      ui_->answers.clear();
    }
  }

  // Typing marks the crop changed before the field is left; an incomplete crop is not saved,
  // a wrong extension asks again, and closing asks the save question.
  void savingAndClosingAChangedCrop() {
    const std::string path = Example("MAIZE.CRO");
    main_->OpenCommandLineFile(path);
    QLineEdit* kc = CropWindow()->Field(CropField::KcLate);
    kc->setFocus();
    QTest::keyClick(kc, Qt::Key_End);
    QTest::keyClick(kc, Qt::Key_Backspace);
    QTest::keyClicks(kc, QStringLiteral("5"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Crop)), int(dsChanged));
    ui_->dialogAnswers = {home_->File("maize.txt"), home_->File("maize2")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"File extension for this file type should be .CRO"}));
    QCOMPARE(ws_->session.File(DataKind::Crop), home_->File("maize2.CRO"));
    QCOMPARE(ws_->crop.Kc[4], 0.35);  // 0.3 typed and 5 added back: the same value
    ui_->shown.clear();
    Enter(CropField::YieldSeason, QString());
    ui_->dialogAnswers = {home_->File("part.CRO")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"Incomplete crop or soil data cannot be saved"}));
    QVERIFY(!std::filesystem::exists(home_->File("part.CRO")));
    ui_->answers = {Answer::Cancel};
    QVERIFY(!host().CloseAllWindows());
    QVERIFY(CropWindow());
    QCOMPARE(ui_->TextsOf("ask").back(), std::string("Save changes to current crop data ?"));
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Crop)), int(dsNone));
  }

  void riceStagesAndDirectSowing() {
    main_->OpenCommandLineFile(Example("RICE.CRO"));
    QVERIFY(Rice());
    Enter(CropField::PlantingDate, QStringLiteral("0101"));
    Enter(CropField::LengthNursery, QStringLiteral("10"));  // land preparation is 20
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Nursery period must be longer than land preparation stage"}));
    QCOMPARE(Text(CropField::LengthNursery), QStringLiteral("30"));
    Enter(CropField::LengthNursery, QStringLiteral("25"));
    QCOMPARE(Text(CropField::TotalDays), QStringLiteral("175"));
    QCOMPARE(Text(CropField::Harvest), QStringLiteral("30/05"));
    QVERIFY(ui_->TextsOf("message").empty());
    // Direct sowing: no nursery, the sowing date, and the crop counts as changed.
    ws_->session.StatusOf(DataKind::Crop) = dsSaved;
    Rice()->DirectSowingBox()->click();
    QVERIFY(ws_->crop.DirectSowing);
    QCOMPARE(Text(CropField::TotalDays), QStringLiteral("150"));
    QCOMPARE(Text(CropField::Harvest), QStringLiteral("30/05"));
    QVERIFY(!Rice()->Field(CropField::LengthNursery)->isEnabled());
    QVERIFY(!Rice()->Field(CropField::NurseryArea)->isEnabled());
    QCOMPARE(Rice()->DateLabel()->text(), QStringLiteral("Sowing date"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Crop)), int(dsChanged));
    // Land preparation beyond the nursery is allowed now; unticking lengthens the nursery.
    Enter(CropField::LengthLandPrep, QStringLiteral("30"));
    QCOMPARE(ws_->crop.StageLength[6], 30);
    ui_->shown.clear();
    Rice()->DirectSowingBox()->click();
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Nursery period must be longer than land preparation stage"}));
    QCOMPARE(Text(CropField::LengthNursery), QStringLiteral("30"));
  }

  // New > Crop > Rice from the dry-crop window: an empty transplanted rice, and the next new
  // crop is rice.
  void newRiceReplacesTheDryCrop() {
    main_->OpenCommandLineFile(Example("MAIZE.CRO"));
    main_->NewAction(WindowSlot::Rice)->trigger();
    QVERIFY(!frame().Window(WindowSlot::Crop));
    QVERIFY(Rice());
    QVERIFY(!ws_->session.CropIsDry);
    QVERIFY(!ws_->options.newcropnotrice);
    QCOMPARE(Text(CropField::Name), QString());
    QVERIFY(Rice()->windowTitle().endsWith(QStringLiteral("untitled")));
    QVERIFY(!Rice()->DirectSowingBox()->isChecked());
    main_->NewAction(WindowSlot::Crop)->trigger();
    QVERIFY(frame().Window(WindowSlot::Crop));
    QVERIFY(ws_->options.newcropnotrice);
  }

  // The example sessions open every window they name, and nothing is left without one.
  void exampleSessionsOpenAllTheirWindows() {
    for (const auto& [session, crop] :
         {std::pair{"MAIZE.SES", WindowSlot::Crop}, std::pair{"RICE.SES", WindowSlot::Rice}}) {
      main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/" + session);
      for (WindowSlot slot :
           {WindowSlot::MonthEToPM, WindowSlot::MonthRain, crop, WindowSlot::Soil})
        QVERIFY2(frame().Window(slot), session);
      QVERIFY(ui_->TextsOf("information").empty());
      QVERIFY(ui_->TextsOf("error").empty());
      main_->Action(Command::CloseSession)->trigger();
    }
  }
};

VESKARO_QTEST_MAIN(CropWindowTest)

#include "test_cropwindows.moc"
