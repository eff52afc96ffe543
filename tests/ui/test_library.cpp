// The crop and soil library in the desktop program: the library dialog's search and values, an
// entry taken as new, untitled data in the crop, rice or soil window, and "Add to my library"
// in the crop and soil windows, with the user's library in the test's own settings folder.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <cstdlib>

#include "library/vsklibrary.h"
#include "ui/dialogs/vsklibraryform.h"
#include "ui/windows/crop/vskcrop.h"
#include "ui/windows/crop/vskrice.h"
#include "ui/windows/soil/vsksoil.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class LibraryTest : public MainWindowFixture {
  Q_OBJECT

  TCropDataForm* Crop(WindowSlot slot = WindowSlot::Crop) {
    return qobject_cast<TCropDataForm*>(frame().Window(slot));
  }
  Tsoilform* Soil() { return qobject_cast<Tsoilform*>(frame().Window(WindowSlot::Soil)); }
  static Library Shipped() { return ReadLibrary(LibraryFolders()); }
  std::string UserCrops() const { return home_->File("library/crops.csv"); }

 private slots:
  void init() {
    StartProgram();
    ::setenv("VESKARO_HOME", home_->path().c_str(), 1);
  }
  void cleanup() { EndProgram(); }

  void dialogFindsEntriesByEveryWordAndShowsTheirValuesAndSource() {
    TLibraryForm dialog(*ws_, true);
    QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
    dialog.SearchEdit()->setText(QStringLiteral("maize east"));
    QCOMPARE(dialog.EntryList()->count(), 1);
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.SelectedCrop()->name, std::string("maize-grain-east-africa-apr"));
    const QString values = dialog.ValuesView()->toPlainText();
    QVERIFY(values.contains(QStringLiteral("Maize (grain)")));
    QVERIFY(
        values.contains(QStringLiteral("FAO-56 Table 11 row 'maize grain / apr / east africa'")));
    // The fields still to fill are named as the crop window names them.
    QVERIFY(values.contains(QStringLiteral("Yield response f. (total)")));
    QVERIFY(!values.contains(QStringLiteral("ky_season")));
    dialog.SearchEdit()->setText(QStringLiteral("maize antarctica"));
    QCOMPARE(dialog.EntryList()->count(), 0);
    QVERIFY(!ok->isEnabled());
    QVERIFY(!dialog.SelectedCrop());

    TLibraryForm soils(*ws_, false);
    soils.SearchEdit()->setText(QStringLiteral("silt"));
    QCOMPARE(soils.EntryList()->count(), 4);  // silt loam, silt, silty clay loam, silty clay
    QVERIFY(soils.ValuesView()->toPlainText().contains(
        QStringLiteral("Maximum rain infiltration rate")));
    QVERIFY(ui_->TextsOf("warning").empty());
  }

  void aBrokenUserFileIsNamedWhenTheDialogOpens() {
    std::filesystem::create_directory(home_->File("library"));
    WriteText(UserCrops(), "name,crop\nBad Name,X\n");
    TLibraryForm dialog(*ws_, true);
    QCOMPARE(ui_->TextsOf("warning"),
             Strings({("Library file " + UserCrops() +
                       " is skipped: line 2: column name: \"Bad Name\" holds a character other "
                       "than a-z 0-9 - _ .")
                          .c_str()}));
    QVERIFY(dialog.EntryList()->count() > 100);
  }

  // OK of the dialog: the crop window with the entry as new, untitled data, the planting month
  // proposed as planting date; the yield response factors still to be filled in.
  void aLibraryCropOpensAsNewUntitledData() {
    const Library lib = Shipped();
    QVERIFY(main_->TakeLibraryCrop(*FindCrop(lib, "maize-grain-east-africa-apr")));
    QVERIFY(Crop());
    QCOMPARE(Crop()->Field(CropField::Name)->text(), QStringLiteral("Maize (grain)"));
    QCOMPARE(Crop()->Field(CropField::LengthMid)->text(), QStringLiteral("60"));
    QCOMPARE(Crop()->Field(CropField::RootMax)->text(), QStringLiteral("1.00"));
    QVERIFY(Crop()->Field(CropField::YieldSeason)->text().isEmpty());
    QCOMPARE(ws_->session.PlantingDate, *ParseDayMonth("01/04"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Crop)), int(dsChanged));
    QVERIFY(Crop()->windowTitle().endsWith(QStringLiteral("untitled")));

    // Rice: the rice window, directly sown (the maize is not kept).
    ui_->answers = {Answer::No};
    QVERIFY(main_->TakeLibraryCrop(*FindCrop(lib, "rice-tropics-may")));
    auto* rice = qobject_cast<TRiceForm*>(frame().Window(WindowSlot::Rice));
    QVERIFY(rice);
    QVERIFY(rice->DirectSowingBox()->isChecked());
    QCOMPARE(rice->Field(CropField::KcDryLate)->text(), QStringLiteral("0.57"));
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
  }

  void aLibrarySoilOpensAsNewUntitledData() {
    QVERIFY(main_->TakeLibrarySoil(*FindSoil(Shipped(), "loam")));
    QVERIFY(Soil());
    QCOMPARE(Soil()->Field(SoilField::TotalAvail)->text(), QStringLiteral("130.0"));
    QVERIFY(Soil()->Field(SoilField::MaxInfiltration)->text().isEmpty());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Soil)), int(dsChanged));
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
  }

  // Add to my library: a complete crop and soil become entries of the user's library; an
  // incomplete crop is refused as for saving.
  void addToMyLibraryKeepsTheWindowsData() {
    main_->OpenCommandLineFile(Example("MAIZE.CRO"));
    Crop()->findChild<QPushButton*>(QStringLiteral("AddToLibraryButton"))->click();
    QCOMPARE(ui_->TextsOf("information"), Strings({"Added to your library as maize-grain"}));
    main_->OpenCommandLineFile(Example("LOAM.SOI"));
    Soil()->findChild<QPushButton*>(QStringLiteral("AddToLibraryButton"))->click();
    QCOMPARE(ui_->TextsOf("information").back(), std::string("Added to your library as loam-2"));
    const Library lib = Shipped();
    QVERIFY(lib.problems.empty());
    bool dry = true;
    QCOMPARE(CropRecordOf(*FindCrop(lib, "maize-grain"), dry).StageLength[3], 60);
    QCOMPARE(FindSoil(lib, "loam-2")->totalAvailMoisture, 140.0);

    QVERIFY(main_->TakeLibraryCrop(*FindCrop(lib, "maize-grain-idaho-usa-apr")));
    Crop()->findChild<QPushButton*>(QStringLiteral("AddToLibraryButton"))->click();
    QCOMPARE(ui_->TextsOf("error"), Strings({"Incomplete crop or soil data cannot be saved"}));
    QVERIFY(!FindCrop(Shipped(), "maize-grain-2"));
    ui_->answers = {Answer::No};
    QVERIFY(host().CloseAllWindows());
  }
};

VESKARO_QTEST_MAIN(LibraryTest)
#include "test_library.moc"
