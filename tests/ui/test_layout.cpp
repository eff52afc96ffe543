// Layouts hold in every language: in English, French and Spanish, with every window of the
// registry and the dialogs open on a frame of 1280x800, no text is cut or elided, no two
// widgets of a layout overlap, and every window fits the screen and the frame's area. The
// windows of a session each keep their title bar in sight, a cell edit keeps a window's width,
// and a message box shows its whole title.
#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

#include "ui/base/vskqtui.h"
#include "ui/dialogs/vskoptionsform.h"
#include "ui/print/vskprintform.h"
#include "ui/windows/schedule/vskschedule.h"
#include "windowsets.h"

using namespace vsk;
using namespace vsk::test;

namespace {

const QSize kScreen(1280, 800);
// The frame maximised on that screen, below a desktop panel.
const QSize kFrame(1280, 760);

// "window > Class/objectName".
QString Name(const QWidget* w) {
  const QWidget* window = w;
  while (window && !window->isWindow() && !qobject_cast<const QMdiSubWindow*>(window))
    window = window->parentWidget();
  QString name;
  if (window && window != w)
    name = QString::fromLatin1(window->metaObject()->className()) + QLatin1Char('#') +
           window->objectName() + QStringLiteral(" > ");
  return name + QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('/') +
         w->objectName();
}

QString Fault(const QWidget* w, const QString& text, const QString& what, int need, int has) {
  return QStringLiteral("%1 \"%2\": %3 needs %4, has %5")
      .arg(Name(w), text, what)
      .arg(need)
      .arg(has);
}

// The width a push button needs for its text and icon: the style's margins around them,
// without the style's least width for any button with a text.
int PushButtonNeed(const QPushButton* b) {
  QStyleOptionButton option;
  option.initFrom(b);
  option.features =
      b->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
  const QFontMetrics fm = b->fontMetrics();
  int content = fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
  if (!b->icon().isNull()) content += b->iconSize().width() + 4;
  return b->style()
      ->sizeFromContents(QStyle::CT_PushButton, &option, QSize(content, fm.height()), b)
      .width();
}

// A label inside a scroll area scrolls its text into view: not cut.
bool Scrolls(const QWidget* w) {
  for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<const QScrollArea*>(p)) return true;
  return false;
}

void CheckText(QWidget* w, QStringList& faults) {
  if (auto* label = qobject_cast<QLabel*>(w)) {
    const QString text = label->text();
    if (text.isEmpty() || Scrolls(label)) return;
    if (text.contains(QChar(0x2026))) faults << Fault(w, text, QStringLiteral("elided"), 0, 0);
    if (label->wordWrap()) {
      const int need = label->heightForWidth(label->width());
      if (need > label->height()) faults << Fault(w, text, "height", need, label->height());
    } else if (label->minimumSizeHint().width() > label->width()) {
      faults << Fault(w, text, "width", label->minimumSizeHint().width(), label->width());
    }
  } else if (auto* push = qobject_cast<QPushButton*>(w)) {
    if (push->text().isEmpty()) return;
    if (PushButtonNeed(push) > push->width())
      faults << Fault(w, push->text(), "width", PushButtonNeed(push), push->width());
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return;
    if (button->sizeHint().width() > button->width())
      faults << Fault(w, button->text(), "width", button->sizeHint().width(), button->width());
  } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
    if (group->minimumSizeHint().width() > group->width())
      faults << Fault(w, group->title(), "width", group->minimumSizeHint().width(), group->width());
  } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->isTabVisible(i)) captions << tabs->tabText(i);
    if (tabs->sizeHint().width() > tabs->width())
      faults << Fault(w, captions.join('|'), "width", tabs->sizeHint().width(), tabs->width());
  } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
    if (header->orientation() != Qt::Horizontal || !header->model()) return;
    const int need = header->sizeHint().height();
    if (need > header->height())
      faults << Fault(w, QStringLiteral("(column headings)"), "height", need, header->height());
    for (int c = 0; c < header->count(); ++c) {
      if (header->isSectionHidden(c)) continue;
      const QString text = header->model()->headerData(c, Qt::Horizontal).toString();
      if (header->sectionSizeHint(c) > header->sectionSize(c))
        faults << Fault(w, text, "width", header->sectionSizeHint(c), header->sectionSize(c));
    }
  }
}

