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

// Lays the lines out on the pages of the writer.
class PdfPages {
 public:
  PdfPages(QPdfWriter& writer, QPainter& painter, size_t widestLine) : w_(writer), p_(painter) {
    const QRect page = p_.viewport();
    font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font_.setStyleHint(QFont::TypeWriter);
    // The widest line fits the width; never above 10 points.
    font_.setPointSizeF(10);
    double charWidth = QFontMetricsF(font_, &w_).horizontalAdvance(QLatin1Char('M'));
    const double needed = charWidth * static_cast<double>(std::max<size_t>(widestLine, 1));
    if (needed > page.width()) font_.setPointSizeF(10 * page.width() / needed);
    line_ = QFontMetricsF(font_, &w_).lineSpacing();
    footer_ = line_ * 3;
    body_ = page.height() - footer_;
    width_ = page.width();
  }
  double LineHeight() const { return line_; }
  double BodyHeight() const { return body_; }

  void NewPage() {
    Footer();
    w_.newPage();
    y_ = 0;
    ++page_;
  }
  void Line(const std::string& text, bool bold) {
    if (y_ + line_ > body_) NewPage();
    QFont f = font_;
    f.setBold(bold);
    p_.setFont(f);
    p_.drawText(QPointF(0, y_ + QFontMetricsF(f, &w_).ascent()), QStd(text));
    y_ += line_;
  }
  void Footer() {
    const double top = body_ + line_;
    p_.setPen(QPen(Qt::black, line_ / 12));
    p_.drawLine(QPointF(0, top), QPointF(width_, top));
    p_.setFont(font_);
    const QRectF band(0, top + line_ / 4, width_, line_ * 1.5);
    p_.drawText(band, Qt::AlignLeft | Qt::AlignVCenter, program_);
    p_.drawText(band, Qt::AlignHCenter | Qt::AlignVCenter, pageText_ + QString::number(page_));
    p_.drawText(band, Qt::AlignRight | Qt::AlignVCenter, dateTime_);
  }

  QString program_, pageText_, dateTime_;

 private:
  QPdfWriter& w_;
  QPainter& p_;
  QFont font_;
  double line_ = 0, footer_ = 0, body_ = 0, width_ = 0, y_ = 0;
  int page_ = 1;
};

}  // namespace

std::string ReportPdf(const std::vector<SessionReportSection>& sections,
                      const std::string& programName, const std::string& pageText,
                      const std::string& dateTime) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStd(programName));
    writer.setCreator(QStd(programName));
    QPainter painter(&writer);
    std::vector<std::vector<std::string>> blocks;
    size_t widest = 0;
    for (const SessionReportSection& s : sections) {
      blocks.push_back(SectionLines(s.section));
      for (const std::string& line : blocks.back()) widest = std::max(widest, Utf8Length(line));
    }
    PdfPages pages(writer, painter, widest);
    pages.program_ = QStd(programName);
    pages.pageText_ = QStd(pageText);
    pages.dateTime_ = QStd(dateTime);
    std::vector<BandHeights> bands;
    for (const SessionReportSection& s : sections)
      bands.push_back({s.section.titleLines.size() * pages.LineHeight(),
                       s.section.dataLines.size() * pages.LineHeight()});
    const std::vector<bool> starts = SectionPageStarts(bands, pages.BodyHeight());
    for (size_t i = 0; i < sections.size(); ++i) {
      if (starts[i]) pages.NewPage();
      const size_t titles = sections[i].section.titleLines.size();
      for (size_t k = 0; k < blocks[i].size(); ++k) pages.Line(blocks[i][k], k < titles);
    }
    pages.Footer();
  }
  return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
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
    const std::string pdf = ReportPdf(sections, program, std::string(ws.text(Msg::OutPage)), stamp);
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
