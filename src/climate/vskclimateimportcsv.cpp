// The CSV side of the climate import: the text cut into a header and rows, and the quantity
// and unit that each column's header name suggests.
#include <array>
#include <initializer_list>
#include <iterator>

#include "climate/vskclimateimport.h"
#include "core/vskglobal.h"

namespace vsk {

namespace {

// Lowers only ASCII letters. Bytes of multi-byte UTF-8 characters pass unchanged, so "°C" becomes
// the degree sign's two bytes followed by "c", which is the form UnitInHeader looks for.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Strips only spaces and tabs from both ends. Line ends kept inside a quoted value are left in
// place.
std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// ---- CSV text ---------------------------------------------------------------------------

// The separator that the header row (the first line that is not blank) uses most.
char DetectSeparator(std::string_view text) {
  // Walks the text line by line, cutting at CR or LF. The empty piece between the CR and LF of a
  // pair counts as a blank line and is skipped, like any line of only spaces and tabs.
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      int commas = 0, semicolons = 0, tabs = 0;
      bool quoted = false;
      for (char c : line) {
        // Each quote flips the state, so a doubled quote inside a quoted value flips twice and
        // leaves it quoted. Separators inside quotes are not counted.
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
      }
      // Semicolons win ties: "Date;T,x" has one of each and gives ';'. A tab is chosen only when
      // the line holds no comma at all, so "Date\tTmin" gives a tab but "Date\tTmin,x" gives a
      // comma.
      if (semicolons > 0 && semicolons >= commas) return ';';
      if (tabs > 0 && commas == 0) return '\t';
      return ',';
    }
    start = end + 1;
  }
  // An empty or all-blank text falls back to a comma. ParseCsv then finds no header row.
  return ',';
}

// The most columns and rows a table may have: far beyond any climate record (a handful of
// columns, a century of days), so that a table that is none is refused before it fills the
// memory.
constexpr size_t kMaxImportColumns = 100;
// Counted against every record SplitRecords cuts, the header and blank lines included.
constexpr size_t kMaxImportRows = 40000;

// Why the text could not be cut into records.
struct SplitProblem {
  Msg id = Msg::ImportOpenQuote;
  int line = 0;  // where a quote opened, or the record that holds too many values
};

// Cuts the text into records of cells. A quoted value may hold separators, doubled quotes
// and line ends. False when a quote is left open, or a record holds more columns or the text
// more records than any climate record.
bool SplitRecords(std::string_view text, char separator, std::vector<CsvRow>& records,
                  SplitProblem& problem) {
  int line = 1;
  size_t i = 0;
  // openLine is the same int as problem.line. When the text ends inside a quote, the caller's
  // SplitProblem keeps its id (ImportOpenQuote by default) and holds the line where that quote
  // opened.
  int& openLine = problem.line;
  while (i < text.size()) {
    // Tested before each record, so a text of exactly kMaxImportRows records passes. One more is
    // refused, naming the line where it starts.
    if (records.size() >= kMaxImportRows) {
      problem = {Msg::ImportTooManyRows, line};
      return false;
    }
    CsvRow record;
    record.line = line;
    std::string cell;
    bool quoted = false, ended = false;
    while (i < text.size() && !ended) {
      const char c = text[i++];
      const bool lineEnd = c == '\r' || c == '\n';
      // A CR LF pair is consumed as one line end and counted once; a lone CR or LF also ends a
      // line. This way all three styles give the same line numbers, and record.line stays the line
      // where a record starts, even when quoted line ends follow.
      if (lineEnd && i < text.size() && c == '\r' && text[i] == '\n') ++i;
      if (lineEnd) ++line;
      if (quoted) {
        // Inside quotes, a doubled quote gives one quote and a single quote closes the value.
        // Characters after the closing quote up to the separator join the same cell, so "ab"c
        // reads as abc.
        if (c == '"' && i < text.size() && text[i] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          // A line end inside quotes is stored as a single LF, whatever style the file uses.
          cell += lineEnd ? '\n' : c;
        }
      } else if (c == '"' && Trim(cell).empty()) {
        quoted = true;
        openLine = line;
        cell.clear();
      } else if (c == separator) {
        record.cells.push_back(Trim(cell));
        cell.clear();
        // Checked after each separator. The 100th separator would start a 101st cell and is
        // refused, so a record holds at most 100 cells.
        if (record.cells.size() >= kMaxImportColumns) {
          problem = {Msg::ImportTooManyColumns, record.line};
          return false;
        }
      } else if (lineEnd) {
        ended = true;
      } else {
        cell += c;
      }
    }
    // The text ended inside a quote: the unfinished record is dropped and the open-quote problem
    // stands.
    if (quoted) return false;
    // The last cell has no separator after it, so every record gets at least one cell. An empty
    // line gives one empty cell, which BlankRecord then skips.
    record.cells.push_back(Trim(cell));
    records.push_back(std::move(record));
  }
  return true;
}

