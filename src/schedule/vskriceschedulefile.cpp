/*
 * Reads, writes and edits the irrigation event list of a rice schedule through the dry-crop
 * schedule functions. Reading goes through the shared reader, which sorts the list and marks the
 * schedule adjusted. Writing uses the same event-line format as dry schedules, under the rice
 * header. A typed cell entry is interpreted first, and only then applied to ws.events with a day
 * parsed from the row.
 */
#include "schedule/vskriceschedulefile.h"

#include "core/vskdatafile.h"
#include "schedule/vskschedulefile.h"

namespace vsk {

bool ReadRiceScheduleFile(Workspace& ws, const std::string& path) {
  if (!ReadScheduleFile(ws, path)) return false;
  ws.session.FileChosen(DataKind::Schedule, path);
  return true;
}

// Writes lines until the first empty day or until kMaxEvents entries. The format is that of
// ScheduleEventLine, so ReadScheduleFile can read the file back.
std::string RiceScheduleFileText(const IrrigationEvents& events) {
  std::string out;
  AppendLine(out, kRiceScheduleHeader);
  for (int k = 1; k <= kMaxEvents && events.IrrEventDay[k] != MissingInt; ++k)
    AppendLine(out, ScheduleEventLine(events.IrrEventDay[k], events.IrrEventDepth[k]));
  return out;
}

bool WriteRiceScheduleFile(Workspace& ws, const std::string& path) {
  FileFailure failure;
  if (!WriteFileAtomic(path, RiceScheduleFileText(ws.events), &failure)) {
    ws.ui.error(
        WithCause(FormatText(ws.text(Msg::SchedFileWriteError), {path}), failure, ws.texts));
    return false;
  }
  ws.session.WriterSucceeded(DataKind::Schedule, path);
  return true;
}

RiceAdjustment AdjustRiceScheduleDepth(Workspace& ws, std::string_view dayText,
                                       std::string_view entered, std::string_view oldText,
                                       bool irrigationFormat) {
  // The daily flag is the opposite of the irrigation format. So an empty cell is Invalid in the
  // daily format, but is a removal in the irrigation format.
  const NetIrrEntry e = InterpretNetIrrEntry(entered, oldText, !irrigationFormat);
  switch (e.kind) {
    case NetIrrEntry::Invalid:
      ws.error(Msg::SchedInvalidEntry);
      return RiceAdjustment::Rejected;
    case NetIrrEntry::OutOfRange:
      ws.ui.message(ws.text(Msg::ValueOutOfRange));
      return RiceAdjustment::Rejected;
    case NetIrrEntry::NoChange:
      return RiceAdjustment::Unchanged;
    case NetIrrEntry::Remove:
    case NetIrrEntry::Depth:
      break;
  }
  // The harvest row reads "End": it has no irrigation to change.
  int day = 0;
  if (!ParseInt(TrimBlanks(dayText), day)) {
    ws.ui.message(ws.text(Msg::SchedAdjustFailed));
    return RiceAdjustment::Failed;
  }
  // A removal passes depth 0. NotStored only happens when a new day would be added to a list that
  // is already full.
  if (AdjustIrrigationEvent(ws, day, e.kind == NetIrrEntry::Remove ? 0 : e.depth) ==
      EventEdit::NotStored) {
    ws.ui.message(ws.text(Msg::SchedListFull));
    return RiceAdjustment::Rejected;
  }
  return RiceAdjustment::Applied;
}

}  // namespace vsk
