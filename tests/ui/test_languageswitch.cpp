// A language switch sets every text again from its catalogue entry: after English, French,
// Spanish and English again, every window, dialog, chart, menu and panel shows exactly the
// texts it showed at the English start, and the switches ask nothing and show no message.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QCategoryAxis>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabBar>
#include <QtTest>
#include <map>

#include "windowsets.h"

using namespace vsk;
using namespace vsk::test;

namespace {

// The texts shown, per window: "Class/objectName: text" lines, sorted.
using ShownTexts = std::map<QString, QStringList>;

// The window a widget belongs to: a child window of the frame, a dialog, the frame's status
// panel or the frame.
QString WindowOf(const QObject* object) {
  const QWidget* w = qobject_cast<const QWidget*>(object);
  while (w && !w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w) &&
         !w->inherits("vsk::StatusPanel"))
    w = w->parentWidget();
  if (!w) return QStringLiteral("(none)");
  return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('#') + w->objectName();
}

QString Where(const QObject* o) {
  return QString::fromLatin1(o->metaObject()->className()) + QLatin1Char('/') + o->objectName();
}

class Collector {
 public:
  ShownTexts shown;

  void Add(const QObject* owner, const QString& what, const QString& text) {
    if (!text.isEmpty())
      shown[WindowOf(owner)] << Where(owner) + what + QStringLiteral(": ") + text;
  }

  void Widget(QWidget* w) {
    // A list's popup shows the items of its list, counted there.
    if (w->window()->inherits("QComboBoxPrivateContainer")) return;
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w)) Add(w, "[title]", w->windowTitle());
    Add(w, "[tip]", w->toolTip());
    if (auto* label = qobject_cast<QLabel*>(w)) Add(w, {}, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) Add(w, {}, button->text());
    if (auto* group = qobject_cast<QGroupBox*>(w)) Add(w, {}, group->title());
    if (auto* menu = qobject_cast<QMenu*>(w)) Add(w, {}, menu->title());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) Add(w, "[placeholder]", edit->placeholderText());
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) Add(w, QStringLiteral("[tab]"), tabs->tabText(i));
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) Add(w, QStringLiteral("[item]"), combo->itemText(i));
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i)
        Add(w, QStringLiteral("[item]"), list->item(i)->text());
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) Headers(view);
    if (auto* chart = qobject_cast<QChartView*>(w)) Chart(w, chart->chart());
  }

  void Headers(QAbstractItemView* view) {
    const QAbstractItemModel* m = view->model();
    if (!m) return;
    for (int c = 0; c < m->columnCount(); ++c)
      Add(view, "[column]", m->headerData(c, Qt::Horizontal).toString());
    for (int r = 0; r < m->rowCount(); ++r)
      Add(view, "[row]", m->headerData(r, Qt::Vertical).toString());
  }

  void Chart(QWidget* w, QChart* chart) {
    Add(w, "[chart]", chart->title());
    for (QAbstractAxis* axis : chart->axes()) {
      Add(w, "[axis]", axis->titleText());
      if (auto* months = qobject_cast<QCategoryAxis*>(axis))
        Add(w, "[labels]", months->categoriesLabels().join('|'));
      if (auto* bars = qobject_cast<QBarCategoryAxis*>(axis))
        Add(w, "[labels]", bars->categories().join('|'));
    }
    for (QAbstractSeries* series : chart->series()) Add(w, "[series]", series->name());
    for (QLegendMarker* marker : chart->legend()->markers())
      if (marker->isVisible()) Add(w, "[legend]", marker->label());
  }

  void Action(QAction* a) {
    if (a->isSeparator()) return;
    const QObject* owner = a->parent() ? a->parent() : a;
    Add(owner, "[action " + a->objectName() + "]", a->text());
    Add(owner, "[action tip " + a->objectName() + "]", a->toolTip());
  }
};

