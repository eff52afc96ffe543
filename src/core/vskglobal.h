// Calendar, missing markers, number text and the small helpers shared by every module.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vsk {

class Ui;
class Texts;

// A value that has no data. Compared for exact equality everywhere.
inline constexpr double MissingReal = -99.9;
inline constexpr int MissingInt = -999;

// ---- Calendar: one non-leap year of 365 days, 12 months, 36 decades --------------------

namespace calendar {
inline constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
// The 36 decade lengths in month order, January decade 1 first.
inline constexpr unsigned char kDecadeLength[36] = {10, 10, 11, 10, 10, 8,  10, 10, 11, 10, 10, 10,
                                                    10, 10, 11, 10, 10, 10, 10, 10, 11, 10, 10, 11,
                                                    10, 10, 10, 10, 10, 11, 10, 10, 10, 10, 10, 11};
}  // namespace calendar

// 28..31
inline int MonthLength(int month) {
  return calendar::kMonthLength[month];
}
// 0 for January, 334 for December
inline int DaysBeforeMonth(int month) {
  return calendar::kDaysBefore[month];
}
// 8..11
inline int DecadeLength(int month, int decade) {
  return calendar::kDecadeLength[(month - 1) * 3 + decade - 1];
}
// 1 for 1..10, 2 for 11..20, 3 for 21 and later
inline int DecadeOfDay(int dayOfMonth) {
  return dayOfMonth <= 10 ? 1 : dayOfMonth <= 20 ? 2 : 3;
}
// 1..36
inline int DecadeIndex(int month, int decade) {
  return (month - 1) * 3 + decade;
}
// 1..365
inline int DayOfYear(int month, int day) {
  return calendar::kDaysBefore[month] + day;
}
int MidMonthDay(int month);  // 15, 45, 74, ...

// ---- Date serials: whole days counted from 30 December 1899 (day 0 = no date) ----------

using DateSerial = double;

struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
};

bool IsValidDate(int year, int month, int day);
DateSerial EncodeDate(int year, int month, int day);  // proleptic Gregorian calendar
CalendarDate DecodeDate(DateSerial serial);
int DateMonth(DateSerial serial);
int DateDay(DateSerial serial);
DateSerial AddDays(DateSerial serial, int days);

// A day of the system's calendar year of 365 days.
struct MonthDay {
  int month = 1;
  int day = 1;
};

// Every date of a season follows the fixed calendar of 365 days: the day n days after a given
// day is counted on that calendar and wraps from 31 December to 1 January, so no season meets a
// 29 February however long it is, whatever the year of a date serial (a default date may lie in
// a leap year; counting on the serials from 1994 meets 29 February 1996). Every date of a
// season that is computed, shown or written is counted with AddCalendarDays.

// Month and day of a date serial.
MonthDay MonthDayOf(DateSerial date);
// The day `days` days after `md` (before it when negative).
MonthDay AddCalendarDays(MonthDay md, long long days);
// The same for a date serial; the result is a date of the reference year 1994, which holds
// every day of the calendar once.
DateSerial AddCalendarDays(DateSerial date, long long days);

// "dd/mm" (one or two digits each) completed with "/1994"; 29/02 does not exist.
std::optional<DateSerial> ParseDayMonth(std::string_view text);
std::string FormatDayMonth(DateSerial serial);  // "dd/mm"

// The default date from a given "today": its own date, 29 February taken back a day.
DateSerial DefaultDateFor(CalendarDate today);
CalendarDate SystemToday();  // the local system date
int SystemYear();

// Converts a 12-value monthly table and a 36-value decade table between per-day values and
// per-period totals, in place. Missing values stay missing.
void PerDayToPeriodTotal(double month[13], double decade[13][4], bool toTotal);

// ---- Numbers and text ---------------------------------------------------------------

// decimals 0..9: fixed notation after rounding to 7 significant digits; 10: shortest form.
std::string RealToText(int decimals, double value);
std::string IntToText(int value);
// Sets the value to the missing marker when it lies outside [min, max]; returns it.
double CheckRealRange(double& value, double min, double max);
int CheckIntRange(int& value, int min, int max);

std::string Blanks(int count);
std::string CentreText(std::string_view text, char fill, int width);
std::string RightAlignText(std::string_view text, char fill, int width);
std::string LeftAlignText(std::string_view text, char fill, int width);
std::string TrimBlanks(std::string_view text);  // the blank only, not tabs
double PowerOf(double base, double exponent);   // e^(exponent * ln(base))

// ---- Text of names: UTF-8 in memory, counted in characters -------------------------------

// True when the text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IsValidUtf8(std::string_view text);
// A file's text in memory: the text itself when it is valid UTF-8, else its bytes read as
// Windows-1252 (0x80 is "€", 0x82 "‚", ...; the five bytes that code page leaves undefined,
// 0x81, 0x8D, 0x8F, 0x90 and 0x9D, stand for U+0081 and so on).
std::string Utf8FromFileText(std::string_view text);
// The text to write to a file: Windows-1252 when every character of the text fits that code
// page, else the UTF-8 text as it is. Utf8FromFileText gives the text back: the rare text whose
// Windows-1252 bytes would read as other UTF-8 text ("Ã©", read back as "é") stays UTF-8.
std::string FileTextFromUtf8(std::string_view utf8);
// Text whose parts may come from different sources (a name from a reader beside a path as the
// file system gives it) as valid UTF-8: every well-formed UTF-8 sequence as it is, every other
// byte read as Windows-1252, as Utf8FromFileText reads a file that is not UTF-8.
std::string Utf8FromMixedText(std::string_view text);
// Characters of a UTF-8 text. A byte that begins no valid sequence counts as one character.
size_t Utf8Length(std::string_view text);
// The first `count` characters of a UTF-8 text, never cut inside a character.
std::string Utf8Left(std::string_view text, size_t count);
// LeftAlignText counting characters: the text cut or filled up to `width` characters.
std::string LeftAlignChars(std::string_view text, char fill, int width);

// Replaces each "%s" in turn by the next argument. An argument longer than
// kMaxArgumentChars characters (a value read from a file) is cut there, with "..." after it,
// so that no message grows beyond what a message box or a terminal can show.
inline constexpr size_t kMaxArgumentChars = 1000;
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

// At most `maxChars` characters of a UTF-8 text, with "..." after a text that was cut.
std::string CutText(std::string_view text, size_t maxChars);
// Every run of characters without a blank or a line break that is longer than `maxChars`
// characters is cut to that length, with "..." after it.
std::string CutLongTokens(std::string_view text, size_t maxChars);
// The text with every control character written as a visible escape ("\x1B", "\u009B"), and
// every byte that is no part of a UTF-8 character as "\xNN": text read from a file can then
// never drive a terminal. CR and LF stay when `keepLineBreaks`.
std::string EscapeControls(std::string_view text, bool keepLineBreaks);

// Upper-case copy of an ASCII text (file extensions, keys).
std::string UpperCase(std::string_view text);
// The extension of a path including its dot ("" when none), and the folder part.
std::string FileExtension(std::string_view path);
std::string FileFolder(std::string_view path);
std::string FileNameOnly(std::string_view path);

// ---- Data files ------------------------------------------------------------------------

// True when the file can be opened, and also when it exists but access is denied.
bool DataFileExists(const std::string& path);
// A first line that starts with "VESKARO" and whose ninth character is "7" or more.
// When it is not and `ui` is given, "This file is not a valid VESKARO file" is shown.
bool IsValidDataFile(std::string_view firstLine, Ui* ui, const Texts* texts = nullptr);

}  // namespace vsk
