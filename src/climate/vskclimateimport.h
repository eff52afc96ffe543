// Climate data from a spreadsheet: a CSV file of daily or monthly records becomes new,
// untitled Penman-Monteith climate data of the matching kind.
//
// The text. One header row, then one row per record. The separator is found in the header
// row: a semicolon when it holds at least as many semicolons as commas (outside quotes), else
// a tab when it holds tabs, else a comma. Values may be enclosed in double quotes (a doubled
// quote inside stands for one; a quoted value may hold separators and line ends). Lines end
// with CR LF, LF or CR; blank rows (nothing but blanks and separators) are skipped; a UTF-8
// byte-order mark is skipped; text that is not UTF-8 is read as Windows-1252. Row numbers in
// messages are the line numbers of the file (1-based, as a text editor counts them).
//
// Values. Numbers use "." as decimal point; with a semicolon or tab separator a decimal comma
// ("12,5") is accepted as well. An empty cell, "NA", "N/A", "NaN" or "-" is a missing value.
//
// The columns. Each column is given a quantity and a unit (ImportMapping); GuessMapping
// proposes them from the header names, without regard to case ("tmin", "Min temp (°C)",
// "RH %", "u2 (m/s)", "Sunshine hours", "vapour pressure (kPa)", "Date", ...), with the unit
// named in the header or else the unit the user sees. Radiation and ETo columns are ignored:
// both are computed.
//
// The periods. The mapping decides the layout:
// - a Date column (dd/mm, dd/mm/yyyy, dd.mm.yyyy or yyyy-mm-dd; a time after the date is
//   ignored): daily data, one row per day of the year; when every date names a month alone
//   (mm/yyyy, mm.yyyy or yyyy-mm), monthly data;
// - a Month column with a Day column: daily data by day and month;
// - a Day column without a Month column: daily data by the day of the year (1..365);
// - a Month column alone (1..12 or an English month name or its first three letters):
//   monthly data;
// - no period column: exactly 12 rows are the months January to December, exactly 365 rows
//   the days of the year in order; any other count is refused.
// The calendar has 365 days: 29 February is refused. A period given twice is refused; periods
// without a row stay missing. A Year column is optional: when every row of daily data gives
// the same year (1900 up to this year), it becomes the year of the data.
//
// Reading. Every value is converted from its column's unit into the units the user sees
// (humidity % ↔ kPa at the row's saturation vapour pressure; sunshine hours ↔ % ↔ fraction
// of the day length of the period's representative day, which needs the station's latitude;
// wind m/s ↔ km/day) and must lie within the range the climate windows accept. The first
// value that cannot be read, lies out of range or cannot be converted stops the import with a
// message naming its line and column; nothing is imported. Only a complete read is put into
// the workspace (ApplyClimateImport).
#pragma once

#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "climate/vskradiation.h"
#include "core/vskclimatedata.h"
#include "core/vsketokind.h"
#include "core/vskmessages.h"
#include "core/vskoptions.h"

