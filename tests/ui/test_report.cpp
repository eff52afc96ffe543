// The report of a whole session with its charts: the chart sections of a session, each chart
// drawn as vectors with its title, series names and axis titles; and the command
// `veskaro --report SESSION --pdf FILE --text FILE` writing those charts into the PDF (as many
// pages as the report laid out here, more than without the charts) and leaving them out of the
// text file.
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QSvgGenerator>

#include "ui/print/vskreportpdf.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

namespace {

// The chart as an SVG picture.
std::string Svg(const ChartPicture& chart) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(900, 450));
  {
    QPainter painter(&generator);
    chart(painter, QRectF(0, 0, 900, 450));
  }
  return bytes.toStdString();
}

// The lines, paths and rectangles drawn.
int Shapes(const std::string& svg) {
  int shapes = 0;
  for (const char* shape : {"<path", "<polyline", "<polygon", "<rect", "<line"})
    for (size_t at = svg.find(shape); at != std::string::npos; at = svg.find(shape, at + 1))
      ++shapes;
  return shapes;
}

int PdfPages(const std::string& pdf) {
  int pages = 0;
  for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
       at = pdf.find("/Type /Page", at + 1))
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QtScriptedUi> ui_;
  std::unique_ptr<Workspace> ws_;

  std::vector<ReportBlock> SessionReportBlocks(const char* session) {
    std::vector<SessionReportSection> sections;
    const bool read = SessionReport(*ws_, std::string(VESKARO_EXAMPLES) + "/" + session,
                                    ReportOptions{}, sections);
    return read ? SessionBlocks(*ws_, sections) : std::vector<ReportBlock>{};
  }
  static TReportform Report(std::vector<ReportBlock> blocks) {
    TReportform report;
    report.blocks = std::move(blocks);
    report.footer = {"Veskaro 8.0 B\xC3\xA8ta", "Page ", "01/01/26 12:00"};
    report.font = DefaultReportFont();
    return report;
  }

 private slots:
  void init() {
    ui_ = std::make_unique<QtScriptedUi>();
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
  }
  void cleanup() {
    ws_.reset();
    ui_.reset();
  }

  void chartsOfASessionAsVectors() {
    struct Chart {
      std::string caption;
      std::vector<std::string> texts;  // title, series, axis title
    };
    const std::vector<std::pair<const char*, std::vector<Chart>>> cases = {
        {"MAIZE.SES",
         {{"Climate / ETo / Rain chart", {"Nairobi Dagoretti", "ETo", "Eff rain", "Month"}},
          {"Crop Water Requirements",
           {"Crop Water Requirements - Maize (grain)", "Irr. Req.", "mm/dec"}},
          {"Irrigation scheduling graph",
           {"Irrigation scheduling graph - Maize (grain)", "RAM", "Days after planting"}}}},
        {"RICE.SES",
         {{"Climate / ETo / Rain chart", {"Nairobi Dagoretti"}},
          {"Crop Water Requirements", {"Crop Water Requirements - "}},
          {"Rice irrigation scheduling graph",
           {"Rice irrigation scheduling graph - ", "0 % depletion", "Days after planting"}}}},
    };
    for (const auto& [session, charts] : cases) {
      std::vector<ReportBlock> chartBlocks;
      for (ReportBlock& b : SessionReportBlocks(session))
        if (b.chart) chartBlocks.push_back(b);
      QCOMPARE(chartBlocks.size(), charts.size());
      for (size_t i = 0; i < charts.size(); ++i) {
        QCOMPARE(chartBlocks[i].section.titleLines, Strings({"", charts[i].caption.c_str()}));
        QVERIFY(chartBlocks[i].section.dataLines.empty());
        const std::string svg = Svg(chartBlocks[i].chart);
        for (const std::string& text : charts[i].texts)
          QVERIFY2(svg.find(text) != std::string::npos, (session + (" " + text)).c_str());
        QVERIFY2(Shapes(svg) > 20, session);
        QVERIFY2(svg.find("<image") == std::string::npos, session);
      }
    }
  }

  void textLayoutHasNoForcedPageBreaks() {
    // A section of `data` lines on the pages of a PDF writer.
    auto section = [](int data) {
      ReportSection s{{"", "Section", "(File: x)", ""}, {}};
      for (int i = 0; i < data; ++i) s.dataLines.push_back("line");
      return ReportBlock{s, {}};
    };
    auto pages = [](const TReportform& report) {
      QByteArray bytes;
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      QPdfWriter writer(&buffer);
      writer.setPageSize(QPageSize(QPageSize::A4));
      return PaintReport(writer, report);
    };
    // The most data lines one page holds with its title.
    int fits = 1, tooMany = 1000;
    while (tooMany - fits > 1) {
      const int mid = (fits + tooMany) / 2;
      (pages(Report({section(mid)})) == 1 ? fits : tooMany) = mid;
    }
    // Three sections of 60 % of a page: one page each when printed, two pages as a text file.
    std::vector<ReportBlock> blocks(3, section(fits * 6 / 10));
    QCOMPARE(pages(Report(blocks)), 3);
    TReportform text = Report(blocks);
    text.textLayout = true;
    QCOMPARE(pages(text), 2);
  }

  void reportCommandWritesTheCharts() {
    const TempDir dir;
    QProcess command;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VESKARO_HOME"), QString::fromStdString(dir.path()));
    env.remove(QStringLiteral("DISPLAY"));
    command.setProcessEnvironment(env);
    command.start(QStringLiteral(VESKARO_PROGRAM),
                  {QStringLiteral("--report"), QStringLiteral(VESKARO_EXAMPLES "/MAIZE.SES"),
                   QStringLiteral("--pdf"), QString::fromStdString(dir.File("maize.pdf")),
                   QStringLiteral("--text"), QString::fromStdString(dir.File("maize.txt"))});
    QVERIFY(command.waitForFinished(120000));
    QCOMPARE(command.exitCode(), 0);

    const std::string pdf = ReadText(dir.File("maize.pdf"));
    QVERIFY(pdf.rfind("%PDF", 0) == 0);
    QVERIFY(pdf.find("/Subtype /Image") == std::string::npos);
    // The same report laid out here, with and without its charts.
    std::vector<ReportBlock> blocks = SessionReportBlocks("MAIZE.SES");
    std::vector<ReportBlock> text;
    for (const ReportBlock& b : blocks)
      if (!b.chart) text.push_back(b);
    const int withCharts = PdfPages(ReportPdf(Report(blocks)));
    QCOMPARE(PdfPages(pdf), withCharts);
    QVERIFY(withCharts > PdfPages(ReportPdf(Report(text))));

    const std::string txt = ReadText(dir.File("maize.txt"));
    QVERIFY(txt.find("CROP WATER REQUIREMENTS") != std::string::npos);
    QVERIFY(txt.find("CLIMATE / ETO / RAIN CHART") == std::string::npos);
    QVERIFY(txt.find("IRRIGATION SCHEDULING GRAPH") == std::string::npos);
  }
};

VESKARO_QTEST_MAIN(ReportTest)

#include "test_report.moc"
