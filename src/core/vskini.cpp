/*
 * Keeps an initialisation file as its list of raw lines, so that lines the code never touches are
 * written back unchanged. Load or LoadText fills the list, and Save writes it back through Text.
 * Every read or write first finds the section header with SectionLine, then scans only the lines
 * up to the next header. Values are stored as text; the Read* helpers parse them with the strict
 * integer and real grammars here and fall back to a default, and the Write* helpers turn values
 * into text for WriteString.
 */
#include "core/vskini.h"

#include <cerrno>
#include <charconv>

#include "core/vskdatafile.h"
#include "core/vskglobal.h"

namespace vsk {

namespace {

// Strips only blanks and tabs, so a stray CR or other control character stays in the text.
std::string_view Trim(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The section name of a "[name]" line, or false.
bool SectionName(std::string_view line, std::string_view& name) {
  // A header may be indented; text after the first ']' is ignored, and "[ Main ]" gives "Main".
  // "[]" gives an empty name.
  const std::string_view t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return false;
  const auto close = t.find(']');
  if (close == std::string_view::npos) return false;
  name = Trim(t.substr(1, close - 1));
  return true;
}

bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
  // The first '=' splits the line, so "a=b=c" gives key "a" and value "b=c"; lines without '=' are
  // not entries.
  const auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  // A key beginning with ';' marks a comment line, so ";x=1" is never found or replaced.
  if (key.empty() || key.front() == ';') return false;
  return true;
}

}  // namespace

// Folds only ASCII A-Z; other bytes, including UTF-8 sequences, must match exactly.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i];
    char y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool ParseIniInteger(std::string_view text, long long& value) {
  // "0x" alone has size 2, so it takes the decimal path and fails there.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    const std::string_view hex = text.substr(2);
    if (hex.empty() || hex.size() > 8) return false;
    unsigned long long v = 0;
    const auto res = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (res.ec != std::errc() || res.ptr != hex.data() + hex.size()) return false;
    // The hex digits are taken as a 32-bit pattern and reinterpreted as signed, so "0xFFFFFFFF"
    // gives -1 and "0x7FFFFFFF" gives 2147483647.
    value = static_cast<long long>(static_cast<int>(static_cast<unsigned int>(v)));
    return true;
  }
  const char* first = text.data();
  const char* last = text.data() + text.size();
  // from_chars takes no '+', so one is skipped here: "+5" gives 5, and "+" alone leaves first ==
  // last and fails.
  if (first != last && *first == '+') ++first;
  int v = 0;
  // Parsing into int limits decimal values to the int range; a larger number makes from_chars
  // report out of range, and the caller uses its default.
  const auto res = std::from_chars(first, last, v);
  if (first == last || res.ec != std::errc() || res.ptr != last) return false;
  value = v;
  return true;
}

bool ParseIniReal(std::string_view text, double& value) {
  // [+-]d[.d][E[+-]d] with at least one digit before the exponent.
  size_t i = 0;
  const size_t n = text.size();
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on either side of the point count, so ".5" and "5." pass and "." fails.
  if (digits == 0) return false;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exp = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++exp;
    // An exponent marker needs digits after it: "1e" and "1e+" fail.
    if (exp == 0) return false;
  }
  if (i != n) return false;
  const char* first = text.data();
  // n is at least 1 here because a digit was counted. from_chars rejects a leading '+', so it is
  // skipped as in the integer parser.
  if (*first == '+') ++first;
  double v = 0;
  const auto res = std::from_chars(first, text.data() + n, v);
  // An exponent out of the double range, such as "1e999", makes from_chars fail, so the reader
  // falls back to its default.
  if (res.ec != std::errc() || res.ptr != text.data() + n) return false;
  value = v;
  return true;
}

bool IniFile::Load(const std::string& path, FileFailure* failure) {
  // Clearing first means every failure below leaves an empty file behind, never the lines of an
  // earlier load.
  lines_.clear();
  std::string content;
  FileFailure why;
  if (!ReadWholeFile(path, content, &why, kMaxSettingsFileBytes)) {
    // A file that is not there is an empty one.
    if (why.cause == FileFailure::Cause::System && why.error == ENOENT) return true;
    if (failure) *failure = why;
    return false;
  }
  // An embedded NUL marks binary data; such content is refused before any line is kept.
  if (content.find('\0') != std::string::npos) {
    if (failure) *failure = FileFailure{FileFailure::Cause::NotText};
    return false;
  }
  LoadText(content);
  return true;
}

