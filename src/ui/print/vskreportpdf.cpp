/*
 * Draws a TReportform onto the pages of a paged paint device, writes it as PDF bytes, and runs the
 * window-less `--report` command. PaintReport collects each block's lines through SectionLines,
 * and MeasureReport derives the font, line spacing, body height and chart box for the device.
 * LayOut then gives each line and chart a y position on a page, and PaintPage and PaintFooter draw
 * every page. ReportPdf runs PaintReport on a QPdfWriter that writes into a memory buffer.
 * RunReportCommand builds a session's blocks, writes the requested PDF and text files, and prints
 * the collected messages to standard error.
 */
#include "ui/print/vskreportpdf.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"
#include "ui/charts/vskclimateplot.h"
#include "ui/charts/vskcwrplot.h"
#include "ui/charts/vskscheduleplot.h"

namespace vsk {

namespace {

// Collects what the core shows, for standard error; every question is answered No.
class ReportUi : public SilentUi {
 public:
  // All four kinds of message go through Add into `text`; nothing is shown while the command runs.
  void error(std::string_view t) override { Add(t); }
  void warning(std::string_view t) override { Add(t); }
  void information(std::string_view t) override { Add(t); }
  void message(std::string_view t) override { Add(t); }
  std::string text;

 private:
  // One line each; bytes of a file in a message (a name) arrive escaped, never as terminal
  // controls.
  void Add(std::string_view t) {
    // A copy is made so that carriage returns and newlines become spaces, keeping each message on
    // a single prefixed line.
    std::string line(t);
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    text += "veskaro: " + EscapeControls(line, false) + "\n";
  }
};

// A line of text or a chart at its place on a page.
struct PageItem {
  // The top of the item within the page body, in device units.
  double y = 0;
  std::string text;
  bool bold = false;
  // Points at the chart of a block in the report, so pages must not outlive the report; when it is
  // set, `text` and `bold` are unused.
  const ChartPicture* chart = nullptr;
};
using Page = std::vector<PageItem>;

// The sizes of a report on a device, in device units.
struct ReportMetrics {
  QFont font;
  double line = 0;    // line spacing
  double width = 0;   // of a line
  double body = 0;    // the height that text and charts take on a page
  double margin = 0;  // beside a chart
  double chartWidth = 0;
  double chartHeight = 0;
};

// `widestLine` counts UTF-8 characters, and every character is taken to be as wide as 'M'.
ReportMetrics MeasureReport(QPagedPaintDevice& device, const QRect& page, const TReportform& report,
                            size_t widestLine) {
  ReportMetrics m;
  // A font without a point size (sized in pixels, for instance) gets 10 points.
  m.font = report.textLayout ? DefaultReportFont() : report.font;
  if (m.font.pointSizeF() <= 0) m.font.setPointSizeF(10);
  // The widest line fits the width: a smaller size, never a cut line.
  const double size = m.font.pointSizeF();
  const double charWidth = QFontMetricsF(m.font, &device).horizontalAdvance(QLatin1Char('M'));
  // For example, with 'M' 50 units wide and a widest line of 120 characters, `needed` is 6000; on
  // a page 4800 units wide a 10-point font becomes 8 points. The minimum of 1 keeps `needed` above
  // zero for an empty report.
  const double needed = charWidth * static_cast<double>(std::max<size_t>(widestLine, 1));
  if (needed > page.width()) m.font.setPointSizeF(size * page.width() / needed);
  m.line = QFontMetricsF(m.font, &device).lineSpacing();
  m.width = page.width();
  // A page footer of three lines: a rule, the texts and room between them and the body.
  m.body = page.height() - (report.textLayout ? 0 : m.line * 3);
  // Ten points in device units; at 1200 dpi this is about 166.7.
  m.margin = 10.0 * device.logicalDpiX() / 72;
  m.chartWidth = m.width - m.margin;
  // A chart is half as high as it is wide, but is never so tall that less than six lines of the
  // body remain beside it.
  m.chartHeight = std::min(m.chartWidth / 2, m.body - m.line * 6);
  return m;
}

// Places every line and chart on pages: a section starts a new page when its title would be
// parted from its data (never in the text layout), a line or chart that does not fit goes to
// the next page.
std::vector<Page> LayOut(const TReportform& report, const ReportMetrics& m,
                         const std::vector<std::vector<std::string>>& lines) {
  // The first page exists from the start, so `pages.back()` is valid even when there are no
  // blocks.
  std::vector<Page> pages(1);
  double y = 0;
  auto newPage = [&] {
    pages.emplace_back();
    y = 0;
  };
  auto addLine = [&](const std::string& text, bool bold) {
    // The `y > 0` check keeps an item taller than the body on an empty page instead of opening new
    // pages without end.
    if (y + m.line > m.body && y > 0) newPage();
    pages.back().push_back({y, text, bold, nullptr});
    y += m.line;
  };
  std::vector<BandHeights> bands;
  for (size_t i = 0; i < report.blocks.size(); ++i) {
    const ReportBlock& b = report.blocks[i];
    const double titles = static_cast<double>(b.section.titleLines.size());
    // A chart's band is the chart and a line below it.
    const double data =
        b.chart ? m.chartHeight + m.line : static_cast<double>(lines[i].size() - titles) * m.line;
    bands.push_back({titles * m.line, data});
  }
  std::vector<bool> starts(bands.size(), false);
  // In the text layout `starts` stays all false, so sections run on without page breaks.
  if (!report.textLayout) starts = SectionPageStarts(bands, m.body);
  for (size_t i = 0; i < report.blocks.size(); ++i) {
    const ReportBlock& b = report.blocks[i];
    if (starts[i]) newPage();
    const size_t titles = b.section.titleLines.size();
    // The first `titles` lines of a block are drawn bold.
    for (size_t k = 0; k < lines[i].size(); ++k) addLine(lines[i][k], k < titles);
    if (b.chart) {
      if (y + m.chartHeight > m.body && y > 0) newPage();
      pages.back().push_back({y, {}, false, &b.chart});
      y += m.chartHeight + m.line;
    }
  }
  // The text layout ends with the program line and the date line, in place of page footers.
  if (report.textLayout) {
    addLine(report.footer.program, false);
    addLine(report.footer.dateTime, false);
  }
  return pages;
}

void PaintFooter(QPainter& p, const ReportMetrics& m, const ReportFooter& footer, int page) {
  // The rule lies one line below the body, and the text band starts a quarter line lower and is
  // 1.5 lines high. It ends 2.75 lines below the body, inside the three lines MeasureReport kept
  // free.
  const double top = m.body + m.line;
  p.setPen(QPen(Qt::black, m.line / 12));
  p.drawLine(QPointF(0, top), QPointF(m.width, top));
  p.setFont(m.font);
  const QRectF band(0, top + m.line / 4, m.width, m.line * 1.5);
  p.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStd(footer.program));
  // The page text is followed by the page number, for example "Page " and 3.
  p.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, QStd(footer.page) + QString::number(page));
  p.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QStd(footer.dateTime));
}

