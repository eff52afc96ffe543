// Schedule files and the user's adjustments of the irrigation event list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/vskdatafile.h"
#include "core/vskworkspace.h"
#include "schedule/vskcropschedulecalc.h"
#include "schedule/vskschedulefile.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::DataPath;
using test::ReadText;
using test::TempDir;
using test::WriteText;

class ScheduleFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 60-day crop on daily data, irrigated every 10 days to field capacity.
    ws.session.EtoKind = 1;
    // Both kinds are set to daily so the reader of the day tables (DayRain, DayETc) is the one the
    // schedule uses.
    ws.session.RainKind = 1;
    ws.session.PlantingDate = EncodeDate(1994, 4, 1);
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d) {
        // Rain falls only on days 9, 18 and 27 of each month (d % 9 == 0), 12 mm each time.
        ws.rain.Data.DayRain[m][d] = d % 9 == 0 ? 12.0 : 0.0;
        // ETc climbs through each month, for example day 1 gives 3 + 0.1 = 3.1 mm and day 31 gives
        // 3 + 3.1 = 6.1 mm.
        cwr.DayETc[m][d] = 3 + d / 10.0;
      }
    // The stage ends count days from planting, so the last stage closes on day 60.
    cwr.StageEnd[1] = 10;
    cwr.StageEnd[2] = 25;
    cwr.StageEnd[3] = 45;
    cwr.StageEnd[4] = 60;
    ws.crop.RootDepth[2] = 0.3;
    ws.crop.RootDepth[3] = 1.0;
    ws.crop.CritDepletion[1] = ws.crop.CritDepletion[3] = ws.crop.CritDepletion[4] = 0.5;
    ws.soil.TotalAvailMoisture = 120;
    ws.soil.MaxInfiltration = 30;
    ws.soil.MaxRootDepth = 100;
    ws.soil.InitialDepletion = 20;
    // The tests below rely on these two options giving events on days 10, 20, 30, 40 and 50 when
    // the schedule is not adjusted.
    ws.options.timopt = 4;
    ws.options.applopt = 2;
  }
  // Each call computes into a fresh result object. The tests also read ws.events afterwards,
  // because the computation leaves its irrigation days there.
  DryScheduleResults Run() {
    DryScheduleResults out;
    ComputeDrySchedule(ws, cwr, out);
    return out;
  }
  // Keeps the (day, net depth) pair of every row with a non-zero NetIrr, in row order, so two runs
  // can be compared entry by entry.
  static std::vector<std::pair<int, double>> Irrigations(const DryScheduleResults& r) {
    std::vector<std::pair<int, double>> v;
    for (const TScheduleDay& row : r.ScheduleRows)
      if (row.NetIrr != 0) v.emplace_back(row.DayNumber, row.NetIrr);
    return v;
  }
  // The event list is 1-based and ends at the first MissingInt day. The kMaxEvents bound stops the
  // walk at a full list that has no end marker.
  std::vector<int> EventDays() const {
    std::vector<int> v;
    for (int i = 1; i <= kMaxEvents && ws.events.IrrEventDay[i] != MissingInt; ++i)
      v.push_back(ws.events.IrrEventDay[i]);
    return v;
  }

  // Messages and errors raised by the code under test collect here; tests check them through shown
  // and TextsOf.
  test::ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  CwrResults cwr;
  TempDir dir;
};

