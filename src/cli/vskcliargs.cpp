/*
 * Turns the words after the program name into a CliArgs, or into an error text built from `texts`,
 * checking them in a fixed order: a help flag anywhere, then --version, the command name, each
 * option against the table below, the positional words the command takes, the option values, and
 * last which options the command still needs. ParseArgs fills a local CliArgs and moves it into
 * the result only when every check passes, so a failed ParsedArgs has ok false and a default
 * CliArgs. The first wrong word found ends the parse, and later ones are not reported.
 */
#include "cli/vskcliargs.h"

#include <map>

namespace vsk::cli {

namespace {

// The options with a value, and the commands that take each ("*" every command).
struct KnownOption {
  const char* name;
  // Space-separated command names, matched as whole words by TakesOption.
  const char* commands;
};
constexpr KnownOption kOptions[] = {
    {"--format", "*"},
    {"--settings", "eto rain cwr schedule scheme"},
    {"--session", "eto rain cwr schedule scheme"},
    {"--planting", "cwr schedule"},
    {"--events", "schedule"},
    {"--table", "schedule"},
    {"--soil", "cwr schedule scheme"},
    {"--climate", "cwr schedule scheme"},
    {"--rain", "cwr schedule scheme"},
    {"--crop", "cwr schedule"},
    {"--pattern", "scheme"},
};

// Pads both the list and the command with spaces so only whole names match: for --soil, "cwr"
// finds " cwr " in " cwr schedule scheme ", while "sch" finds nothing even though "schedule"
// starts with it.
bool TakesOption(const KnownOption& known, const std::string& command) {
  const std::string list = known.commands;
  if (list == "*") return true;
  return (" " + list + " ").find(" " + command + " ") != std::string::npos;
}

// A failed result: ok stays false and args keeps its defaults.
ParsedArgs Fail(std::string error) {
  ParsedArgs p;
  p.error = std::move(error);
  return p;
}

}  // namespace

ParsedArgs ParseArgs(const std::vector<std::string>& args, const Texts& texts) {
  auto say = [&](Msg id, std::initializer_list<std::string_view> values) {
    return FormatText(texts(id), values);
  };
  // Checked before anything else, so --help or -h anywhere, even after a bad command or option,
  // gives Help.
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") {
      ParsedArgs p;
      p.ok = true;
      p.args.command = Command::Help;
      return p;
    }
  }
  if (args.empty()) return Fail(std::string(texts(Msg::CliNoCommand)));
  // --version counts only as the first word and takes nothing after it; after a command it is
  // looked up like any option and not found.
  if (args[0] == "--version") {
    if (args.size() > 1) return Fail(say(Msg::CliExtraArgument, {args[1]}));
    ParsedArgs p;
    p.ok = true;
    p.args.command = Command::Version;
    return p;
  }

  CliArgs a;
  a.commandName = args[0];
  const std::pair<const char*, Command> commands[] = {
      {"eto", Command::Eto},           {"rain", Command::Rain},     {"cwr", Command::Cwr},
      {"schedule", Command::Schedule}, {"scheme", Command::Scheme}, {"library", Command::Library}};
  bool commandFound = false;
  for (const auto& [name, command] : commands)
    if (a.commandName == name) {
      a.command = command;
      commandFound = true;
    }
  if (!commandFound) return Fail(say(Msg::CliUnknownCommand, {a.commandName}));

  std::map<std::string, std::string> values;
  std::vector<std::string> positional;
  // Starts at 1 to skip the command. Any word not starting with "--" is positional, including a
  // single-dash word. An option takes its value either after "=" in the same word
  // ("--format=json") or from the next word, whatever that word looks like, so "--crop --soil"
  // makes "--soil" the crop.
  for (size_t i = 1; i < args.size(); ++i) {
    std::string name = args[i], value;
    if (name.rfind("--", 0) != 0) {
      positional.push_back(name);
      continue;
    }
    const size_t eq = name.find('=');
    bool hasValue = false;
    if (eq != std::string::npos) {
      value = name.substr(eq + 1);
      name = name.substr(0, eq);
      hasValue = true;
    }
    const KnownOption* known = nullptr;
    for (const KnownOption& s : kOptions)
      if (name == s.name) known = &s;
    // The name is checked first against every known option and then against the command, so a
    // misspelt name and an option meant for another command give different messages.
    if (!known) return Fail(say(Msg::CliUnknownOption, {name}));
    if (!TakesOption(*known, a.commandName))
      return Fail(say(Msg::CliOptionNotForCommand, {name, a.commandName}));
    if (!hasValue) {
      if (i + 1 >= args.size()) return Fail(say(Msg::CliMissingValue, {name}));
      value = args[++i];
    }
    // A second use of an option is refused even when the value is the same.
    if (values.count(name)) return Fail(say(Msg::CliRepeatedOption, {name}));
    values[name] = value;
  }

  const bool takesFile = a.command == Command::Eto || a.command == Command::Rain;
  // library takes a subject word and keeps the rest as words; write needs exactly two of them, and
  // with more the third is reported as extra. eto and rain need exactly one file, and every other
  // command takes no positional words.
  if (a.command == Command::Library) {
    if (positional.empty() ||
        (positional[0] != "crops" && positional[0] != "soils" && positional[0] != "write"))
      return Fail(std::string(texts(Msg::CliLibraryNeedsWhat)));
    a.libraryWhat = positional[0];
    a.words.assign(positional.begin() + 1, positional.end());
    if (a.libraryWhat == "write" && a.words.size() != 2) {
      if (a.words.size() > 2) return Fail(say(Msg::CliExtraArgument, {a.words[2]}));
      return Fail(std::string(texts(Msg::CliLibraryWriteNeeds)));
    }
  } else if (takesFile) {
    if (positional.size() != 1) {
      if (positional.size() > 1) return Fail(say(Msg::CliExtraArgument, {positional[1]}));
      return Fail(say(Msg::CliNeedsFile, {a.commandName}));
    }
    a.file = positional[0];
  } else if (!positional.empty()) {
    return Fail(say(Msg::CliExtraArgument, {positional[0]}));
  }

  auto take = [&](const char* name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
  // Only text, csv or json is accepted; without --format the format stays Text.
  if (auto f = take("--format")) {
    if (*f == "text")
      a.format = Format::Text;
    else if (*f == "csv")
      a.format = Format::Csv;
    else if (*f == "json")
      a.format = Format::Json;
    else
      return Fail(say(Msg::CliBadFormat, {*f}));
  }
  // --table only chooses between the irrigation table, which is the default, and the daily one.
  if (auto t = take("--table")) {
    if (*t == "daily")
      a.dailyTable = true;
    else if (*t != "irrigation")
      return Fail(say(Msg::CliBadTable, {*t}));
  }
  a.settings = take("--settings");
  a.session = take("--session");
  a.events = take("--events");
  a.climate = take("--climate");
  a.rain = take("--rain");
  a.crop = take("--crop");
  a.soil = take("--soil");
  a.pattern = take("--pattern");
  // --planting must parse as a day and month; it is kept as a DateSerial.
  if (auto p = take("--planting")) {
    a.planting = ParseDayMonth(*p);
    if (!a.planting) return Fail(say(Msg::CliBadPlanting, {*p}));
  }

  // A session supplies the data, so it rules out the file options and --planting, while --settings
  // and --events stay allowed. Without a session each command lists what it needs in order, and
  // the first one missing is reported; eto, rain and library need none of them.
  if (a.session) {
    if (a.climate || a.rain || a.crop || a.soil || a.pattern || a.planting)
      return Fail(std::string(texts(Msg::CliSessionConflict)));
  } else {
    std::vector<std::pair<bool, const char*>> needed;
    switch (a.command) {
      case Command::Cwr:
        needed = {{a.climate.has_value(), "--climate"},
                  {a.rain.has_value(), "--rain"},
                  {a.crop.has_value(), "--crop"},
                  {a.planting.has_value(), "--planting"}};
        break;
      case Command::Schedule:
        needed = {{a.climate.has_value(), "--climate"},
                  {a.rain.has_value(), "--rain"},
                  {a.crop.has_value(), "--crop"},
                  {a.soil.has_value(), "--soil"},
                  {a.planting.has_value(), "--planting"}};
        break;
      case Command::Scheme:
        needed = {{a.climate.has_value(), "--climate"},
                  {a.rain.has_value(), "--rain"},
                  {a.pattern.has_value(), "--pattern"}};
        break;
      default:
        break;
    }
    for (const auto& [given, name] : needed)
      if (!given) return Fail(say(Msg::CliMissingOption, {a.commandName, name}));
  }
  ParsedArgs p;
  p.ok = true;
  p.args = std::move(a);
  return p;
}

}  // namespace vsk::cli