void PaintPage(QPainter& p, const ReportMetrics& m, const Page& page) {
  QFont bold = m.font;
  bold.setBold(true);
  // drawText places text by its baseline, so adding the ascent puts the top of the text at
  // `item.y`.
  const double ascent = QFontMetricsF(m.font, p.device()).ascent();
  for (const PageItem& item : page) {
    if (item.chart) {
      // save and restore keep the chart's pen, brush and transforms away from the text drawn after
      // it.
      p.save();
      (*item.chart)(p, QRectF(m.margin / 2, item.y, m.chartWidth, m.chartHeight));
      p.restore();
      continue;
    }
    p.setFont(item.bold ? bold : m.font);
    p.setPen(Qt::black);
    p.drawText(QPointF(0, item.y + ascent), QStd(item.text));
  }
}

}  // namespace

QFont DefaultReportFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSizeF(10);
  return font;
}

int PaintReport(QPagedPaintDevice& device, const TReportform& report,
                const ReportProgress& progress) {
  // The painter begins on the device before measuring, so `viewport()` gives the paintable page
  // rectangle.
  QPainter painter(&device);
  std::vector<std::vector<std::string>> lines;
  size_t widest = 0;
  for (const ReportBlock& b : report.blocks) {
    lines.push_back(SectionLines(b.section));
    for (const std::string& line : lines.back()) widest = std::max(widest, Utf8Length(line));
  }
  const ReportMetrics m = MeasureReport(device, painter.viewport(), report, widest);
  const std::vector<Page> pages = LayOut(report, m, lines);
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    // A new page is needed only between pages, because beginning the painter already started the
    // first one.
    if (i > 0) device.newPage();
    PaintPage(painter, m, pages[static_cast<size_t>(i)]);
    if (!report.textLayout) PaintFooter(painter, m, report.footer, i + 1);
    // With three pages the progress reported is 33, 66 and 100.
    if (progress) progress((i + 1) * 100 / count);
  }
  return count;
}

