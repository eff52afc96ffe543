// The print dialog driven offscreen: the boxes follow the open windows, the month choice and
// destination rules, the report written as a text file (commas on) and as a PDF with a chart,
// and chart boxes left out of a text file.
#include <QCheckBox>
#include <QRadioButton>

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
    main_->OpenCwrWindow();
    QVERIFY(main_->Action("PrintItem")->isEnabled());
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
    main_->OpenCwrWindow();
    main_->GraphCommand();
    main_->OpenCwrWindow();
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

  void pdfHoldsTheChart() {
    main_->OpenCommandLineFile(Session("MAIZE.SES"));
    main_->OpenCwrWindow();
    main_->GraphCommand();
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
  }
};

VESKARO_QTEST_MAIN(PrintTest)

#include "test_print.moc"