// Cells are already trimmed, so a row of blanks, separators or empty quoted values counts as
// blank.
bool BlankRecord(const CsvRow& record) {
  for (const std::string& cell : record.cells)
    if (!cell.empty()) return false;
  return true;
}

// ---- Headers ----------------------------------------------------------------------------

// The unit a header names, if any (lower-case text).
ImportUnit UnitInHeader(const std::string& h) {
  // The first match wins. "Rs (MJ/m2/day)" is Radiation before any other test, and "fraction" is
  // tested before "%", so a header naming both gives Fraction.
  if (Contains(h, "mj")) return ImportUnit::Radiation;
  if (Contains(h, "kpa")) return ImportUnit::KPa;
  if (Contains(h, "km/d") || Contains(h, "km day") || Contains(h, "kmday") || Contains(h, "km d-1"))
    return ImportUnit::KmPerDay;
  if (Contains(h, "m/s") || Contains(h, "m s-1") || Contains(h, "ms-1") || Contains(h, "m.s-1"))
    return ImportUnit::MetresPerSecond;
  if (Contains(h, "fraction") || Contains(h, "frac")) return ImportUnit::Fraction;
  if (Contains(h, "%") || Contains(h, "percent") || Contains(h, "pct")) return ImportUnit::Percent;
  if (Contains(h, "hour") || Contains(h, "hrs") || Contains(h, "(h)") || Contains(h, "[h]"))
    return ImportUnit::Hours;
  // The degree sign is matched as its two UTF-8 bytes followed by a lower-case c.
  if (Contains(h,
               "\xC2\xB0"
               "c") ||
      Contains(h, "degc") || Contains(h, "deg c") || Contains(h, "(c)") || Contains(h, "[c]"))
    return ImportUnit::DegC;
  return ImportUnit::None;
}

// The words of a header name without its units: "Min. temp (°C)" gives "min", "temp".
std::vector<std::string> HeaderWords(std::string h) {
  // Only the first bracketed group of each kind is removed. An unclosed bracket cuts the name to
  // its end: "tmax (°c" becomes "tmax ".
  for (char open : {'(', '['}) {
    const size_t b = h.find(open);
    if (b != std::string::npos) {
      const size_t e = h.find(open == '(' ? ')' : ']', b);
      h.erase(b, e == std::string::npos ? std::string::npos : e - b + 1);
    }
  }
  // Unit spellings outside brackets are blanked too. "km/day" is listed before "km/d" so that no
  // stray "ay" is left. Each is replaced by a space, which cannot form the unit again, so the loop
  // ends.
  for (const char* unit : {"mj/m\xC2\xB2/day", "mj/m2/day", "mj/m2/d", "mj m-2 day-1", "mj m-2 d-1",
                           "km/day", "km/d", "m/s", "kpa", "%"})
    for (size_t p = h.find(unit); p != std::string::npos; p = h.find(unit))
      h.replace(p, std::string_view(unit).size(), " ");
  std::vector<std::string> words;
  std::string word;
  // The appended space flushes the last word. Any byte other than a-z and 0-9 splits words, so
  // "tmin_c" gives "tmin" plus a dropped "c", and the degree sign's bytes split as well.
  for (char c : h + ' ') {
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      word += c;
    } else if (!word.empty()) {
      static constexpr std::string_view kUnitWords[] = {"c", "degc",     "hours",   "hour", "hrs",
                                                        "h", "fraction", "percent", "pct"};
      bool unit = false;
      for (std::string_view u : kUnitWords) unit = unit || word == u;
      if (!unit) words.push_back(word);
      word.clear();
    }
  }
  return words;
}

