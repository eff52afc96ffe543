// The soil window driven offscreen: a file opened and saved again byte for byte, fields
// checked as they are left, the derived values, the rice box, the water-level check when the
// window is left, an incomplete soil refused, and closing that always lets the soil go.
#include <QComboBox>
#include <QGroupBox>

#include "ui/windows/soil/vsksoil.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class SoilWindowTest : public MainWindowFixture {
  Q_OBJECT

  Tsoilform* Soil() { return qobject_cast<Tsoilform*>(frame().Window(WindowSlot::Soil)); }
  void Enter(SoilField field, const QString& text) {
    QLineEdit* e = Soil()->Field(field);
    e->setFocus();
    e->setText(text);
    e->setModified(true);
    emit e->editingFinished();
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void fileOpensAndSavesAgainByteForByte() {
    const std::string path = Example("LOAM.SOI");
    main_->OpenCommandLineFile(path);
    QVERIFY(Soil());
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Soil));
    QVERIFY(!Soil()->Field(SoilField::Name)->text().isEmpty());
    QVERIFY(!Soil()->RiceBox()->isVisible());
    ui_->dialogAnswers = {home_->File("copy")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ReadText(home_->File("copy.SOI")), ReadText(path));
  }

  void fieldsAreCheckedWhenLeft() {
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    QVERIFY(Soil());
    Enter(SoilField::TotalAvail, QStringLiteral("140"));
    Enter(SoilField::InitialDepletion, QStringLiteral("50"));
    QCOMPARE(Soil()->Field(SoilField::InitialMoisture)->text(), QStringLiteral("70.0"));
    Enter(SoilField::TotalAvail, QStringLiteral("25"));
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QVERIFY(Soil()->Field(SoilField::TotalAvail)->text().isEmpty());
    QVERIFY(Soil()->Field(SoilField::InitialMoisture)->text().isEmpty());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Soil)), int(dsChanged));
    // Incomplete: nothing is written.
    ui_->dialogAnswers = {home_->File("part.SOI")};
    main_->Action(Command::Save)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"Incomplete crop or soil data cannot be saved"}));
    QVERIFY(!std::filesystem::exists(home_->File("part.SOI")));
    // Closing asks, and lets the soil go.
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Soil)), int(dsNone));
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    QCOMPARE(Soil()->Field(SoilField::TotalAvail)->text(), QString());
    QVERIFY(Soil()->windowTitle().endsWith(QStringLiteral("untitled")));
  }

  // The file keeps the total available moisture with two significant digits: leaving the field
  // shows at once what a save keeps, and the reopened soil is the soil saved.
  void totalAvailableMoistureShowsWhatASaveKeeps() {
    main_->OpenCommandLineFile(Example("LOAM.SOI"));
    const struct {
      const char* typed;
      const char* shown;
      double held;
    } cases[] = {{"145", "150.0", 150},
                 {"99.4", "99.0", 99},
                 {"299.9", "300.0", 300},
                 {"30", "30.0", 30},
                 {"144.9", "140.0", 140}};
    for (const auto& c : cases) {
      Enter(SoilField::TotalAvail, QString::fromLatin1(c.typed));
      QCOMPARE(Soil()->Field(SoilField::TotalAvail)->text(), QString::fromLatin1(c.shown));
      QCOMPARE(ws_->soil.TotalAvailMoisture, c.held);
    }
    Enter(SoilField::TotalAvail, QStringLiteral("145"));
    const TSoilRecord typed = ws_->soil;
    const std::string saved = home_->File("typed.SOI");
    ui_->dialogAnswers = {saved};
    main_->Action(Command::SaveAs)->trigger();
    host().CloseAllWindows();
    main_->OpenCommandLineFile(saved);
    QCOMPARE(ws_->soil.TotalAvailMoisture, typed.TotalAvailMoisture);
    QCOMPARE(Soil()->Field(SoilField::TotalAvail)->text(), QStringLiteral("150.0"));
    QVERIFY(ui_->TextsOf("message").empty());
  }

  void riceDataAndTheWaterLevelCheck() {
    ws_->session.CropIsDry = false;
    main_->ModuleButtonWidget(ModuleButton::Soil)->click();
    QVERIFY(Soil()->RiceBox()->isVisible());
    Soil()->WaterTypeList()->setCurrentIndex(0);
    Enter(SoilField::WaterAtPlanting, QStringLiteral("120"));
    Enter(SoilField::MaxWaterDepth, QStringLiteral("100"));
    Enter(SoilField::MaxInfiltration, QStringLiteral("64"));
    QCOMPARE(Soil()->Field(SoilField::PuddlePerc)->text(), QStringLiteral("4.0"));
    // Leaving the window lowers the water level to the maximum depth.
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    QCOMPARE(ui_->TextsOf("error").size(), size_t(1));
    QCOMPARE(ws_->soil.WaterAtPlanting, 100);
  }
};

VESKARO_QTEST_MAIN(SoilWindowTest)

#include "test_soilwindow.moc"
