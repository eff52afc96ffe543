/*
 * Reads numbers and lines from a data file held in memory and writes numbers back so that they
 * read the same. DataFileReader moves one offset through a string_view. Each number read skips
 * separators, checks the token's shape with ScanNumber and then converts it with from_chars, and
 * the offset only moves on success. ParseReal and ParseInt apply the same syntax to a whole text.
 * FormatFixed relies on ParseReal to spot a value that would turn into the missing marker when
 * written.
 */
#include "core/vskdatafile.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <limits>

#include "core/vskglobal.h"

namespace vsk {

namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

// For example, "a\r\n" gives "a" and then false: a text that ends with a line end yields no empty
// last line.
bool DataFileReader::ReadLine(std::string& line) {
  if (pos_ >= text_.size()) return false;
  size_t end = pos_;
  while (end < text_.size() && !IsLineEnd(text_[end])) ++end;
  line.assign(text_.substr(pos_, end - pos_));
  pos_ = end;
  SkipLine();
  return true;
}

void DataFileReader::SkipLine() {
  while (pos_ < text_.size() && !IsLineEnd(text_[pos_])) ++pos_;
  // CR LF is taken as one line end; a lone CR or a lone LF is also a line end.
  if (pos_ < text_.size() && text_[pos_] == '\r') {
    ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
  } else if (pos_ < text_.size() && text_[pos_] == '\n') {
    ++pos_;
  }
}

void DataFileReader::SkipSeparators() {
  while (pos_ < text_.size() && (IsBlank(text_[pos_]) || IsLineEnd(text_[pos_]))) ++pos_;
}

// Scans [sign] digits [. digits] [E [sign] digits] (integers: [sign] digits) from pos_ and
// checks that the token ends at a separator, the end of the text or a sign.
bool DataFileReader::ScanNumber(size_t& end, bool integer) const {
  size_t i = pos_;
  const size_t n = text_.size();
  // ".5" and "5." are both accepted because digits on either side of the point count. "1e" fails,
  // and so does "12x", at the final check.
  if (i < n && (text_[i] == '+' || text_[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(text_[i])) ++i, ++digits;
  if (!integer && i < n && text_[i] == '.') {
    ++i;
    while (i < n && IsDigit(text_[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (!integer && i < n && (text_[i] == 'E' || text_[i] == 'e')) {
    size_t j = i + 1;
    if (j < n && (text_[j] == '+' || text_[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < n && IsDigit(text_[j])) ++j, ++expDigits;
    if (expDigits == 0) return false;
    i = j;
  }
  // A sign is accepted as the end of the token, so "0.89-99.90" splits into 0.89 and -99.90.
  if (i < n && !IsBlank(text_[i]) && !IsLineEnd(text_[i]) && text_[i] != '+' && text_[i] != '-')
    return false;
  end = i;
  return true;
}

bool DataFileReader::ReadReal(double& value) {
  SkipSeparators();
  size_t end = 0;
  if (pos_ >= text_.size() || !ScanNumber(end, false)) return false;
  const char* first = text_.data() + pos_;
  // from_chars does not accept a leading '+', so it is stepped over.
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, text_.data() + end, v);
  // A value that does not fit, such as "1e999", comes back with out_of_range and the read fails.
  if (res.ec != std::errc() || res.ptr != text_.data() + end) return false;
  value = v;
  pos_ = end;
  return true;
}

bool DataFileReader::ReadInt(int& value) {
  SkipSeparators();
  size_t end = 0;
  if (pos_ >= text_.size() || !ScanNumber(end, true)) return false;
  const char* first = text_.data() + pos_;
  if (*first == '+') ++first;
  int v = 0;
  // The same check catches an integer beyond int, such as "99999999999".
  const auto res = std::from_chars(first, text_.data() + end, v);
  if (res.ec != std::errc() || res.ptr != text_.data() + end) return false;
  value = v;
  pos_ = end;
  return true;
}

bool DataFileReader::AtEnd() const {
  for (size_t i = pos_; i < text_.size(); ++i)
    if (!IsBlank(text_[i]) && !IsLineEnd(text_[i])) return false;
  return true;
}

bool DataFileReader::AtLineEnd() const {
  for (size_t i = pos_; i < text_.size() && !IsLineEnd(text_[i]); ++i)
    if (!IsBlank(text_[i])) return false;
  return true;
}

// Counts from the start of the text on each call. A CR that is followed by LF is not counted, so
// CR LF adds one line.
int DataFileReader::LineNumber() const {
  int line = 1;
  for (size_t i = 0; i < pos_ && i < text_.size(); ++i) {
    if (text_[i] == '\n' || (text_[i] == '\r' && (i + 1 >= text_.size() || text_[i + 1] != '\n')))
      ++line;
  }
  return line;
}

bool ParseReal(std::string_view text, double& value) {
  DataFileReader r(text);
  double v = 0;
  // Blanks and line ends are allowed before and after the number, but nothing else.
  if (!r.ReadReal(v) || !r.AtEnd()) return false;
  value = v;
  return true;
}

bool ParseInt(std::string_view text, int& value) {
  DataFileReader r(text);
  int v = 0;
  if (!r.ReadInt(v) || !r.AtEnd()) return false;
  value = v;
  return true;
}

std::string FormatC(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  const int n = std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  if (n < 0) return "";
  // Most results fit the stack buffer. A longer one is formatted a second time into a buffer of n
  // + 1 bytes to make room for the terminating NUL, with the argument list started again because
  // the first call used it up.
  if (static_cast<size_t>(n) < sizeof buf) return std::string(buf, static_cast<size_t>(n));
  std::string out(static_cast<size_t>(n) + 1, '\0');
  va_start(args, format);
  std::vsnprintf(out.data(), out.size(), format, args);
  va_end(args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string FormatFixed(double value, int width, int decimals) {
  std::string text = FormatC("%*.*f", width, decimals, value);
  double back = 0;
  const size_t first = text.find_first_not_of(' ');
  if (value == MissingReal || first == std::string::npos ||
      !ParseReal(std::string_view(text).substr(first), back) || back != MissingReal)
    return text;
  // The shortest fixed-point text that reads back as exactly this value: written again after a
  // read it gives the same text, so a file keeps its value through any number of saves.
  char buf[64];
  // Without a precision, to_chars in fixed format writes the shortest text that reads back as
  // exactly this value.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (ec != std::errc()) return text;
  std::string exact(buf, end);
  // Padded to the width on the left; a text longer than the width is kept whole.
  if (static_cast<int>(exact.size()) < width) exact.insert(0, width - exact.size(), ' ');
  return exact;
}

}  // namespace vsk
