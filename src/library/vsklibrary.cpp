/*
 * Builds the crop and soil library from comma-separated files. ReadLibrary walks the folders of
 * LibraryFolders, shipped folder first, and reads each folder's crop file and soil file. Each text
 * goes through AddEntries, which splits it into a header and lines (SplitCsvText, SplitCsvLine),
 * maps column names to positions and turns each line into an entry through EntryFields with CropOf
 * or SoilOf. The only shared state is the Library: entries land in its crops or soils, and every
 * fault lands in its problems. A file with any fault adds no entry, while a file whose names clash
 * adds the rest and reports the clashes.
 */
#include "library/vsklibrary.h"

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "core/vskdatafile.h"
#include "core/vskdatafolder.h"
#include "core/vsksettings.h"

namespace vsk {

namespace {

// ---- Comma-separated lines ---------------------------------------------------------------

// The fields of one line; a field in double quotes may hold commas and doubled quotes.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line, std::string& error) {
  std::vector<std::string> fields;
  std::string field;
  size_t i = 0;
  // Each pass reads one field and the comma after it, so "a,,b" gives three fields, "a," ends with
  // an empty field and an empty line gives one empty field.
  while (true) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      while (true) {
        if (i >= line.size()) {
          error = "a quoted field is not closed";
          return std::nullopt;
        }
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      // After the closing quote only a comma or the end of the line may come, so "x"y (a quoted x
      // followed by y) is refused.
      if (i < line.size() && line[i] != ',') {
        error = "text follows a quoted field";
        return std::nullopt;
      }
    } else {
      while (i < line.size() && line[i] != ',') {
        if (line[i] == '"') {
          error = "a quote inside an unquoted field";
          return std::nullopt;
        }
        field += line[i++];
      }
    }
    fields.push_back(field);
    if (i >= line.size()) return fields;
    ++i;  // the comma
  }
}

struct CsvLine {
  int number = 0;
  std::vector<std::string> fields;
};

// The header and the non-blank lines of a file's text; false with `problem` set on a fault.
bool SplitCsvText(std::string_view text, std::vector<std::string>& header,
                  std::vector<CsvLine>& lines, LibraryProblem& problem) {
  // The size is checked before any splitting, so an oversized text is refused at once.
  if (text.size() > kLibraryFileLimit) {
    problem.reason = "the file is larger than 1 MB";
    return false;
  }
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark
  int number = 0;
  bool haveHeader = false;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end;
    // A CR, an LF or a CR LF pair each end one line, so files from any platform number their lines
    // alike; a lone CR between two lines still counts as a line break.
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    ++number;
    // Set before every check so that a fault reports the line it came from; it goes back to 0 once
    // the whole text is through.
    problem.line = number;
    if (line.size() > kLibraryLineLimit) {
      problem.reason = "the line is longer than 4000 characters";
      return false;
    }
    // Lines of only blanks and tabs are skipped, but they are still counted so that later line
    // numbers match the file.
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    std::string error;
    auto fields = SplitCsvLine(line, error);
    if (!fields) {
      problem.reason = error;
      return false;
    }
    // The first non-blank line is the header; every later line must have as many fields, else the
    // whole text fails.
    if (!haveHeader) {
      header = *fields;
      haveHeader = true;
    } else if (fields->size() != header.size()) {
      problem.reason = "the line has " + std::to_string(fields->size()) + " fields, the header " +
                       std::to_string(header.size());
      return false;
    } else {
      lines.push_back({number, std::move(*fields)});
    }
  }
  problem.line = 0;
  if (!haveHeader) {
    problem.reason = "the file is empty";
    return false;
  }
  return true;
}

// ---- Fields of one entry -------------------------------------------------------------------

// The fields of one line by column name, with the checked conversions of the values.
class EntryFields {
 public:
  // Keeps references to the column map and the line, so it must not outlive either; AddEntries
  // builds one per line inside its loop.
  EntryFields(const std::map<std::string, size_t>& columns, const CsvLine& line)
      : columns_(columns), line_(line) {}

