// The print dialog driven offscreen: the boxes follow the open windows, the month choice and
// destination rules, the report written as a text file (commas on) and as a PDF with a chart
// drawn as vectors, chart boxes left out of a text file, the preview window with the dialog
// still open after it, the main window's status text while a report is prepared, the printer
// and paper checks, and the limits of the report font.
#include <QCheckBox>
#include <QFontDatabase>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>

#include "ui/base/vskchartform.h"
#include "ui/print/vskpreview.h"
#include "ui/print/vskprintform.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class PrintTest : public MainWindowFixture {
  Q_OBJECT

  TPrintForm* Print() { return main_->PrintDialog(); }
  static std::string Session(const char* name) {
    return std::string(VESKARO_EXAMPLES) + "/" + name;
  }
  // Every text the main window's status bar shows from now on ("" when it is cleared).
  QStringList status_;
  void RecordStatus() {
    status_.clear();
    connect(main_->findChild<QStatusBar*>(QStringLiteral("StatusBar")), &QStatusBar::messageChanged,
            main_.get(), [this](const QString& t) { status_ << t; });
  }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    for (const ReportBlock& b : Print()->Blocks()) titles.push_back(b.section.titleLines.at(1));
    return titles;
  }

 private slots:
  void init() { StartProgram(); }
  void cleanup() { EndProgram(); }

  void boxesFollowTheWindows() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    QVERIFY(main_->Action(Command::Print)->isEnabled());
    Print()->FollowWindows();
    QVERIFY(Print()->Box(PrintBox::Cwr)->isChecked());
    QVERIFY(Print()->Box(PrintBox::Climate)->isEnabled());
    QVERIFY(!Print()->Box(PrintBox::Climate)->isChecked());
    QVERIFY(!Print()->Box(PrintBox::CropPat)->isEnabled());
    QVERIFY(!Print()->Box(PrintBox::CwrChart)->isEnabled());
    // Monthly climate data: no month choice; the comma box goes with the text file.
    Print()->Box(PrintBox::Climate)->click();
    QVERIFY(!Print()->AllMonths()->isEnabled());
    QVERIFY(!Print()->Commas()->isEnabled());
    Print()->ToText()->click();
    QVERIFY(Print()->Commas()->isEnabled());
  }

  void monthChoiceForDailyClimateData() {
    main_->OpenCommandLineFile(Example("NAIROBI.PED"));
    Print()->FollowWindows();
    QVERIFY(Print()->Box(PrintBox::Climate)->isChecked());
    QVERIFY(Print()->CurrentMonth()->isEnabled());
    Print()->Box(PrintBox::Climate)->click();
    QVERIFY(!Print()->CurrentMonth()->isEnabled());
  }

  void textFileWithCommasLeavesChartsOut() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    main_->ToolButton(ToolId::Chart)->click();
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    Print()->FollowWindows();
    Print()->Box(PrintBox::CwrChart)->setChecked(true);
    Print()->Box(PrintBox::Crop)->setChecked(true);
    QCOMPARE(Titles(), (std::vector<std::string>{"Dry crop data", "Crop Water Requirements",
                                                 "Crop Water Requirements"}));
    Print()->ToText()->click();
    Print()->Commas()->setChecked(true);
    QCOMPARE(Titles().size(), size_t(2));
    ui_->dialogAnswers = {home_->File("report")};
    Print()->accept();
    const std::string text = ReadText(home_->File("report.TXT"));
    QVERIFY(text.find("CROP WATER REQUIREMENTS\r\n") != std::string::npos);
    QVERIFY(text.find("Month,Decade,Stage,Kc,ETc,ETc,Eff rain,Irr. Req.\r\n") != std::string::npos);
    QVERIFY(text.find("Veskaro 8.0 B\xC3\xA8ta") != std::string::npos);
  }

  void pdfHoldsTheChartAsVectors() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    main_->ToolButton(ToolId::Chart)->click();
    // The depth effect is a bitmap on screen: the page keeps vectors only.
    auto* chart = qobject_cast<TChartForm*>(frame().Window(WindowSlot::CwrGraph));
    chart->Switch("ThreeDCheckBox")->click();
    QVERIFY(chart->Chart()->graphicsEffect());
    Print()->FollowWindows();
    QVERIFY(Print()->Box(PrintBox::CwrChart)->isChecked());
    Print()->Box(PrintBox::Cwr)->setChecked(true);
    Print()->ToPdf()->click();
    const std::vector<ReportBlock> blocks = Print()->Blocks();
    QCOMPARE(blocks.size(), size_t(2));
    QVERIFY(!blocks[0].chart);
    QVERIFY(bool(blocks[1].chart));
    ui_->dialogAnswers = {home_->File("report")};
    Print()->accept();
    const std::string pdf = ReadText(home_->File("report.PDF"));
    QVERIFY(pdf.rfind("%PDF", 0) == 0);
    QVERIFY(pdf.size() > 5000);
    QVERIFY(pdf.find("/Subtype /Image") == std::string::npos);
    QVERIFY(chart->Chart()->graphicsEffect());
  }

  void previewLeavesTheDialogOpen() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    Print()->FollowWindows();
    Print()->show();
    RecordStatus();
    QString caption, statusWhileShown;
    QTimer::singleShot(0, this, [&] {
      if (auto* preview = Print()->findChild<TVeskaroPreview*>()) {
        caption = preview->windowTitle();
        statusWhileShown = main_->statusBar()->currentMessage();
        preview->close();
      }
    });
    Print()->Preview();
    QVERIFY(caption.startsWith(QStringLiteral("VESKARO print preview - ")));
    QCOMPARE(status_, (QStringList{QStringLiteral(" Preparing preview....."), QString()}));
    QCOMPARE(statusWhileShown, QString());
    QVERIFY(Print()->isVisible());
    Print()->hide();
    // A preview needs no printer.
    QVERIFY(ui_->TextsOf("error").empty());
  }

  void printerAndPaperChecks() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->ModuleButtonWidget(ModuleButton::Cwr)->click();
    Print()->FollowWindows();
    QPrinter& printer = Print()->Printer();
    if (!QPrinterInfo::defaultPrinter().isNull()) QSKIP("a default printer is installed here");
    // No printer to print on: nothing printed, the dialog stays.
    printer.setPrinterName(QString());
    printer.setOutputFileName(QString());
    Print()->accept();
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"No default printer found\rVESKARO needs a default printer to be able to "
                      "print"}));
    ui_->Clear();
    // Printing into a file on a paper the report does not take: the default size, and a word.
    const std::string file = home_->File("printed.pdf");
    printer.setOutputFileName(QString::fromStdString(file));
    printer.setPageSize(QPageSize(QPageSize::A6));
    RecordStatus();
    Print()->accept();
    QCOMPARE(ui_->TextsOf("warning"),
             Strings({"Currently selected papersize is not supported by VESKARO\rPapersize set "
                      "to default size for selected printer"}));
    QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A4);
    QVERIFY(ReadText(file).rfind("%PDF", 0) == 0);
    QCOMPARE(status_,
             (QStringList{QStringLiteral(" Preparing data for printing....."), QString()}));
  }

  void reportFontFixedPitchSixToTwenty() {
    TReportFontDialog* dialog = Print()->FontDialog();
    QVERIFY(dialog->testOption(QFontDialog::MonospacedFonts));
    const QFont before = Print()->ReportFont();
    QCOMPARE(before.pointSizeF(), 10.0);
    QFont font = before;
    for (double size : {5.0, 21.0}) {
      font.setPointSizeF(size);
      dialog->setCurrentFont(font);
      dialog->show();
      dialog->accept();
      QVERIFY(dialog->isVisible());
      QCOMPARE(Print()->ReportFont(), before);
    }
    QCOMPARE(ui_->TextsOf("error"),
             Strings({"Size must be between 6 and 20", "Size must be between 6 and 20"}));
    for (double size : {6.0, 20.0}) {
      font.setPointSizeF(size);
      dialog->setCurrentFont(font);
      dialog->show();
      dialog->accept();
      QVERIFY(!dialog->isVisible());
      QCOMPARE(Print()->ReportFont().pointSizeF(), size);
    }
  }
};

VESKARO_QTEST_MAIN(PrintTest)

#include "test_print.moc"
