// The climate/ETo windows driven offscreen: opening each kind, cell edits with their checks
// and recalculation, keyboard entry, Estimate, saving under the right extension, closing with
// unsaved data, the New menu, the daily tabs and the design size.
#include <QComboBox>
#include <QTabBar>
#include <QToolButton>

#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

// Each test slot starts from a freshly started program and ends it again, because Qt Test runs
// init before and cleanup after every slot. Tests therefore share no windows, session state or
// scripted answers.
class ClimateWindowTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  // Qt Test runs this once per row of the matching _data slot, and QFETCH reads that row's
  // columns. The example is copied under a name with a space that keeps the text after the first
  // dot. For example, "tarvessa.PEM" becomes "my station.PEM". Opening it must pick the row's
  // window slot and ETo kind, mark the data saved and show no message.
  void commandLineOpensEachPenmanMonteithKind() {
    QFETCH(QString, file);
    QFETCH(int, slot);
    QFETCH(int, kind);
    const std::string path =
        Copy(file.toStdString(), "my station." + file.section('.', 1).toStdString());
    main_->OpenCommandLineFile(path);
    auto* w = Climate(static_cast<WindowSlot>(slot));
    QVERIFY(w);
    QCOMPARE(int(ws_->session.EtoKind), kind);
    QCOMPARE(ws_->session.File(DataKind::Climate), path);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));
    QVERIFY(w->windowTitle().endsWith(QString::fromStdString(" - " + path)));
    QCOMPARE(w->Field(StationField::Station)->text(), QStringLiteral("Tarvessa"));
    QVERIFY(ui_->shown.empty());
  }
  // The slot column holds the WindowSlot as an int, because the test casts it back with
  // static_cast.
  void commandLineOpensEachPenmanMonteithKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("kind");
    QTest::newRow("monthly") << "tarvessa.PEM" << int(WindowSlot::MonthEToPM) << 3;
    QTest::newRow("decade") << "tarvessa.PEC" << int(WindowSlot::DecEToPM) << 2;
    QTest::newRow("daily") << "tarvessa.PED" << int(WindowSlot::DayEToPM) << 1;
  }

  // The daily window has one tab per month and a thirteenth "Year" tab at index 12. On the
  // February tab, rows past the month's last day are neither editable nor shaded as used. The
  // whole Year tab is read-only.
  void dailyWindowShowsMonthTabsAndTheYear() {
    main_->OpenCommandLineFile(Copy("tarvessa.PED"));
    auto* w = Climate(WindowSlot::DayEToPM);
    QVERIFY(w);
    QCOMPARE(w->Tabs()->count(), 13);
    QCOMPARE(w->Tabs()->tabText(12), QStringLiteral("Year"));
    w->Tabs()->setCurrentIndex(1);  // February: days 29 to 31 grey and closed
    const TableContent& feb = w->Model()->Content();
    QVERIFY(feb.At(29, kTMin).editable);
    QVERIFY(!feb.At(30, kTMin).editable);
    QCOMPARE(int(feb.At(31, kTMin).shade), int(CellShade::Unused));
    w->Tabs()->setCurrentIndex(12);
    const TableContent& year = w->Model()->Content();
    for (int r = 0; r < year.RowCount(); ++r)
      for (int c = 0; c < year.ColumnCount(); ++c) QVERIFY(!year.At(r, c).editable);
  }

  // The Climate module button opens an empty window with status dsNone. The scripted dialog answer
  // then stands in for the user's choice. The opened file takes over that window, so only one
  // child remains and the path goes onto the recent list.
  void fileOpenReplacesTheNewWindow() {
    main_->ModuleButtonWidget(ModuleButton::Climate)->click();
    auto* fresh = Climate();
    QVERIFY(fresh);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsNone));
    QVERIFY(frame().ModuleButtonDown(ModuleButton::Climate));
    QVERIFY(main_->ToolButton(ToolId::Open)->isEnabled());
    const std::string path = Copy("tarvessa.PEM");
    ui_->dialogAnswers.push_back(path);
    main_->Action(Command::Open)->trigger();
    QCOMPARE(ui_->dialogRequests.size(), size_t(1));
    QCOMPARE(ui_->dialogRequests[0].filterIndex, 7);
    QVERIFY(Climate());
    QCOMPARE(ws_->session.File(DataKind::Climate), path);
    QCOMPARE(Cell(Climate(), 2, kTMin), std::string("14.2"));
    QCOMPARE(main_->Recent(RecentKind::Climate).Entries(), std::vector<std::string>{path});
    QCOMPARE(main_->ChildCount(), 1);
  }

  // Names are characters: a station typed with accents is shown and saved whole.
  void namesKeepTheirCharacters() {
    // Setting the text, marking it modified and emitting editingFinished is how these tests stand
    // in for a user committing a field. The station name must survive the data, a refresh, a save
    // and a reopen unchanged.
    OpenMonthly();
    auto* w = Climate();
    const QString name = QStringLiteral("Estação Météo Ségou");
    QLineEdit* station = w->Field(StationField::Station);
    station->setFocus();
    station->setText(name);
    station->setModified(true);
    emit station->editingFinished();
    QCOMPARE(ws_->climate.Data.Station, name.toStdString());
    w->Refresh();
    QCOMPARE(station->text(), name);
    main_->Action(Command::Save)->trigger();
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));
    const std::string path = ws_->session.File(DataKind::Climate);
    host().CloseAllWindows();
    main_->OpenCommandLineFile(path);
    QVERIFY(Climate());
    QCOMPARE(Climate()->Field(StationField::Station)->text(), name);
  }

  // The typing limit of a field never cuts a value the program shows.
  void entryLimitsAreForTypingOnly() {
    // The program writes 120.55 through the data and a refresh, and it shows in full. Typed keys
    // stop at the field's entry limit, so "123.456" ends as "123.4".
    OpenMonthly();
    auto* w = Climate();
    ws_->climate.Data.Longitude = 120.55;
    w->Refresh();
    QLineEdit* longitude = w->Field(StationField::Longitude);
    QCOMPARE(longitude->text(), QStringLiteral("120.55"));
    longitude->clear();
    longitude->setFocus();
    QTest::keyClicks(longitude, "123.456");
    QCOMPARE(longitude->text(), QStringLiteral("123.4"));
  }

  // Row 2 is January and row 3 is February, since table rows are month plus one. A minimum of 45
  // is out of range: the cell empties and the data still count as changed. A minimum of 40 is
  // accepted and shown with one decimal. A February minimum above its 32.4 maximum is refused, and
  // February's ETo cell is left blank as well.
  void cellEditsAreCheckedAndRecomputed() {
    OpenMonthly();
    auto* w = Climate();
    Type(w, 2, kTMax, "45");
    QVERIFY(ui_->shown.empty());
    Type(w, 2, kTMin, "45");
    QCOMPARE(ui_->TextsOf("message"), Strings({"Value out of range"}));
    QCOMPARE(Cell(w, 2, kTMin), std::string());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    ui_->shown.clear();
    Type(w, 2, kTMin, "40");
    QVERIFY(ui_->shown.empty());
    QCOMPARE(Cell(w, 2, kTMin), std::string("40.0"));
    Type(w, 3, kTMin, "33");  // February's maximum is 32.4
    QCOMPARE(ui_->TextsOf("message"),
             Strings({"Minimum temp should be smaller than maximum temp"}));
    QCOMPARE(Cell(w, 3, kTMin), std::string());
    QCOMPARE(Cell(w, 3, kETo), std::string());
  }

  // The first key press on the table opens the cell editor with that digit already in it. Letters
  // and a third character are refused, which leaves "10". Row 4 is March, stored in Month[3].
  // QTRY_VERIFY waits for the table's event loop to close the editor before the stored value is
  // checked.
  void keyboardEntryGoesThroughTheCellEditor() {
    OpenMonthly();
    auto* w = Climate();
    w->Table()->setFocus();
    w->Table()->setCurrentIndex(w->Model()->index(4, kHum));
    QTest::keyClick(w->Table(), Qt::Key_1);
    auto* editor = qobject_cast<QLineEdit*>(w->CellEditor());
    QVERIFY(editor);
    QTest::keyClicks(editor, "0x0.");  // letters are refused, humidity takes two characters
    QCOMPARE(editor->text(), QStringLiteral("10"));
    QTest::keyClick(editor, Qt::Key_Return);  // the table stores the edit from its event loop
    QTRY_VERIFY(!w->CellEditor());
    QCOMPARE(Cell(w, 4, kHum), std::string("10"));
    QCOMPARE(ws_->climate.Data.Month[3].Humidity, 10.0);
    QVERIFY(ui_->shown.empty());
  }

  // Months are kept as before[month - 1] and read from row month + 1. A January maximum changes
  // the ETo of January, February and December, rows 2, 3 and 13, while June in row 7 keeps its
  // value.
  void januaryEditChangesFebruaryAndDecember() {
    OpenMonthly();
    auto* w = Climate();
    std::vector<std::string> before;
    for (int m = 1; m <= 12; ++m) before.push_back(Cell(w, m + 1, kETo));
    Type(w, 2, kTMax, "36");
    QVERIFY(Cell(w, 2, kETo) != before[0]);
    QVERIFY(Cell(w, 3, kETo) != before[1]);
    QVERIFY(Cell(w, 13, kETo) != before[11]);
    QCOMPARE(Cell(w, 7, kETo), before[5]);
  }

  // A new latitude changes the ETo of all twelve months. Choosing index 1 in the hemisphere list
  // sets South and recomputes again.
  void latitudeChangeRecomputesEveryMonth() {
    OpenMonthly();
    auto* w = Climate();
    std::vector<std::string> before;
    for (int m = 1; m <= 12; ++m) before.push_back(Cell(w, m + 1, kETo));
    QLineEdit* lat = w->Field(StationField::Latitude);
    lat->setFocus();
    lat->setText(QStringLiteral("45"));
    lat->setModified(true);
    emit lat->editingFinished();
    for (int m = 1; m <= 12; ++m) QVERIFY2(Cell(w, m + 1, kETo) != before[size_t(m - 1)], "month");
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    // The hemisphere list recomputes too.
    const std::string january = Cell(w, 2, kETo);
    w->LatitudeList()->setCurrentIndex(1);
    QVERIFY(ws_->climate.Data.South);
    QVERIFY(Cell(w, 2, kETo) != january);
  }

  // Each move of the current cell is followed by CommandsChanged, which updates the Estimate
  // button for that cell. The button stays disabled on a filled cell and on the average row, row
  // 15. It is enabled on row 5, whose humidity Month[4] has been set missing. Clicking it fills
  // the value and marks the data changed.
  void estimateButtonFollowsTheCurrentCell() {
    OpenMonthly();
    auto* w = Climate();
    QToolButton* estimate = main_->ToolButton(ToolId::Estimate);
    w->Table()->setFocus();
    w->Table()->setCurrentIndex(w->Model()->index(2, kTMin));
    frame().CommandsChanged();
    QVERIFY(main_->EstimateShown());
    QVERIFY(!estimate->isEnabled());
    w->Table()->setCurrentIndex(w->Model()->index(15, kHum));  // the average row
    frame().CommandsChanged();
    QVERIFY(!estimate->isEnabled());
    ws_->climate.Data.Month[4].Humidity = MissingReal;
    w->Table()->setCurrentIndex(w->Model()->index(5, kHum));
    frame().CommandsChanged();
    QVERIFY(estimate->isEnabled());
    estimate->click();
    QVERIFY(ws_->climate.Data.Month[4].Humidity != MissingReal);
    QVERIFY(!Cell(w, 5, kHum).empty());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    // Hidden when the active child is no climate window or the data are estimated.
    ws_->options.estimateall = true;
    frame().CommandsChanged();
    QVERIFY(!main_->EstimateShown());
  }

  // The scripted dialog first answers "copy.txt", which is refused with an extension error and
  // asked again. The second answer, "copy", gets ".PEM" appended. The proposed name comes from the
  // opened file, and nothing is written under the refused name. The later Save reuses the stored
  // name, so the count of save dialogs stays at two.
  void saveAsWithAWrongExtensionAsksAgain() {
    OpenMonthly();
    Type(Climate(), 2, kTMax, "31");
    const std::string wrong = home_->File("copy.txt");
    const std::string bare = home_->File("copy");
    ui_->dialogAnswers = {wrong, bare};
    main_->Action(Command::SaveAs)->trigger();
    QCOMPARE(ui_->TextsOf("error"), Strings({"File extension for this file type should be .PEM"}));
    QCOMPARE(ui_->TextsOf("save").size(), size_t(2));
    QCOMPARE(ui_->dialogRequests[0].proposedName, std::string("tarvessa.PEM"));
    const std::string saved = bare + ".PEM";
    QVERIFY(std::filesystem::exists(saved));
    QVERIFY(!std::filesystem::exists(wrong));
    QCOMPARE(ws_->session.File(DataKind::Climate), saved);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));
    QCOMPARE(main_->Recent(RecentKind::Climate).Entries(), std::vector<std::string>{saved});
    QVERIFY(Climate()->windowTitle().endsWith(QString::fromStdString(saved)));
    // Save again: the file has a name, so no dialog.
    Type(Climate(), 2, kTMax, "32");
    main_->Action(Command::Save)->trigger();
    QCOMPARE(ui_->TextsOf("save").size(), size_t(2));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));
  }

  // A file in the older .PEN form opens like a monthly one. Saving it asks for a name anyway,
  // proposes the .PEm extension with the monthly filter, and writes the file with the current
  // header.
  void oldFormatIsSavedUnderTheMonthlyExtension() {
    main_->OpenCommandLineFile(Copy("oldstyle.PEN"));
    QVERIFY(Climate());
    QCOMPARE(Climate()->Field(StationField::Country)->text(), QStringLiteral("Lomaria"));
    const std::string target = home_->File("oldstyle.PEm");
    ui_->dialogAnswers = {target};
    main_->Action(Command::Save)->trigger();  // a .PEN file always asks for a name
    QCOMPARE(ui_->dialogRequests.size(), size_t(1));
    QCOMPARE(ui_->dialogRequests[0].proposedName, std::string("oldstyle.PEm"));
    QCOMPARE(ui_->dialogRequests[0].filter,
             std::string("Monthly ETo Penman Monteith (*.pem)|*.PEM"));
    QCOMPARE(test::ReadText(target).substr(0, 24), std::string("VESKARO 8.0 Climate data"));
    QCOMPARE(ws_->session.File(DataKind::Climate), target);
  }

  // Cancel keeps the window open and sets CloseCancelled. Close All also returns false at that
  // window. No closes the window and drops the data: status dsNone, ETo kind 0 and Save disabled.
  void closingWithUnsavedChangesAsks() {
    OpenMonthly();
    Type(Climate(), 2, kTMax, "31");
    ui_->answers = {Answer::Cancel};
    QVERIFY(!Climate()->close());
    QVERIFY(Climate());
    QVERIFY(ws_->session.CloseCancelled);
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Save changes to current climate/ETo data ?"}));
    // Close All stops at the refusing window.
    ui_->answers = {Answer::Cancel};
    QVERIFY(!host().CloseAllWindows());
    QVERIFY(Climate());
    // No: closes and drops the data.
    ui_->answers = {Answer::No};
    QVERIFY(Climate()->close());
    QVERIFY(!Climate());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsNone));
    QCOMPARE(int(ws_->session.EtoKind), 0);
    QVERIFY(!main_->ToolButton(ToolId::Save)->isEnabled());
  }

  // Yes writes the edit to the opened path before the window goes. A window reopened without edits
  // closes without asking.
  void closingWithYesSavesFirst() {
    OpenMonthly();
    const std::string path = ws_->session.File(DataKind::Climate);
    Type(Climate(), 2, kTMax, "31.5");
    ui_->answers = {Answer::Yes};
    QVERIFY(Climate()->close());
    QVERIFY(test::ReadText(path).find("  31.5") != std::string::npos);
    // Without changes nothing is asked.
    OpenMonthly();
    ui_->shown.clear();
    QVERIFY(Climate()->close());
    QVERIFY(ui_->TextsOf("ask").empty());
  }

  // Switching kind with unsaved edits asks first. Cancel keeps the monthly window and its changed
  // status. No replaces it with an empty decade window and stores 2 as the option for new ETo
  // data.
  void newMenuSwitchesTheKind() {
    OpenMonthly();
    Type(Climate(), 2, kTMax, "31");
    ui_->answers = {Answer::Cancel};
    main_->NewData(WindowSlot::DecEToPM);
    QVERIFY(Climate());
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    ui_->answers = {Answer::No};
    main_->NewData(WindowSlot::DecEToPM);
    QVERIFY(!Climate());
    auto* decade = Climate(WindowSlot::DecEToPM);
    QVERIFY(decade);
    QCOMPARE(main_->ChildCount(), 1);
    QCOMPARE(int(ws_->options.newetotype), 2);
    QCOMPARE(int(ws_->session.EtoKind), 2);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsNone));
    QCOMPARE(decade->windowTitle(), QStringLiteral("Decade ETo Penman-Monteith - untitled"));
    QCOMPARE(decade->Model()->Content().Text(5, 0), std::string("Month"));
    QVERIFY(!main_->ToolButton(ToolId::Save)->isEnabled());
  }

  // Centre resets the size to the design size and places the window half of the free width from
  // the left, minus one, and never below 0. For example, a placement width of 1000 and a window
  // width of 600 give x = 199.
  void centreRestoresTheDesignSize() {
    OpenMonthly();
    auto* w = Climate();
    const QSize design(w->DesignWidth, w->DesignHeight);
    w->resize(design.width() + 120, design.height() - 80);
    w->move(0, 0);
    main_->Action(Command::CentreWindow)->trigger();
    QCOMPARE(w->size(), design);
    const int left = std::max(0, int((frame().PlacementArea().width() - w->width()) * 0.5) - 1);
    QCOMPARE(w->x(), left);
  }
};

VESKARO_QTEST_MAIN(ClimateWindowTest)

#include "test_climatewindows.moc"