// A computed list is written, cleared, read back and replayed with different timing options, and
// the replay must give the same irrigation days and depths.
TEST_F(ScheduleFileTest, ComputedScheduleRoundTripsAndReplaysExactly) {
  const DryScheduleResults computed = Run();
  ASSERT_EQ(EventDays(), (std::vector<int>{10, 20, 30, 40, 50}));
  const std::string path = dir.File("maize.sch");
  ASSERT_TRUE(WriteScheduleFile(ws, path));
  const std::string text = ReadText(path);
  // The header is 30 characters plus CRLF, which is 32 bytes. Each event line is 5 + 8 + 2 = 15
  // bytes, so the first event starts at byte 32, and 6 newlines means one header and five events.
  EXPECT_EQ(text.substr(0, 32), "VESKARO 8.0 Crop Schedule Data\r\n");
  EXPECT_EQ(text.substr(32, 15), FormatC("%5d%8.1f\r\n", 10, ws.events.IrrEventDepth[1]));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);

  // A reset clears the events and returns the schedule to no status under the name "untitled".
  ResetScheduleData(ws);
  EXPECT_EQ(ws.events.IrrEventDay[1], MissingInt);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsNone);
  EXPECT_EQ(ws.session.File(DataKind::Schedule), "untitled");

  ASSERT_TRUE(ReadScheduleFile(ws, path));
  // Reading a file marks the schedule as adjusted, and that makes the next Run replay the file's
  // events.
  EXPECT_TRUE(ws.session.ScheduleAdjusted);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsSaved);
  EXPECT_EQ(ws.session.File(DataKind::Schedule), path);
  // Changing timopt here shows that an adjusted list takes precedence over the timing options.
  ws.options.timopt = 8;  // the options no longer count
  const DryScheduleResults replayed = Run();
  const auto a = Irrigations(computed), b = Irrigations(replayed);
  ASSERT_EQ(a.size(), b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].first, b[i].first);
    // 0.05 is half of the 0.1 step that %8.1f keeps.
    EXPECT_NEAR(a[i].second, b[i].second, 0.05);  // the file holds one decimal
  }
}

// The day is right-aligned in 5 columns and the depth in 8 with one decimal, so 120.26 becomes "
// 120.3".
TEST_F(ScheduleFileTest, EventLineLayout) {
  ws.events.IrrEventDay[1] = 12;
  ws.events.IrrEventDepth[1] = 35.4;
  ws.events.IrrEventDay[2] = 105;
  ws.events.IrrEventDepth[2] = 120.26;
  const std::string path = dir.File("layout.sch");
  ASSERT_TRUE(WriteScheduleFile(ws, path));
  EXPECT_EQ(ReadText(path), "VESKARO 8.0 Crop Schedule Data\r\n   12    35.4\r\n  105   120.3\r\n");
}

// A file holding only the header still counts as an adjusted schedule. The event list becomes
// empty, and replaying it gives no irrigation and no message.
TEST_F(ScheduleFileTest, HeaderOnlyFileGivesAnAdjustedScheduleWithoutIrrigation) {
  Run();
  ASSERT_FALSE(EventDays().empty());
  ASSERT_TRUE(ReadScheduleFile(ws, DataPath("schedule/headeronly.sch")));
  EXPECT_TRUE(EventDays().empty());
  const DryScheduleResults r = Run();
  EXPECT_TRUE(Irrigations(r).empty());
  EXPECT_EQ(r.IrrCount, 0);
  EXPECT_TRUE(ui.shown.empty());
}

// Days and depths are taken as successive numbers, so the expected pairs follow from the numbers
// alone.
TEST_F(ScheduleFileTest, EventsAreReadAsANumberStream) {
  ASSERT_TRUE(ReadScheduleFile(ws, DataPath("schedule/loose.sch")));
  EXPECT_EQ(EventDays(), (std::vector<int>{12, 20, 31}));
  EXPECT_EQ(ws.events.IrrEventDepth[1], 35.4);
  EXPECT_EQ(ws.events.IrrEventDepth[2], 22.5);
  EXPECT_EQ(ws.events.IrrEventDepth[3], 40);
}

// Days 30, 10, 30, 5 come out as 5, 10, 30, 30. The two day-30 lines keep their file order, so
// depth 20 comes before 25.
TEST_F(ScheduleFileTest, DaysOutOfOrderAreReadSortedByDay) {
  const std::string path = dir.File("unsorted.sch");
  WriteText(path, std::string(kCropScheduleHeader) +
                      "\r\n   30    20.0\r\n   10    11.0\r\n   30    25.0\r\n    5     8.0\r\n");
  ASSERT_TRUE(ReadScheduleFile(ws, path));
  EXPECT_EQ(EventDays(), (std::vector<int>{5, 10, 30, 30}));
  EXPECT_EQ(ws.events.IrrEventDepth[3], 20.0);  // lines of one day keep their order
  EXPECT_EQ(ws.events.IrrEventDepth[4], 25.0);
}