  // A column absent from the header reads as empty, so every column except the two that AddEntries
  // requires is optional.
  std::string Text(const std::string& column) const {
    const auto it = columns_.find(column);
    return it == columns_.end() ? std::string() : line_.fields[it->second];
  }

  // An empty field gives MissingReal; a value outside lo..hi is a fault.
  void Real(const std::string& column, double lo, double hi, double& value) {
    const std::string text = Trimmed(column);
    value = MissingReal;
    // After the first fault every later call only sets its value to missing, so Error() holds the
    // first fault of the line.
    if (text.empty() || !error_.empty()) return;
    double v = 0;
    if (!ParseReal(text, v)) {
      Fault(column, "\"" + text + "\" is not a number");
    } else if (v < lo - 1e-9 || v > hi + 1e-9) {
      Fault(column, text + " is outside " + Number(lo) + ".." + Number(hi));
    } else {
      value = v;
    }
  }

  void Int(const std::string& column, int lo, int hi, int& value) {
    const std::string text = Trimmed(column);
    value = MissingInt;
    if (text.empty() || !error_.empty()) return;
    int v = 0;
    if (!ParseInt(text, v)) {
      Fault(column, "\"" + text + "\" is not a whole number");
    } else if (v < lo || v > hi) {
      Fault(column, text + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
    } else {
      value = v;
    }
  }

  void Name(std::string& value) {
    value = Text("name");
    if (!error_.empty()) return;
    if (value.empty()) return Fault("name", "the name is empty");
    for (char c : value) {
      const bool ok =
          (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
      if (!ok) return Fault("name", "\"" + value + "\" holds a character other than a-z 0-9 - _ .");
    }
  }

  void Title(const std::string& column, size_t limit, std::string& value) {
    value = Text(column);
    if (!error_.empty()) return;
    if (value.empty()) return Fault(column, "the name is empty");
    size_t characters = 0;
    for (unsigned char c : value) {
      if (c < 0x20 || c == 0x7F) return Fault(column, "the name holds a control character");
      // Counts UTF-8 characters: every byte that is not a continuation byte (10xxxxxx) starts one,
      // so "Café" is 5 bytes and 4 characters.
      if ((c & 0xC0) != 0x80) ++characters;
    }
    if (characters > limit)
      Fault(column, "\"" + value + "\" is longer than " + std::to_string(limit) + " characters");
  }

  const std::string& Error() const { return error_; }

 private:
  // Only spaces are trimmed; a tab next to a number stays and makes the parse fail.
  std::string Trimmed(const std::string& column) const {
    std::string text = Text(column);
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
  }
  static std::string Number(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
  }
  // Keeps the first fault only and prefixes it with its column, e.g. "column kc_mid: 3 is outside
  // 0.01..2".
  void Fault(const std::string& column, const std::string& what) {
    if (error_.empty()) error_ = "column " + column + ": " + what;
  }

  const std::map<std::string, size_t>& columns_;
  const CsvLine& line_;
  std::string error_;
};

LibraryCrop CropOf(EntryFields& f) {
  LibraryCrop c;
  f.Name(c.name);
  f.Title("crop", 18, c.crop);
  c.region = f.Text("region");
  c.planting = f.Text("planting");
  int month = MissingInt;
  f.Int("planting_month", 1, 12, month);
  // An empty month gives 0; the rice and direct-sowing flags below read an empty field as false.
  c.plantingMonth = month == MissingInt ? 0 : month;
  const char* stages[] = {"initial_days", "development_days", "mid_days", "late_days"};
  // Each limit here is the range the crop windows take (kStageLengthRange, kKcRange and the others
  // in the crop header), so a library value fits wherever a window would accept it.
  for (int i = 0; i < 4; ++i) f.Int(stages[i], 1, 360, c.stageDays[i]);
  f.Real("kc_ini", 0.01, 2.0, c.kc[0]);
  f.Real("kc_mid", 0.01, 2.0, c.kc[1]);
  f.Real("kc_end", 0.01, 2.0, c.kc[2]);
  f.Real("height_m", 0.1, 10.0, c.heightM);
  f.Real("root_initial_m", 0.01, 99.99, c.rootDepthM[0]);
  f.Real("root_max_m", 0.01, 99.99, c.rootDepthM[1]);
  const char* depletion[] = {"p_ini", "p_dev", "p_mid", "p_late"};
  for (int i = 0; i < 4; ++i) f.Real(depletion[i], 0.01, 0.99, c.depletion[i]);
  const char* ky[] = {"ky_ini", "ky_dev", "ky_mid", "ky_late", "ky_season"};
  for (int i = 0; i < 5; ++i) f.Real(ky[i], 0.01, 5.0, c.ky[i]);
  int rice = MissingInt;
  f.Int("rice", 0, 1, rice);
  c.rice = rice == 1;
  f.Real("kc_dry_ini", 0.01, 2.0, c.kcDry[0]);
  f.Real("kc_dry_mid", 0.01, 2.0, c.kcDry[1]);
  f.Real("kc_dry_end", 0.01, 2.0, c.kcDry[2]);
  int direct = MissingInt;
  f.Int("direct_sowing", 0, 1, direct);
  c.directSowing = direct == 1;
  f.Int("nursery_days", 1, 360, c.nurseryDays);
  f.Int("land_preparation_days", 1, 360, c.landPrepDays);
  f.Int("puddling_days", 0, 360, c.puddlingDays);
  f.Real("kc_nursery", 0.01, 2.0, c.kcNursery);
  f.Real("kc_land_preparation", 0.01, 2.0, c.kcLandPrep);
  f.Real("kc_dry_nursery", 0.01, 2.0, c.kcDryNursery);
  f.Real("kc_dry_land_preparation", 0.01, 2.0, c.kcDryLandPrep);
  f.Real("puddle_depth_m", 0.01, 10.0, c.puddleDepthM);
  f.Real("p_nursery", 0.01, 0.99, c.depletionNursery);
  f.Int("nursery_area_percent", 1, 100, c.nurseryAreaPercent);
  c.source = f.Text("source");
  return c;
}

LibrarySoil SoilOf(EntryFields& f) {
  LibrarySoil s;
  f.Name(s.name);
  f.Title("soil", 20, s.soil);
  f.Real("theta_fc", 0.0, 1.0, s.thetaFc);
  f.Real("theta_wp", 0.0, 1.0, s.thetaWp);
  f.Real("total_available_moisture_mm_per_m", 30, 300, s.totalAvailMoisture);
  f.Int("max_infiltration_mm_per_day", 1, 300, s.maxInfiltration);
  f.Int("max_root_depth_cm", 20, 9000, s.maxRootDepth);
  f.Int("initial_depletion_percent", 0, 100, s.initialDepletion);
  f.Int("max_water_depth_mm", 0, 999, s.maxWaterDepth);
  f.Int("drainable_porosity_percent", 1, 100, s.drainablePorosity);
  f.Real("crack_depletion", 0.01, 0.99, s.crackDepletion);
  f.Int("water_at_planting", 0, 999, s.waterAtPlanting);
  int type = MissingInt;
  f.Int("water_type", 1, 3, type);
  // A missing water type becomes 1, the type ResetSoil also gives an empty soil.
  s.waterType = type == MissingInt ? 1 : type;
  s.source = f.Text("source");
  return s;
}

// Crops and soils share one name space: a soil may not take a name that a crop already has, and
// the other way round.
bool NameTaken(const Library& library, const std::string& name) {
  for (const LibraryCrop& c : library.crops)
    if (c.name == name) return true;
  for (const LibrarySoil& s : library.soils)
    if (s.name == name) return true;
  return false;
}

// Reads every entry of a file's text with `make`; the entries go into `target` only when the
// whole text is good. Entries whose name is taken are skipped and named.
template <typename Entry, typename Make>
bool AddEntries(std::string_view text, const std::string& file, const char* titleColumn,
                Library& library, std::vector<Entry>& target, Make make) {
  LibraryProblem problem{file, 0, {}};
  std::vector<std::string> header;
  std::vector<CsvLine> lines;
  if (!SplitCsvText(text, header, lines, problem)) {
    library.problems.push_back(problem);
    return false;
  }
  std::map<std::string, size_t> columns;
  for (size_t i = 0; i < header.size(); ++i) columns.emplace(header[i], i);
  for (const char* needed : {"name", titleColumn}) {
    if (!columns.count(needed)) {
      library.problems.push_back({file, 1, std::string("the header has no column ") + needed});
      return false;
    }
  }
  std::vector<Entry> entries;
  std::vector<LibraryProblem> skipped;
  // Entries of this file are not in the library until the end, so NameTaken cannot see them; this
  // set catches a name repeated within the file. A name that NameTaken finds is not inserted here.
  std::set<std::string> taken;  // names of this file so far
  for (const CsvLine& line : lines) {
    EntryFields fields(columns, line);
    Entry entry = make(fields);
    if (!fields.Error().empty()) {
      library.problems.push_back({file, line.number, fields.Error()});
      return false;
    }
    // A clashing name skips only its line and the first entry with that name keeps it, so with the
    // shipped folder read first a user entry cannot replace a shipped one.
    if (NameTaken(library, entry.name) || !taken.insert(entry.name).second) {
      skipped.push_back({file, line.number, "the name " + entry.name + " is taken already", false});
      continue;
    }
    entry.file = file;
    entries.push_back(std::move(entry));
  }
  // Only here does the file change the library: entries and clash reports are added together,
  // after every line has passed.
  for (Entry& e : entries) target.push_back(std::move(e));
  for (LibraryProblem& p : skipped) library.problems.push_back(std::move(p));
  return true;
}

std::string ShippedLibraryFolder() {
  const std::string data = DataFolder();
  if (data.empty()) return {};
  std::error_code ec;
  const std::string installed = data + "/library";
  // The data folder's library subfolder is tried first, then data/library beneath it; when neither
  // exists the first path is still returned, and ReadLibraryFile then finds no files there.
  if (std::filesystem::is_directory(installed, ec)) return installed;
  const std::string source = data + "/data/library";
  if (std::filesystem::is_directory(source, ec)) return source;
  return installed;
}

void ReadLibraryFile(const std::string& path, bool crops, Library& library) {
  std::error_code ec;
  // An absent file is not a fault, so a folder may hold only one of the two files, or none.
  if (!std::filesystem::exists(path, ec)) return;
  const auto size = std::filesystem::file_size(path, ec);
  // When the size cannot be found, ec stays set, the read below is skipped and the file is
  // reported as unreadable.
  if (!ec && size > kLibraryFileLimit) {
    library.problems.push_back({path, 0, "the file is larger than 1 MB"});
    return;
  }
  std::string text;
  if (ec || !ReadWholeFile(path, text)) {
    library.problems.push_back({path, 0, "the file cannot be read"});
    return;
  }
  if (crops)
    AddLibraryCropText(text, path, library);
  else
    AddLibrarySoilText(text, path, library);
}

}  // namespace

std::string UserLibraryFolder() {
  return SettingsFolder() + "/library";
}

std::vector<std::string> LibraryFolders() {
  std::vector<std::string> folders;
  const std::string shipped = ShippedLibraryFolder();
  if (!shipped.empty()) folders.push_back(shipped);
  folders.push_back(UserLibraryFolder());
  return folders;
}

bool AddLibraryCropText(std::string_view text, const std::string& file, Library& library) {
  return AddEntries<LibraryCrop>(text, file, "crop", library, library.crops, CropOf);
}

bool AddLibrarySoilText(std::string_view text, const std::string& file, Library& library) {
  return AddEntries<LibrarySoil>(text, file, "soil", library, library.soils, SoilOf);
}

Library ReadLibrary(const std::vector<std::string>& folders) {
  Library library;
  // Folders are read in order, the crop file before the soil file in each, so an earlier folder's
  // names win any clash.
  for (const std::string& folder : folders) {
    ReadLibraryFile(folder + "/" + kLibraryCropFile, true, library);
    ReadLibraryFile(folder + "/" + kLibrarySoilFile, false, library);
  }
  return library;
}

}  // namespace vsk