bool AnyOf(const std::vector<std::string>& words, std::initializer_list<std::string_view> names) {
  for (const std::string& w : words)
    for (std::string_view n : names)
      if (w == n) return true;
  return false;
}

bool KeyIs(const std::string& key, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (key == n) return true;
  return false;
}

// The quantity a header's words name; `vapour` is set for a vapour pressure.
ImportQuantity QuantityOfWords(const std::vector<std::string>& w, bool& vapour, bool& radiation) {
  // key joins the words by single spaces, so "Day_of_Year" gives "day of year". KeyIs tests the
  // whole name; AnyOf tests each single word.
  std::string key;
  for (const std::string& word : w) key += (key.empty() ? "" : " ") + word;
  const bool temp = AnyOf(w, {"t", "temp", "temperature", "tmp", "air"});
  if (AnyOf(w, {"date"})) return ImportQuantity::Date;
  // Day of the year is tested this early because its words include "year", which the Year test
  // further down would otherwise claim.
  if (KeyIs(key, {"doy", "jday", "julian day", "day of year", "day of the year", "dayofyear"}))
    return ImportQuantity::Day;
  // Minimum, maximum and mean are tested in that order and the first hit decides. "Min temp" gives
  // TMin, and a bare "Min" or "Max" is taken for a temperature.
  if (KeyIs(key, {"tmin", "tn", "mintemp", "tempmin", "min", "minimum"}) ||
      (AnyOf(w, {"min", "minimum"}) && temp))
    return ImportQuantity::TMin;
  if (KeyIs(key, {"tmax", "tx", "maxtemp", "tempmax", "max", "maximum"}) ||
      (AnyOf(w, {"max", "maximum"}) && temp))
    return ImportQuantity::TMax;
  if (KeyIs(key, {"tmean", "tavg", "tm", "t", "temp", "temperature", "meantemp", "avgtemp"}) ||
      (AnyOf(w, {"mean", "avg", "average"}) && temp))
    return ImportQuantity::TMean;
  if (AnyOf(w, {"humidity", "rh", "rhmean", "rhavg", "hum", "relhum"}))
    return ImportQuantity::Humidity;
  // vapour and radiation are written only when the tests get this far. An earlier return leaves
  // them as the caller set them, which is why GuessColumn sets both false first.
  vapour = AnyOf(w, {"vapour", "vapor"}) || KeyIs(key, {"ea", "vp", "e", "avp"});
  if (vapour) return ImportQuantity::Humidity;
  // Short names such as "u", "n" or "e" count only as the whole key, so a longer name that merely
  // holds such a word is not matched by them.
  if (AnyOf(w, {"wind", "windspeed", "u2"}) || KeyIs(key, {"u", "ws"})) return ImportQuantity::Wind;
  if (AnyOf(w, {"sunshine", "sun", "insolation", "ssd"}) || KeyIs(key, {"n", "sunhours"}))
    return ImportQuantity::Sunshine;
  // Measured solar radiation is a sunshine given in MJ/m²/day.
  radiation = AnyOf(w, {"radiation", "rs"}) || KeyIs(key, {"allsky sfc sw dwn", "srad", "rad"});
  if (radiation) return ImportQuantity::Sunshine;
  if (AnyOf(w, {"year"}) || KeyIs(key, {"yr", "yyyy"})) return ImportQuantity::Year;
  if (AnyOf(w, {"month"}) || KeyIs(key, {"mon", "mo", "mm"})) return ImportQuantity::Month;
  // A bare "d" or "dd" names a Day column and "mm" a Month, as in date-format headers.
  if (AnyOf(w, {"day"}) || KeyIs(key, {"dd", "d"})) return ImportQuantity::Day;
  return ImportQuantity::Ignore;
}

}  // namespace

void SetImportProblem(ImportProblem& problem, const Texts& texts, Msg id, int line, int column,
                      std::initializer_list<std::string_view> args) {
  problem.id = id;
  problem.line = line;
  problem.column = column;
  // The catalogue message and the "Nothing was imported." text are joined by a lone CR.
  problem.text =
      FormatText(texts(id), args) + "\r" + std::string(texts(Msg::ImportNothingImported));
}

