// The settings file VESKARO.INI: default folders and the option set. Session files carry the
// same option sections and are read and written with the same procedures.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/vskdatafile.h"
#include "core/vskini.h"
#include "core/vskmessages.h"
#include "core/vskoptions.h"
#include "core/vsksessionstate.h"

namespace vsk {

// One key of the option sections and the option it holds. The table of every key, in the order
// the sections and keys are written, serves reading and writing alike; a key's default is its
// option's value in a default-constructed Options. Byte options are read modulo 256; the
// sunshine unit is written 1 (hours), 2 (%), 3 (fraction) or 4 (radiation). The two welcome flags
// are not in the table: they are read only from the settings file and written by WriteWelcomeFlags.
using OptionField = std::variant<byte*, int*, double*, bool*, SunshineUnit*>;
struct OptionKey {
  Msg section;
  std::string key;
  std::function<OptionField(Options&)> field;
};
const std::vector<OptionKey>& OptionKeys();

// $VESKARO_HOME if set, else $XDG_CONFIG_HOME/VESKARO, else ~/.config/VESKARO.
std::string SettingsFolder();
std::string SettingsFilePath();  // SettingsFolder() + "/VESKARO.INI"

// Each returns false when a file access failed (the cause in `failure`); values read up to then
// stay. The callers show IniReadError / IniWriteError with the cause (SettingsErrorText).
bool ReadFolders(const std::string& file, SessionState& session, const Texts& texts,
                 FileFailure* failure = nullptr);
bool WriteFolders(const std::string& file, const SessionState& session, const Texts& texts,
                  FileFailure* failure = nullptr);
// Options read from a file that the calculations cannot take (an application efficiency
// outside 1..100: the gross depths would be infinite) get their defaults; `refused`, when given,
// receives their keys.
bool ReadOptions(const std::string& file, Options& options, bool useDefaults, bool landPrepOnly,
                 const Texts& texts, FileFailure* failure = nullptr,
                 std::vector<std::string>* refused = nullptr);
bool WriteOptions(const std::string& file, const Options& options, const Texts& texts,
                  FileFailure* failure = nullptr);
bool WriteWelcomeFlags(const std::string& file, const Options& options, const Texts& texts,
                       FileFailure* failure = nullptr);
// The settings file's read or write error (`id` IniReadError or IniWriteError) with its cause.
std::string SettingsErrorText(Msg id, const FileFailure& failure, const Texts& texts);

// The language of the desktop program ("en", "fr", "es"), kept in the settings file under a key
// that does not change with the language. "en" when the file names none.
std::string ReadLanguage(const std::string& file);
bool WriteLanguage(const std::string& file, std::string_view code);

// The same on an initialisation file in memory. `fileName` decides whether the two welcome
// flags are read (only from a file named VESKARO.INI).
void ReadOptionsFrom(const IniFile& ini, const std::string& fileName, Options& options,
                     bool useDefaults, bool landPrepOnly, const Texts& texts,
                     std::vector<std::string>* refused = nullptr);
void WriteOptionsTo(IniFile& ini, const Options& options, const Texts& texts);

}  // namespace vsk