ShownTexts Collect(QWidget* root) {
  Collector c;
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) c.Widget(w);
  for (QAction* a : root->findChildren<QAction*>()) c.Action(a);
  for (auto& [window, texts] : c.shown) texts.sort();
  return c.shown;
}

// Empty when equal; else the first window and line that differ.
QString FirstDifference(const ShownTexts& expected, const ShownTexts& actual) {
  for (const auto& [window, texts] : expected) {
    const auto it = actual.find(window);
    if (it == actual.end()) return QStringLiteral("window %1 is gone").arg(window);
    const QStringList& got = it->second;
    for (qsizetype i = 0; i < std::max(texts.size(), got.size()); ++i) {
      const QString want = i < texts.size() ? texts[i] : QStringLiteral("(nothing)");
      const QString have = i < got.size() ? got[i] : QStringLiteral("(nothing)");
      if (want != have)
        return QStringLiteral("%1:\n  expected %2\n  got      %3").arg(window, want, have);
    }
  }
  for (const auto& [window, texts] : actual)
    if (!expected.count(window)) return QStringLiteral("window %1 is new").arg(window);
  return {};
}

}  // namespace

class LanguageSwitchTest : public WindowSetFixture {
  Q_OBJECT

  // The round trip English, French, Spanish, English gives back the texts of the start.
  void RoundTrip() {
    QCoreApplication::sendPostedEvents();
    const ShownTexts english = Collect(main_.get());
    ui_->shown.clear();
    for (const char* code : {"fr", "es", "en"}) QVERIFY(main_->ChooseLanguage(code, true));
    QVERIFY2(ui_->shown.empty(), ui_->shown.empty() ? "" : ui_->shown[0].text.c_str());
    QCoreApplication::sendPostedEvents();
    const QString difference = FirstDifference(english, Collect(main_.get()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }

  // The texts of the frame, its child windows, the dialogs and the status panel. The report's
  // font dialog is left out: it holds no catalogue text, and the toolkit does not translate
  // its list of writing systems again after a switch.
  static ShownTexts WindowTexts(QWidget* root) {
    ShownTexts texts = Collect(root);
    std::erase_if(texts, [](const auto& entry) {
      const QString& window = entry.first;
      return !window.startsWith(QStringLiteral("vsk::")) ||
             window.startsWith(QStringLiteral("vsk::TReportFontDialog"));
    });
    return texts;
  }

 private slots:
  void cleanup() {
    if (main_) EndProgram();
  }

  void aRoundTripGivesBackTheTextsOfTheStart_data() { AddWindowSets(); }

  void aRoundTripGivesBackTheTextsOfTheStart() {
    QFETCH(QString, set);
    StartProgram();
    OpenWindows(set);
    if (QTest::currentTestFailed()) return;
    RoundTrip();
  }

  void aSwitchShowsWhatAStartInTheLanguageShows_data() {
    aRoundTripGivesBackTheTextsOfTheStart_data();
  }

  // French after Spanish shows, window by window, what the same windows show in a program
  // started in French: no text is left in the language before, none is missed.
  void aSwitchShowsWhatAStartInTheLanguageShows() {
    QFETCH(QString, set);
    StartIn("fr");
    OpenWindows(set);
    if (QTest::currentTestFailed()) return;
    QCoreApplication::sendPostedEvents();
    const ShownTexts french = WindowTexts(main_.get());
    EndProgram();

    StartProgram();
    OpenWindows(set);
    if (QTest::currentTestFailed()) return;
    ui_->shown.clear();
    for (const char* code : {"es", "fr"}) QVERIFY(main_->ChooseLanguage(code, true));
    QVERIFY2(ui_->shown.empty(), ui_->shown.empty() ? "" : ui_->shown[0].text.c_str());
    QCoreApplication::sendPostedEvents();
    const QString difference = FirstDifference(french, WindowTexts(main_.get()));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
  }
};

VESKARO_QTEST_MAIN(LanguageSwitchTest)
#include "test_languageswitch.moc"
