/*
 * Implements the shared helpers declared in vskglobal.h. Dates are day counts from 30 December
 * 1899, computed through a proleptic Gregorian day number. Season dates wrap on the fixed 365-day
 * calendar and land in the reference year 1994. Numbers become text by reworking the digit string
 * that snprintf prints. Text is UTF-8 in memory and either Windows-1252 or UTF-8 on file. Only
 * helpers named Utf8 or Chars count characters; the plain align helpers count bytes.
 */
#include "core/vskglobal.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "core/vskmessages.h"
#include "core/vskui.h"

namespace vsk {

namespace {

// Days from 1 January 1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long DaysFromCivil(int y, int m, int d) {
  // January and February count as the last months of the previous year, so a leap day falls at the
  // end of the counted year and the day of the year needs no leap test.
  y -= m <= 2;
  // An era is a 400-year block of 146097 days; the subtraction makes the division round down for
  // negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

// The inverse of DaysFromCivil: it splits the count into an era, a year of the era and a
// March-based day of the year, then turns March-based months back into calendar months and moves
// January and February into the next year.
CalendarDate CivilFromDays(long long z) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// EncodeDate subtracts this day count, so EncodeDate(1899, 12, 30) is 0 and EncodeDate(1900, 1, 1)
// is 2.
const long long kSerialEpoch = DaysFromCivil(1899, 12, 30);

bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Reads one or two decimal digits as a whole field.
bool ParseField(std::string_view text, int& value) {
  // Rejects an empty field, three or more characters and any non-digit, so " 5" and "+5" fail
  // while "05" gives 5.
  if (text.empty() || text.size() > 2) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

// Half the month length is added to the days before the month: January gives 0 + 15 = 15, February
// 31 + 14 = 45, March 59 + 15 = 74.
int MidMonthDay(int month) {
  return calendar::kDaysBefore[month] + calendar::kMonthLength[month] / 2;
}

bool IsValidDate(int year, int month, int day) {
  // The month is range-checked before it indexes kMonthLength; 29 February passes only in a leap
  // year.
  if (month < 1 || month > 12 || day < 1) return false;
  const int length = (month == 2 && IsLeap(year)) ? 29 : calendar::kMonthLength[month];
  return day <= length;
}

DateSerial EncodeDate(int year, int month, int day) {
  return static_cast<double>(DaysFromCivil(year, month, day) - kSerialEpoch);
}

CalendarDate DecodeDate(DateSerial serial) {
  // floor takes a fractional serial to its own day, also below zero: -0.5 gives day -1, which is
  // 29 December 1899.
  return CivilFromDays(static_cast<long long>(std::floor(serial)) + kSerialEpoch);
}

int DateMonth(DateSerial serial) {
  return DecodeDate(serial).month;
}
int DateDay(DateSerial serial) {
  return DecodeDate(serial).day;
}
DateSerial AddDays(DateSerial serial, int days) {
  return serial + days;
}

MonthDay MonthDayOf(DateSerial date) {
  const CalendarDate d = DecodeDate(date);
  return {d.month, d.day};
}

MonthDay AddCalendarDays(MonthDay md, long long days) {
  // Taking days % 365 first keeps the sum small before the cast to int. Day 365 (31 December) plus
  // 1 gives 0, which is 1 January. 1 January minus 1 gives -1, raised to 364, which is 31
  // December. A 29 February from a leap-year serial counts as day 60, the same as 1 March.
  int n = static_cast<int>((DayOfYear(md.month, md.day) - 1 + days % 365) % 365);
  if (n < 0) n += 365;  // 0..364
  // Whole months are taken off n in turn: n = 59 leaves 28 after January and 0 after February,
  // which gives 1 March.
  int m = 1;
  while (n >= MonthLength(m)) n -= MonthLength(m++);
  return {m, n + 1};
}

DateSerial AddCalendarDays(DateSerial date, long long days) {
  const MonthDay md = AddCalendarDays(MonthDayOf(date), days);
  // 1994 is no leap year, so every MonthDay the other overload gives exists there.
  return EncodeDate(1994, md.month, md.day);
}

// Only the first slash splits the text. "5/3" gives 5 March 1994. "1/2/3" fails because "2/3" is
// no field, and "29/2" fails because 1994 has no 29 February.
std::optional<DateSerial> ParseDayMonth(std::string_view text) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  int day = 0;
  int month = 0;
  if (!ParseField(text.substr(0, slash), day) || !ParseField(text.substr(slash + 1), month))
    return std::nullopt;
  if (!IsValidDate(1994, month, day)) return std::nullopt;
  return EncodeDate(1994, month, day);
}

std::string FormatDayMonth(DateSerial serial) {
  const CalendarDate d = DecodeDate(serial);
  char buf[16];
  // Each part has two digits with a leading zero, so 5 March gives "05/03"; the year is dropped.
  std::snprintf(buf, sizeof buf, "%02d/%02d", d.day % 100, d.month);
  return buf;
}

DateSerial DefaultDateFor(CalendarDate today) {
  DateSerial serial = EncodeDate(today.year, today.month, today.day);
  // A 29 February becomes 28 February of the same year, so the default date exists on the 365-day
  // calendar.
  if (today.month == 2 && today.day == 29) serial -= 1;
  return serial;
}

CalendarDate SystemToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int SystemYear() {
  return SystemToday().year;
}

// Index 0 of both tables is unused. A January per-day value of 2 becomes the total 62. A value
// equal to MissingReal stays as it is in either direction.
void PerDayToPeriodTotal(double month[13], double decade[13][4], bool toTotal) {
  for (int m = 1; m <= 12; ++m) {
    if (month[m] != MissingReal)
      month[m] = toTotal ? month[m] * MonthLength(m) : month[m] / MonthLength(m);
    for (int d = 1; d <= 3; ++d) {
      double& v = decade[m][d];
      if (v != MissingReal) v = toTotal ? v * DecadeLength(m, d) : v / DecadeLength(m, d);
    }
  }
}

namespace {

// The general number format: up to 15 significant digits, no trailing zeros, exponent form
// when the whole part has more than 15 digits or the value is below 0.00001.
std::string GeneralFormat(double value) {
  // -0 compares equal to zero, so "-0" is never produced.
  if (value == 0) return "0";
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  char buf[64];
  // Fourteen digits after the point give 15 significant digits. This rounding may lift the
  // exponent: 999999999999999.9 prints as 1.00000000000000e+15 and then takes the exponent form.
  std::snprintf(buf, sizeof buf, "%.14e", value);
  // buf: [-]d.ddddddddddddddde[+-]xx
  std::string s(buf);
  const auto e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string mantissa = s.substr(0, e);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string out;
  // Traces: 1234.5 gives digits "12345" with exponent 3, so four whole digits and "1234.5". 0.001
  // gives exponent -3 and "0.001". 1e15 gives "1E15", and 0.000001 gives "1E-6".
  if (exponent >= 15 || std::fabs(value) < 0.00001) {
    out = digits.substr(0, 1);
    if (digits.size() > 1) out.append(".").append(digits, 1);
    out.append("E").append(std::to_string(exponent));
  } else if (exponent >= 0) {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      // When there are fewer digits than whole places, zeros fill up to the point: 1200 gives "12"
      // then "00".
      out = digits + std::string(whole - digits.size(), '0');
    } else {
      out = digits.substr(0, whole) + "." + digits.substr(whole);
    }
  } else {
    out = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
  }
  return negative ? "-" + out : out;
}

// Fixed notation: the value rounded to 7 significant digits, then to `decimals` places
// (half away from zero on the decimal digits).
std::string FixedFormat(double value, int decimals) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", value);
  std::string s(buf);
  const auto e = s.find('e');
  int exponent = std::atoi(s.c_str() + e + 1);
  std::string mantissa = s.substr(0, e);
  bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  if (exponent >= 7) {  // more than 7 whole digits: exponent form
    char out[64];
    // 12345678 prints as "1.234568E+007": the mantissa as printed, then the exponent's sign and
    // three digits.
    std::snprintf(out, sizeof out, "%s%sE%c%03d", negative ? "-" : "", mantissa.c_str(),
                  exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
  }
  // The 7 significant digits d0..d6 stand for d0.d1...d6 x 10^exponent.
  std::string digits = mantissa.substr(0, 1) + mantissa.substr(2);  // 7 digits
  // Position of the decimal point within `digits`: exponent + 1 whole digits.
  int pointPos = exponent + 1;
  if (pointPos <= 0) {
    // A value below 1 gets leading zeros, so the point follows the first digit: 0.012345 gives
    // "001234500" with pointPos 1.
    digits = std::string(static_cast<size_t>(1 - pointPos), '0') + digits;
    pointPos = 1;
  }
  // Keep pointPos + decimals digits, rounding on the next one.
  const size_t keep = static_cast<size_t>(pointPos + decimals);
  if (digits.size() < keep) digits += std::string(keep - digits.size(), '0');
  // Trace of 9.9996 with 3 decimals: digits "9999600", keep 4. The fifth digit 6 rounds up and the
  // four nines turn to zeros. A 1 is then put in front and the point moves right, giving "10.000".
  if (digits.size() > keep) {
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
      int i = static_cast<int>(keep) - 1;
      while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
        digits[static_cast<size_t>(i--)] = '0';
      if (i < 0) {
        digits.insert(digits.begin(), '1');
        ++pointPos;
      } else {
        ++digits[static_cast<size_t>(i)];
      }
    }
  }
  std::string whole = digits.substr(0, static_cast<size_t>(pointPos));
  std::string frac = digits.substr(static_cast<size_t>(pointPos));
  while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
  std::string out = whole;
  if (decimals > 0) out += "." + frac;
  // A value that rounds to zero loses its sign: -0.0004 with 2 decimals gives "0.00".
  bool allZero = true;
  for (char c : out)
    if (c != '0' && c != '.') allZero = false;
  if (negative && !allZero) out = "-" + out;
  return out;
}

}  // namespace