// ---- CSV text ---------------------------------------------------------------------------

bool ParseCsv(std::string_view fileText, CsvTable& table, const Texts& texts,
              ImportProblem& problem) {
  // The byte-order mark is removed before conversion, so it reaches neither the first header name
  // nor the separator count.
  if (fileText.substr(0, 3) == "\xEF\xBB\xBF") fileText.remove_prefix(3);
  const std::string text = Utf8FromFileText(fileText);
  // Reset first, so no header or rows of an earlier table survive a call.
  table = CsvTable();
  table.separator = DetectSeparator(text);
  std::vector<CsvRow> records;
  SplitProblem split;
  if (!SplitRecords(text, table.separator, records, split)) {
    const std::string limit =
        std::to_string(split.id == Msg::ImportTooManyRows ? kMaxImportRows : kMaxImportColumns);
    SetImportProblem(problem, texts, split.id, split.line, -1, {std::to_string(split.line), limit});
    return false;
  }
  // The first record that is not blank is the header. Its cell count fixes the number of columns
  // for every row after it.
  bool header = false;
  for (CsvRow& record : records) {
    if (BlankRecord(record)) continue;
    if (!header) {
      header = true;
      table.headerLine = record.line;
      table.header = std::move(record.cells);
      continue;
    }
    // Trailing empty cells do not count. With a 3-column header, "1;2;;;" uses 2 cells and is
    // kept, while "1;2;3;4" uses 4 and is refused at its line.
    size_t used = record.cells.size();
    while (used > 0 && record.cells[used - 1].empty()) --used;
    if (used > table.header.size()) {
      SetImportProblem(
          problem, texts, Msg::ImportTooManyValues, record.line, -1,
          {std::to_string(record.line), std::to_string(used), std::to_string(table.header.size())});
      return false;
    }
    // Pads a short row with empty cells or drops its trailing empty ones, so every row has exactly
    // one cell per header name.
    record.cells.resize(table.header.size());
    table.rows.push_back(std::move(record));
  }
  if (!header) {
    SetImportProblem(problem, texts, Msg::ImportNoHeader, 0, -1, {});
    return false;
  }
  return true;
}

// ---- Columns ----------------------------------------------------------------------------

std::vector<ImportUnit> UnitsOf(ImportQuantity quantity) {
  switch (quantity) {
    case ImportQuantity::TMin:
    case ImportQuantity::TMax:
    case ImportQuantity::TMean:
      return {ImportUnit::DegC};
    case ImportQuantity::Humidity:
      return {ImportUnit::Percent, ImportUnit::KPa};
    case ImportQuantity::Wind:
      return {ImportUnit::KmPerDay, ImportUnit::MetresPerSecond};
    case ImportQuantity::Sunshine:
      return {ImportUnit::Hours, ImportUnit::Percent, ImportUnit::Fraction, ImportUnit::Radiation};
    default:
      return {ImportUnit::None};
  }
}

ImportUnit DisplayUnit(const Options& options, ImportQuantity quantity) {
  switch (quantity) {
    case ImportQuantity::TMin:
    case ImportQuantity::TMax:
    case ImportQuantity::TMean:
      return ImportUnit::DegC;
    case ImportQuantity::Humidity:
      return options.humidityasperc ? ImportUnit::Percent : ImportUnit::KPa;
    case ImportQuantity::Wind:
      return options.windaskmday ? ImportUnit::KmPerDay : ImportUnit::MetresPerSecond;
    case ImportQuantity::Sunshine:
      // Any sunshine option other than hours, percent or radiation is shown as a fraction.
      return options.sunshineunit == SunshineUnit::Hours       ? ImportUnit::Hours
             : options.sunshineunit == SunshineUnit::Percent   ? ImportUnit::Percent
             : options.sunshineunit == SunshineUnit::Radiation ? ImportUnit::Radiation
                                                               : ImportUnit::Fraction;
    default:
      return ImportUnit::None;
  }
}

