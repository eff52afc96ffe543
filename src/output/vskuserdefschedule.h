// The rules of the user-defined schedule dialog, without any window: the dialog edits a copy of
// the user-defined timing and depth tables (days after planting and net depths of the 1st, 2nd,
// ... irrigation) in a table of 50 rows, can take over the irrigations of the schedule last
// computed, and hands the copy back to the tables only when the user accepts it.
#pragma once

#include "core/vskscheduledata.h"
#include "output/vsksheet.h"

namespace vsk {

struct Workspace;

// Which list the dialog was opened for: that column is edited, the other is shown in grey.
enum class UserDefColumn { Days = 1, Depths = 2 };

inline constexpr int kUserDefRows = 50;

class UserDefScheduleSheet : public Sheet {
 public:
  UserDefScheduleSheet(Workspace& ws, UserDefColumn column);

  // A fresh copy of the user tables, for the column given.
  void Begin(UserDefColumn column);
  // The irrigations of the event list, from the first entry up to the first empty day, become
  // the first entries of the copy (depths rounded to whole millimetres, halves to the even
  // neighbour); the entries after them keep their values.
  void LoadCurrentSchedule();
  // The copy replaces the user tables.
  void Accept() const;
  const UserIrrigationTables& Copy() const { return copy_; }
  UserDefColumn Column() const { return column_; }

  TableContent Content(int tab) override;
  int EntryLength(int, int, int) const override { return 3; }
  std::string EntryPattern() const override { return "[0-9]*"; }
  // Row 2 + n - 1 holds entry n. Checks order and gaps ("Invalid entry"), then the range
  // ("Value out of range": the entry is emptied, unless a later entry holds a value, where the
  // gap would end the list early; then it keeps its value). True when the copy changed.
  bool CellEdited(int tab, int row, int column, std::string_view text, std::string_view before,
                  bool fromPaste) override;
  int VisibleRows() const override { return 16; }

 private:
  bool DayAllowed(int n, bool empty, long long value) const;
  bool DepthAllowed(int n, bool empty) const;

  Workspace& ws_;
  UserDefColumn column_;
  UserIrrigationTables copy_;
};

// The nearest whole number, halves to the even neighbour (34.5 gives 34, 35.5 gives 36).
int RoundHalfEven(double value);

}  // namespace vsk
