#include "climate/vskclimateimport.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "climate/vskETocalc.h"
#include "climate/vskclimaterecalc.h"
#include "core/vskdatafile.h"
#include "core/vskglobal.h"
#include "core/vskworkspace.h"

namespace vsk {

namespace {

constexpr double kKmDayPerMs = 86.4;  // km/day in one m/s
constexpr double kPolarNightHours = 0.01;

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string Trim(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

// A number for a message: at most two decimals, no trailing zeros.
std::string NumberText(double value) {
  std::string s = FormatC("%.2f", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

void SetProblem(ImportProblem& problem, const Texts& texts, Msg id, int line, int column,
                std::initializer_list<std::string_view> args) {
  problem.id = id;
  problem.line = line;
  problem.column = column;
  problem.text =
      FormatText(texts(id), args) + "\r" + std::string(texts(Msg::ImportNothingImported));
}

// ---- CSV text ---------------------------------------------------------------------------

// The separator that the header row (the first line that is not blank) uses most.
char DetectSeparator(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    if (line.find_first_not_of(" \t") != std::string_view::npos) {
      int commas = 0, semicolons = 0, tabs = 0;
      bool quoted = false;
      for (char c : line) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        commas += c == ',';
        semicolons += c == ';';
        tabs += c == '\t';
      }
      if (semicolons > 0 && semicolons >= commas) return ';';
      if (tabs > 0 && commas == 0) return '\t';
      return ',';
    }
    start = end + 1;
  }
  return ',';
}

// Cuts the text into records of cells. A quoted value may hold separators, doubled quotes
// and line ends. False when a quote is left open (`openLine` is where it opened).
bool SplitRecords(std::string_view text, char separator, std::vector<CsvRow>& records,
                  int& openLine) {
  int line = 1;
  size_t i = 0;
  while (i < text.size()) {
    CsvRow record;
    record.line = line;
    std::string cell;
    bool quoted = false, ended = false;
    while (i < text.size() && !ended) {
      const char c = text[i++];
      const bool lineEnd = c == '\r' || c == '\n';
      if (lineEnd && i < text.size() && c == '\r' && text[i] == '\n') ++i;
      if (lineEnd) ++line;
      if (quoted) {
        if (c == '"' && i < text.size() && text[i] == '"') {
          cell += '"';
          ++i;
        } else if (c == '"') {
          quoted = false;
        } else {
          cell += lineEnd ? '\n' : c;
        }
      } else if (c == '"' && Trim(cell).empty()) {
        quoted = true;
        openLine = line;
        cell.clear();
      } else if (c == separator) {
        record.cells.push_back(Trim(cell));
        cell.clear();
      } else if (lineEnd) {
        ended = true;
      } else {
        cell += c;
      }
    }
    if (quoted) return false;
    record.cells.push_back(Trim(cell));
    records.push_back(std::move(record));
  }
  return true;
}

bool BlankRecord(const CsvRow& record) {
  for (const std::string& cell : record.cells)
    if (!cell.empty()) return false;
  return true;
}

// ---- Headers ----------------------------------------------------------------------------

// The unit a header names, if any (lower-case text).
ImportUnit UnitInHeader(const std::string& h) {
  if (Contains(h, "kpa")) return ImportUnit::KPa;
  if (Contains(h, "km/d") || Contains(h, "km day") || Contains(h, "kmday") || Contains(h, "km d-1"))
    return ImportUnit::KmPerDay;
  if (Contains(h, "m/s") || Contains(h, "m s-1") || Contains(h, "ms-1") || Contains(h, "m.s-1"))
    return ImportUnit::MetresPerSecond;
  if (Contains(h, "fraction") || Contains(h, "frac")) return ImportUnit::Fraction;
  if (Contains(h, "%") || Contains(h, "percent") || Contains(h, "pct")) return ImportUnit::Percent;
  if (Contains(h, "hour") || Contains(h, "hrs") || Contains(h, "(h)") || Contains(h, "[h]"))
    return ImportUnit::Hours;
  if (Contains(h,
               "\xC2\xB0"
               "c") ||
      Contains(h, "degc") || Contains(h, "deg c") || Contains(h, "(c)") || Contains(h, "[c]"))
    return ImportUnit::DegC;
  return ImportUnit::None;
}

// The words of a header name without its units: "Min. temp (°C)" gives "min", "temp".
std::vector<std::string> HeaderWords(std::string h) {
  for (char open : {'(', '['}) {
    const size_t b = h.find(open);
    if (b != std::string::npos) {
      const size_t e = h.find(open == '(' ? ')' : ']', b);
      h.erase(b, e == std::string::npos ? std::string::npos : e - b + 1);
    }
  }
  for (const char* unit : {"km/day", "km/d", "m/s", "kpa", "%"})
    for (size_t p = h.find(unit); p != std::string::npos; p = h.find(unit))
      h.replace(p, std::string_view(unit).size(), " ");
  std::vector<std::string> words;
  std::string word;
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
ImportQuantity QuantityOfWords(const std::vector<std::string>& w, bool& vapour) {
  std::string key;
  for (const std::string& word : w) key += (key.empty() ? "" : " ") + word;
  const bool temp = AnyOf(w, {"t", "temp", "temperature", "tmp", "air"});
  if (AnyOf(w, {"date"})) return ImportQuantity::Date;
  if (KeyIs(key, {"doy", "jday", "julian day", "day of year", "day of the year", "dayofyear"}))
    return ImportQuantity::Day;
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
  vapour = AnyOf(w, {"vapour", "vapor"}) || KeyIs(key, {"ea", "vp", "e", "avp"});
  if (vapour) return ImportQuantity::Humidity;
  if (AnyOf(w, {"wind", "windspeed", "u2"}) || KeyIs(key, {"u", "ws"})) return ImportQuantity::Wind;
  if (AnyOf(w, {"sunshine", "sun", "insolation", "ssd"}) || KeyIs(key, {"n", "sunhours"}))
    return ImportQuantity::Sunshine;
  if (AnyOf(w, {"year"}) || KeyIs(key, {"yr", "yyyy"})) return ImportQuantity::Year;
  if (AnyOf(w, {"month"}) || KeyIs(key, {"mon", "mo", "mm"})) return ImportQuantity::Month;
  if (AnyOf(w, {"day"}) || KeyIs(key, {"dd", "d"})) return ImportQuantity::Day;
  return ImportQuantity::Ignore;
}

bool UnitFits(ImportQuantity quantity, ImportUnit unit) {
  for (ImportUnit u : UnitsOf(quantity))
    if (u == unit) return true;
  return false;
}

// ---- Values -----------------------------------------------------------------------------

bool MissingCell(const std::string& cell) {
  const std::string l = Lower(cell);
  return l.empty() || l == "na" || l == "n/a" || l == "nan" || l == "-";
}

// A number of a cell; a decimal comma when the separator allows it.
bool ParseCell(std::string cell, bool decimalComma, double& value) {
  if (decimalComma && cell.find(',') != std::string::npos && cell.find('.') == std::string::npos)
    cell[cell.find(',')] = '.';
  double v = 0;
  if (!ParseReal(cell, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A whole number made of digits (and a sign) only.
bool ParseWhole(const std::string& text, int& value) {
  return !text.empty() && text.size() <= 9 && ParseInt(text, value);
}

// 1..12 from a month number or an English month name or its first three letters.
int MonthOfText(const std::string& text) {
  int m = 0;
  if (ParseWhole(text, m)) return m >= 1 && m <= 12 ? m : 0;
  static constexpr std::string_view kNames[12] = {"january",   "february", "march",    "april",
                                                  "may",       "june",     "july",     "august",
                                                  "september", "october",  "november", "december"};
  const std::string l = Lower(text);
  for (int i = 0; i < 12; ++i)
    if (l == kNames[i] || (l.size() >= 3 && kNames[i].substr(0, l.size()) == l)) return i + 1;
  return 0;
}

// Month and day of the year 1..365.
void MonthDayOfYear(int dayOfYear, int& month, int& day) {
  month = 1;
  while (month < 12 && dayOfYear > DaysBeforeMonth(month + 1)) ++month;
  day = dayOfYear - DaysBeforeMonth(month);
}

struct DateParts {
  int year = 0;  // 0 when not given
  int month = 0;
  int day = 0;
};

// "yyyy-mm-dd", "dd/mm", "dd/mm/yyyy" or "dd.mm.yyyy"; a time after a blank or "T" is left
// out. The day is not yet checked against the month.
bool ParseDate(const std::string& text, DateParts& d) {
  std::string t = text.substr(0, text.find(' '));
  if (t.size() > 10 && t[10] == 'T') t.resize(10);
  std::vector<std::string> parts;
  char sep = 0;
  for (char c : std::string_view("-/.")) {
    if (t.find(c) != std::string::npos) {
      sep = c;
      break;
    }
  }
  if (!sep) return false;
  size_t start = 0;
  for (size_t p = t.find(sep);; p = t.find(sep, start)) {
    parts.push_back(t.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  int a = 0, b = 0, c = 0;
  if (sep == '-' && parts.size() == 3 && parts[0].size() == 4) {
    if (!ParseWhole(parts[0], a) || !ParseWhole(parts[1], b) || !ParseWhole(parts[2], c))
      return false;
    d = {a, b, c};
  } else if (sep != '-' && (parts.size() == 2 || parts.size() == 3)) {
    if (!ParseWhole(parts[0], a) || !ParseWhole(parts[1], b)) return false;
    if (parts.size() == 3 && (parts[2].size() != 4 || !ParseWhole(parts[2], c))) return false;
    d = {c, b, a};
  } else {
    return false;
  }
  return d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31;
}

// ---- Reading ----------------------------------------------------------------------------

// How a row tells its period.
enum class PeriodSource { Order, Date, MonthDay, DayOfYear, Month };

constexpr size_t kQuantityCount = std::size(kImportQuantities);

class ImportReader {
 public:
  ImportReader(const CsvTable& table, const ImportMapping& mapping, const ImportStation& station,
               const Options& options, const Texts& texts, ImportProblem& problem)
      : table_(table),
        mapping_(mapping),
        station_(station),
        options_(options),
        texts_(texts),
        problem_(problem) {}

  std::unique_ptr<ClimateImport> Read();

 private:
  bool Fail(Msg id, int line, int column, std::initializer_list<std::string_view> args) {
    SetProblem(problem_, texts_, id, line, column, args);
    return false;
  }
  int Column(ImportQuantity q) const { return column_[static_cast<size_t>(q)]; }
  bool Has(ImportQuantity q) const { return Column(q) >= 0; }
  std::string Name(int column) const;
  std::string Cell(const CsvRow& row, int column) const;
  ImportUnit UnitOf(ImportQuantity q) const {
    return mapping_[static_cast<size_t>(Column(q))].unit;
  }

  bool CheckMapping();
  bool CheckStation();
  bool DecideLayout();
  bool ReadPeriod(const CsvRow& row, int order, int& month, int& index);
  bool ReadDayOfMonth(const CsvRow& row, int month, int& day);
  bool ReadYear(const CsvRow& row, int dateYear);
  bool ReadValues(const CsvRow& row, TClimatePeriod& p);
  bool ConvertRow(const CsvRow& row, int month, int index, TClimatePeriod& p);
  bool ConvertHumidity(const CsvRow& row, TClimatePeriod& p);
  bool CheckRanges(const CsvRow& row, const TClimatePeriod& p);
  double DayLength(int month, int index) const;

  const CsvTable& table_;
  const ImportMapping& mapping_;
  const ImportStation& station_;
  const Options& options_;
  const Texts& texts_;
  ImportProblem& problem_;
  std::array<int, kQuantityCount> column_{};
  PeriodSource source_ = PeriodSource::Order;
  bool daily_ = false;
  bool tempMinMax_ = true;
  int year_ = 0;  // the one year of every row; -1 when rows differ
};

std::string ImportReader::Name(int column) const {
  const size_t c = static_cast<size_t>(column);
  if (c < table_.header.size() && !table_.header[c].empty()) return table_.header[c];
  return "#" + std::to_string(column + 1);
}

std::string ImportReader::Cell(const CsvRow& row, int column) const {
  const size_t c = static_cast<size_t>(column);
  return c < row.cells.size() ? row.cells[c] : std::string();
}

bool ImportReader::CheckMapping() {
  column_.fill(-1);
  for (size_t c = 0; c < mapping_.size() && c < table_.header.size(); ++c) {
    const ImportColumn& col = mapping_[c];
    if (col.quantity == ImportQuantity::Ignore) continue;
    const int i = static_cast<int>(c);
    if (!UnitFits(col.quantity, col.unit))
      return Fail(Msg::ImportWrongUnit, 0, i,
                  {Name(i), QuantityName(texts_, col.quantity), UnitName(texts_, col.unit)});
    int& slot = column_[static_cast<size_t>(col.quantity)];
    if (slot >= 0)
      return Fail(Msg::ImportColumnTwice, 0, i,
                  {QuantityName(texts_, col.quantity), Name(slot), Name(i)});
    slot = i;
  }
  const bool minMax = Has(ImportQuantity::TMin) || Has(ImportQuantity::TMax);
  if (minMax && Has(ImportQuantity::TMean))
    return Fail(Msg::ImportBothTemperatures, 0, Column(ImportQuantity::TMean), {});
  tempMinMax_ = minMax || (!Has(ImportQuantity::TMean) && options_.newtempnotaverage);
  bool climate = false;
  for (ImportQuantity q :
       {ImportQuantity::TMin, ImportQuantity::TMax, ImportQuantity::TMean, ImportQuantity::Humidity,
        ImportQuantity::Wind, ImportQuantity::Sunshine})
    climate = climate || Has(q);
  if (!climate) return Fail(Msg::ImportNoClimateColumn, 0, -1, {});
  return CheckStation();
}

bool ImportReader::CheckStation() {
  const double alt = station_.Altitude, lat = station_.Latitude;
  if (alt != MissingReal && !(alt >= -200 && alt <= 9999))
    return Fail(Msg::ImportStationOutOfRange, 0, -1, {texts_(Msg::OutAltitude)});
  if (lat != MissingReal && !(lat >= 0 && lat <= 90))
    return Fail(Msg::ImportStationOutOfRange, 0, -1, {texts_(Msg::OutLatitude)});
  if (Has(ImportQuantity::Sunshine) && lat == MissingReal) {
    const ImportUnit from = UnitOf(ImportQuantity::Sunshine);
    const ImportUnit to = DisplayUnit(options_, ImportQuantity::Sunshine);
    if (from != to && (from == ImportUnit::Hours || to == ImportUnit::Hours))
      return Fail(Msg::ImportSunshineNeedsLatitude, 0, Column(ImportQuantity::Sunshine),
                  {UnitName(texts_, from), UnitName(texts_, to)});
  }
  return true;
}

bool ImportReader::DecideLayout() {
  const bool date = Has(ImportQuantity::Date), month = Has(ImportQuantity::Month),
             day = Has(ImportQuantity::Day);
  if (date && (month || day))
    return Fail(Msg::ImportPeriodColumns, 0, Column(ImportQuantity::Date), {});
  if (date) {
    source_ = PeriodSource::Date;
  } else if (month && day) {
    source_ = PeriodSource::MonthDay;
  } else if (day) {
    source_ = PeriodSource::DayOfYear;
  } else if (month) {
    source_ = PeriodSource::Month;
  } else {
    source_ = PeriodSource::Order;
    const size_t n = table_.rows.size();
    if (n != 12 && n != 365) return Fail(Msg::ImportRowCount, 0, -1, {std::to_string(n)});
  }
  daily_ =
      source_ == PeriodSource::Order ? table_.rows.size() == 365 : source_ != PeriodSource::Month;
  return true;
}

bool ImportReader::ReadYear(const CsvRow& row, int dateYear) {
  int year = dateYear;
  if (Has(ImportQuantity::Year)) {
    const int c = Column(ImportQuantity::Year);
    const std::string text = Cell(row, c);
    if (!text.empty() && !ParseWhole(text, year))
      return Fail(Msg::ImportNotANumber, row.line, c, {std::to_string(row.line), Name(c), text});
  }
  if (year == 0) return true;
  if (year_ == 0) year_ = year;
  if (year_ != year) year_ = -1;
  return true;
}

bool ImportReader::ReadDayOfMonth(const CsvRow& row, int month, int& day) {
  const int c = Column(ImportQuantity::Day);
  const std::string text = Cell(row, c);
  const std::string line = std::to_string(row.line);
  if (text.empty()) return Fail(Msg::ImportNoPeriod, row.line, c, {line, Name(c)});
  if (!ParseWhole(text, day) || day < 1 || day > 31)
    return Fail(Msg::ImportBadDay, row.line, c, {line, Name(c), text});
  if (month == 2 && day == 29) return Fail(Msg::ImportLeapDay, row.line, c, {line, Name(c)});
  if (day > MonthLength(month)) return Fail(Msg::ImportBadDay, row.line, c, {line, Name(c), text});
  return true;
}

// The month and the day (0 for monthly data) of a row; `order` counts the data rows from 0.
bool ImportReader::ReadPeriod(const CsvRow& row, int order, int& month, int& index) {
  const std::string line = std::to_string(row.line);
  index = 0;
  int dateYear = 0;
  switch (source_) {
    case PeriodSource::Order:
      if (daily_)
        MonthDayOfYear(order + 1, month, index);
      else
        month = order + 1;
      break;
    case PeriodSource::Month:
    case PeriodSource::MonthDay: {
      const int c = Column(ImportQuantity::Month);
      const std::string text = Cell(row, c);
      if (text.empty()) return Fail(Msg::ImportNoPeriod, row.line, c, {line, Name(c)});
      month = MonthOfText(text);
      if (month == 0) return Fail(Msg::ImportBadMonth, row.line, c, {line, Name(c), text});
      if (source_ == PeriodSource::MonthDay && !ReadDayOfMonth(row, month, index)) return false;
      break;
    }
    case PeriodSource::DayOfYear: {
      const int c = Column(ImportQuantity::Day);
      const std::string text = Cell(row, c);
      int doy = 0;
      if (text.empty()) return Fail(Msg::ImportNoPeriod, row.line, c, {line, Name(c)});
      if (!ParseWhole(text, doy) || doy < 1 || doy > 365)
        return Fail(Msg::ImportBadDayOfYear, row.line, c, {line, Name(c), text});
      MonthDayOfYear(doy, month, index);
      break;
    }
    case PeriodSource::Date: {
      const int c = Column(ImportQuantity::Date);
      const std::string text = Cell(row, c);
      DateParts d;
      if (text.empty()) return Fail(Msg::ImportNoPeriod, row.line, c, {line, Name(c)});
      if (!ParseDate(text, d)) return Fail(Msg::ImportBadDate, row.line, c, {line, Name(c), text});
      if (d.month == 2 && d.day == 29)
        return Fail(Msg::ImportLeapDay, row.line, c, {line, Name(c)});
      if (d.day > MonthLength(d.month))
        return Fail(Msg::ImportBadDate, row.line, c, {line, Name(c), text});
      month = d.month;
      index = d.day;
      dateYear = d.year;
      break;
    }
  }
  return ReadYear(row, dateYear);
}

bool ImportReader::ReadValues(const CsvRow& row, TClimatePeriod& p) {
  const bool decimalComma = table_.separator != ',';
  struct Field {
    ImportQuantity q;
    double* value;
  };
  const Field fields[] = {
      {ImportQuantity::TMin, &p.TMin},   {ImportQuantity::TMax, &p.TMax},
      {ImportQuantity::TMean, &p.TMean}, {ImportQuantity::Humidity, &p.Humidity},
      {ImportQuantity::Wind, &p.Wind},   {ImportQuantity::Sunshine, &p.Sunshine}};
  for (const Field& f : fields) {
    if (!Has(f.q)) continue;
    const int c = Column(f.q);
    const std::string text = Cell(row, c);
    if (MissingCell(text)) continue;
    if (!ParseCell(text, decimalComma, *f.value))
      return Fail(Msg::ImportNotANumber, row.line, c, {std::to_string(row.line), Name(c), text});
  }
  if (tempMinMax_ && p.TMin != MissingReal && p.TMax != MissingReal && p.TMin >= p.TMax)
    return Fail(Msg::ImportMinNotBelowMax, row.line, Column(ImportQuantity::TMin),
                {std::to_string(row.line)});
  return true;
}

// Day length (hours) of the period's representative day: the day itself, or mid-month.
double ImportReader::DayLength(int month, int index) const {
  TClimateData site;
  site.Latitude = station_.Latitude;
  site.South = station_.South;
  double n = 0, ra = 0;
  DaylengthAndRa(site, index > 0 ? DayOfYear(month, index) : MidMonthDay(month), n, ra);
  return n;
}

bool ImportReader::ConvertHumidity(const CsvRow& row, TClimatePeriod& p) {
  const ImportUnit from = UnitOf(ImportQuantity::Humidity);
  const ImportUnit to = DisplayUnit(options_, ImportQuantity::Humidity);
  if (p.Humidity == MissingReal) return true;
  // Saturation vapour pressure of the row's temperatures, kPa.
  double es = MissingReal;
  if (tempMinMax_ && p.TMin != MissingReal && p.TMax != MissingReal)
    es = SatVapourPressureMean(p.TMax, p.TMin);
  if (!tempMinMax_ && p.TMean != MissingReal) es = SatVapourPressure(p.TMean);
  const int c = Column(ImportQuantity::Humidity);
  const std::string line = std::to_string(row.line);
  if (from != to && es == MissingReal)
    return Fail(Msg::ImportHumidityNeedsTemperature, row.line, c,
                {line, Name(c), UnitName(texts_, from), UnitName(texts_, to)});
  if (from == ImportUnit::Percent && to == ImportUnit::KPa) p.Humidity = es * p.Humidity / 100;
  if (from == ImportUnit::KPa && to == ImportUnit::Percent) p.Humidity = p.Humidity / es * 100;
  if (to == ImportUnit::KPa && es != MissingReal && p.Humidity / es * 100 > 100)
    return Fail(Msg::ImportHumidityTooHigh, row.line, c, {line, Name(c)});
  return true;
}

// Every value into the units the user sees.
bool ImportReader::ConvertRow(const CsvRow& row, int month, int index, TClimatePeriod& p) {
  if (Has(ImportQuantity::Humidity) && !ConvertHumidity(row, p)) return false;
  if (Has(ImportQuantity::Wind) && p.Wind != MissingReal) {
    const ImportUnit from = UnitOf(ImportQuantity::Wind);
    const ImportUnit to = DisplayUnit(options_, ImportQuantity::Wind);
    if (from == ImportUnit::MetresPerSecond && to == ImportUnit::KmPerDay) p.Wind *= kKmDayPerMs;
    if (from == ImportUnit::KmPerDay && to == ImportUnit::MetresPerSecond) p.Wind /= kKmDayPerMs;
  }
  if (Has(ImportQuantity::Sunshine) && p.Sunshine != MissingReal) {
    const ImportUnit from = UnitOf(ImportQuantity::Sunshine);
    const ImportUnit to = DisplayUnit(options_, ImportQuantity::Sunshine);
    if (from != to) {
      const bool hours = from == ImportUnit::Hours || to == ImportUnit::Hours;
      const double n = hours ? DayLength(month, index) : 1;
      // Through the fraction of the day length; a polar night's day length counts as none.
      double fraction = from == ImportUnit::Percent ? p.Sunshine / 100 : p.Sunshine;
      if (from == ImportUnit::Hours) fraction = n < kPolarNightHours ? 0 : p.Sunshine / n;
      p.Sunshine = to == ImportUnit::Hours     ? fraction * n
                   : to == ImportUnit::Percent ? fraction * 100
                                               : fraction;
    }
  }
  return CheckRanges(row, p);
}

// The ranges the climate windows accept, in the units the user sees.
bool ImportReader::CheckRanges(const CsvRow& row, const TClimatePeriod& p) {
  const Options& o = options_;
  struct Range {
    ImportQuantity q;
    double value, min, max;
  };
  const Range ranges[] = {{ImportQuantity::TMin, p.TMin, -80, 40},
                          {ImportQuantity::TMax, p.TMax, -40, 60},
                          {ImportQuantity::TMean, p.TMean, -80, 60},
                          {ImportQuantity::Humidity, p.Humidity, 0, o.humidityasperc ? 99.0 : 9.9},
                          {ImportQuantity::Wind, p.Wind, 0, o.windaskmday ? 800.0 : 9.9},
                          {ImportQuantity::Sunshine, p.Sunshine, 0,
                           o.sunshineunit == SunshineUnit::Hours     ? 24.0
                           : o.sunshineunit == SunshineUnit::Percent ? 100.0
                                                                     : 1.0}};
  for (const Range& r : ranges) {
    if (!Has(r.q) || r.value == MissingReal || (r.value >= r.min && r.value <= r.max)) continue;
    const int c = Column(r.q);
    const std::string unit(UnitName(texts_, DisplayUnit(o, r.q)));
    return Fail(Msg::ImportOutOfRange, row.line, c,
                {std::to_string(row.line), Name(c), NumberText(r.value) + " " + unit,
                 NumberText(r.min), NumberText(r.max) + " " + unit});
  }
  return true;
}

std::unique_ptr<ClimateImport> ImportReader::Read() {
  if (!CheckMapping()) return nullptr;
  if (table_.rows.empty()) {
    Fail(Msg::ImportNoRows, 0, -1, {});
    return nullptr;
  }
  if (!DecideLayout()) return nullptr;
  auto out = std::make_unique<ClimateImport>();
  out->kind = daily_ ? EtoKind::DayPM : EtoKind::MonthPM;
  ClimateState& climate = out->climate;
  climate.TempMinMax = tempMinMax_;
  climate.Data.Altitude = station_.Altitude;
  climate.Data.Latitude = station_.Latitude;
  climate.Data.South = station_.Latitude != MissingReal && station_.South;
  int seen[13][32] = {};  // the line of each period read
  for (size_t r = 0; r < table_.rows.size(); ++r) {
    const CsvRow& row = table_.rows[r];
    int month = 0, index = 0;
    if (!ReadPeriod(row, static_cast<int>(r), month, index)) return nullptr;
    if (seen[month][index]) {
      const std::string period =
          index > 0 ? FormatC("%02d/%02d", index, month) : MonthName(texts_, month);
      Fail(Msg::ImportPeriodTwice, row.line, -1,
           {std::to_string(row.line), period, std::to_string(seen[month][index])});
      return nullptr;
    }
    seen[month][index] = row.line;
    TClimatePeriod p;
    if (!ReadValues(row, p) || !ConvertRow(row, month, index, p)) return nullptr;
    (daily_ ? climate.Data.Day[month][index] : climate.Data.Month[month]) = p;
  }
  if (daily_ && year_ >= 1900 && year_ <= SystemYear()) climate.EToYear = year_;
  return out;
}

}  // namespace

// ---- CSV text ---------------------------------------------------------------------------

bool ParseCsv(std::string_view fileText, CsvTable& table, const Texts& texts,
              ImportProblem& problem) {
  if (fileText.substr(0, 3) == "\xEF\xBB\xBF") fileText.remove_prefix(3);
  const std::string text = Utf8FromFileText(fileText);
  table = CsvTable();
  table.separator = DetectSeparator(text);
  std::vector<CsvRow> records;
  int openLine = 0;
  if (!SplitRecords(text, table.separator, records, openLine)) {
    SetProblem(problem, texts, Msg::ImportOpenQuote, openLine, -1, {std::to_string(openLine)});
    return false;
  }
  bool header = false;
  for (CsvRow& record : records) {
    if (BlankRecord(record)) continue;
    if (!header) {
      header = true;
      table.headerLine = record.line;
      table.header = std::move(record.cells);
      continue;
    }
    size_t used = record.cells.size();
    while (used > 0 && record.cells[used - 1].empty()) --used;
    if (used > table.header.size()) {
      SetProblem(
          problem, texts, Msg::ImportTooManyValues, record.line, -1,
          {std::to_string(record.line), std::to_string(used), std::to_string(table.header.size())});
      return false;
    }
    record.cells.resize(table.header.size());
    table.rows.push_back(std::move(record));
  }
  if (!header) {
    SetProblem(problem, texts, Msg::ImportNoHeader, 0, -1, {});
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
      return {ImportUnit::Hours, ImportUnit::Percent, ImportUnit::Fraction};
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
      return options.sunshineunit == SunshineUnit::Hours     ? ImportUnit::Hours
             : options.sunshineunit == SunshineUnit::Percent ? ImportUnit::Percent
                                                             : ImportUnit::Fraction;
    default:
      return ImportUnit::None;
  }
}

std::string_view QuantityName(const Texts& texts, ImportQuantity quantity) {
  switch (quantity) {
    case ImportQuantity::Ignore:
      return texts(Msg::ImportIgnore);
    case ImportQuantity::Date:
      return texts(Msg::OutDate);
    case ImportQuantity::Year:
      return texts(Msg::OutYear);
    case ImportQuantity::Month:
      return texts(Msg::OutMonth);
    case ImportQuantity::Day:
      return texts(Msg::OutDay);
    case ImportQuantity::TMin:
      return texts(Msg::ImportTMin);
    case ImportQuantity::TMax:
      return texts(Msg::ImportTMax);
    case ImportQuantity::TMean:
      return texts(Msg::ImportTMean);
    case ImportQuantity::Humidity:
      return texts(Msg::OutHumidity);
    case ImportQuantity::Wind:
      return texts(Msg::ImportWind);
    case ImportQuantity::Sunshine:
      return texts(Msg::ImportSunshine);
  }
  return {};
}

std::string_view UnitName(const Texts& texts, ImportUnit unit) {
  switch (unit) {
    case ImportUnit::None:
      return {};
    case ImportUnit::DegC:
      return texts(Msg::UnitDegC);
    case ImportUnit::Percent:
      return texts(Msg::UnitPercent);
    case ImportUnit::KPa:
      return texts(Msg::UnitKPa);
    case ImportUnit::MetresPerSecond:
      return texts(Msg::UnitMS);
    case ImportUnit::KmPerDay:
      return texts(Msg::UnitKmDay);
    case ImportUnit::Hours:
      return texts(Msg::UnitHours);
    case ImportUnit::Fraction:
      return texts(Msg::UnitFraction);
  }
  return {};
}

ImportColumn GuessColumn(std::string_view header, const Options& options) {
  const std::string h = Lower(header);
  bool vapour = false;
  ImportColumn column;
  column.quantity = QuantityOfWords(HeaderWords(h), vapour);
  const ImportUnit named = UnitInHeader(h);
  if (UnitFits(column.quantity, named))
    column.unit = named;
  else if (vapour)
    column.unit = ImportUnit::KPa;
  else
    column.unit = DisplayUnit(options, column.quantity);
  return column;
}

ImportMapping GuessMapping(const CsvTable& table, const Options& options) {
  ImportMapping mapping;
  std::array<bool, kQuantityCount> taken{};
  for (const std::string& name : table.header) {
    ImportColumn column = GuessColumn(name, options);
    bool& used = taken[static_cast<size_t>(column.quantity)];
    if (column.quantity != ImportQuantity::Ignore && used) column = ImportColumn();
    used = true;
    mapping.push_back(column);
  }
  if (taken[static_cast<size_t>(ImportQuantity::TMin)] ||
      taken[static_cast<size_t>(ImportQuantity::TMax)])
    for (ImportColumn& column : mapping)
      if (column.quantity == ImportQuantity::TMean) column = ImportColumn();
  return mapping;
}

// ---- Reading ----------------------------------------------------------------------------

std::unique_ptr<ClimateImport> ReadClimateImport(const CsvTable& table,
                                                 const ImportMapping& mapping,
                                                 const ImportStation& station,
                                                 const Options& options, const Texts& texts,
                                                 ImportProblem& problem) {
  return ImportReader(table, mapping, station, options, texts, problem).Read();
}

void ApplyClimateImport(Workspace& ws, const ClimateImport& data) {
  ws.climate = data.climate;
  ws.session.EtoKind = static_cast<byte>(EtoKindCode(data.kind));
  ws.options.estimateall = false;
  ws.session.File(DataKind::Climate) = kUntitled;
  ws.session.UserEdited(DataKind::Climate);
  RecomputeClimateTables(ws);
}

}  // namespace vsk