Msg QuantityMsg(ImportQuantity quantity) {
  switch (quantity) {
    case ImportQuantity::Ignore:
      return Msg::ImportIgnore;
    case ImportQuantity::Date:
      return Msg::OutDate;
    case ImportQuantity::Year:
      return Msg::OutYear;
    case ImportQuantity::Month:
      return Msg::OutMonth;
    case ImportQuantity::Day:
      return Msg::OutDay;
    case ImportQuantity::TMin:
      return Msg::ImportTMin;
    case ImportQuantity::TMax:
      return Msg::ImportTMax;
    case ImportQuantity::TMean:
      return Msg::ImportTMean;
    case ImportQuantity::Humidity:
      return Msg::OutHumidity;
    case ImportQuantity::Wind:
      return Msg::ImportWind;
    case ImportQuantity::Sunshine:
      return Msg::ImportSunshine;
  }
  // Reached only for a value that is none of the enumerators. QuantityName then gives an empty
  // view.
  return Msg::Count_;
}

Msg UnitMsg(ImportUnit unit) {
  switch (unit) {
    case ImportUnit::None:
      return Msg::Count_;
    case ImportUnit::DegC:
      return Msg::UnitDegC;
    case ImportUnit::Percent:
      return Msg::UnitPercent;
    case ImportUnit::KPa:
      return Msg::UnitKPa;
    case ImportUnit::MetresPerSecond:
      return Msg::UnitMS;
    case ImportUnit::KmPerDay:
      return Msg::UnitKmDay;
    case ImportUnit::Hours:
      return Msg::UnitHours;
    case ImportUnit::Fraction:
      return Msg::UnitFraction;
    case ImportUnit::Radiation:
      return Msg::UnitMJ;
  }
  return Msg::Count_;
}

std::string_view QuantityName(const Texts& texts, ImportQuantity quantity) {
  const Msg id = QuantityMsg(quantity);
  return id == Msg::Count_ ? std::string_view() : texts(id);
}

std::string_view UnitName(const Texts& texts, ImportUnit unit) {
  const Msg id = UnitMsg(unit);
  return id == Msg::Count_ ? std::string_view() : texts(id);
}

ImportColumn GuessColumn(std::string_view header, const Options& options) {
  const std::string h = Lower(header);
  bool vapour = false, radiation = false;
  ImportColumn column;
  column.quantity = QuantityOfWords(HeaderWords(h), vapour, radiation);
  // The unit found anywhere in the lower-case header counts only if the quantity accepts it. "RH
  // %" keeps Percent, while "Tmax %" falls back to °C. A Date column gets None, which is the one
  // unit its quantity lists. Failing that, a vapour pressure becomes kPa and a radiation name
  // MJ/m²/day, whatever the options say; otherwise the display unit is used.
  const ImportUnit named = UnitInHeader(h);
  if (UnitFitsQuantity(column.quantity, named))
    column.unit = named;
  else if (vapour)
    column.unit = ImportUnit::KPa;
  else if (radiation)
    column.unit = ImportUnit::Radiation;
  else
    column.unit = DisplayUnit(options, column.quantity);
  return column;
}

bool UnitFitsQuantity(ImportQuantity quantity, ImportUnit unit) {
  for (ImportUnit u : UnitsOf(quantity))
    if (u == unit) return true;
  return false;
}

ImportMapping GuessMapping(const CsvTable& table, const Options& options) {
  ImportMapping mapping;
  // One flag per quantity, indexed by the enumerator's value. kImportQuantities lists all eleven
  // in declared order, so the array covers each of them.
  std::array<bool, kImportQuantityCount> taken{};
  for (const std::string& name : table.header) {
    ImportColumn column = GuessColumn(name, options);
    bool& used = taken[static_cast<size_t>(column.quantity)];
    // The first column of a quantity keeps it; a later one, such as a second "Tmax", becomes
    // Ignore with no unit. Ignore itself may repeat.
    if (column.quantity != ImportQuantity::Ignore && used) column = ImportColumn();
    used = true;
    mapping.push_back(column);
  }
  // Runs after every column is seen, so a mean temperature is dropped even when it stands first:
  // "Tmean, Tmin" maps Tmean to Ignore.
  if (taken[static_cast<size_t>(ImportQuantity::TMin)] ||
      taken[static_cast<size_t>(ImportQuantity::TMax)])
    for (ImportColumn& column : mapping)
      if (column.quantity == ImportQuantity::TMean) column = ImportColumn();
  return mapping;
}

}  // namespace vsk
