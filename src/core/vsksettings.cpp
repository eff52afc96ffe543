/*
 * Reads and writes the program's settings file: the default folder of each FolderKind, the
 * options, the two welcome flags and the language. All options go through one table, OptionKeys,
 * built once. Each entry gives a section Msg, a key text and an accessor that returns an
 * OptionField pointing at the member in a given Options. ReadKey and WriteKey visit that variant
 * and choose the IniFile call by the member's type. The write functions first load the file, write
 * their keys into it and then save it. The read functions fall back on the values of a
 * default-constructed Options.
 */
#include "core/vsksettings.h"

#include <cstdlib>
#include <type_traits>

#include "core/vskglobal.h"

namespace vsk {

// The lookup order is VESKARO_HOME as it is, then XDG_CONFIG_HOME plus "/VESKARO", then HOME plus
// "/.config/VESKARO", and last "./.config/VESKARO". A variable set to an empty string counts as
// unset.
std::string SettingsFolder() {
  if (const char* home = std::getenv("VESKARO_HOME"); home && *home) return home;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    return std::string(xdg) + "/VESKARO";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.config/VESKARO";
}

std::string SettingsFilePath() {
  return SettingsFolder() + "/VESKARO.INI";
}

namespace {

// Ordered as FolderKind, because ReadFolders and WriteFolders index this array with the same i as
// DefaultFolder. The key texts come from Texts, so they follow the language.
constexpr Msg kFolderKeys[kFolderKindCount] = {Msg::KeyClimateDir, Msg::KeyRainDir,
                                               Msg::KeyCropDir,    Msg::KeySoilDir,
                                               Msg::KeyReportsDir, Msg::KeySessionDir};

// For example, Indexed("ricetfixedany", 0, "1") gives "ricetfixedany01".
std::string Indexed(const char* stem, int i, const char* tail = "") {
  return std::string(stem) + std::to_string(i) + tail;
}

std::vector<OptionKey> BuildOptionKeys() {
  std::vector<OptionKey> keys;
  // `member` is a pointer to a data member of Options. The stored accessor turns it into the
  // address of that member in whatever Options it is given, so one table serves reading, writing
  // and the defaults.
  auto add = [&](Msg section, std::string key, auto member) {
    keys.push_back(
        {section, std::move(key), [member](Options& o) -> OptionField { return &(o.*member); }});
  };
  // One key per element of an array option, "stem" + index + "tail".
  auto addEach = [&](Msg section, const char* stem, auto member, int first, int last,
                     const char* tail = "") {
    // The range is inclusive. The dry-crop arrays use elements 1..4 (timfixint1..timfixint4); the
    // rice arrays use 0..4.
    for (int i = first; i <= last; ++i)
      keys.push_back({section, Indexed(stem, i, tail),
                      [member, i](Options& o) -> OptionField { return &(o.*member)[i]; }});
  };

  const Msg clim = Msg::SecClimateOptions;
  add(clim, "newetotype", &Options::newetotype);
  add(clim, "estimateall", &Options::estimateall);
  add(clim, "newtempnotaverage", &Options::newtempnotaverage);
  add(clim, "humidityasperc", &Options::humidityasperc);
  add(clim, "windaskmday", &Options::windaskmday);
  add(clim, "etoasmmday", &Options::etoasmmday);
  add(clim, "sunshineunit", &Options::sunshineunit);

  const Msg rain = Msg::SecRainOptions;
  add(rain, "newraintype", &Options::newraintype);
  add(rain, "ermethod", &Options::ermethod);
  add(rain, "erfixperc", &Options::erfixperc);
  add(rain, "raina", &Options::raina);
  add(rain, "rainb", &Options::rainb);
  add(rain, "rainc", &Options::rainc);
  add(rain, "raind", &Options::raind);
  add(rain, "rainx", &Options::rainx);

  add(Msg::SecCropOptions, "newcropnotrice", &Options::newcropnotrice);

  const Msg sch = Msg::SecCropSchedulingOptions;
  add(sch, "timopt", &Options::timopt);
  add(sch, "applopt", &Options::applopt);
  add(sch, "deplram", &Options::deplram);
  addEach(sch, "timfixint", &Options::timfixint, 1, 4);
  add(sch, "timdepl", &Options::timdepl);
  addEach(sch, "useretred", &Options::useretred, 1, 4);
  add(sch, "yielddefi", &Options::yielddefi);
  add(sch, "fixirridept", &Options::fixirridept);
  add(sch, "fieldcapcorr", &Options::fieldcapcorr);
  add(sch, "appleff", &Options::appleff);

  const Msg rice = Msg::SecRiceSchedulingOptions;
  add(rice, "ricetimopt", &Options::ricetimopt);
  add(rice, "riceapplopt", &Options::riceapplopt);
  add(rice, "ricetwd", &Options::ricetwd);
  add(rice, "ricetdesat", &Options::ricetdesat);
  add(rice, "ricetdepl", &Options::ricetdepl);
  // Two arrays share a stem and are told apart by the tail, e.g. ricetfixedany01..ricetfixedany41
  // and ricetfixedany02..ricetfixedany42.
  addEach(rice, "ricetfixedany", &Options::ricetfixedany1, 0, 4, "1");
  addEach(rice, "ricetfixedany", &Options::ricetfixedany2, 0, 4, "2");
  addEach(rice, "ricetfixedint", &Options::ricetfixedint, 0, 4);
  addEach(rice, "ricetetred", &Options::ricetetred, 0, 4);
  add(rice, "ricetyieldred", &Options::ricetyieldred);
  add(rice, "ricecontinuous", &Options::ricecontinuous);
  add(rice, "riceawd", &Options::riceawd);
  add(rice, "riceasat", &Options::riceasat);
  add(rice, "riceafc", &Options::riceafc);
  addEach(rice, "riceafixedany", &Options::riceafixedany1, 0, 4, "1");
  addEach(rice, "riceafixedany", &Options::riceafixedany2, 0, 4, "2");
  add(rice, "riceafixeddepth", &Options::riceafixeddepth);
  add(rice, "riceappleff", &Options::riceappleff);

  const Msg lp = Msg::SecLandPrepOptions;
  add(lp, "userdefpuddlepercrate", &Options::userdefpuddlepercrate);
  add(lp, "soakbelowpuddledepth", &Options::soakbelowpuddledepth);
  add(lp, "prepuddletdesat", &Options::prepuddletdesat);
  add(lp, "prepuddletdepl", &Options::prepuddletdepl);
  add(lp, "prepuddleafixeddepth", &Options::prepuddleafixeddepth);
  add(lp, "prepuddleasat", &Options::prepuddleasat);
  add(lp, "puddletwd", &Options::puddletwd);
  add(lp, "puddletdesat", &Options::puddletdesat);
  add(lp, "puddleawd", &Options::puddleawd);
  add(lp, "puddleasat", &Options::puddleasat);
  add(lp, "puddleafixeddepth", &Options::puddleafixeddepth);
  add(lp, "prepuddlingtimopt", &Options::prepuddlingtimopt);
  add(lp, "prepuddlingapplopt", &Options::prepuddlingapplopt);
  add(lp, "puddlingtimopt", &Options::puddlingtimopt);
  add(lp, "puddlingapplopt", &Options::puddlingapplopt);
  add(lp, "changeinpercopt", &Options::changeinpercopt);
  add(lp, "maxpercopt", &Options::maxpercopt);
  return keys;
}

// Reads one key into its option; `def` is the same option of the built-in defaults.
void ReadKey(const IniFile& ini, std::string_view sec, const std::string& key,
             const OptionField& field, const OptionField& def) {
  std::visit(
      [&](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        // `def` comes from the same table entry applied to the defaults object, so it holds the
        // same pointer type and std::get cannot fail.
        const T d = *std::get<T*>(def);
        // For example, a stored 300 is read as 44.
        if constexpr (std::is_same_v<T, byte>) {
          *value = static_cast<byte>(ini.ReadInteger(sec, key, d) & 0xFF);  // 8 bits
        } else if constexpr (std::is_same_v<T, int>) {
          *value = static_cast<int>(ini.ReadInteger(sec, key, d));
        } else if constexpr (std::is_same_v<T, double>) {
          *value = ini.ReadReal(sec, key, d);
        } else if constexpr (std::is_same_v<T, bool>) {
          *value = ini.ReadBool(sec, key, d);
        } else {  // the sunshine unit: 1 hours, 2 %, 4 radiation, anything else a fraction
          // The default is passed in coded form, enum value plus one, matching what WriteKey
          // writes. A stored 3, or any code other than 1, 2 or 4, is read as Fraction.
          const long long code = ini.ReadInteger(sec, key, static_cast<int>(d) + 1);
          *value = code == 1   ? SunshineUnit::Hours
                   : code == 2 ? SunshineUnit::Percent
                   : code == 4 ? SunshineUnit::Radiation
                               : SunshineUnit::Fraction;
        }
      },
      field);
}

// A double goes to WriteReal and a bool to WriteBool. A SunshineUnit is written as its enum value
// plus one, and a byte or an int as a plain integer.
void WriteKey(IniFile& ini, std::string_view sec, const std::string& key,
              const OptionField& field) {
  std::visit(
      [&](auto* value) {
        using T = std::remove_pointer_t<decltype(value)>;
        if constexpr (std::is_same_v<T, double>)
          ini.WriteReal(sec, key, *value);
        else if constexpr (std::is_same_v<T, bool>)
          ini.WriteBool(sec, key, *value);
        else if constexpr (std::is_same_v<T, SunshineUnit>)
          ini.WriteInteger(sec, key, static_cast<int>(*value) + 1);
        else
          ini.WriteInteger(sec, key, *value);
      },
      field);
}

}  // namespace

// When the load fails, DefaultFolder keeps its earlier values but CurrentFolder is still reset to
// them. A missing key gives an empty folder.
bool ReadFolders(const std::string& file, SessionState& session, const Texts& texts,
                 FileFailure* failure) {
  IniFile ini;
  const bool ok = ini.Load(file, failure);
  if (ok) {
    for (int i = 0; i < kFolderKindCount; ++i)
      session.DefaultFolder[static_cast<size_t>(i)] =
          ini.ReadString(texts(Msg::SecFileLocations), texts(kFolderKeys[i]), "");
  }
  session.CurrentFolder = session.DefaultFolder;
  return ok;
}

// Only the file-locations section is written; when the load fails nothing is saved.
bool WriteFolders(const std::string& file, const SessionState& session, const Texts& texts,
                  FileFailure* failure) {
  IniFile ini;
  if (!ini.Load(file, failure)) return false;
  for (int i = 0; i < kFolderKindCount; ++i)
    ini.WriteString(texts(Msg::SecFileLocations), texts(kFolderKeys[i]),
                    session.DefaultFolder[static_cast<size_t>(i)]);
  return ini.Save(file, failure);
}

const std::vector<OptionKey>& OptionKeys() {
  // Built once, on the first call; later calls return the same vector.
  static const std::vector<OptionKey> keys = BuildOptionKeys();
  return keys;
}

namespace {

// An application efficiency the options dialog would not take gets its default.
void RefuseEfficiencies(Options& o, const Options& defaults, std::vector<std::string>* refused) {
  // The bounds are inclusive. A value outside them takes the default, and its key name is added to
  // `refused` when that is given.
  auto check = [&](int& value, int byDefault, const char* key) {
    if (value >= kMinApplicationEfficiency && value <= kMaxApplicationEfficiency) return;
    value = byDefault;
    if (refused) refused->push_back(key);
  };
  check(o.appleff, defaults.appleff, "appleff");
  check(o.riceappleff, defaults.riceappleff, "riceappleff");
}

}  // namespace

void ReadOptionsFrom(const IniFile& ini, const std::string& fileName, Options& o, bool useDefaults,
                     bool landPrepOnly, const Texts& texts, std::vector<std::string>* refused) {
  Options d;  // built-in defaults
  // With useDefaults every key is looked for in a section that no options file has.
  auto section = [&](Msg id) { return useDefaults ? std::string("none") : std::string(texts(id)); };
  // The welcome flags are read only from the settings file itself.
  if (!landPrepOnly && UpperCase(FileNameOnly(fileName)) == "VESKARO.INI") {
    o.showgeneralinfo = ini.ReadBool(texts(Msg::SecClimateOptions), "showgeneralinfo", true);
    o.showetoinfo = ini.ReadBool(section(Msg::SecClimateOptions), "showetoinfo", true);
  }
  for (const OptionKey& key : OptionKeys()) {
    // With landPrepOnly only the land-preparation keys are read, and the welcome flags, the
    // estimateall rule and the efficiency check are all skipped.
    if (landPrepOnly && key.section != Msg::SecLandPrepOptions) continue;
    ReadKey(ini, section(key.section), key.key, key.field(o), key.field(d));
  }
  // Estimating every value needs minimum and maximum temperatures.
  if (!landPrepOnly && o.estimateall) o.newtempnotaverage = true;
  if (!landPrepOnly) RefuseEfficiencies(o, d, refused);
}

bool ReadOptions(const std::string& file, Options& options, bool useDefaults, bool landPrepOnly,
                 const Texts& texts, FileFailure* failure, std::vector<std::string>* refused) {
  // A file that exists but cannot be read gives no value at all: the options in memory stay
  // as they are (a missing file is no error, every key takes its default).
  IniFile ini;
  if (!ini.Load(file, failure)) return false;
  // Keys missing from a loaded file take the built-in defaults, not the values in memory.
  ReadOptionsFrom(ini, file, options, useDefaults, landPrepOnly, texts, refused);
  return true;
}

void WriteOptionsTo(IniFile& ini, const Options& o, const Texts& texts) {
  Options copy = o;  // the table's fields give access for writing and reading alike
  // Every table key is written, including land-preparation ones, but not the welcome flags.
  for (const OptionKey& key : OptionKeys())
    WriteKey(ini, texts(key.section), key.key, key.field(copy));
}

bool WriteOptions(const std::string& file, const Options& options, const Texts& texts,
                  FileFailure* failure) {
  IniFile ini;
  if (!ini.Load(file, failure)) return false;
  WriteOptionsTo(ini, options, texts);
  return ini.Save(file, failure);
}

// Writes the two flags alone, always into the untranslated-key climate options section that
// ReadOptionsFrom reads showgeneralinfo from.
bool WriteWelcomeFlags(const std::string& file, const Options& options, const Texts& texts,
                       FileFailure* failure) {
  IniFile ini;
  if (!ini.Load(file, failure)) return false;
  ini.WriteBool(texts(Msg::SecClimateOptions), "showgeneralinfo", options.showgeneralinfo);
  ini.WriteBool(texts(Msg::SecClimateOptions), "showetoinfo", options.showetoinfo);
  return ini.Save(file, failure);
}

std::string SettingsErrorText(Msg id, const FileFailure& failure, const Texts& texts) {
  // The translated message is joined with the cause held in `failure`.
  return WithCause(std::string(texts(id)), failure, texts);
}

// The "Language" section and the "Locale" key are fixed strings, not translated. An unloadable
// file or a missing key both give "en".
std::string ReadLanguage(const std::string& file) {
  IniFile ini;
  if (!ini.Load(file)) return "en";
  return ini.ReadString("Language", "Locale", "en");
}

bool WriteLanguage(const std::string& file, std::string_view code) {
  IniFile ini;
  if (!ini.Load(file)) return false;
  // The other sections of the loaded file are written back with it on save.
  ini.WriteString("Language", "Locale", code);
  return ini.Save(file);
}

}  // namespace vsk
