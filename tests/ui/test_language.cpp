// The languages of the desktop program: the shipped translations hold every message with its
// placeholders and line breaks; a switch retranslates the menus, an open window and the next
// message at once, is kept in the settings file, and leaves the texts written into files alone.
#include <QAbstractButton>
#include <QMenu>
#include <QTranslator>
#include <QtTest>

#include "core/vsksettings.h"
#include "ui/base/vskqtext.h"
#include "ui/shell/vsklanguage.h"
#include "ui/windows/schedule/vskschedule.h"
#include "uifixture.h"

using namespace vsk;
using namespace vsk::test;

namespace {

int Count(const QString& text, const QString& part) {
  return static_cast<int>(text.count(part));
}

// What a translation must keep of its English text.
QString Difference(Msg id, const QString& english, const QString& translated) {
  if (translated.trimmed().isEmpty() && !english.trimmed().isEmpty()) return "empty";
  for (const char* part : {"%s", "\r", "\n", "|"})
    if (Count(english, part) != Count(translated, part)) return QString("count of %1").arg(part);
  if (english.contains('&') != translated.contains('&')) return "access key";
  const auto blanks = [](const QString& t) {
    qsizetype lead = 0, trail = 0;
    while (lead < t.size() && t[lead] == ' ') ++lead;
    while (trail < t.size() && t[t.size() - 1 - trail] == ' ') ++trail;
    return std::pair(lead, trail);
  };
  if (blanks(english) != blanks(translated)) return "leading or trailing blanks";
  // File-dialog filters: "Description|patterns|...": the patterns stay as they are.
  if (QString(MsgName(id).data()).endsWith("Filter")) {
    const QStringList a = english.split('|'), b = translated.split('|');
    for (qsizetype i = 1; i < a.size(); i += 2)
      if (a[i] != b[i]) return "filter pattern";
  }
  return {};
}

}  // namespace

class LanguageTest : public MainWindowFixture {
  Q_OBJECT

  TScheduleForm* Schedule() {
    return qobject_cast<TScheduleForm*>(frame().Window(WindowSlot::CropSchedule));
  }
  QString Fr(Msg id) { return QText(*ws_, id); }
  // The schedule's figures: the data rows from the rain column on.
  std::vector<std::string> Numbers() {
    const TableContent& t = Schedule()->Table()->Model()->Content();
    std::vector<std::string> out;
    for (int r = t.headingRows; r < t.RowCount(); ++r)
      for (int c = 3; c < t.ColumnCount(); ++c) out.push_back(t.Text(r, c));
    return out;
  }

 private slots:
  void cleanup() {
    if (main_) EndProgram();
  }

  void everyMessageIsTranslatedWithItsPlaceholders() {
    for (const char* code : {"fr", "es"}) {
      QTranslator translator;
      QVERIFY2(translator.load(TranslationFile(code)), code);
      int translated = 0;
      for (int i = 0; i < static_cast<int>(Msg::Count_); ++i) {
        const auto id = static_cast<Msg>(i);
        if (IsFixedText(id)) continue;
        const QString english = QString::fromUtf8(DefaultText(id).data());
        const QString text =
            translator.translate("Msg", DefaultText(id).data(), MsgName(id).data());
        const QString problem = Difference(id, english, text);
        QVERIFY2(problem.isEmpty(),
                 qPrintable(QString("%1 %2: %3").arg(code, MsgName(id).data(), problem)));
        if (text != english) ++translated;
      }
      // Nearly every text differs from the English (units and symbols stay as they are).
      QVERIFY2(translated > static_cast<int>(Msg::Count_) * 3 / 4, code);
    }
  }