std::string RealToText(int decimals, double value) {
  if (value == MissingReal) return "";
  if (decimals == 10) return GeneralFormat(value);
  // Any other decimals are clamped, so -5 gives no decimals and 12 gives nine.
  if (decimals < 0) decimals = 0;
  if (decimals > 9) decimals = 9;
  return FixedFormat(value, decimals);
}

std::string IntToText(int value) {
  if (value == MissingInt) return "";
  return std::to_string(value);
}

double CheckRealRange(double& value, double min, double max) {
  if (value < min || value > max) value = MissingReal;
  return value;
}

int CheckIntRange(int& value, int min, int max) {
  if (value < min || value > max) value = MissingInt;
  return value;
}

std::string Blanks(int count) {
  return std::string(count > 0 ? static_cast<size_t>(count) : 0, ' ');
}

std::string LeftAlignText(std::string_view text, char fill, int width) {
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  // The width counts bytes, not characters; LeftAlignChars is the character-counting form.
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(text) + std::string(w - text.size(), fill);
}

std::string RightAlignText(std::string_view text, char fill, int width) {
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  if (text.size() >= w) return std::string(text.substr(0, w));
  return std::string(w - text.size(), fill) + std::string(text);
}

std::string CentreText(std::string_view text, char fill, int width) {
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  if (text.size() >= w) return std::string(text.substr(0, w));
  // The odd fill goes after the text: "ab" in width 5 gets one fill before and two after.
  const size_t before = (w - text.size()) / 2;
  return LeftAlignText(std::string(before, fill) + std::string(text), fill, width);
}

