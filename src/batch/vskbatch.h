// Batch runs: a manifest of cases (one row each: data files or a session, a planting date,
// settings, events and options), each run in a workspace of its own on a pool of worker
// threads, with the results handed back in manifest order as soon as they are known.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/vskglobal.h"

namespace vsk {

// One row of a manifest. Paths are whole paths (relative ones were resolved against the
// manifest's folder); an empty field is not given.
struct BatchCase {
  int line = 0;  // the row's line in the manifest
  std::string name, session, climate, rain, crop, soil, pattern, planting, settings, events;
  std::string options;  // "key=value" pairs separated by blanks
};

// The results of one case. A value that the case does not compute is MissingReal.
struct BatchResult {
  bool ok = true;
  double irrReq = MissingReal;           // crop water requirement total, mm
  double netIrrigation = MissingReal;    // schedule, mm
  double grossIrrigation = MissingReal;  // schedule, mm
  double yieldReduction = MissingReal;   // schedule, season, %
  double schemePeak = MissingReal;       // largest monthly net scheme supply, l/s/ha
  std::string error;                     // why the case failed (its lines joined)
};

// The columns a manifest may have; the header row names them in any order.
const std::vector<std::string>& BatchManifestColumns();

// Reads a manifest: a header row, then one case per row (comma-separated, fields may be
// quoted with double quotes, "" inside quotes for one quote; blank lines skipped). False with
// `error` set for a file that cannot be read, a header without "name" or with an unknown or
// repeated column, or a row with more fields than the header.
bool ReadBatchManifest(const std::string& path, std::vector<BatchCase>& cases, std::string& error,
                       const Texts& texts);

// Runs one case in a workspace of its own: loads it as veskaro-cli does, applies its options,
// then computes what its data allow: the crop water requirement (climate, rain and crop), the
// schedule (with a soil too) and the scheme supply (with a cropping pattern).
BatchResult RunBatchCase(const BatchCase& c);

// Runs every case on `jobs` worker threads (at least 1). `done` is called on the calling
// thread once for every case, in manifest order, as soon as that case and every one before it
// are finished; `progress` (may be empty) after each finished case with the count finished.
void RunBatch(const std::vector<BatchCase>& cases, int jobs,
              const std::function<void(size_t index, const BatchResult&)>& done,
              const std::function<void(size_t finished, size_t total)>& progress = {});

// The planting dates of a sweep: from `from` to `to`, both included, every `step` days (at
// least 1) on the calendar of 365 days, across the year end when `to` comes before `from`.
std::vector<DateSerial> SweepDates(DateSerial from, DateSerial to, int step);

// The result that needs the least water: the least gross irrigation where the cases ran a
// schedule, else the least irrigation requirement; the first of equal ones. `results.size()`
// when no case gave a value.
size_t LeastWaterIndex(const std::vector<BatchResult>& results);

}  // namespace vsk