  void aSwitchRetranslatesMenusWindowsAndMessages() {
    StartProgram();
    main_->OpenCommandLineFile(std::string(VESKARO_EXAMPLES) + "/MAIZE.SES");
    main_->Action(Command::Schedule)->trigger();
    QVERIFY(Schedule());
    QCOMPARE(Schedule()->windowTitle(), QStringLiteral("Crop irrigation schedule"));
    const std::string englishTable = TableToCsv(Schedule()->Table()->Model()->Content());
    const std::vector<std::string> englishNumbers = Numbers();

    QVERIFY(main_->ChooseLanguage("fr", true));
    // The frame's menus are built without message ids so far: a switch leaves them as they are
    // until they are given their texts by id as well.
    QCOMPARE(main_->Menu(MenuId::Help)->title(), QStringLiteral("&Aide"));
    QCOMPARE(main_->LanguageAction("fr")->isChecked(), true);
    // French help pages exist: the switch says nothing and the help follows the language.
    QVERIFY(ui_->TextsOf("information").empty());
    QVERIFY(QString::fromStdString(main_->HelpFolder()).endsWith(QStringLiteral("/fr")));
    QCOMPARE(Schedule()->windowTitle(), QStringLiteral("Calendrier d'irrigation de la culture"));
    const auto buttons = Schedule()->findChildren<QAbstractButton*>();
    QVERIFY(std::any_of(buttons.begin(), buttons.end(),
                        [&](auto* b) { return b->text() == Fr(Msg::OutDailyBalance); }));
    QVERIFY(Fr(Msg::OutDailyBalance) !=
            QString::fromUtf8(DefaultText(Msg::OutDailyBalance).data()));
    // The table's headings follow; its numbers do not change with the language.
    const std::string frenchTable = TableToCsv(Schedule()->Table()->Model()->Content());
    QVERIFY(frenchTable != englishTable);
    QCOMPARE(Numbers(), englishNumbers);
    // The next message comes in the new language.
    ws_->ui.message(ws_->text(Msg::ValueOutOfRange));
    QCOMPARE(ui_->TextsOf("message").back(), std::string("Valeur hors limites"));
    // Keys written into files stay English.
    QCOMPARE(ws_->text(Msg::SesSection), std::string_view("Session files"));
    QCOMPARE(ws_->text(Msg::SecClimateOptions), std::string_view("Climate/ETo options"));
    QCOMPARE(ReadLanguage(ws_->SettingsFile), std::string("fr"));

    QVERIFY(main_->ChooseLanguage("es", true));
    QCOMPARE(main_->Menu(MenuId::Help)->title(), QStringLiteral("Ay&uda"));
    QVERIFY(main_->ChooseLanguage("en", true));
    QCOMPARE(main_->Menu(MenuId::Help)->title(), QStringLiteral("&Help"));
    QCOMPARE(Schedule()->windowTitle(), QStringLiteral("Crop irrigation schedule"));
    QCOMPARE(TableToCsv(Schedule()->Table()->Model()->Content()), englishTable);
  }

  void theKeptLanguageIsAppliedAtStart() {
    home_ = std::make_unique<TempDir>();
    ui_ = std::make_unique<QtScriptedUi>();
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
    ws_->SettingsFile = home_->File("VESKARO.INI");
    WriteText(ws_->SettingsFile,
              "[Climate/ETo options]\r\nshowgeneralinfo=0\r\n[Language]\r\nLocale=es\r\n");
    main_ = std::make_unique<TMainForm>(*ws_);
    QCOMPARE(main_->CurrentLanguage(), std::string("es"));
    QCOMPARE(main_->Menu(MenuId::Help)->title(), QStringLiteral("Ay&uda"));
    QVERIFY(main_->LanguageAction("es")->isChecked());
    // A language the program does not know leaves it in English, with a message.
    main_.reset();
    WriteText(ws_->SettingsFile, "[Language]\r\nLocale=xx\r\n");
    ws_ = std::make_unique<Workspace>(*ui_, CalendarDate{2026, 12, 10});
    ws_->SettingsFile = home_->File("VESKARO.INI");
    ui_->shown.clear();
    main_ = std::make_unique<TMainForm>(*ws_);
    QCOMPARE(main_->CurrentLanguage(), std::string("en"));
    QCOMPARE(ui_->TextsOf("error").size(), size_t(1));
    ui_->shown.clear();
  }
};

VESKARO_QTEST_MAIN(LanguageTest)
#include "test_language.moc"