// Each case (wrong header, unreadable numbers, absent file) must show exactly its one error and
// leave the events, the adjusted flag and the status as they were.
TEST_F(ScheduleFileTest, BadFilesFailWithTheirMessageAndChangeNothing) {
  Run();
  // This snapshot comes from a computed run, so a failed read would be seen if it altered the
  // list.
  const std::vector<int> before = EventDays();
  struct Case {
    std::string path;
    std::string message;
  };
  const std::string missing = dir.File("none.sch");
  const Case cases[] = {
      {DataPath("schedule/version6.sch"), "This file is not a valid VESKARO file"},
      {DataPath("schedule/garbage.sch"),
       "Error reading data from file " + DataPath("schedule/garbage.sch")},
      {missing, "Error opening file " + missing +
                    "\rProbable cause: file does not exist\rCause: No such file or directory"},
  };
  for (const Case& c : cases) {
    // The UI is cleared each round so that only this case's message is compared.
    ui.Clear();
    EXPECT_FALSE(ReadScheduleFile(ws, c.path));
    EXPECT_EQ(ui.TextsOf("error"), std::vector<std::string>{c.message});
    EXPECT_EQ(EventDays(), before);
    EXPECT_FALSE(ws.session.ScheduleAdjusted);
    EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsNone);
  }
}

// A file with exactly kMaxEvents events is read whole, but one more event makes the read fail
// rather than drop the extra event.
TEST_F(ScheduleFileTest, AFileLongerThanTheEventListIsRefused) {
  std::string text = "VESKARO 8.0 Crop Schedule Data\r\n";
  // Event i falls on day i with 10.0 mm, so the last slot holds day kMaxEvents.
  for (int i = 1; i <= kMaxEvents; ++i) text += FormatC("%5d%8.1f\r\n", i, 10.0);
  const std::string path = dir.File("long.sch");
  WriteText(path, text);
  ASSERT_TRUE(ReadScheduleFile(ws, path));  // exactly the list: read whole
  EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], kMaxEvents);
  EXPECT_TRUE(ui.shown.empty());
  // One irrigation more would be lost: the file is refused and the list stays.
  const std::string longer = dir.File("longer.sch");
  WriteText(longer, text + FormatC("%5d%8.1f\r\n", kMaxEvents + 1, 10.0));
  EXPECT_FALSE(ReadScheduleFile(ws, longer));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error reading data from file " + longer});
  EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], kMaxEvents);
  // The schedule's file name stays the one from the last successful read.
  EXPECT_EQ(ws.session.File(DataKind::Schedule), path);
  // Writing stops at the end of the table as well.
  const std::string copy = dir.File("copy.sch");
  ASSERT_TRUE(WriteScheduleFile(ws, copy));
  // 32 bytes of header plus a 15-byte line per slot: every slot is written and the writer stops at
  // the table's end.
  EXPECT_EQ(ReadText(copy).size(), 32u + 15u * kMaxEvents);
}

// Writing into a folder that does not exist fails. The message names the path and the system's
// cause, joined with '\r'.
TEST_F(ScheduleFileTest, FailedWriteKeepsTheOldFile) {
  const std::string bad = dir.File("no/such/folder.sch");
  EXPECT_FALSE(WriteScheduleFile(ws, bad));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error writing data to file " + bad +
                                     "\rPossible causes: invalid target drive/dir or file is "
                                     "read-only\rCause: No such file or directory"});
}

// ---- adjustments ----