std::string TrimBlanks(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  return std::string(text.substr(b, e - b));
}

double PowerOf(double base, double exponent) {
  return std::exp(exponent * std::log(base));
}

namespace {

// The characters of Windows-1252 bytes 0x80..0x9F; the undefined bytes stand for themselves.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The length of the valid UTF-8 sequence that starts at text[i], 0 when none does.
size_t Utf8SequenceAt(std::string_view text, size_t i) {
  // text[i] is read unchecked, so i must lie below text.size(); the later bytes are read only
  // after the length check.
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char c = byte(i);
  if (c < 0x80) return 1;
  size_t length = 0;
  // Only the second byte has a narrowed range; the third and fourth need only the continuation
  // pattern. Lead bytes C0, C1 and F5 upward start no sequence.
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    if (c == 0xE0) low = 0xA0;   // no overlong form
    if (c == 0xED) high = 0x9F;  // no surrogate
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;  // at most U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k)
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
  return length;
}

// length must come from Utf8SequenceAt at the same position. The marker bits are masked off and
// six bits are taken from each following byte, so C3 A9 gives 0xE9.
char32_t DecodeUtf8(std::string_view text, size_t i, size_t length) {
  const auto b = [&](size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[k]));
  };
  switch (length) {
    case 1:
      return b(i);
    case 2:
      return ((b(i) & 0x1F) << 6) | (b(i + 1) & 0x3F);
    case 3:
      return ((b(i) & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
    default:
      return ((b(i) & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) |
             (b(i + 3) & 0x3F);
  }
}

// Writes at most three bytes, which covers characters below U+10000; each caller here passes a
// byte value or an entry of kCp1252High.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The Windows-1252 byte of a character, or -1 when the code page has none.
int Cp1252Byte(char32_t c) {
  // Code points 0x80..0x9F are looked up in the table, where only the five undefined bytes stand
  // for themselves; any other C1 control gives -1.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
  for (int i = 0; i < 32; ++i)
    if (kCp1252High[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string Utf8FromFileText(std::string_view text) {
  // The whole text is read one way: valid UTF-8 as it is, else every byte as Windows-1252. A lone
  // 0xE9 then becomes C3 A9.
  if (IsValidUtf8(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    AppendUtf8(out, c >= 0x80 && c <= 0x9F ? kCp1252High[c - 0x80] : c);
  }
  return out;
}

std::string Utf8FromMixedText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  // Unlike Utf8FromFileText, the choice is made at each position: valid sequences are copied, and
  // only the bytes that begin none are read as Windows-1252.
  for (size_t i = 0; i < text.size();) {
    const size_t length = Utf8SequenceAt(text, i);
    if (length > 0) {
      out.append(text.substr(i, length));
      i += length;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[i++]);
    AppendUtf8(out, c >= 0x80 && c <= 0x9F ? kCp1252High[c - 0x80] : c);
  }
  return out;
}

std::string FileTextFromUtf8(std::string_view utf8) {
  // Text that is not valid UTF-8 is written back byte for byte.
  if (!IsValidUtf8(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t length = Utf8SequenceAt(utf8, i);
    const int b = Cp1252Byte(DecodeUtf8(utf8, i, length));
    if (b < 0) return std::string(utf8);  // a character beyond the code page: UTF-8
    out += static_cast<char>(b);
    i += length;
  }
  // Bytes that would read as other UTF-8 text ("Ã©" as "é") stay UTF-8, so that a file always
  // reads back as the text it was written from.
  if (out != utf8 && IsValidUtf8(out)) return std::string(utf8);
  return out;
}

size_t Utf8Length(std::string_view text) {
  size_t n = 0;
  // A byte that begins no valid sequence advances one place and counts as one character, so the
  // loop always ends; "é" as C3 A9 counts 1.
  for (size_t i = 0; i < text.size(); ++n) {
    const size_t length = Utf8SequenceAt(text, i);
    i += length == 0 ? 1 : length;
  }
  return n;
}

std::string Utf8Left(std::string_view text, size_t count) {
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) {
    const size_t length = Utf8SequenceAt(text, i);
    i += length == 0 ? 1 : length;
  }
  return std::string(text.substr(0, i));
}

std::string LeftAlignChars(std::string_view text, char fill, int width) {
  const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
  const size_t n = Utf8Length(text);
  // Both the cut and the fill count characters, so "é" in width 3 gets two fill bytes.
  if (n >= w) return Utf8Left(text, w);
  return std::string(text) + std::string(w - n, fill);
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string out;
  auto arg = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    // Only "%s" is a placeholder. A "%s" with no argument left vanishes, and arguments after the
    // last "%s" are ignored.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's') {
      if (arg != args.end()) out += CutText(*arg++, kMaxArgumentChars);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string CutText(std::string_view text, size_t maxChars) {
  // The byte count is a quick bound, since a text never has more characters than bytes. A cut text
  // has maxChars characters plus the three dots.
  if (text.size() <= maxChars || Utf8Length(text) <= maxChars) return std::string(text);
  return Utf8Left(text, maxChars) + "...";
}

std::string CutLongTokens(std::string_view text, size_t maxChars) {
  std::string out;
  size_t start = 0;
  while (start < text.size()) {
    // Each blank, CR or LF is copied once, and two separators in a row give an empty run. With
    // maxChars 3, "abcdef gh" gives "abc... gh".
    size_t end = text.find_first_of(" \r\n", start);
    if (end == std::string_view::npos) end = text.size();
    out += CutText(text.substr(start, end - start), maxChars);
    if (end < text.size()) out += text[end];
    start = end + 1;
  }
  return out;
}

namespace {

// The length of the UTF-8 character that starts at `i`, 0 when the bytes there are none.
size_t Utf8CharLength(std::string_view text, size_t i) {
  // Only the lead byte's pattern and the continuation bytes are checked; the narrower ranges of
  // Utf8SequenceAt do not apply here.
  const auto c = static_cast<unsigned char>(text[i]);
  const size_t length = c < 0x80           ? 1
                        : (c >> 5) == 0x6  ? 2
                        : (c >> 4) == 0xE  ? 3
                        : (c >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
  return length;
}

}  // namespace

std::string EscapeControls(std::string_view text, bool keepLineBreaks) {
  std::string out;
  char buf[16];
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const size_t length = Utf8CharLength(text, i);
    // Each byte that starts no character, each C0 control and DEL becomes "\xNN", one byte at a
    // time; ESC gives "\x1B".
    if (length == 0 || ((c < 0x20 || c == 0x7F) && !(keepLineBreaks && (c == '\r' || c == '\n')))) {
      std::snprintf(buf, sizeof buf, "\\x%02X", c);
      out += buf;
      ++i;
      continue;
    }
    // C1 controls (U+0080 to U+009F) act on terminals as well.
    const auto second = length == 2 ? static_cast<unsigned char>(text[i + 1]) : 0;
    if (c == 0xC2 && second >= 0x80 && second <= 0x9F) {
      std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(second));
      out += buf;
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out;
}

std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string FileExtension(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  const auto dot = path.find_last_of('.');
  // A dot before the last slash or backslash belongs to a folder: "a.b/c" gives "", "c.txt" gives
  // ".txt" and ".profile" gives the whole name.
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return "";
  return std::string(path.substr(dot));
}

std::string FileFolder(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  // A path directly under the root, such as "/x", gives "" as its folder.
  if (slash == std::string_view::npos) return "";
  return std::string(path.substr(0, slash));
}

std::string FileNameOnly(std::string_view path) {
  const auto slash = path.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool DataFileExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st {};
  // A folder, a named pipe or a device is no data file (opening a pipe would wait for ever).
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return false;
  // Cleared so that the errno tested below comes from fopen. A missing file makes stat fail and
  // falls through to fopen, which fails in turn.
  errno = 0;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return true;
  }
  return errno == EACCES;
}

bool IsValidDataFile(std::string_view firstLine, Ui* ui, const Texts* texts) {
  // Only the first 120 bytes are looked at. The eighth character may be anything, and the ninth is
  // compared as a byte, so any byte from "7" upward passes, letters included.
  const std::string_view line = firstLine.substr(0, 120);
  const bool ok = line.size() >= 9 && line.substr(0, 7) == "VESKARO" && line[8] >= '7';
  if (!ok && ui) ui->error(texts ? (*texts)(Msg::NotValidFile) : DefaultText(Msg::NotValidFile));
  return ok;
}

}  // namespace vsk
