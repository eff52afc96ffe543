// The cropping pattern and scheme supply windows driven offscreen: the example session opens
// both with the figures of veskaro-cli, rows are entered and checked as the user leaves their
// fields, the browse button and the recent crop files, saving and the save question, and the
// scheme window closing itself when the pattern is incomplete.
#include <QComboBox>
#include <QToolButton>

#include "cli/vskcli.h"
#include "output/vskreport.h"
#include "ui/windows/scheme/vskcroppat.h"
#include "ui/windows/scheme/vskscheme.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class SchemeWindowTest : public MainWindowFixture {
  Q_OBJECT

  TCropPatForm* Pattern() {
    return qobject_cast<TCropPatForm*>(frame().Window(WindowSlot::CropPat));
  }
  Tschemeform* Scheme() { return qobject_cast<Tschemeform*>(frame().Window(WindowSlot::Scheme)); }
  static std::string Session(const char* name) {
    return std::string(VESKARO_EXAMPLES) + "/" + name;
  }
  // Types into a field of the pattern window and leaves it.
  void Enter(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->setText(text);
    e->setModified(true);
    emit e->editingFinished();
  }
  QLineEdit* FileBox(int k) { return Pattern()->RowWidgets(k).cropFile->lineEdit(); }
  // A new pattern whose crop folder holds the example maize and beans.
  void NewPattern() {
    Example("MAIZE.CRO");
    Example("BEANS.CRO");
    ws_->session.Default(FolderKind::Crop) = home_->File("");
    main_->NewAction(WindowSlot::CropPat)->trigger();
    QVERIFY(Pattern());
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void exampleSessionEqualsTheCommandLine() {
    main_->OpenCommandLineFile(Session("SCHEME.SES"));
    QVERIFY(Pattern());
    QVERIFY(ui_->shown.empty());
    QCOMPARE(Pattern()->NameField()->text(), QStringLiteral("Nairobi scheme"));
    QCOMPARE(FileBox(1)->text(), QStringLiteral("MAIZE.CRO"));
    QCOMPARE(Pattern()->RowWidgets(1).planting->text(), QStringLiteral("15/03"));
    QCOMPARE(Pattern()->RowWidgets(1).area->text(), QStringLiteral("40"));
    QVERIFY(!Pattern()->RowWidgets(1).harvest->text().isEmpty());
    QVERIFY(FileBox(7)->text().isEmpty());
    QVERIFY(Pattern()->windowTitle().endsWith(QStringLiteral("NAIROBI.PAT")));
    // The session has no crop: the Scheme button opens the window all the same.
    main_->ModuleButtonWidget(ModuleButton::Scheme)->click();
    QVERIFY(Scheme());
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Scheme));
    const cli::CliOutput cli =
        cli::RunCli({"scheme", "--session", Session("SCHEME.SES"), "--format", "csv"});
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(TableToCsv(Scheme()->Table()->Model()->Content()), cli.out);
    QCOMPARE(Scheme()->HeadField(0)->text(), QStringLiteral("Nairobi Dagoretti"));
    QCOMPARE(Scheme()->HeadField(2)->text(), QStringLiteral("Nairobi scheme"));
    QVERIFY(Scheme()->Table()->Model()->Content().At(2, 0).bold);
    QVERIFY(ui_->TextsOf("error").empty());
    // The Crop Pattern button brings the pattern back; Close Session closes both.
    main_->ModuleButtonWidget(ModuleButton::CropPat)->click();
    QVERIFY(frame().ModuleButtonDown(ModuleButton::CropPat));
    main_->Action(Command::CloseSession)->trigger();
    QTRY_VERIFY(!Pattern() && !Scheme());
  }

  void rowsAreCheckedWhenLeft() {
    NewPattern();
    QCOMPARE(Pattern()->windowTitle(), QStringLiteral("Cropping pattern - untitled"));
    Enter(Pattern()->RowWidgets(1).planting, QStringLiteral("15/03"));
    Enter(FileBox(1), QStringLiteral("MAIZE"));
    QCOMPARE(Pattern()->RowWidgets(1).cropName->text().toStdString(),
             TrimBlanks(ws_->pattern.Entry(1).Crop.CropName));
    QVERIFY(!Pattern()->RowWidgets(1).harvest->text().isEmpty());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsChanged));
    Enter(Pattern()->RowWidgets(1).area, QStringLiteral("60"));
    Enter(Pattern()->RowWidgets(2).planting, QStringLiteral("15/03"));
    Enter(FileBox(2), QStringLiteral("MAIZE.CRO"));
    QVERIFY(ui_->shown.empty());
    // 60 % and 50 % on the same days.
    Enter(Pattern()->RowWidgets(2).area, QStringLiteral("50"));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Total area on 15/03 is more than 100 percent"}));
    QVERIFY(Pattern()->RowWidgets(2).area->text().isEmpty());
    ui_->Clear();
    Enter(Pattern()->RowWidgets(2).planting, QStringLiteral("31/02"));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Invalid date (date should be of type dd/mm)"}));
    QCOMPARE(Pattern()->RowWidgets(2).planting->text(), QStringLiteral("15/03"));
    ui_->Clear();
    Enter(Pattern()->RowWidgets(2).area, QStringLiteral("101"));
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    Enter(FileBox(2), QStringLiteral("beans.txt"));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Invalid filename"}));
    QVERIFY(Pattern()->RowWidgets(2).cropName->text().isEmpty());
    // Row 2 incomplete: nothing is saved.
    ui_->Clear();
    Enter(FileBox(2), QStringLiteral("BEANS"));
    ui_->dialogAnswers = {home_->File("mine")};
    main_->Action(Command::Save)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"Error in cropping pattern\rData cannot be saved"}));
    QVERIFY(!std::filesystem::exists(home_->File("mine.PAT")));
    // Completed and named, it is saved; the name field is completed by the save itself.
    Enter(Pattern()->RowWidgets(2).area, QStringLiteral("40"));
    Pattern()->NameField()->setFocus();
    Pattern()->NameField()->setText(QStringLiteral("Mine"));
    Pattern()->NameField()->setModified(true);
    ui_->dialogAnswers = {home_->File("mine")};
    main_->Action(Command::Save)->trigger();
    QCOMPARE(
        ReadText(home_->File("mine.PAT")),
        std::string("VESKARO 8.0 Crop pattern data\r\n2\r\nMine\r\nMAIZE\r\n15/03/1994\r\n60\r\n"
                    "BEANS\r\n15/03/1994\r\n40\r\n"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsSaved));
    QVERIFY(Pattern()->windowTitle().endsWith(QStringLiteral("mine.PAT")));
    // A change asks the save question when the window closes.
    Enter(Pattern()->RowWidgets(1).area, QStringLiteral("30"));
    ui_->answers = {Answer::Cancel};
    QVERIFY(!Pattern()->close());
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to current cropping pattern ? "}));
    ui_->answers = {Answer::No};
    QVERIFY(Pattern()->close());
    QTRY_VERIFY(!Pattern());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsNone));
  }

  void browseButtonAndRecentCropFiles() {
    main_->AddRecentFile(RecentKind::Crop, Example("BEANS.CRO"));
    main_->AddRecentFile(RecentKind::Crop, "/elsewhere/OKRA.CRO");
    NewPattern();
    QComboBox* box = Pattern()->RowWidgets(3).cropFile;
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("/elsewhere/OKRA.CRO"));
    QCOMPARE(box->itemText(1), QStringLiteral("BEANS.CRO"));
    QVERIFY(FileBox(3)->text().isEmpty());
    // Choosing a name of the list enters it.
    emit box->activated(1);
    QCOMPARE(ws_->pattern.Entry(3).CropFileName, std::string("BEANS.CRO"));
    QVERIFY(!Pattern()->RowWidgets(3).cropName->text().isEmpty());
    // The browse button: the chosen file, and its folder becomes the crop folder of dialogs.
    ui_->dialogAnswers = {home_->File("MAIZE.CRO")};
    Pattern()->RowWidgets(1).browse->click();
    QCOMPARE(ui_->TextsOf("open"), Strings({"Crop files (*.cro)|*.CRO"}));
    QCOMPARE(FileBox(1)->text(), QStringLiteral("MAIZE.CRO"));
    QCOMPARE(ws_->pattern.Entry(1).CropFileName, home_->File("MAIZE.CRO"));
    QCOMPARE(ws_->session.Current(FolderKind::Crop), FileFolder(home_->File("MAIZE.CRO")));
  }

  // Raising an earlier row's area past 100 % takes that row's area, never a later row's.
  void areaCheckClearsTheEditedRow() {
    NewPattern();
    for (int k : {1, 2}) {
      Enter(Pattern()->RowWidgets(k).planting, QStringLiteral("01/04"));
      Enter(FileBox(k), QStringLiteral("MAIZE"));
    }
    Enter(Pattern()->RowWidgets(1).area, QStringLiteral("40"));
    Enter(Pattern()->RowWidgets(2).area, QStringLiteral("50"));
    QVERIFY(ui_->shown.empty());
    Enter(Pattern()->RowWidgets(1).area, QStringLiteral("60"));
    QCOMPARE(ui_->TextsOf("error"), Strings({"Total area on 01/04 is more than 100 percent"}));
    QVERIFY(Pattern()->RowWidgets(1).area->text().isEmpty());
    QCOMPARE(ws_->pattern.Entry(1).Area, MissingInt);
    QCOMPARE(Pattern()->RowWidgets(2).area->text(), QStringLiteral("50"));
    QCOMPARE(ws_->pattern.Entry(2).Area, 50);
  }

  // A row whose crop file is cleared between used rows: the pattern is neither saved with the
  // crops after it left out nor used for the scheme supply.
  void clearedCropFileBetweenRowsKeepsEveryCrop() {
    main_->OpenCommandLineFile(Session("SCHEME.SES"));
    QVERIFY(Pattern());
    Enter(FileBox(2), QString());
    QCOMPARE(Pattern()->RowWidgets(2).area->text(), QStringLiteral("20"));
    QVERIFY(!FileBox(3)->text().isEmpty());
    ui_->dialogAnswers = {home_->File("gap")};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"Error in cropping pattern\rData cannot be saved"}));
    QVERIFY(!std::filesystem::exists(home_->File("gap.PAT")));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Pattern)), int(dsChanged));
    ui_->Clear();
    main_->ModuleButtonWidget(ModuleButton::Scheme)->click();
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Error in cropping pattern\rCalculation of scheme supply not possible"}));
    QVERIFY(!Scheme());
  }

  // An incomplete pattern opens no scheme window; an open one computes again when it is
  // activated, and closes.
  void incompletePatternClosesTheSchemeWindow() {
    main_->OpenCommandLineFile(Session("SCHEME.SES"));
    QVERIFY(Pattern());
    main_->ModuleButtonWidget(ModuleButton::Scheme)->click();
    QVERIFY(Scheme());
    frame().BringToFront(Pattern());
    Enter(Pattern()->RowWidgets(2).area, QString());
    main_->ModuleButtonWidget(ModuleButton::Scheme)->click();
    const std::vector<std::string> error = {
        "Error in cropping pattern\rCalculation of scheme supply not possible"};
    QCOMPARE(ui_->TextsOf("error"), error);
    QTRY_VERIFY(!Scheme());
    ui_->Clear();
    main_->ModuleButtonWidget(ModuleButton::Scheme)->click();
    QCOMPARE(ui_->TextsOf("error"), error);
    QVERIFY(!Scheme());
    QCOMPARE(main_->ChildCount(), 4);  // climate, rain, soil and pattern
  }
};

VESKARO_QTEST_MAIN(SchemeWindowTest)

#include "test_schemewindows.moc"