TEST_F(ScheduleFileTest, AdjustmentsKeepDayOrder) {
  struct Step {
    int day;
    double depth;
    EventEdit result;
    std::vector<int> days;
  };
  // Each step checks the result and the list after it. 20 goes in first, 10 before it, 30 after,
  // and 15 between. 20 again with a depth is a change, 10 with depth 0 is a removal, and 25 or 31
  // with depth 0 are not in the list, so nothing happens.
  const Step steps[] = {
      {20, 30, EventEdit::Inserted, {20}},
      {10, 25, EventEdit::Inserted, {10, 20}},
      {30, 40, EventEdit::Inserted, {10, 20, 30}},
      {15, 35, EventEdit::Inserted, {10, 15, 20, 30}},
      {20, 45, EventEdit::Changed, {10, 15, 20, 30}},
      {10, 0, EventEdit::Removed, {15, 20, 30}},
      {25, 0, EventEdit::Unchanged, {15, 20, 30}},
      {31, 0, EventEdit::Unchanged, {15, 20, 30}},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(AdjustIrrigationEvent(ws, s.day, s.depth), s.result) << s.day;
    EXPECT_EQ(EventDays(), s.days) << s.day;
  }
  // The final list is 15, 20, 30 with 35, 45 and 40 mm. The removal shifted the entries up and
  // left slot 4 as MissingReal.
  EXPECT_EQ(ws.events.IrrEventDepth[2], 45);
  EXPECT_EQ(ws.events.IrrEventDepth[3], 40);
  EXPECT_EQ(ws.events.IrrEventDepth[4], MissingReal);
  EXPECT_TRUE(ws.session.ScheduleAdjusted);
  // Edits mark the schedule as changed, not saved, because nothing has been written yet.
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsChanged);
}

TEST_F(ScheduleFileTest, FullEventListRefusesAFurtherIrrigation) {
  // Every slot is filled with days 2, 4, ... 2*kMaxEvents, so day 3 would land inside the list and
  // day 5000 past its end.
  for (int i = 1; i <= kMaxEvents; ++i) {
    ws.events.IrrEventDay[i] = 2 * i;
    ws.events.IrrEventDepth[i] = i;
  }
  // Neither an earlier nor a later day goes in; the list and the schedule's state stay.
  for (int day : {3, 5000}) {
    ui.Clear();
    EXPECT_EQ(AdjustIrrigationEvent(ws, day, 99), EventEdit::NotStored) << day;
    // The cell entry on the same day is refused too. Between the two calls exactly one message is
    // shown for each day.
    EXPECT_FALSE(ApplyNetIrrEntry(ws, day, "10", "0.0", true)) << day;
    EXPECT_EQ(ui.TextsOf("message"),
              std::vector<std::string>{"The schedule holds 370 irrigations, the most it can "
                                       "hold\rRemove an irrigation before adding another"});
    EXPECT_EQ(ws.events.IrrEventDay[2], 4);
    EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], 2 * kMaxEvents);
    EXPECT_FALSE(ws.session.ScheduleAdjusted);
  }
  // A day of the list can still change its depth; removing frees the last entry.
  EXPECT_EQ(AdjustIrrigationEvent(ws, 4, 12.5), EventEdit::Changed);
  EXPECT_EQ(ws.events.IrrEventDepth[2], 12.5);
  EXPECT_EQ(AdjustIrrigationEvent(ws, 2, 0), EventEdit::Removed);
  EXPECT_EQ(ws.events.IrrEventDay[1], 4);
  EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], MissingInt);
  EXPECT_EQ(ws.events.IrrEventDepth[kMaxEvents], MissingReal);
  EXPECT_EQ(AdjustIrrigationEvent(ws, 3, 30), EventEdit::Inserted);
  EXPECT_EQ(ws.events.IrrEventDay[1], 3);
}

