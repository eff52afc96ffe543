/*
 * Keeps a working copy of the user tables for the schedule dialog. The constructor and Begin take
 * a fresh copy, and LoadCurrentSchedule overwrites its leading entries from the event list.
 * CellEdited changes one entry after checking it against its neighbours, and only Accept writes
 * the copy back. Content shows both lists, with just the chosen column open to input.
 */
#include "output/vskuserdefschedule.h"

#include <algorithm>
#include <cmath>

#include "core/vskworkspace.h"

namespace vsk {

int RoundHalfEven(double value) {
  return static_cast<int>(std::nearbyint(value));  // the default rounding: halves to even
}

UserDefScheduleSheet::UserDefScheduleSheet(Workspace& ws, UserDefColumn column)
    : ws_(ws), column_(column), copy_(ws.userTables) {}

void UserDefScheduleSheet::Begin(UserDefColumn column) {
  column_ = column;
  copy_ = ws_.userTables;
}

void UserDefScheduleSheet::LoadCurrentSchedule() {
  for (int i = 1; i <= kMaxEvents && ws_.events.IrrEventDay[i] != MissingInt; ++i) {
    copy_.UserIrrDay[i] = ws_.events.IrrEventDay[i];
    const double depth = ws_.events.IrrEventDepth[i];
    // A missing real depth becomes the integer marker instead of being rounded; a depth of 34.5 mm
    // is stored as 34.
    copy_.UserIrrDepth[i] = depth == MissingReal ? MissingInt : RoundHalfEven(depth);
  }
}

void UserDefScheduleSheet::Accept() const {
  ws_.userTables = copy_;
}

TableContent UserDefScheduleSheet::Content(int) {
  // Two heading rows come first, then entry n sits in row n + 1. Columns 1 and 2 hold days and
  // depths, so the UserDefColumn values double as column indices.
  TableContent t(2 + kUserDefRows, 3);
  t.headingRows = 2;
  t.labelColumns = 1;
  t.reportFirstWidth = 12;
  t.reportOtherWidth = 12;
  const Msg heads[3][2] = {{Msg::UserDefApplication, Msg::UserDefNo},
                           {Msg::UserDefDaysAfter, Msg::UserDefPlanting},
                           {Msg::UserDefApplication, Msg::UserDefDepth}};
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 2; ++r) t.SetText(r, c, std::string(ws_.text(heads[c][r])));
  for (int n = 1; n <= kUserDefRows; ++n) {
    const int row = n + 1;
    t.SetInt(row, 0, n);
    t.SetInt(row, 1, copy_.UserIrrDay[n]);
    t.SetInt(row, 2, copy_.UserIrrDepth[n]);
  }
  const int editable = static_cast<int>(column_);
  const int grey = editable == 1 ? 2 : 1;
  t.SetEditable(2, kUserDefRows + 1, editable, editable, true);
  t.SetShade(2, kUserDefRows + 1, grey, grey, CellShade::Unused);
  return t;
}

bool UserDefScheduleSheet::DayAllowed(int n, bool empty, long long value) const {
  const int* day = copy_.UserIrrDay;
  // Days must rise strictly with no gap. With 10 and 30 in entries 1 and 3, entry 2 takes 11 to
  // 29, and it may be emptied only while entry 3 is empty.
  if (n > 1 && !empty && (day[n - 1] == MissingInt || day[n - 1] >= value)) return false;
  if (n < kUserDefRows && day[n + 1] != MissingInt && (empty || day[n + 1] <= value)) return false;
  return true;
}

bool UserDefScheduleSheet::DepthAllowed(int n, bool empty) const {
  const int* depth = copy_.UserIrrDepth;
  if (n > 1 && !empty && depth[n - 1] == MissingInt) return false;
  if (n < kUserDefRows && empty && depth[n + 1] != MissingInt) return false;
  return true;
}

bool UserDefScheduleSheet::CellEdited(int, int row, int column, std::string_view text,
                                      std::string_view, bool) {
  const int n = row - 1;
  if (n < 1 || n > kUserDefRows || column != static_cast<int>(column_)) return false;
  const std::string trimmed = TrimBlanks(text);
  const bool empty = trimmed.empty();
  // A whole number of digits; one too long for the table is out of range, not malformed.
  long long value = 0;
  bool whole = !empty;
  for (char ch : trimmed) {
    if (ch < '0' || ch > '9') whole = false;
    // The cap of 1000000 keeps a long run of digits from overflowing; the capped value then fails
    // the range check.
    value = std::min(value * 10 + (ch - '0'), 1000000LL);
  }
  const bool days = column_ == UserDefColumn::Days;
  const bool allowed =
      (empty || whole) && (days ? DayAllowed(n, empty, value) : DepthAllowed(n, empty));
  if (!allowed) {
    ws_.ui.error(ws_.text(Msg::SchedInvalidEntry));
    return false;
  }
  int stored = empty ? MissingInt : static_cast<int>(value);
  // A value outside 1..365 days or 1..200 mm comes back as MissingInt, which `empty` then tells
  // apart from a blank entry.
  CheckIntRange(stored, 1, days ? 365 : 200);
  int& entry = days ? copy_.UserIrrDay[n] : copy_.UserIrrDepth[n];
  if (stored == MissingInt && !empty) {
    ws_.ui.message(ws_.text(Msg::ValueOutOfRange));
    // An emptied entry before a filled one would end the list there and lose the rest.
    const int* list = days ? copy_.UserIrrDay : copy_.UserIrrDepth;
    if (n < kMaxEvents && list[n + 1] != MissingInt) return false;
  }
  const bool changed = entry != stored;
  entry = stored;
  return changed;
}

}  // namespace vsk
