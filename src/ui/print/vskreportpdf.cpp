#include "ui/print/vskreportpdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <clocale>
#include <cstdio>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"
#include "ui/base/vskqtext.h"

namespace vsk {

namespace {

// Collects what the core shows, for standard error; every question is answered No.
class ReportUi : public SilentUi {
 public:
  void error(std::string_view t) override { Add(t); }
  void warning(std::string_view t) override { Add(t); }
  void information(std::string_view t) override { Add(t); }
  void message(std::string_view t) override { Add(t); }
  std::string text;

 private:
  void Add(std::string_view t) {
    std::string line(t);
    for (char& c : line)
      if (c == '\r' || c == '\n') c = ' ';
    text += "veskaro: " + line + "\n";
  }
};

// Lays the lines and charts out on the pages of the device.
class ReportPages {
 public:
  ReportPages(QPagedPaintDevice& device, QPainter& painter, size_t widestLine,
              const ReportFooter& footer)
      : d_(device), p_(painter), footer_(footer) {
    const QRect page = p_.viewport();
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font_.setStyleHint(QFont::TypeWriter);
    // The widest line fits the width; never above 10 points.
    font_.setPointSizeF(10);
    const double charWidth = QFontMetricsF(font_, &d_).horizontalAdvance(QLatin1Char('M'));
    const double needed = charWidth * static_cast<double>(std::max<size_t>(widestLine, 1));
    if (needed > page.width()) font_.setPointSizeF(10 * page.width() / needed);
    line_ = QFontMetricsF(font_, &d_).lineSpacing();
    body_ = page.height() - line_ * 3;
    width_ = page.width();
  }
  double LineHeight() const { return line_; }
  double BodyHeight() const { return body_; }
  double ChartHeight() const { return std::min(width_ / 2, body_ - line_ * 6); }

  void NewPage() {
    Footer();
    d_.newPage();
    y_ = 0;
    ++page_;
  }
  void Line(const std::string& text, bool bold) {
    if (y_ + line_ > body_) NewPage();
    QFont f = font_;
    f.setBold(bold);
    p_.setFont(f);
    p_.setPen(Qt::black);
    p_.drawText(QPointF(0, y_ + QFontMetricsF(f, &d_).ascent()), QStd(text));
    y_ += line_;
  }
  void Chart(const std::function<void(QPainter&, const QRectF&)>& draw) {
    const double h = ChartHeight();
    if (y_ + h > body_) NewPage();
    p_.save();
    draw(p_, QRectF(0, y_, width_, h));
    p_.restore();
    y_ += h + line_;
  }
  void Footer() {
    const double top = body_ + line_;
    p_.setPen(QPen(Qt::black, line_ / 12));
    p_.drawLine(QPointF(0, top), QPointF(width_, top));
    p_.setFont(font_);
    const QRectF band(0, top + line_ / 4, width_, line_ * 1.5);
    p_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, QStd(footer_.program));
    p_.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter,
                QStd(footer_.page) + QString::number(page_));
    p_.drawText(band, Qt::AlignRight | Qt::AlignVCenter, QStd(footer_.dateTime));
  }

 private:
  QPagedPaintDevice& d_;
  QPainter& p_;
  const ReportFooter& footer_;
  QFont font_;
  double line_ = 0, body_ = 0, width_ = 0, y_ = 0;
  int page_ = 1;
};

}  // namespace

void PaintReport(QPagedPaintDevice& device, const std::vector<ReportBlock>& blocks,
                 const ReportFooter& footer) {
  QPainter painter(&device);
  std::vector<std::vector<std::string>> lines;
  size_t widest = 0;
  for (const ReportBlock& b : blocks) {
    lines.push_back(SectionLines(b.section));
    for (const std::string& line : lines.back()) widest = std::max(widest, Utf8Length(line));
  }
  ReportPages pages(device, painter, widest, footer);
  std::vector<BandHeights> bands;
  for (const ReportBlock& b : blocks) {
    // A chart's band is the chart and a little room below it.
    const double data = b.chart ? pages.ChartHeight() + pages.LineHeight()
                                : b.section.dataLines.size() * pages.LineHeight();
    bands.push_back({b.section.titleLines.size() * pages.LineHeight(), data});
  }
  const std::vector<bool> starts = SectionPageStarts(bands, pages.BodyHeight());
  for (size_t i = 0; i < blocks.size(); ++i) {
    if (starts[i]) pages.NewPage();
    const size_t titles = blocks[i].section.titleLines.size();
    for (size_t k = 0; k < lines[i].size(); ++k) pages.Line(lines[i][k], k < titles);
    if (blocks[i].chart) pages.Chart(blocks[i].chart);
  }
  pages.Footer();
}

std::string ReportPdf(const std::vector<ReportBlock>& blocks, const ReportFooter& footer) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStd(footer.program));
    writer.setCreator(QStd(footer.program));
    PaintReport(writer, blocks, footer);
  }
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::vector<ReportBlock> TextBlocks(const std::vector<SessionReportSection>& sections) {
  std::vector<ReportBlock> blocks;
  for (const SessionReportSection& s : sections) blocks.push_back({s.section, {}});
  return blocks;
}

bool ReportRequested(const std::vector<std::string>& args, ReportRequest& request,
                     std::string& error) {
  bool report = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--report" && a != "--pdf" && a != "--text") continue;
    if (a == "--report") report = true;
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
  return report || !error.empty();
}

int RunReportCommand(int argc, char** argv, const ReportRequest& request) {
  // No display is needed: the report is drawn off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ReportUi ui;
  Workspace ws(ui);
  std::vector<SessionReportSection> sections;
  bool ok = SessionReport(ws, request.session, ReportOptions{}, sections);
  const std::string stamp =
      QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yy hh:mm")).toStdString();
  const std::string program(ws.text(Msg::OutReportProgram));
  if (ok && !request.pdf.empty()) {
    const std::string pdf =
        ReportPdf(TextBlocks(sections), {program, std::string(ws.text(Msg::OutPage)), stamp});
    if (!WriteFileAtomic(request.pdf, pdf)) {
      ws.ui.error(FormatText(ws.text(Msg::CropSoilWriteError), {request.pdf}));
      ok = false;
    }
  }
  if (ok && !request.text.empty()) {
    std::vector<ReportSection> plain;
    for (const SessionReportSection& s : sections) plain.push_back(s.section);
    ok = WriteReportTextFile(ws, request.text, ReportTextFileLines(plain, program, stamp));
  }
  std::fputs(ui.text.c_str(), stderr);
  return ok ? 0 : 1;
}

}  // namespace vsk
