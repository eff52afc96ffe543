// The languages of the desktop program. The message catalogue is the program's one source of
// texts; a language is a Qt translation of it (context "Msg", the identifier as disambiguation)
// that the Qt layer copies into the workspace's text table, so the core never sees Qt. Qt's
// own translation is loaded beside it for the texts of the standard dialogs.
#pragma once

#include <QString>
#include <memory>
#include <span>
#include <string>

#include "core/vskmessages.h"

class QTranslator;

namespace vsk {

struct Language {
  const char* code;  // "en", "fr", "es": the key kept in the settings file
  Msg name;          // the language's name in its own tongue, for the Language menu
  const char* englishName;
};

// The languages the program offers, English first.
std::span<const Language> Languages();
// The language of `code`, or nullptr.
const Language* FindLanguage(const std::string& code);

// The translation file of a language: in the installed data folder, else where the build made
// it. Empty when there is none.
QString TranslationFile(const std::string& code);

// The translations in force and the switch between them.
class LanguageSwitch {
 public:
  LanguageSwitch();
  ~LanguageSwitch();

  // Installs the translation of `code` (English removes every translation) and fills `texts`
  // from it: every text of the catalogue except the fixed ones. False, with nothing changed,
  // for an unknown language or one whose translation file is missing or unreadable.
  bool Apply(const std::string& code, Texts& texts);
  const std::string& Current() const { return current_; }

 private:
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
  std::string current_ = "en";
};

// Fills `texts` with the catalogue as the installed translators give it.
void FillTexts(Texts& texts);

}  // namespace vsk