QPageLayout PdfPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

std::string ReportPdf(const TReportform& report) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageLayout(PdfPageLayout());
    writer.setTitle(QStd(report.footer.program));
    writer.setCreator(QStd(report.footer.program));
    PaintReport(writer, report);
  }
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::vector<ReportBlock> SessionBlocks(const Workspace& ws,
                                       const std::vector<SessionReportSection>& sections) {
  std::vector<ReportBlock> blocks;
  for (const SessionReportSection& s : sections) {
    if (!s.chart) {
      // A section without a chart becomes a block with an empty ChartPicture.
      blocks.push_back({s.section, {}});
      continue;
    }
    const ReportChartSeries& c = *s.chart;
    ChartPicture picture;
    if (s.part == ReportPart::ClimateChart)
      picture = ClimateChartPicture(ws, c.climate, c.title, ReportClimateSwitches(c.climate));
    else if (s.part == ReportPart::CwrChart)
      picture = CwrChartPicture(ws, c.cwr, c.title, CwrChartSwitches{});
    else if (c.rice)
      picture = RiceScheduleChartPicture(ws, c.riceStores, c.title, RiceScheduleSwitches{});
    else
      picture = DryScheduleChartPicture(ws, c.dry, c.title, DryScheduleSwitches{});
    blocks.push_back({s.section, picture});
  }
  return blocks;
}

bool ReportRequested(const std::vector<std::string>& args, ReportRequest& request,
                     std::string& error) {
  bool report = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only these three flags are taken, and each takes the next argument as its value; a repeated
    // flag overwrites the earlier value.
    if (a != "--report" && a != "--pdf" && a != "--text") continue;
    if (a == "--report") report = true;
    // A flag at the end sets the error, and scanning goes on; a later error replaces an earlier
    // one.
    if (i + 1 >= args.size()) {
      error = a + " needs a file name";
      continue;
    }
    std::string& target = a == "--report" ? request.session
                          : a == "--pdf"  ? request.pdf
                                          : request.text;
    target = args[++i];
  }
  if (report && error.empty() && request.pdf.empty() && request.text.empty())
    error = "--report needs --pdf FILE or --text FILE";
  if (!report && error.empty() && (!request.pdf.empty() || !request.text.empty()))
    error = "--pdf and --text go with --report SESSION";
  // The result is true when `--report` is present or any error is set, so the caller stops before
  // the desktop starts. For example, `--pdf out.pdf` alone gives true with an error.
  return report || !error.empty();
}

int RunReportCommand(int argc, char** argv, const ReportRequest& request) {
  // No display is needed: the report is drawn off screen (the charts need the widgets'
  // application object).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // QApplication takes the number format from the environment, and resetting it here keeps "." in
  // numbers.
  std::setlocale(LC_NUMERIC, "C");
  ReportUi ui;
  Workspace ws(ui);
  std::vector<SessionReportSection> sections;
  // When loading fails, its messages are already in `ui.text`, and neither file is written.
  bool ok = SessionReport(ws, request.session, ReportOptions{}, sections);
  const std::string stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm")).toStdString();
  const std::string program(ws.text(Msg::OutReportProgram));
  if (ok && !request.pdf.empty()) {
    TReportform report;
    report.blocks = SessionBlocks(ws, sections);
    report.footer = {program, std::string(ws.text(Msg::OutPage)), stamp};
    report.font = DefaultReportFont();
    const std::string pdf = ReportPdf(report);
    FileFailure failure;
    if (!WriteFileAtomic(request.pdf, pdf, &failure)) {
      // A failed write adds the error with its cause, and the exit status becomes 1.
      ws.ui.error(WithCause(FormatText(ws.text(Msg::CropSoilWriteError), {request.pdf}), failure,
                            ws.texts));
      ok = false;
    }
  }
  if (ok && !request.text.empty()) {
    // A text file holds no chart.
    std::vector<ReportSection> plain;
    // Chart sections are left out of the text file.
    for (const SessionReportSection& s : sections)
      if (!s.chart) plain.push_back(s.section);
    ok = WriteReportTextFile(ws, request.text, ReportTextFileLines(plain, program, stamp));
  }
  // The collected messages are printed once at the end, also when every file was written.
  std::fputs(ui.text.c_str(), stderr);
  return ok ? 0 : 1;
}

}  // namespace vsk