void IniFile::LoadText(std::string_view text) {
  lines_.clear();
  DataFileReader reader(text);
  std::string line;
  while (reader.ReadLine(line)) lines_.push_back(line);
}

// AppendLine adds each line with its line end, so a file of n lines yields n line ends.
std::string IniFile::Text() const {
  std::string out;
  for (const auto& line : lines_) AppendLine(out, line);
  return out;
}

bool IniFile::Save(const std::string& path, FileFailure* failure) const {
  // Checked before anything is written, so a refused save leaves the file on disk untouched.
  for (const auto& line : lines_) {
    if (line.find_first_of("\r\n") != std::string::npos) {
      if (failure) *failure = FileFailure{FileFailure::Cause::LineBreak};
      return false;
    }
  }
  return WriteFileAtomic(path, Text(), failure);
}

int IniFile::SectionLine(std::string_view section) const {
  // The first header that matches without regard to case is used; a later duplicate section is
  // never reached.
  for (size_t i = 0; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name) && EqualNoCase(name, section)) return static_cast<int>(i);
  }
  return -1;
}

bool IniFile::HasSection(std::string_view section) const {
  return SectionLine(section) >= 0;
}

bool IniFile::Find(std::string_view section, std::string_view key, std::string& value) const {
  const int start = SectionLine(section);
  if (start < 0) return false;
  for (size_t i = static_cast<size_t>(start) + 1; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name)) break;
    std::string_view k;
    std::string_view v;
    if (KeyValue(lines_[i], k, v) && EqualNoCase(k, key)) {
      // Only a value both starting and ending with a quote loses them: "\"\"" gives an empty
      // value, and a lone "\"" stays as it is.
      if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
      value.assign(v);
      return true;
    }
  }
  return false;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view def) const {
  std::string value;
  return Find(section, key, value) ? value : std::string(def);
}

long long IniFile::ReadInteger(std::string_view section, std::string_view key,
                               long long def) const {
  std::string text;
  long long v = 0;
  if (Find(section, key, text) && ParseIniInteger(text, v)) return v;
  return def;
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  // The default goes in as 1 or 0, so a missing or unparsable value keeps it, and any non-zero
  // number such as 2 or -1 reads as true.
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadReal(std::string_view section, std::string_view key, double def) const {
  std::string text;
  double v = 0;
  if (Find(section, key, text) && ParseIniReal(text, v)) return v;
  return def;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // Quoting protects values that trimming or quote stripping would alter on reading: " a" is
  // written as "\" a\"", and "\"x\"" as "\"\"x\"\"", which reads back as "\"x\"".
  const bool quoted =
      !value.empty() &&
      (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' ||
       value.back() == '\t' || (value.size() >= 2 && value.front() == '"' && value.back() == '"'));
  const std::string entry =
      std::string(key) + "=" + (quoted ? "\"" : "") + std::string(value) + (quoted ? "\"" : "");
  int start = SectionLine(section);
  if (start < 0) {
    // A new section goes at the end, after one blank line unless the file already ends with one.
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back(std::string("[").append(section).append("]"));
    lines_.push_back(entry);
    return;
  }
  size_t lastContent = static_cast<size_t>(start);
  size_t i = static_cast<size_t>(start) + 1;
  for (; i < lines_.size(); ++i) {
    std::string_view name;
    if (SectionName(lines_[i], name)) break;
    std::string_view k;
    std::string_view v;
    if (KeyValue(lines_[i], k, v) && EqualNoCase(k, key)) {
      // The replaced line takes the spelling of the key given here, so its case may change.
      lines_[i] = entry;
      return;
    }
    // Tracks the last non-blank line, so a new key goes after the section's content and before its
    // trailing blank lines. With "[A]", "x=1", "", "[B]", a new key lands at index 2, ahead of the
    // blank line.
    if (!Trim(lines_[i]).empty()) lastContent = i;
  }
  lines_.insert(lines_.begin() + static_cast<long>(lastContent) + 1, entry);
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
  WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::WriteReal(std::string_view section, std::string_view key, double value) {
  WriteString(section, key, RealToText(10, value));
}

}  // namespace vsk
