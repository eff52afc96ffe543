#include "schedule/vskschedulefile.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/vskdatafile.h"
#include "core/vskworkspace.h"

namespace vsk {

bool ReadScheduleFile(Workspace& ws, const std::string& path) {
  std::string content;
  FileFailure failure;
  if (!ReadWholeFile(path, content, &failure)) {
    ws.ui.error(WithCause(FormatText(ws.text(Msg::SchedFileOpenError), {path}), failure, ws.texts));
    return false;
  }
  DataFileReader reader(content);
  std::string first;
  reader.ReadLine(first);
  if (!IsValidDataFile(first.substr(0, 79), &ws.ui, &ws.texts)) return false;

  IrrigationEvents list;  // all entries empty
  int count = 0;
  while (!reader.AtEnd()) {
    int day = 0;
    double depth = 0;
    // A file of more irrigations than the list holds is refused rather than cut: the
    // irrigations beyond the list would be lost without a word.
    if (count == kMaxEvents || !reader.ReadInt(day) || !reader.ReadReal(depth)) {
      ws.ui.error(FormatText(ws.text(Msg::SchedFileReadError), {path}));
      return false;
    }
    reader.SkipLine();
    ++count;
    list.IrrEventDay[count] = day;
    list.IrrEventDepth[count] = depth;
  }

  // The balance replays the list in day order: days out of order are sorted, lines of one day
  // keep their order in the file.
  std::vector<std::pair<int, double>> read;
  for (int i = 1; i <= count; ++i) read.emplace_back(list.IrrEventDay[i], list.IrrEventDepth[i]);
  std::stable_sort(read.begin(), read.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (int i = 1; i <= count; ++i) {
    list.IrrEventDay[i] = read[static_cast<size_t>(i - 1)].first;
    list.IrrEventDepth[i] = read[static_cast<size_t>(i - 1)].second;
  }
  for (int i = 1; i <= kMaxEvents; ++i) {
    ws.events.IrrEventDay[i] = list.IrrEventDay[i];
    ws.events.IrrEventDepth[i] = list.IrrEventDepth[i];
  }
  ws.session.ScheduleAdjusted = true;
  ws.session.ReaderSucceeded(DataKind::Schedule, path);
  return true;
}

std::string ScheduleEventLine(int day, double depth) {
  std::string line = FormatC("%5d", day);
  const std::string text = FormatC("%8.1f", depth);
  // A depth that fills its width would run into the day and the line would not read back.
  if (text[0] != ' ' && text[0] != '-') line += ' ';
  return line + text;
}

double ScheduleFileDepth(double depth) {
  if (depth == MissingReal) return depth;
  double kept = depth;
  // The text of the event line read back, so that memory and file agree to the last bit.
  if (!ParseReal(TrimBlanks(FormatC("%8.1f", depth)), kept)) return depth;
  return kept;
}

bool WriteScheduleFile(const Workspace& ws, const std::string& path) {
  std::string out;
  AppendLine(out, kCropScheduleHeader);
  for (int i = 1; i <= kMaxEvents && ws.events.IrrEventDay[i] != MissingInt; ++i)
    AppendLine(out, ScheduleEventLine(ws.events.IrrEventDay[i], ws.events.IrrEventDepth[i]));
  FileFailure failure;
  if (!WriteFileAtomic(path, out, &failure)) {
    ws.ui.error(
        WithCause(FormatText(ws.text(Msg::SchedFileWriteError), {path}), failure, ws.texts));
    return false;
  }
  return true;
}

void ResetScheduleData(Workspace& ws) {
  ws.events.Clear();
  ws.session.RecordReset(DataKind::Schedule);
}

EventEdit AdjustIrrigationEvent(Workspace& ws, int day, double depth) {
  int* days = ws.events.IrrEventDay;
  double* depths = ws.events.IrrEventDepth;
  depth = ScheduleFileDepth(depth);
  const bool removal = depth == 0;

  // The first entry that is empty or not earlier than the day.
  int i = 1;
  while (i <= kMaxEvents && days[i] != MissingInt && days[i] < day) ++i;
  const bool sameDay = i <= kMaxEvents && days[i] == day;
  // A full list takes no further irrigation: it stays as it was.
  if (!removal && !sameDay && days[kMaxEvents] != MissingInt) return EventEdit::NotStored;
  ws.session.ScheduleAdjusted = true;
  ws.session.UserEdited(DataKind::Schedule);
  // The computed irrigations are replayed from now on: with the precision a file keeps.
  for (int k = 1; k <= kMaxEvents && days[k] != MissingInt; ++k)
    depths[k] = ScheduleFileDepth(depths[k]);
  if (i > kMaxEvents) return EventEdit::Unchanged;

  if (days[i] == day) {
    if (!removal) {
      depths[i] = depth;
      return EventEdit::Changed;
    }
    for (int j = i; j < kMaxEvents; ++j) {
      days[j] = days[j + 1];
      depths[j] = depths[j + 1];
    }
    days[kMaxEvents] = MissingInt;
    depths[kMaxEvents] = MissingReal;
    return EventEdit::Removed;
  }
  if (removal) return EventEdit::Unchanged;
  if (days[i] != MissingInt) {
    for (int j = kMaxEvents; j > i; --j) {  // the last entry of a full list is lost
      days[j] = days[j - 1];
      depths[j] = depths[j - 1];
    }
  }
  days[i] = day;
  depths[i] = depth;
  return EventEdit::Inserted;
}

NetIrrEntry InterpretNetIrrEntry(std::string_view text, std::string_view oldText,
                                 bool dailyFormat) {
  NetIrrEntry e;
  const std::string trimmed = TrimBlanks(text);
  // Enter on a cell whose text was not changed adjusts nothing.
  if (trimmed == TrimBlanks(oldText)) {
    e.kind = NetIrrEntry::NoChange;
    return e;
  }
  double value = MissingReal;
  if (trimmed.empty()) {
    if (dailyFormat) return e;  // Invalid
  } else if (!ParseReal(trimmed, value)) {
    return e;  // Invalid
  }
  const double v = trimmed.empty() ? MissingReal : CheckRealRange(value, 0, 200);
  if (dailyFormat && v == 0) {
    double old = 0;
    if (ParseReal(TrimBlanks(oldText), old) && old == 0) {
      e.kind = NetIrrEntry::NoChange;
      return e;
    }
  }
  if (v == MissingReal && !trimmed.empty()) {
    e.kind = NetIrrEntry::OutOfRange;
    return e;
  }
  if (v == 0 || trimmed.empty()) {
    e.kind = NetIrrEntry::Remove;
    return e;
  }
  e.kind = NetIrrEntry::Depth;
  e.depth = v;
  return e;
}

bool ApplyNetIrrEntry(Workspace& ws, int day, std::string_view text, std::string_view oldText,
                      bool dailyFormat) {
  const NetIrrEntry e = InterpretNetIrrEntry(text, oldText, dailyFormat);
  switch (e.kind) {
    case NetIrrEntry::Invalid:
      ws.ui.error(ws.text(Msg::SchedInvalidEntry));
      return false;
    case NetIrrEntry::OutOfRange:
      ws.ui.message(ws.text(Msg::ValueOutOfRange));
      return false;
    case NetIrrEntry::NoChange:
      return false;
    case NetIrrEntry::Remove:
      AdjustIrrigationEvent(ws, day, 0);
      return true;
    case NetIrrEntry::Depth:
      if (AdjustIrrigationEvent(ws, day, e.depth) == EventEdit::NotStored) {
        ws.ui.message(ws.text(Msg::SchedListFull));
        return false;
      }
      return true;
  }
  return false;
}

}  // namespace vsk