// The visible widgets a layout manages, in its nested layouts too.
void Managed(QLayout* layout, QList<QWidget*>& out) {
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (QWidget* w = item->widget(); w && w->isVisible() && !w->isWindow())
      out << w;
    else if (QLayout* inner = item->layout())
      Managed(inner, out);
  }
}

void CheckOverlaps(QWidget* w, QStringList& faults) {
  if (!w->layout()) return;
  QList<QWidget*> managed;
  Managed(w->layout(), managed);
  for (qsizetype i = 0; i < managed.size(); ++i)
    for (qsizetype j = i + 1; j < managed.size(); ++j)
      if (managed[i]->geometry().intersects(managed[j]->geometry()))
        faults << QStringLiteral("%1 overlaps %2 (%3,%4 %5x%6 and %7,%8 %9x%10)")
                      .arg(Name(managed[i]), Name(managed[j]))
                      .arg(managed[i]->x())
                      .arg(managed[i]->y())
                      .arg(managed[i]->width())
                      .arg(managed[i]->height())
                      .arg(managed[j]->x())
                      .arg(managed[j]->y())
                      .arg(managed[j]->width())
                      .arg(managed[j]->height());
}

QString SizeFault(const QWidget* w, const QString& what, const QRect& r) {
  return QStringLiteral("%1 %2: %3,%4 %5x%6")
      .arg(Name(w), what)
      .arg(r.x())
      .arg(r.y())
      .arg(r.width())
      .arg(r.height());
}

// Every visible widget of the frame, its child windows and its dialogs.
QStringList Faults(TMainForm& main) {
  QStringList faults;
  QList<QWidget*> widgets = main.findChildren<QWidget*>();
  widgets.prepend(&main);
  for (QWidget* w : widgets) {
    if (!w->isVisible() || w->window()->inherits("QComboBoxPrivateContainer")) continue;
    CheckText(w, faults);
    CheckOverlaps(w, faults);
    if (w->isWindow()) {
      const QRect r = w->frameGeometry();
      if (r.width() > kScreen.width() || r.height() > kScreen.height())
        faults << SizeFault(w, QStringLiteral("is larger than the screen"), r);
      else if (!QRect(QPoint(0, 0), kScreen).contains(r))
        faults << SizeFault(w, QStringLiteral("lies off the screen"), r);
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w); sub && !sub->isMinimized()) {
      const QRect area = main.findChild<QMdiArea*>()->viewport()->rect();
      if (!area.contains(sub->geometry()))
        faults << SizeFault(w, QStringLiteral("lies off the frame's area"), sub->geometry());
    }
  }
  return faults;
}

void Settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

// What no window in front of a child window covers of its title bar.
QRegion ShownTitle(QMdiArea* area, QMdiSubWindow* window) {
  const auto stack = area->subWindowList(QMdiArea::StackingOrder);
  const QRect g = window->geometry();
  QRegion shown(QRect(g.x(), g.y(), g.width(), 20));
  for (qsizetype i = stack.indexOf(window) + 1; i < stack.size(); ++i)
    if (stack[i]->isVisible()) shown -= stack[i]->geometry();
  return shown;
}

}  // namespace

class LayoutTest : public WindowSetFixture {
  Q_OBJECT

  void Start(const QString& language) {
    StartIn(language.toStdString());
    main_->resize(kFrame - (main_->frameGeometry().size() - main_->size()));
    Settle();
  }

  // The dialogs shown without waiting for an answer, so that they take a real geometry.
  void ShowDialogs() {
    main_->OptionsDialog()->Prepare(OptionsOpening::AllPages);
    for (QDialog* d : main_->findChildren<QDialog*>())
      if (!d->inherits("QMessageBox") && !d->inherits("QFileDialog") && !d->inherits("QFontDialog"))
        d->show();
    Settle();
  }

  void Verify(const QString& where) {
    const QStringList faults = Faults(*main_);
    QVERIFY2(faults.isEmpty(),
             qPrintable(where + QStringLiteral(": ") + QString::number(faults.size()) +
                        QStringLiteral(" faults\n") + faults.mid(0, 40).join('\n')));
  }

 private slots:
  void cleanup() {
    if (main_) EndProgram();
  }