namespace vsk {

struct Workspace;

// ---- CSV text ---------------------------------------------------------------------------

struct CsvRow {
  int line = 0;  // 1-based line of the file where the row starts
  std::vector<std::string> cells;
};

struct CsvTable {
  char separator = ',';
  int headerLine = 1;
  std::vector<std::string> header;  // trimmed names, UTF-8
  std::vector<CsvRow> rows;         // the data rows, blank rows left out
};

// Why an import stopped: the catalogue message, where (line 0 and column -1 when the
// problem lies in no single cell) and the text to show, which ends with "Nothing was
// imported."
struct ImportProblem {
  Msg id = Msg::ImportNothingImported;
  int line = 0;
  int column = -1;  // 0-based column of the CSV
  std::string text;
};

// Sets the problem: the message `id` with its arguments, followed by "Nothing was imported."
void SetImportProblem(ImportProblem& problem, const Texts& texts, Msg id, int line, int column,
                      std::initializer_list<std::string_view> args);

// Splits a file's text into the header and the data rows. False (and `problem`) when the
// text holds no header row, a quote is left open, or a row holds more values than the header
// names columns (a shorter row is read as ending in empty cells).
bool ParseCsv(std::string_view fileText, CsvTable& table, const Texts& texts,
              ImportProblem& problem);

// ---- Columns ----------------------------------------------------------------------------

enum class ImportQuantity {
  Ignore,
  Date,
  Year,
  Month,
  Day,
  TMin,
  TMax,
  TMean,
  Humidity,
  Wind,
  Sunshine
};
// Radiation: a sunshine given as solar radiation, MJ/m²/day.
enum class ImportUnit {
  None,
  DegC,
  Percent,
  KPa,
  MetresPerSecond,
  KmPerDay,
  Hours,
  Fraction,
  Radiation
};

inline constexpr ImportQuantity kImportQuantities[] = {
    ImportQuantity::Ignore,   ImportQuantity::Date, ImportQuantity::Year,    ImportQuantity::Month,
    ImportQuantity::Day,      ImportQuantity::TMin, ImportQuantity::TMax,    ImportQuantity::TMean,
    ImportQuantity::Humidity, ImportQuantity::Wind, ImportQuantity::Sunshine};

inline constexpr size_t kImportQuantityCount = std::size(kImportQuantities);

// The units a quantity can be given in (None alone for the period columns and Ignore).
std::vector<ImportUnit> UnitsOf(ImportQuantity quantity);
bool UnitFitsQuantity(ImportQuantity quantity, ImportUnit unit);
// The unit the user sees the quantity in (the climate options).
ImportUnit DisplayUnit(const Options& options, ImportQuantity quantity);
// Names for lists and messages ("Minimum temperature"; "°C", "%", "kPa", ...).
std::string_view QuantityName(const Texts& texts, ImportQuantity quantity);
std::string_view UnitName(const Texts& texts, ImportUnit unit);
// The catalogue entries of those names; Msg::Count_ for a unit of no name (None).
Msg QuantityMsg(ImportQuantity quantity);
Msg UnitMsg(ImportUnit unit);

struct ImportColumn {
  ImportQuantity quantity = ImportQuantity::Ignore;
  ImportUnit unit = ImportUnit::None;
};

// One entry per column of the CSV, in order.
using ImportMapping = std::vector<ImportColumn>;

// The quantity and unit a header name suggests; Ignore for names it does not know.
ImportColumn GuessColumn(std::string_view header, const Options& options);
// The mapping proposed for a table: GuessColumn per column; a quantity guessed for a second
// column is ignored there, and so is a mean temperature beside minimum or maximum.
ImportMapping GuessMapping(const CsvTable& table, const Options& options);

// ---- Reading ----------------------------------------------------------------------------

// What the rows do not tell: the station values the conversions and ETo need (missing when
// not known; the user can type them in the window later).
struct ImportStation {
  double Altitude = MissingReal;  // m, -200..9999
  double Latitude = MissingReal;  // degrees, 0..90
  bool South = false;
};

// A complete read: the record in display units and its kind (daily or monthly
// Penman-Monteith).
struct ClimateImport {
  EtoKind kind = EtoKind::None;
  ClimateState climate;
  // The periods whose radiation was held to what sunshine can give (see vskradiation).
  std::vector<LimitedPeriod> radiationHeld;
};

// Reads every row by the mapping. nullptr (and `problem`) when anything cannot be read.
std::unique_ptr<ClimateImport> ReadClimateImport(const CsvTable& table,
                                                 const ImportMapping& mapping,
                                                 const ImportStation& station,
                                                 const Options& options, const Texts& texts,
                                                 ImportProblem& problem);

// Puts a complete read into the workspace as new data: the record replaces the climate
// record, the kind becomes the climate kind, estimation is off, the data are "untitled" and
// changed, and every ETo value, summary and average is computed.
void ApplyClimateImport(Workspace& ws, const ClimateImport& data);

}  // namespace vsk
