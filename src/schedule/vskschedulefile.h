// Schedule files of dry crops (.SCH): the irrigation event list as day numbers and net
// depths, and the user's adjustments of that list in the schedule table.
#pragma once

#include <string>
#include <string_view>

namespace vsk {

struct Workspace;

inline constexpr const char* kCropScheduleHeader = "VESKARO 8.0 Crop Schedule Data";

// Reads the event list of a schedule file (a file of more than kMaxEvents lines is a read error),
// sorted by day (lines of one day in file order).
// On success the list replaces ws.events, the schedule becomes adjusted and saved under
// `path`; on failure an error is shown and nothing changes.
bool ReadScheduleFile(Workspace& ws, const std::string& path);

// One event line of a schedule file: the day in 5 characters, the net depth with one decimal
// in 8 (a blank between them when the depth fills its 8).
std::string ScheduleEventLine(int day, double depth);
// The depth as an event line keeps it: one decimal.
double ScheduleFileDepth(double depth);

// Writes the events up to the first empty entry. On failure an error is shown and the
// previous file stays whole. Name and status of the schedule are the caller's to set.
bool WriteScheduleFile(const Workspace& ws, const std::string& path);

// Empties the event list; the schedule has no data and is "untitled".
void ResetScheduleData(Workspace& ws);

// What an adjustment did to the event list.
enum class EventEdit {
  Inserted,   // a new irrigation on the day
  Changed,    // the depth of the day's irrigation
  Removed,    // the day's irrigation removed
  Unchanged,  // a removal on a day without irrigation
  NotStored,  // a further irrigation for a full list: refused, the list as it was
};

// The user's adjustment of the schedule on day `day`: a depth > 0 sets or adds the irrigation
// of that day, a depth of 0 removes it. The schedule becomes adjusted and changed; the list
// keeps ascending day order and at most kMaxEvents entries: a full list refuses a further
// irrigation and stays as it was. Every depth of the list is then held as the table shows it
// and a schedule file keeps it (one decimal), so that the adjusted schedule gives the same
// totals before it is saved and after it is read back. The caller recomputes the schedule.
EventEdit AdjustIrrigationEvent(Workspace& ws, int day, double depth);

// How an entry typed into the net-irrigation cell of the schedule table is taken.
struct NetIrrEntry {
  enum Kind {
    Invalid,     // not a number, or empty in the daily format: "Invalid entry", cell restored
    OutOfRange,  // outside 0..200: "Value out of range", cell restored
    NoChange,    // the cell's text unchanged, or 0 on a day that had 0 (daily format)
    Remove,      // 0, or an empty cell in the irrigation format
    Depth,       // a net depth in mm
  } kind = Invalid;
  double depth = 0;
};
NetIrrEntry InterpretNetIrrEntry(std::string_view text, std::string_view oldText, bool dailyFormat);

// The whole edit of a net-irrigation cell of day `day`: shows the message of an invalid or
// out-of-range entry, otherwise adjusts the event list (a full list refuses a further
// irrigation with its message). True when the schedule became adjusted and must be
// recomputed.
bool ApplyNetIrrEntry(Workspace& ws, int day, std::string_view text, std::string_view oldText,
                      bool dailyFormat);

}  // namespace vsk