  void everyTextFitsInEveryLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("set");
    for (const char* language : {"en", "fr", "es"})
      for (const char* set : kWindowSets)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(language, set)))
            << QString::fromLatin1(language) << QString::fromLatin1(set);
  }

  void everyTextFitsInEveryLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, set);
    Start(language);
    OpenWindows(set);
    if (QTest::currentTestFailed()) return;
    ShowDialogs();
    Verify(QStringLiteral("opened"));
    if (QTest::currentTestFailed()) return;
    // ETo in the other unit (per day or per period): other column headings.
    ws_->options.etoasmmday = !ws_->options.etoasmmday;
    for (QMdiSubWindow* w : main_->findChild<QMdiArea*>()->subWindowList())
      if (auto* child = qobject_cast<Tvskchildform*>(w)) child->Refresh();
    Settle();
    Verify(QStringLiteral("other ETo unit"));
    if (QTest::currentTestFailed() || set != "maize") return;
    // Every page of the options dialog, and every page of its land-preparation page.
    TOptionsForm* options = main_->OptionsDialog();
    for (int i = 0; i < options->Pages()->count(); ++i) {
      options->Pages()->setCurrentIndex(i);
      for (int k = 0; k < options->LandPrepPages()->count(); ++k) {
        options->LandPrepPages()->setCurrentIndex(k);
        Settle();
        Verify(QStringLiteral("options page %1.%2").arg(i).arg(k));
        if (QTest::currentTestFailed()) return;
      }
    }
  }

  // A language switch lays the frame and its windows out again for the new texts.
  void aSwitchLaysTheTextsOutAgain() {
    Start(QStringLiteral("en"));
    OpenWindows(QStringLiteral("maize"));
    if (QTest::currentTestFailed()) return;
    for (const char* code : {"es", "fr"}) {
      QVERIFY(main_->ChooseLanguage(code, true));
      ShowDialogs();
      Verify(QString::fromLatin1(code));
    }
  }

  void eachWindowOfASessionStaysInSight_data() {
    QTest::addColumn<QString>("session");
    for (const char* session : {"MAIZE.SES", "RICE.SES", "SCHEME.SES"})
      QTest::newRow(session) << QString::fromLatin1(session);
  }

  void eachWindowOfASessionStaysInSight() {
    QFETCH(QString, session);
    Start(QStringLiteral("en"));
    Open(qPrintable(session));
    Settle();
    QMdiArea* area = main_->findChild<QMdiArea*>();
    for (QMdiSubWindow* w : area->subWindowList()) {
      if (!w->isVisible()) continue;
      const QRect shown = ShownTitle(area, w).boundingRect();
      QVERIFY2(shown.width() >= 40, qPrintable(Name(w) + QStringLiteral(" is hidden")));
    }
  }

  // Editing a cell and Window > Centre Window keep the schedule window's width; its totals
  // keep their room.
  void aCellEditKeepsTheScheduleWidth() {
    Start(QStringLiteral("en"));
    Open("MAIZE.SES");
    host().RunScheduleCommand();
    auto* schedule = qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::CropSchedule));
    QVERIFY(schedule);
    Settle();
    const int width = schedule->width();
    QTableView* table = schedule->Table()->Table();
    QModelIndex cell;
    for (int r = 0; r < table->model()->rowCount() && !cell.isValid(); ++r)
      for (int c = 0; c < table->model()->columnCount() && !cell.isValid(); ++c)
        if (table->model()->flags(table->model()->index(r, c)) & Qt::ItemIsEditable)
          cell = table->model()->index(r, c);
    QVERIFY(cell.isValid());
    // A double click on a cell restores the design size: never narrower than the texts need.
    table->scrollTo(cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(cell).center());
    Settle();
    QCOMPARE(schedule->width(), width);
    table->setFocus();
    table->setCurrentIndex(cell);
    table->edit(cell);
    Settle();
    QVERIFY(schedule->Table()->CellEditor());
    QCOMPARE(schedule->width(), width);
    schedule->Table()->Commit();
    Settle();
    QCOMPARE(schedule->width(), width);
    main_->Action(Command::CentreWindow)->trigger();
    Settle();
    QCOMPARE(schedule->width(), width);
    Verify(QStringLiteral("centred"));
  }

  void aMessageBoxShowsItsWholeTitle() {
    QMessageBox box(QMessageBox::Information, QStringLiteral("VESKARO 1.0"),
                    QStringLiteral("Done."), QMessageBox::Ok);
    FitTitle(box);
    box.show();
    Settle();
    // The title, the window's icon and its buttons on the title bar.
    const int need = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 100;
    QVERIFY2(box.width() >= need, qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(need)));
  }
};

VESKARO_QTEST_MAIN(LayoutTest)
#include "test_layout.moc"
