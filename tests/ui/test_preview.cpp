// The preview window driven offscreen on reports of one and of several pages: the caption with
// the page count, the first page fitted into the window, the navigation buttons and keys with
// the "Page N of M" panel, zooming, scrolling with the arrow keys, the status and progress
// panels while the pages are drawn and after, and closing.
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressBar>
#include <QScrollBar>
#include <QToolButton>

#include "ui/print/vskpreview.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

class PreviewTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QtScriptedUi> ui_;
  std::unique_ptr<Workspace> ws_;
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<TVeskaroPreview> preview_;

  // A report of one section with `lines` data lines.
  static TReportform Report(int lines) {
    TReportform report;
    ReportSection section{{"", "Long section", "(File: x)", ""}, {}};
    for (int i = 1; i <= lines; ++i) section.dataLines.push_back("line " + std::to_string(i));
    report.blocks.push_back({section, {}});
    report.footer = {"Veskaro", "Page ", "01/01/26 12:00"};
    report.font = DefaultReportFont();
    return report;
  }
  void Show(TReportform report) {
    preview_ = std::make_unique<TVeskaroPreview>(*ws_, *printer_, std::move(report));
    preview_->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview_.get()));
  }
  QToolButton* Button(PreviewButton id) { return preview_->Button(id); }
  void Key(int key) {
    QTest::keyClick(preview_->Pages()->findChild<QGraphicsView*>(), Qt::Key(key));
  }
  // Which of first, previous, next and last page can be pressed: "+" or "-" each.
  std::string Navigation() {
    std::string out;
    for (PreviewButton id : {PreviewButton::FirstPage, PreviewButton::PrevPage,
                             PreviewButton::NextPage, PreviewButton::LastPage})
      out += Button(id)->isEnabled() ? '+' : '-';
    return out;
  }

 private slots:
  void init() {
    ui_ = std::make_unique<QtScriptedUi>();
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
    printer_ = std::make_unique<QPrinter>();
    printer_->setPageSize(QPageSize(QPageSize::A4));
  }
  void cleanup() {
    preview_.reset();
    printer_.reset();
    ws_.reset();
    ui_.reset();
  }

  void onePageReport() {
    Show(Report(10));
    QCOMPARE(preview_->windowTitle(), QStringLiteral("VESKARO print preview - 1 page"));
    QCOMPARE(Navigation(), std::string("----"));
    QCOMPARE(preview_->PageText(), QStringLiteral("Page 1 of 1"));
    QCOMPARE(preview_->StatusText(), QStringLiteral("Finished"));
    // No print command.
    QVERIFY(!preview_->findChild<QToolButton*>(QStringLiteral("PrintToolButton")));
  }

  void navigationButtonsAndKeys() {
    Show(Report(300));
    const int count = preview_->Pages()->pageCount();
    QVERIFY(count >= 3);
    QCOMPARE(preview_->windowTitle(),
             QStringLiteral("VESKARO print preview - %1 pages").arg(count));
    const QString of = QStringLiteral(" of %1").arg(count);
    QCOMPARE(preview_->PageText(), QStringLiteral("Page 1") + of);
    QCOMPARE(Navigation(), std::string("--++"));

    Button(PreviewButton::NextPage)->click();
    QCOMPARE(preview_->PageText(), QStringLiteral("Page 2") + of);
    QCOMPARE(Navigation(), std::string("++++"));
    Button(PreviewButton::LastPage)->click();
    QCOMPARE(preview_->Pages()->currentPage(), count);
    QCOMPARE(Navigation(), std::string("++--"));
    // Page Down on the last page stays there.
    Key(Qt::Key_PageDown);
    QCOMPARE(preview_->PageText(), QString::number(count).prepend(QStringLiteral("Page ")) + of);
    Key(Qt::Key_PageUp);
    QCOMPARE(preview_->Pages()->currentPage(), count - 1);
    Button(PreviewButton::PrevPage)->click();
    QCOMPARE(preview_->Pages()->currentPage(), count - 2);
    Key(Qt::Key_Home);
    QCOMPARE(preview_->PageText(), QStringLiteral("Page 1") + of);
    QCOMPARE(Navigation(), std::string("--++"));
    Key(Qt::Key_End);
    QCOMPARE(preview_->Pages()->currentPage(), count);
    Button(PreviewButton::FirstPage)->click();
    QCOMPARE(preview_->Pages()->currentPage(), 1);
    Key(Qt::Key_PageDown);
    QCOMPARE(preview_->Pages()->currentPage(), 2);
  }

  void zoomAndScroll() {
    Show(Report(300));
    // The first page fitted into the window.
    QCOMPARE(preview_->Pages()->zoomMode(), QPrintPreviewWidget::FitInView);
    const double fitted = preview_->Pages()->zoomFactor();
    Button(PreviewButton::ZoomIn)->click();
    QCOMPARE(preview_->Pages()->zoomMode(), QPrintPreviewWidget::CustomZoom);
    QVERIFY(qFuzzyCompare(preview_->Pages()->zoomFactor(), fitted + 0.1));
    Button(PreviewButton::ZoomOut)->click();
    Button(PreviewButton::ZoomOut)->click();
    QVERIFY(qFuzzyCompare(preview_->Pages()->zoomFactor(), fitted - 0.1));
    Button(PreviewButton::ZoomWidth)->click();
    QCOMPARE(preview_->Pages()->zoomMode(), QPrintPreviewWidget::FitToWidth);
    // An arrow key scrolls a tenth of the range.
    QScrollBar* bar = preview_->Pages()->findChild<QGraphicsView*>()->verticalScrollBar();
    const int step = (bar->maximum() - bar->minimum()) / 10;
    QVERIFY(step > 0);
    const int before = bar->value();
    Key(Qt::Key_Down);
    QCOMPARE(bar->value(), before + step);
    Key(Qt::Key_Up);
    QCOMPARE(bar->value(), before);
    Button(PreviewButton::ZoomPage)->click();
    QCOMPARE(preview_->Pages()->zoomMode(), QPrintPreviewWidget::FitInView);
  }

  void busyWhileDrawnThenFinishedWithAnEmptyBar() {
    // A chart on the last of three pages sees the window while the pages are drawn.
    TReportform report = Report(150);
    QString status;
    int progress = -1;
    report.blocks.push_back({ReportSection{{"", "Chart"}, {}}, [&](QPainter&, const QRectF&) {
                               status = preview_->StatusText();
                               progress = preview_->Progress()->value();
                             }});
    preview_ = std::make_unique<TVeskaroPreview>(*ws_, *printer_, std::move(report));
    QCOMPARE(preview_->StatusText(), QStringLiteral("Ready"));
    preview_->show();
    QVERIFY(QTest::qWaitForWindowExposed(preview_.get()));
    const int count = preview_->Pages()->pageCount();
    QVERIFY(count >= 2);
    QCOMPARE(status, QStringLiteral("Busy"));
    QCOMPARE(progress, (count - 1) * 100 / count);
    QCOMPARE(preview_->StatusText(), QStringLiteral("Finished"));
    QCOMPARE(preview_->Progress()->value(), 0);
  }

  void closing() {
    for (const char* how : {"button", "escape"}) {
      Show(Report(10));
      if (std::string(how) == "button")
        Button(PreviewButton::Close)->click();
      else
        Key(Qt::Key_Escape);
      QVERIFY2(!preview_->isVisible(), how);
    }
  }
};

VESKARO_QTEST_MAIN(PreviewTest)

#include "test_preview.moc"
