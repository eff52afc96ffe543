/*
 * Turns a parsed CSV table, a column mapping and station values into a climate record that can
 * replace the workspace's climate data. ImportReader works in a fixed order: CheckMapping gives
 * each quantity at most one column and then checks the station, DecideLayout chooses how rows give
 * their period and whether the data is daily or monthly, and each row then passes through
 * ReadPeriod, ReadValues and ConvertRow, which ends in CheckRanges. Every check reports through
 * Fail, and the first failure makes Read return null with the problem filled in.
 * ApplyClimateImport copies a successful result into the workspace and recomputes the dependent
 * tables.
 */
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

// One m/s is 86400 m per day, which is 86.4 km per day.
constexpr double kKmDayPerMs = 86.4;  // km/day in one m/s
// Day lengths below this many hours count as zero when hours become a fraction, so a polar night
// gives fraction 0 instead of a division by almost nothing.
constexpr double kPolarNightHours = 0.01;

// A number for a message: at most two decimals, no trailing zeros.
std::string NumberText(double value) {
  // Examples: 2.50 gives "2.5" and 3.00 gives "3". A small negative value such as -0.001 formats
  // as "-0.00", is trimmed to "-0" and is returned as "0".
  std::string s = FormatC("%.2f", value);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// ---- Values -----------------------------------------------------------------------------

bool MissingCell(const std::string& cell) {
  const std::string u = UpperCase(cell);
  // The comparison uses the upper-cased text, so "na", "NaN" and "n/a" also count as missing, as
  // does an empty cell.
  return u.empty() || u == "NA" || u == "N/A" || u == "NAN" || u == "-";
}

// A number of a cell; a decimal comma when the separator allows it.
bool ParseCell(std::string cell, bool decimalComma, double& value) {
  // Only the first comma is replaced, and only when the cell has no point. For example, "12,5"
  // becomes "12.5". With a comma separator the comma is never read as a decimal.
  if (decimalComma && cell.find(',') != std::string::npos && cell.find('.') == std::string::npos)
    cell[cell.find(',')] = '.';
  double v = 0;
  // Infinite and NaN results are rejected, so they never reach the record. On failure `value` is
  // left unchanged.
  if (!ParseReal(cell, v) || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A whole number made of digits (and a sign) only.
bool ParseWhole(const std::string& text, int& value) {
  // At most nine characters keeps any accepted number within int range, with or without a sign.
  return !text.empty() && text.size() <= 9 && ParseInt(text, value);
}

// 1..12 from a month number or an English month name or its first three letters.
int MonthOfText(const std::string& text) {
  int m = 0;
  // A number outside 1..12 returns 0 and is not tried as a name.
  if (ParseWhole(text, m)) return m >= 1 && m <= 12 ? m : 0;
  static constexpr std::string_view kNames[12] = {"JANUARY",   "FEBRUARY", "MARCH",    "APRIL",
                                                  "MAY",       "JUNE",     "JULY",     "AUGUST",
                                                  "SEPTEMBER", "OCTOBER",  "NOVEMBER", "DECEMBER"};
  const std::string l = UpperCase(text);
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

// "yyyy-mm-dd", "dd/mm", "dd/mm/yyyy" or "dd.mm.yyyy", or a month alone: "yyyy-mm",
// "mm/yyyy" or "mm.yyyy" (day 0). A time after a blank or "T" is left out. The day is not yet
// checked against the month.
bool ParseDate(const std::string& text, DateParts& d) {
  // Cutting at the first blank drops a trailing time. A "T" at position 10 follows a ten-character
  // ISO date such as "2023-05-17T08:00".
  std::string t = text.substr(0, text.find(' '));
  if (t.size() > 10 && t[10] == 'T') t.resize(10);
  char sep = 0;
  // The first of '-', '/' and '.' found in the text becomes the only separator. With mixed
  // separators, a part that still holds another separator fails ParseWhole.
  for (char c : std::string_view("-/.")) {
    if (t.find(c) != std::string::npos) {
      sep = c;
      break;
    }
  }
  if (!sep) return false;
  std::vector<std::string> parts;
  size_t start = 0;
  // The text is split at every separator, and empty parts are kept. An empty part later fails
  // ParseWhole.
  for (size_t p = t.find(sep);; p = t.find(sep, start)) {
    parts.push_back(t.substr(start, p == std::string::npos ? std::string::npos : p - start));
    if (p == std::string::npos) break;
    start = p + 1;
  }
  if (parts.size() < 2 || parts.size() > 3) return false;
  // The parts from the day to the year; a year has four digits.
  if (sep == '-') {
    // Dates written with '-' put the four-digit year first. Swapping the first and last parts
    // brings them into day-to-year order: "2023-05-17" becomes 17, 05, 2023, and "2023-05" becomes
    // 05, 2023.
    if (parts[0].size() != 4) return false;
    std::swap(parts.front(), parts.back());
  }
  int part[3] = {0, 0, 0};
  for (size_t i = 0; i < parts.size(); ++i)
    if (!ParseWhole(parts[i], part[i])) return false;
  // A year is recognised only by four digits in the last part.
  const bool yearLast = parts.back().size() == 4;
  if (parts.size() == 3 && !yearLast) return false;
  // "05/2023" has two parts and ends in four digits, giving year 2023, month 5 and day 0. "17/05"
  // gives day 17, month 5 and year 0.
  if (parts.size() == 2 && yearLast)
    d = {part[1], part[0], 0};  // a month of a year
  else
    d = {parts.size() == 3 ? part[2] : 0, part[1], part[0]};
  // Day 0 passes here because it marks a month alone. The caller checks the day against the
  // month's length.
  return d.month >= 1 && d.month <= 12 && d.day >= 0 && d.day <= 31;
}

// True when every date given in the column names a month alone (mm/yyyy, yyyy-mm).
bool MonthDates(const CsvTable& table, int column) {
  // A column with no dates at all returns false, so a Date layout then counts as daily.
  bool any = false;
  for (const CsvRow& row : table.rows) {
    const size_t c = static_cast<size_t>(column);
    const std::string text = c < row.cells.size() ? row.cells[c] : std::string();
    DateParts d;
    if (text.empty()) continue;
    // A single date that fails to parse or carries a day makes the column daily. ReadPeriod then
    // reports the rows that do not fit.
    if (!ParseDate(text, d) || d.day != 0) return false;
    any = true;
  }
  return any;
}

// ---- Reading ----------------------------------------------------------------------------

// How a row tells its period.
enum class PeriodSource { Order, Date, MonthDay, DayOfYear, Month };

// Holds references to the caller's inputs for one import. column_, source_, daily_ and tempMinMax_
// are set by CheckMapping and DecideLayout before any row is read. year_ and radiationHeld_ build
// up across the rows and are never reset, so a reader serves a single Read.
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
    SetImportProblem(problem_, texts_, id, line, column, args);
    return false;
  }
  int Column(ImportQuantity q) const { return column_[static_cast<size_t>(q)]; }
  bool Has(ImportQuantity q) const { return Column(q) >= 0; }
  std::string Name(int column) const;
  std::string Cell(const CsvRow& row, int column) const;
  ImportUnit UnitOf(ImportQuantity q) const {
    // Callers use this only after Has(q), because the stored column index is used to index the
    // mapping.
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
  bool RadiationOutOfRange(const CsvRow& row, double value);
  double DayLength(int month, int index) const;

  const CsvTable& table_;
  const ImportMapping& mapping_;
  const ImportStation& station_;
  const Options& options_;
  const Texts& texts_;
  ImportProblem& problem_;
  std::array<int, kImportQuantityCount> column_{};
  PeriodSource source_ = PeriodSource::Order;
  bool daily_ = false;
  bool tempMinMax_ = true;
  int year_ = 0;  // the one year of every row; -1 when rows differ
  std::vector<LimitedPeriod> radiationHeld_;
};

std::string ImportReader::Name(int column) const {
  const size_t c = static_cast<size_t>(column);
  if (c < table_.header.size() && !table_.header[c].empty()) return table_.header[c];
  // A column with no header name is shown by its 1-based position, so column index 2 appears as
  // "#3".
  return "#" + std::to_string(column + 1);
}

std::string ImportReader::Cell(const CsvRow& row, int column) const {
  const size_t c = static_cast<size_t>(column);
  // A short row reads as empty cells past its end. These later count as missing values or as a
  // missing period.
  return c < row.cells.size() ? row.cells[c] : std::string();
}

bool ImportReader::CheckMapping() {
  // -1 marks a quantity that has no column.
  column_.fill(-1);
  // Mapping entries beyond the header's width are ignored.
  for (size_t c = 0; c < mapping_.size() && c < table_.header.size(); ++c) {
    const ImportColumn& col = mapping_[c];
    if (col.quantity == ImportQuantity::Ignore) continue;
    const int i = static_cast<int>(c);
    if (!UnitFitsQuantity(col.quantity, col.unit))
      return Fail(Msg::ImportWrongUnit, 0, i,
                  {Name(i), QuantityName(texts_, col.quantity), UnitName(texts_, col.unit)});
    int& slot = column_[static_cast<size_t>(col.quantity)];
    // A quantity may have only one column. A second column mapped to the same quantity fails, and
    // the message names both columns.
    if (slot >= 0)
      return Fail(Msg::ImportColumnTwice, 0, i,
                  {QuantityName(texts_, col.quantity), Name(slot), Name(i)});
    slot = i;
  }
  const bool minMax = Has(ImportQuantity::TMin) || Has(ImportQuantity::TMax);
  // Minimum/maximum temperatures and a mean temperature cannot be mixed in one import.
  if (minMax && Has(ImportQuantity::TMean))
    return Fail(Msg::ImportBothTemperatures, 0, Column(ImportQuantity::TMean), {});
  // When no temperature column is mapped, the option newtempnotaverage decides which form of
  // temperature the record keeps.
  tempMinMax_ = minMax || (!Has(ImportQuantity::TMean) && options_.newtempnotaverage);
  bool climate = false;
  for (ImportQuantity q :
       {ImportQuantity::TMin, ImportQuantity::TMax, ImportQuantity::TMean, ImportQuantity::Humidity,
        ImportQuantity::Wind, ImportQuantity::Sunshine})
    climate = climate || Has(q);
  // At least one of the six climate quantities must be mapped. A table with only period columns
  // fails here.
  if (!climate) return Fail(Msg::ImportNoClimateColumn, 0, -1, {});
  return CheckStation();
}

bool ImportReader::CheckStation() {
  const double alt = station_.Altitude, lat = station_.Latitude;
  // MissingReal means the value was not given, and it passes these range checks.
  if (alt != MissingReal && !(alt >= -200 && alt <= 9999))
    return Fail(Msg::ImportStationOutOfRange, 0, -1, {texts_(Msg::OutAltitude)});
  if (lat != MissingReal && !(lat >= 0 && lat <= 90))
    return Fail(Msg::ImportStationOutOfRange, 0, -1, {texts_(Msg::OutLatitude)});
  // Without a latitude, only conversions that need no day length or extraterrestrial radiation are
  // allowed. Fraction to percent passes, but any step into or out of hours, or any step from
  // radiation, fails.
  if (Has(ImportQuantity::Sunshine) && lat == MissingReal) {
    const ImportUnit from = UnitOf(ImportQuantity::Sunshine);
    const ImportUnit to = DisplayUnit(options_, ImportQuantity::Sunshine);
    if ((from != to && (from == ImportUnit::Hours || to == ImportUnit::Hours)) ||
        from == ImportUnit::Radiation)
      return Fail(Msg::ImportSunshineNeedsLatitude, 0, Column(ImportQuantity::Sunshine),
                  {UnitName(texts_, from), UnitName(texts_, to)});
  }
  return true;
}

bool ImportReader::DecideLayout() {
  const bool date = Has(ImportQuantity::Date), month = Has(ImportQuantity::Month),
             day = Has(ImportQuantity::Day);
  // A Date column excludes the Month and Day columns.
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
    // Without period columns, the row count alone decides the layout: 12 rows are monthly and 365
    // rows are daily. Any other count fails.
    if (n != 12 && n != 365) return Fail(Msg::ImportRowCount, 0, -1, {std::to_string(n)});
  }
  // Dates that all name a month alone give monthly data. A Month column alone is monthly. Month
  // with Day, and Day of year, are daily.
  daily_ = source_ == PeriodSource::Order  ? table_.rows.size() == 365
           : source_ == PeriodSource::Date ? !MonthDates(table_, Column(ImportQuantity::Date))
                                           : source_ != PeriodSource::Month;
  return true;
}

bool ImportReader::ReadYear(const CsvRow& row, int dateYear) {
  // A Year column overrides the year taken from the date. An empty Year cell keeps the date's
  // year.
  int year = dateYear;
  if (Has(ImportQuantity::Year)) {
    const int c = Column(ImportQuantity::Year);
    const std::string text = Cell(row, c);
    if (!text.empty() && !ParseWhole(text, year))
      return Fail(Msg::ImportNotANumber, row.line, c, {std::to_string(row.line), Name(c), text});
  }
  // Rows without a year leave year_ unchanged.
  if (year == 0) return true;
  // year_ takes the first year seen and becomes -1 once a different year appears.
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
  // February 29 gets its own message instead of the general bad-day message.
  if (month == 2 && day == 29) return Fail(Msg::ImportLeapDay, row.line, c, {line, Name(c)});
  if (day > MonthLength(month)) return Fail(Msg::ImportBadDay, row.line, c, {line, Name(c), text});
  return true;
}

// The month and the day (0 for monthly data) of a row; `order` counts the data rows from 0.
bool ImportReader::ReadPeriod(const CsvRow& row, int order, int& month, int& index) {
  const std::string line = std::to_string(row.line);
  // Index 0 marks a monthly period.
  index = 0;
  int dateYear = 0;
  switch (source_) {
    case PeriodSource::Order:
      // `order` counts from 0, so the first row becomes day of year 1 or month 1.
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
      // Day of year stops at 365.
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
      // Daily data need a day, monthly data a month alone.
      if (!ParseDate(text, d) || (d.day == 0) == daily_)
        return Fail(Msg::ImportBadDate, row.line, c, {line, Name(c), text});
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
  // Any separator other than a comma lets a comma act as the decimal sign, as in a semicolon table
  // holding "12,5".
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
    // A missing cell leaves the field as the period was initialised, and no error is raised.
    if (MissingCell(text)) continue;
    if (!ParseCell(text, decimalComma, *f.value))
      return Fail(Msg::ImportNotANumber, row.line, c, {std::to_string(row.line), Name(c), text});
  }
  // Checked only when the record keeps min/max temperatures and both are given. Equal values also
  // fail.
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
  // Daily rows use their own day; monthly rows use the middle of the month.
  DaylengthAndRa(site, index > 0 ? DayOfYear(month, index) : MidMonthDay(month), n, ra);
  return n;
}

bool ImportReader::ConvertHumidity(const CsvRow& row, TClimatePeriod& p) {
  const ImportUnit from = UnitOf(ImportQuantity::Humidity);
  const ImportUnit to = DisplayUnit(options_, ImportQuantity::Humidity);
  // A missing humidity needs no conversion, even when the temperatures are missing.
  if (p.Humidity == MissingReal) return true;
  // Saturation vapour pressure of the row's temperatures, kPa.
  double es = MissingReal;
  // The saturation pressure comes from the temperature form the record keeps. If that form is
  // missing for the row, es stays missing.
  if (tempMinMax_ && p.TMin != MissingReal && p.TMax != MissingReal)
    es = SatVapourPressureMean(p.TMax, p.TMin);
  if (!tempMinMax_ && p.TMean != MissingReal) es = SatVapourPressure(p.TMean);
  const int c = Column(ImportQuantity::Humidity);
  const std::string line = std::to_string(row.line);
  // Keeping the same unit needs no temperature. A real conversion without es fails for this row.
  if (from != to && es == MissingReal)
    return Fail(Msg::ImportHumidityNeedsTemperature, row.line, c,
                {line, Name(c), UnitName(texts_, from), UnitName(texts_, to)});
  // Example: with es = 2.0 kPa, 60 % becomes 2.0 × 60 / 100 = 1.2 kPa.
  if (from == ImportUnit::Percent && to == ImportUnit::KPa) p.Humidity = es * p.Humidity / 100;
  if (from == ImportUnit::KPa && to == ImportUnit::Percent) p.Humidity = p.Humidity / es * 100;
  // A vapour pressure above es would mean more than 100 % humidity. This is checked only when es
  // is known.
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
    // Example: 2 m/s × 86.4 = 172.8 km/day.
    if (from == ImportUnit::MetresPerSecond && to == ImportUnit::KmPerDay) p.Wind *= kKmDayPerMs;
    if (from == ImportUnit::KmPerDay && to == ImportUnit::MetresPerSecond) p.Wind /= kKmDayPerMs;
  }
  if (Has(ImportQuantity::Sunshine) && p.Sunshine != MissingReal) {
    const ImportUnit from = UnitOf(ImportQuantity::Sunshine);
    ImportUnit to = DisplayUnit(options_, ImportQuantity::Sunshine);
    // CheckRanges reaches the same choice through HeldSunshineUnit, so a radiation display is
    // checked as a fraction.
    if (to == ImportUnit::Radiation) to = ImportUnit::Fraction;  // the record keeps n/N
    if (from == ImportUnit::Radiation) {
      // Radiation is checked against 0..kMaxRadiation MJ before conversion, because afterwards
      // only the fraction is left.
      if (!(p.Sunshine >= 0 && p.Sunshine <= kMaxRadiation))
        return RadiationOutOfRange(row, p.Sunshine);
      const PeriodKind kind = index > 0 ? PeriodKind::Day : PeriodKind::Month;
      TClimateData site;
      site.Latitude = station_.Latitude;
      site.South = station_.South;
      bool held = false;
      // When FractionFromRadiation reports `held`, the period is recorded. ApplyClimateImport
      // later lists all such periods in one message.
      const double fraction =
          FractionFromRadiation(p.Sunshine, PeriodRa(site, kind, month, index), held);
      if (held) radiationHeld_.push_back({kind, month, index});
      p.Sunshine = to == ImportUnit::Hours     ? fraction * DayLength(month, index)
                   : to == ImportUnit::Percent ? fraction * 100
                                               : fraction;
    } else if (from != to) {
      const bool hours = from == ImportUnit::Hours || to == ImportUnit::Hours;
      // The day length is worked out only when hours appear on either side. Fraction to percent
      // converts directly: 50 % becomes 0.5.
      const double n = hours ? DayLength(month, index) : 1;
      // Through the fraction of the day length; a polar night's day length counts as none.
      double fraction = from == ImportUnit::Percent ? p.Sunshine / 100 : p.Sunshine;
      // Example: 6 hours with a day length of 12 hours gives 0.5, which shows as 50 in percent.
      if (from == ImportUnit::Hours) fraction = n < kPolarNightHours ? 0 : p.Sunshine / n;
      p.Sunshine = to == ImportUnit::Hours     ? fraction * n
                   : to == ImportUnit::Percent ? fraction * 100
                                               : fraction;
    }
  }
  // Ranges are checked after conversion, in the units the user sees.
  return CheckRanges(row, p);
}

bool ImportReader::RadiationOutOfRange(const CsvRow& row, double value) {
  const int c = Column(ImportQuantity::Sunshine);
  const std::string unit(texts_(Msg::UnitMJ));
  return Fail(Msg::ImportOutOfRange, row.line, c,
              {std::to_string(row.line), Name(c), NumberText(value) + " " + unit, NumberText(0),
               NumberText(kMaxRadiation) + " " + unit});
}

// The ranges the climate windows accept, in the units the user sees; a sunshine of the
// radiation unit is held as the fraction and checked as one.
bool ImportReader::CheckRanges(const CsvRow& row, const TClimatePeriod& p) {
  // A copy of the options whose sunshine unit is the one the record holds, so the sunshine limits
  // match the stored value.
  Options o = options_;
  o.sunshineunit = HeldSunshineUnit(o.sunshineunit);
  struct Range {
    ImportQuantity q;
    double value, min, max;
  };
  auto range = [&](ImportQuantity q, double value, ClimateQuantity c) {
    const ClimateRange r = ClimateValueRange(o, c);
    return Range{q, value, r.min, r.max};
  };
  const Range ranges[] = {range(ImportQuantity::TMin, p.TMin, ClimateQuantity::TMin),
                          range(ImportQuantity::TMax, p.TMax, ClimateQuantity::TMax),
                          range(ImportQuantity::TMean, p.TMean, ClimateQuantity::TMean),
                          range(ImportQuantity::Humidity, p.Humidity, ClimateQuantity::Humidity),
                          range(ImportQuantity::Wind, p.Wind, ClimateQuantity::Wind),
                          range(ImportQuantity::Sunshine, p.Sunshine, ClimateQuantity::Sunshine)};
  for (const Range& r : ranges) {
    // Unmapped and missing values are skipped. Only the first value out of range, in the listed
    // order, is reported.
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
  // The mapping is checked first, so mapping errors are reported even for an empty table.
  if (table_.rows.empty()) {
    Fail(Msg::ImportNoRows, 0, -1, {});
    return nullptr;
  }
  if (!DecideLayout()) return nullptr;
  auto out = std::make_unique<ClimateImport>();
  // The record's kind follows daily_: daily Penman-Monteith or monthly Penman-Monteith.
  out->kind = daily_ ? EtoKind::DayPM : EtoKind::MonthPM;
  ClimateState& climate = out->climate;
  climate.TempMinMax = tempMinMax_;
  climate.Data.Altitude = station_.Altitude;
  climate.Data.Latitude = station_.Latitude;
  // The southern flag is kept only when a latitude is given.
  climate.Data.South = station_.Latitude != MissingReal && station_.South;
  // Indexed by month 1..12 and day 0..31, where day 0 is monthly. Each entry holds the line of the
  // row that gave that period, and 0 while unseen, so a repeated period can name the first row.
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
  // A year is stored only for daily data whose rows all share one year between 1900 and the
  // current system year.
  if (daily_ && year_ >= 1900 && year_ <= SystemYear()) climate.EToYear = year_;
  out->radiationHeld = radiationHeld_;
  return out;
}

}  // namespace

// ---- Reading ----------------------------------------------------------------------------

std::unique_ptr<ClimateImport> ReadClimateImport(const CsvTable& table,
                                                 const ImportMapping& mapping,
                                                 const ImportStation& station,
                                                 const Options& options, const Texts& texts,
                                                 ImportProblem& problem) {
  // A fresh reader is built for each call, because the reader's state is never reset.
  return ImportReader(table, mapping, station, options, texts, problem).Read();
}

void ApplyClimateImport(Workspace& ws, const ClimateImport& data) {
  // The whole climate state is replaced by the imported one.
  ws.climate = data.climate;
  ws.session.EtoKind = static_cast<byte>(EtoKindCode(data.kind));
  ws.options.estimateall = false;
  // The imported data has no file, so the climate file name becomes kUntitled.
  ws.session.File(DataKind::Climate) = kUntitled;
  ws.session.UserEdited(DataKind::Climate);
  // Runs after the record and EtoKind are in place.
  RecomputeClimateTables(ws);
  // The message appears only when at least one radiation value was held during the import.
  if (!data.radiationHeld.empty())
    ws.ui.message(RadiationLimitedText(ws.texts, data.radiationHeld));
}

}  // namespace vsk
