// Table copy and paste in the windows: the Edit menu, the keys and the table's pop-up menu;
// pasted text is confirmed first and then stored as typed text would be.
#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

// Drives copy, CSV export and paste of the monthly climate table offscreen, through the Edit menu,
// the keys and the table's pop-up menu. Each test starts a fresh program with a copy of
// tarvessa.PEM open, then uses Focus to put the current cell on row 2, column kTMin. Row 2 shows
// Month[1], January, whose TMin is 14.2. The checks read the clipboard, the workspace climate
// record, the session status and the scripted Ui's recorded texts. Every question the code asks
// needs an answer set in ui_->answers beforehand, or EndProgram fails.
class TableCopyPasteTest : public MainWindowFixture {
  Q_OBJECT

  QString Clipboard() const { return QApplication::clipboard()->text(); }
  void SetClipboard(const QString& text) { QApplication::clipboard()->setText(text); }
  void Focus(TPMClimateForm* w, int row, int column) {
    w->Table()->setFocus();
    w->Table()->setCurrentIndex(w->Model()->index(row, column));
    // Refreshes the commands after the focus moves, before any test checks whether an action is
    // enabled.
    frame().CommandsChanged();
  }

 private slots:
  void init() {
    StartProgram();
    OpenMonthly();
  }
  void cleanup() {
    // The clipboard belongs to the whole application, so it is emptied before the next test
    // starts.
    QApplication::clipboard()->clear();
    EndProgram();
  }

