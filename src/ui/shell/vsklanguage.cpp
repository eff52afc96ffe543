/*
 * Lists the languages offered and switches the program between them. Apply looks up the code and
 * loads the program's translation file, found by TranslationFile, together with Qt's own qtbase
 * translation. It then puts that pair into the application in place of the previous pair.
 * FillTexts then rebuilds the text table from the translators now installed. English needs no
 * file: applying it only removes the installed translators.
 */
#include "ui/shell/vsklanguage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <array>

#include "core/vskdatafolder.h"

#ifndef VESKARO_BUILD_TRANSLATIONS
// An empty build folder is skipped by TranslationFile, so only the data folder is searched.
#define VESKARO_BUILD_TRANSLATIONS ""
#endif

namespace vsk {

namespace {

constexpr std::array kLanguages = {
    Language{"en", Msg::LanguageEnglish, "English"},
    Language{"fr", Msg::LanguageFrench, "French"},
    Language{"es", Msg::LanguageSpanish, "Spanish"},
};

}  // namespace

std::span<const Language> Languages() {
  return kLanguages;
}

const Language* FindLanguage(const std::string& code) {
  for (const Language& l : kLanguages)
    if (code == l.code) return &l;
  return nullptr;
}

QString TranslationFile(const std::string& code) {
  // For "fr" the name is veskaro_fr.qm; the data folder's translations subfolder is tried before
  // the build folder, and the first regular file found wins.
  const QString name = QStringLiteral("veskaro_%1.qm").arg(QString::fromStdString(code));
  for (const QString& folder :
       {QString::fromStdString(DataFolder()) + QStringLiteral("/translations"),
        QStringLiteral(VESKARO_BUILD_TRANSLATIONS)}) {
    if (folder.isEmpty()) continue;
    const QFileInfo file(folder + QLatin1Char('/') + name);
    if (file.isFile()) return file.absoluteFilePath();
  }
  return {};
}

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
}

bool LanguageSwitch::Apply(const std::string& code, Texts& texts) {
  const Language* language = FindLanguage(code);
  if (!language) return false;
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
  if (code != "en") {
    const QString file = TranslationFile(code);
    program = std::make_unique<QTranslator>();
    // Returning here, before any translator is removed, leaves the language in force unchanged
    // when the file is missing or fails to load.
    if (file.isEmpty() || !program->load(file)) return false;
    // Qt's own texts (standard buttons and dialogs) when its translations are installed.
    qt = std::make_unique<QTranslator>();
    // A missing qtbase file is no failure: the program's texts still switch and only the standard
    // dialogs keep their untranslated texts.
    if (!qt->load(QLocale(QString::fromLatin1(code)), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      qt.reset();
  }
  // The old translators are taken out of the application before the assignments below delete them.
  if (program_) QCoreApplication::removeTranslator(program_.get());
  if (qt_) QCoreApplication::removeTranslator(qt_.get());
  program_ = std::move(program);
  qt_ = std::move(qt);
  // Qt asks the translator installed last first, so the program's own translator is asked before
  // qtbase.
  if (qt_) QCoreApplication::installTranslator(qt_.get());
  if (program_) QCoreApplication::installTranslator(program_.get());
  current_ = code;
  FillTexts(texts);
  return true;
}

void FillTexts(Texts& texts) {
  // Cleared first, so that texts of the previous language do not remain; only ids whose
  // translation differs from the default text get an entry.
  texts.Clear();
  for (int i = 0; i < static_cast<int>(Msg::Count_); ++i) {
    const auto id = static_cast<Msg>(i);
    // Fixed texts are left out of the table whatever the translators hold.
    if (IsFixedText(id)) continue;
    const std::string_view source = DefaultText(id);
    const QByteArray text =
        QCoreApplication::translate("Msg", source.data(), MsgName(id).data()).toUtf8();
    if (std::string_view(text.constData(), static_cast<size_t>(text.size())) != source)
      texts.Replace(id, text.toStdString());
  }
}

}  // namespace vsk
