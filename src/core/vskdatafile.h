// Reading and writing the system's small text data files.
//
// Files are bytes: lines end at CR LF, LF or CR. Numbers are read as a stream: blanks and line
// ends separate them, and a number also ends right before a "+" or "-" that begins the next
// one ("0.89-99.90" is two numbers). Any other character right after a number is an error.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vsk {

class Texts;

// The most a data file, a session file or an imported table may hold. A daily climate file
// holds about 40 KB, a century of daily records in a table a few MB: a file beyond this is no
// record and is refused before it is read, not left to fill the memory.
inline constexpr std::uint64_t kMaxDataFileBytes = 16u << 20;
// The most a settings file may hold (one holds about 3 KB).
inline constexpr std::uint64_t kMaxSettingsFileBytes = 1u << 20;

// Why a file could not be read or written: an error of the system (errno) or a refusal of
// the program.
struct FileFailure {
  enum class Cause { None, System, NotRegular, TooLarge, ReadOnly, NotText, LineBreak };
  Cause cause = Cause::None;
  int error = 0;            // errno, for System
  std::uint64_t size = 0;   // the file's size, for TooLarge
  std::uint64_t limit = 0;  // the most that is read, for TooLarge
};

// The cause as a line for a message ("Cause: Permission denied"); empty when there is none.
std::string FileFailureText(const FileFailure& failure, const Texts& texts);
// `message` with the cause on a line of its own after it.
std::string WithCause(std::string message, const FileFailure& failure, const Texts& texts);

// Reads a whole regular file into `content`. False (with the cause in `failure`) when it
// cannot be opened or read, is a folder, a device or a pipe, or holds more than `limit`
// bytes.
bool ReadWholeFile(const std::string& path, std::string& content, FileFailure* failure = nullptr,
                   std::uint64_t limit = kMaxDataFileBytes);

// Writes `content` so that the file `path` names holds it, and the previous content stays
// whole on any failure (the result is then false, with the cause in `failure`):
// - a symbolic link is followed: the file it points to is written and the link stays;
// - a file whose mode gives no write permission, or that the user may not write, is refused
//   (also for a user whom the system lets write anything);
// - the new content goes to a temporary file beside the file, flushed, which takes the
//   file's owner and mode and is renamed over it. A file with more than one name (a hard
//   link), or whose owner the temporary file cannot take, is rewritten in place instead (a
//   copy of its previous content stays beside it until the new content is on disk) and
//   restored when the write fails;
// - a new file takes the permissions the user's umask gives;
// - a character device or a named pipe (/dev/null, a terminal) is written directly; another
//   kind of file that is not a regular file is refused.
bool WriteFileAtomic(const std::string& path, std::string_view content,
                     FileFailure* failure = nullptr);

// A cursor over the text of a data file, in the manner of a sequential text file:
// ReadLine takes the rest of the current line, the number reads skip blanks and line ends.
class DataFileReader {
 public:
  explicit DataFileReader(std::string_view text) : text_(text) {}

  // The rest of the current line (without its line end); false at the end of the text.
  bool ReadLine(std::string& line);
  // Skips the rest of the current line and its line end.
  void SkipLine();
  // Next number of the stream. False (and the position unchanged past the blanks) when the
  // next token is not a number of that kind or the text ends.
  bool ReadReal(double& value);
  bool ReadInt(int& value);
  // True when only blanks and line ends remain.
  bool AtEnd() const;
  // True when only blanks remain on the current line.
  bool AtLineEnd() const;
  // 1-based line number of the current position, for diagnostics.
  int LineNumber() const;
  size_t Position() const { return pos_; }

 private:
  void SkipSeparators();
  bool ScanNumber(size_t& end, bool integer) const;

  std::string_view text_;
  size_t pos_ = 0;
};

// Parses a whole text as one number in the stream syntax (no other characters).
bool ParseReal(std::string_view text, double& value);
bool ParseInt(std::string_view text, int& value);

// Appends a line and the CR LF line end.
inline void AppendLine(std::string& out, std::string_view line) {
  out.append(line);
  out.append("\r\n");
}

// printf-style formatting in the "C" locale.
std::string FormatC(const char* format, ...) __attribute__((format(printf, 1, 2)));

// `value` right-aligned in `width` with `decimals` decimals, as "%*.*f" gives it. A value
// that is not the missing marker (-99.9) but would be written as it (-99.93 with one decimal)
// is written with every decimal it has instead ("-99.93"): a file never turns a given value
// into a missing one, and saving what was read gives the same text again.
std::string FormatFixed(double value, int width, int decimals);

}  // namespace vsk