  void copyTableFromTheEditMenuAndTheKeys() {
    auto* w = Climate();
    Focus(w, 2, kTMin);
    QVERIFY(main_->Action(Command::CopyDataOnly)->isEnabled());
    main_->Action(Command::CopyDataOnly)->trigger();
    QVERIFY(Clipboard().startsWith(QStringLiteral("14.2\t")));
    QVERIFY(!Clipboard().contains(QStringLiteral("January")));
    main_->Action(Command::CopyDataHeaders)->trigger();
    QVERIFY(Clipboard().contains(QStringLiteral("January\t14.2\t")));
    // Ctrl+C on the focused table copies it with its headings.
    SetClipboard(QString());
    QTest::keyClick(w->Table(), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(Clipboard().contains(QStringLiteral("January\t14.2\t")));
  }

  // File > Export table as CSV writes what the copy with headings holds, comma-separated.
  void exportTableAsCsv() {
    auto* w = Climate();
    Focus(w, 2, kTMin);
    QVERIFY(main_->Action(Command::ExportCsv)->isEnabled());
    main_->Action(Command::CopyDataHeaders)->trigger();
    QString expected = Clipboard();
    // A tab just before CRLF would become a trailing comma, so it is dropped before the remaining
    // tabs become commas: "January\t14.2\t…\t\r\n" gives "January,14.2,…\r\n".
    expected.replace(QStringLiteral("\t\r\n"), QStringLiteral("\r\n"));
    expected.replace(QLatin1Char('\t'), QLatin1Char(','));
    // The name is given without an extension; the export writes monthly.CSV.
    ui_->dialogAnswers = {home_->File("monthly")};
    main_->Action(Command::ExportCsv)->trigger();
    QCOMPARE(ui_->TextsOf("save"), Strings({"CSV files (*.csv)|*.csv"}));
    QCOMPARE(QString::fromStdString(ReadText(home_->File("monthly.CSV"))), expected);
    QVERIFY(expected.contains(QStringLiteral("January,14.2,")));
  }

  void pasteAsksAndStoresLikeTypedValues() {
    auto* w = Climate();
    Focus(w, 2, kTMin);
    // Two rows of two values pasted at January TMin: Month[1] gets TMin 10 and TMax 30, and
    // Month[2] gets TMin 11 (shown "11.0") and TMax 31.
    SetClipboard(QStringLiteral("10\t30\r\n11\t31\r\n"));
    // The clipboard changed after Focus, so the commands are refreshed again before PasteTable is
    // checked.
    frame().CommandsChanged();
    QVERIFY(main_->Action(Command::PasteTable)->isEnabled());
    ui_->answers = {Answer::Yes};
    main_->Action(Command::PasteTable)->trigger();
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Accept pasted data ?"}));
    QCOMPARE(ws_->climate.Data.Month[1].TMin, 10.0);
    QCOMPARE(ws_->climate.Data.Month[2].TMax, 31.0);
    QCOMPARE(Cell(w, 3, kTMin), std::string("11.0"));
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsChanged));
    // Save follows at once.
    QVERIFY(main_->Action(Command::Save)->isEnabled());
  }

  void pasteAnsweredNoChangesNothing() {
    auto* w = Climate();
    const std::string january = Cell(w, 2, kTMin);
    Focus(w, 2, kTMin);
    SetClipboard(QStringLiteral("1\t2\t3"));
    ui_->answers = {Answer::No};
    // Ctrl+V asks the same question; answering No leaves the cell and keeps the status of the file
    // as opened.
    QTest::keyClick(w->Table(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(ui_->TextsOf("ask"), Strings({"Accept pasted data ?"}));
    QCOMPARE(Cell(w, 2, kTMin), january);
    QCOMPARE(int(ws_->session.StatusOf(DataKind::Climate)), int(dsSaved));
  }

  void pasteWithAnEmptyClipboardSaysSo() {
    Focus(Climate(), 2, kTMin);
    QApplication::clipboard()->clear();
    // Called on the sheet directly, with the clipboard just cleared, this gives the message and no
    // question.
    Climate()->Sheet()->PasteTable();
    QCOMPARE(ui_->TextsOf("message"), Strings({"No valid data in clipboard"}));
  }

  void popupMenuOffersCopyAndPaste() {
    auto* w = Climate();
    Focus(w, 2, kTMin);
    SetClipboard(QStringLiteral("12"));
    QMenu* popup = w->Sheet()->PopupMenu();
    QCOMPARE(popup->objectName(), QStringLiteral("InputGridPopUp"));
    // The request prepares the pop-up for the current cell as a right-click would. It is closed at
    // once, and its actions are then triggered directly.
    emit w->Table()->customContextMenuRequested(QPoint(5, 5));
    auto* paste = popup->findChild<QAction*>(QStringLiteral("PopupPasteTable"));
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    popup->close();
    auto* dataOnly = popup->findChild<QAction*>(QStringLiteral("PopupDataOnly"));
    QVERIFY(dataOnly);
    dataOnly->trigger();
    QVERIFY(Clipboard().startsWith(QStringLiteral("14.2\t")));
  }

  // Cut, Copy, Paste and Undo of the pop-up menu act on the current cell.
  void popupCellItems() {
    auto* w = Climate();
    Focus(w, 2, kTMin);
    QMenu* popup = w->Sheet()->PopupMenu();
    auto item = [popup](const char* name) {
      return popup->findChild<QAction*>(QString::fromLatin1(name));
    };
    emit w->Table()->customContextMenuRequested(QPoint(5, 5));
    popup->close();
    // Undo is off until a cell changes. Cut empties January TMin to MissingReal, and Undo brings
    // back 14.2.
    QVERIFY(!item("PopupUndo")->isEnabled());
    item("PopupCut")->trigger();
    QCOMPARE(Clipboard(), QStringLiteral("14.2"));
    QCOMPARE(ws_->climate.Data.Month[1].TMin, MissingReal);
    emit w->Table()->customContextMenuRequested(QPoint(5, 5));
    popup->close();
    QVERIFY(item("PopupUndo")->isEnabled());
    item("PopupUndo")->trigger();
    QCOMPARE(ws_->climate.Data.Month[1].TMin, 14.2);
    SetClipboard(QStringLiteral("9.5\t1\r\n"));
    emit w->Table()->customContextMenuRequested(QPoint(5, 5));
    popup->close();
    // Only the current cell is checked: it takes 9.5, the first value of the text.
    item("PopupPaste")->trigger();
    QCOMPARE(ws_->climate.Data.Month[1].TMin, 9.5);
  }
};

VESKARO_QTEST_MAIN(TableCopyPasteTest)

#include "test_tablecopypaste.moc"