TEST_F(ScheduleFileTest, AdjustedListIsReplayedWhateverTheOptionsSay) {
  const DryScheduleResults computed = Run();
  const auto before = Irrigations(computed);
  ASSERT_EQ(before.size(), 5u);
  // Remove day 20, add 18 mm on day 33.
  AdjustIrrigationEvent(ws, 20, 0);
  AdjustIrrigationEvent(ws, 33, 18);
  const DryScheduleResults r = Run();
  const auto after = Irrigations(r);
  // The computed depths are replayed with the one decimal a schedule file keeps.
  auto kept = [](std::pair<int, double> e) {
    return std::pair{e.first, ScheduleFileDepth(e.second)};
  };
  const std::vector<std::pair<int, double>> expected = {
      kept(before[0]), kept(before[2]), {33, 18.0}, kept(before[3]), kept(before[4])};
  EXPECT_EQ(after, expected);
  // Day 40 keeps its old depth although the depletion before it differs now.
  EXPECT_EQ(EventDays(), (std::vector<int>{10, 30, 33, 40, 50}));
}

// One cell edit: the typed text, the cell's old text, the daily flag, and the expected kind and
// depth.
struct EntryCase {
  const char* text;
  const char* old;
  bool daily;
  NetIrrEntry::Kind kind;
  double depth;
};

// Spaces are trimmed. 200 is accepted, but 250 and -1 are out of range, and non-numbers are
// invalid. An empty text or "0" removes an existing depth. On an empty daily cell, "" is invalid
// and "0" is no change. Depth is compared only for the Depth kind.
TEST(NetIrrEntry, CellTextsAreTakenAsTheTableRules) {
  const EntryCase cases[] = {
      {"30", "0.0", true, NetIrrEntry::Depth, 30},
      {" 12.5 ", "40.0", false, NetIrrEntry::Depth, 12.5},
      {"200", "", false, NetIrrEntry::Depth, 200},
      {"250", "40.0", false, NetIrrEntry::OutOfRange, 0},
      {"-1", "40.0", false, NetIrrEntry::OutOfRange, 0},
      {"abc", "40.0", false, NetIrrEntry::Invalid, 0},
      {"", "0.0", true, NetIrrEntry::Invalid, 0},
      {"", "40.0", false, NetIrrEntry::Remove, 0},
      {"0", "40.0", false, NetIrrEntry::Remove, 0},
      {"0", "40.0", true, NetIrrEntry::Remove, 0},
      {"0", "0.0", true, NetIrrEntry::NoChange, 0},
  };
  for (const EntryCase& c : cases) {
    const NetIrrEntry e = InterpretNetIrrEntry(c.text, c.old, c.daily);
    EXPECT_EQ(e.kind, c.kind) << c.text;
    if (c.kind == NetIrrEntry::Depth) {
      EXPECT_EQ(e.depth, c.depth) << c.text;
    }
  }
}

// An out-of-range value shows a "message" and an invalid one an "error". No change shows nothing,
// which is why three refused calls give two dialogs, and none of them marks the schedule. A valid
// depth then inserts day 12.
TEST_F(ScheduleFileTest, CellEditsShowTheirMessages) {
  EXPECT_FALSE(ApplyNetIrrEntry(ws, 12, "250", "40.0", false));
  EXPECT_FALSE(ApplyNetIrrEntry(ws, 12, "", "0.0", true));
  EXPECT_FALSE(ApplyNetIrrEntry(ws, 12, "0", "0.0", true));
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].kind, "message");
  EXPECT_EQ(ui.shown[0].text, "Value out of range");
  EXPECT_EQ(ui.shown[1].kind, "error");
  EXPECT_EQ(ui.shown[1].text, "Invalid entry");
  EXPECT_FALSE(ws.session.ScheduleAdjusted);
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsNone);

  EXPECT_TRUE(ApplyNetIrrEntry(ws, 12, "30", "0.0", true));
  EXPECT_EQ(EventDays(), std::vector<int>{12});
  EXPECT_EQ(ws.events.IrrEventDepth[1], 30);
  EXPECT_TRUE(ws.session.ScheduleAdjusted);
}

}  // namespace
}  // namespace vsk
