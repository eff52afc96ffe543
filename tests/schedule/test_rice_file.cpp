/*
 * Tests the rice schedule file writer and reader and the cell edits that change the irrigation
 * event list. Each test builds a Workspace around a ScriptedUi that records every message shown,
 * fills the 1-based event arrays with SetEvents, and calls WriteRiceScheduleFile,
 * ReadRiceScheduleFile or AdjustRiceScheduleDepth. It then checks the event list through EventsOf,
 * the recorded messages, and the session's schedule status, file name and ScheduleAdjusted flag. A
 * schedule file is a header line followed by one day and depth pair per line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/vskdatafile.h"
#include "schedule/vskriceschedulefile.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::ReadText;
using test::ScriptedUi;
using test::TempDir;
using test::WriteText;

// Clears first so no entry from an earlier list stays behind the new one, then fills from index 1
// because the event arrays are 1-based; the lists passed here have at most kMaxEvents entries.
void SetEvents(IrrigationEvents& ev, const std::vector<std::pair<int, double>>& list) {
  ev.Clear();
  int k = 1;
  for (const auto& [day, depth] : list) {
    ev.IrrEventDay[k] = day;
    ev.IrrEventDepth[k] = depth;
    ++k;
  }
}

// Stops at the first MissingInt day, so anything stored after a gap is not returned; that is why
// the stale entry at index 6 is checked directly further down.
std::vector<std::pair<int, double>> EventsOf(const IrrigationEvents& ev) {
  std::vector<std::pair<int, double>> out;
  for (int k = 1; k <= kMaxEvents && ev.IrrEventDay[k] != MissingInt; ++k)
    out.emplace_back(ev.IrrEventDay[k], ev.IrrEventDepth[k]);
  return out;
}

TEST(RiceScheduleFile, WriteAndReadBackWithLandPreparationDays) {
  TempDir dir;
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  // The days run from -29 upward: land-preparation days are negative and are stored as they stand.
  SetEvents(ws.events, {{-29, 87.0}, {-3, 66.25}, {0, 12.3}, {12, 35.4}, {140, 100}});
  const std::string path = dir.File("rice.sch");
  ASSERT_TRUE(WriteRiceScheduleFile(ws, path));
  // Each line holds the day right-aligned in 5 columns and the depth in 8 columns with one
  // decimal, the same layout as the FormatC pattern used below, with CRLF line ends.
  EXPECT_EQ(ReadText(path),
            "VESKARO 8.0 Schedule Data\r\n"
            "  -29    87.0\r\n"
            "   -3    66.2\r\n"  // 66.25 with one decimal
            "    0    12.3\r\n"
            "   12    35.4\r\n"
            "  140   100.0\r\n");
  // A successful write marks the schedule as saved, records its path and moves the session folder
  // to the file's directory.
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsSaved);
  EXPECT_EQ(ws.session.File(DataKind::Schedule), path);
  EXPECT_EQ(ws.session.CurrentFolder[static_cast<int>(FolderKind::Session)], dir.path());

  Workspace back(ui, {2026, 12, 10});
  // Five events are read, so index 6 lies past the file's list; reading must reset it to
  // MissingInt.
  back.events.IrrEventDay[6] = 200;  // a stale entry beyond the file's list
  back.events.IrrEventDepth[6] = 1;
  ASSERT_TRUE(ReadRiceScheduleFile(back, path));
  EXPECT_EQ(EventsOf(back.events),
            (std::vector<std::pair<int, double>>{
                {-29, 87.0}, {-3, 66.2}, {0, 12.3}, {12, 35.4}, {140, 100}}));
  EXPECT_EQ(back.events.IrrEventDay[6], MissingInt);
  // After a read the schedule counts as adjusted, which makes a rice run replay these events
  // instead of scheduling its own.
  EXPECT_TRUE(back.session.ScheduleAdjusted);
  EXPECT_EQ(back.session.StatusOf(DataKind::Schedule), dsSaved);
  EXPECT_EQ(back.session.File(DataKind::Schedule), path);
  EXPECT_TRUE(ui.shown.empty());
}

TEST(RiceScheduleFile, ReadsDryScheduleFilesAndEmptyLists) {
  TempDir dir;
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  const std::string dry = dir.File("dry.sch");
  // The header of a dry-crop schedule is accepted too, as are LF line ends, a space-separated tail
  // after the two numbers, an integer depth and a trailing blank line.
  WriteText(dry, "VESKARO 8.0 Crop Schedule Data\n   12    35.4\n   20 40 rest of line\n\n");
  ASSERT_TRUE(ReadRiceScheduleFile(ws, dry));
  EXPECT_EQ(EventsOf(ws.events), (std::vector<std::pair<int, double>>{{12, 35.4}, {20, 40}}));

  const std::string empty = dir.File("empty.sch");
  // A file with only a header gives an empty list and still marks the schedule as adjusted.
  WriteText(empty, "VESKARO 8.0 Schedule Data\r\n");
  ASSERT_TRUE(ReadRiceScheduleFile(ws, empty));
  EXPECT_TRUE(EventsOf(ws.events).empty());
  EXPECT_TRUE(ws.session.ScheduleAdjusted);
}

TEST(RiceScheduleFile, RefusesMoreThan370Events) {
  TempDir dir;
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  std::string text = "VESKARO 8.0 Schedule Data\r\n";
  // Exactly kMaxEvents lines with days -29 up to kMaxEvents - 30: the limit itself reads without a
  // message.
  for (int k = 1; k <= kMaxEvents; ++k) text += FormatC("%5d%8.1f\r\n", k - 30, 9.0);
  const std::string path = dir.File("long.sch");
  WriteText(path, text);
  ASSERT_TRUE(ReadRiceScheduleFile(ws, path));
  EXPECT_EQ(ws.events.IrrEventDay[1], -29);
  EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], kMaxEvents - 30);
  EXPECT_TRUE(ui.shown.empty());
  const std::string longer = dir.File("longer.sch");
  // One line more makes the read fail; the check at the end shows that the list from the previous
  // read is still in place.
  WriteText(longer, text + FormatC("%5d%8.1f\r\n", kMaxEvents - 29, 9.0));
  EXPECT_FALSE(ReadRiceScheduleFile(ws, longer));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error reading data from file " + longer});
  EXPECT_EQ(ws.events.IrrEventDay[kMaxEvents], kMaxEvents - 30);
}

TEST(RiceScheduleFile, BadFilesFailAndChangeNothing) {
  TempDir dir;
  const std::string missing = dir.File("none.sch");
  struct Case {
    const char* name;
    const char* content;  // nullptr: no file
    std::string message;
  };
  // Only this message ends with the file path, which is appended once the case's file exists.
  const std::string readError = "Error reading data from file ";
  const Case cases[] = {
      {"no file", nullptr,
       "Error opening file " + missing +
           "\rProbable cause: file does not exist\rCause: No such file or directory"},
      {"empty file", "", "This file is not a valid VESKARO file"},
      {"old version", "VESKARO 6.0 Schedule Data\r\n   1  10.0\r\n",
       "This file is not a valid VESKARO file"},
      {"depth missing", "VESKARO 8.0 Schedule Data\r\n   12\r\n", readError},
      {"real day", "VESKARO 8.0 Schedule Data\r\n  1.5    10.0\r\n", readError},
      {"text after a number", "VESKARO 8.0 Schedule Data\r\n   12  10.0abc\r\n", readError},
      {"not a number", "VESKARO 8.0 Schedule Data\r\n   12    35.4\r\n  x 1\r\n", readError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    Workspace ws(ui, {2026, 12, 10});
    // This one event, the cleared flag and the dsNone status must survive every failed read.
    SetEvents(ws.events, {{3, 30}});
    std::string path = missing;
    std::string message = c.message;
    if (c.content) {
      path = dir.File("bad.sch");
      WriteText(path, c.content);
      if (message == readError) message += path;
    }
    EXPECT_FALSE(ReadRiceScheduleFile(ws, path));
    EXPECT_EQ(ui.TextsOf("error"), std::vector<std::string>{message});
    EXPECT_EQ(EventsOf(ws.events), (std::vector<std::pair<int, double>>{{3, 30}}));
    EXPECT_FALSE(ws.session.ScheduleAdjusted);
    EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsNone);
  }
}

TEST(RiceScheduleFile, FailedWriteIsReported) {
  TempDir dir;
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  // A plain file named "plain" is used as if it were a folder, so opening a file beneath it fails
  // with "Not a directory".
  const std::string notAFolder = dir.File("plain");
  WriteText(notAFolder, "old");
  const std::string path = notAFolder + "/rice.sch";
  SetEvents(ws.events, {{1, 10}});
  EXPECT_FALSE(WriteRiceScheduleFile(ws, path));
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error writing data to file " + path +
                                     "\rPossible causes: invalid target drive/dir or file is "
                                     "read-only\rCause: Not a directory"});
  // The failed write leaves the existing file as it was and leaves the session's status and
  // untitled file name unchanged.
  EXPECT_EQ(ReadText(notAFolder), "old");
  EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), dsNone);
  EXPECT_EQ(ws.session.File(DataKind::Schedule), kUntitled);
}

TEST(RiceScheduleAdjustment, CellEdits) {
  struct Case {
    const char* name;
    const char* dayText;
    const char* entered;
    const char* oldText;
    bool irrigationFormat;
    RiceAdjustment result;
    const char* message;  // kind:text or nullptr
    std::vector<std::pair<int, double>> after;
  };
  // In these cases the day text may carry spaces or be "End" for the harvest row. An empty entry
  // deletes an event only when irrigationFormat is true; when it is false the empty entry is
  // invalid. A number outside the accepted range, here 250 or -5, is reported as a message rather
  // than an error.
  const std::vector<std::pair<int, double>> before = {{-4, 87}, {10, 50}};
  const Case cases[] = {
      {"add 60 mm on day 20",
       "20",
       " 60 ",
       "0.0",
       false,
       RiceAdjustment::Applied,
       nullptr,
       {{-4, 87}, {10, 50}, {20, 60}}},
      {"empty deletes in the irrigation format",
       "10",
       "",
       "50.0",
       true,
       RiceAdjustment::Applied,
       nullptr,
       {{-4, 87}}},
      {"0 deletes", "-4", "0", "87.0", true, RiceAdjustment::Applied, nullptr, {{10, 50}}},
      {"add on a land-preparation day",
       " -2",
       "20",
       "0.0",
       false,
       RiceAdjustment::Applied,
       nullptr,
       {{-4, 87}, {-2, 20}, {10, 50}}},
      {"change on day 0",
       "0",
       "12.5",
       "",
       false,
       RiceAdjustment::Applied,
       nullptr,
       {{-4, 87}, {0, 12.5}, {10, 50}}},
      {"delete a day without irrigation", "3", "0", "5.0", true, RiceAdjustment::Applied, nullptr,
       before},
      {"empty in the daily format", "10", "  ", "50.0", false, RiceAdjustment::Rejected,
       "error:Invalid entry", before},
      {"not a number", "10", "5x", "50.0", true, RiceAdjustment::Rejected, "error:Invalid entry",
       before},
      {"250 is out of range", "10", "250", "50.0", true, RiceAdjustment::Rejected,
       "message:Value out of range", before},
      {"negative is out of range", "10", "-5", "50.0", false, RiceAdjustment::Rejected,
       "message:Value out of range", before},
      {"0 over 0 in the daily format", "5", "0", "0.0", false, RiceAdjustment::Unchanged, nullptr,
       before},
      {"the harvest row", "End", "30", "", true, RiceAdjustment::Failed,
       "message:Error; please report!!", before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    Workspace ws(ui, {2026, 12, 10});
    SetEvents(ws.events, before);
    EXPECT_EQ(AdjustRiceScheduleDepth(ws, c.dayText, c.entered, c.oldText, c.irrigationFormat),
              c.result);
    EXPECT_EQ(EventsOf(ws.events), c.after);
    std::vector<std::string> shown;
    for (const auto& s : ui.shown) shown.push_back(s.kind + ":" + s.text);
    EXPECT_EQ(shown, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    // Only Applied sets ScheduleAdjusted and the dsChanged status, even when the list itself does
    // not change, as in the day-3 delete case; Unchanged, Rejected and Failed leave both
    // untouched.
    const bool applied = c.result == RiceAdjustment::Applied;
    EXPECT_EQ(ws.session.ScheduleAdjusted, applied);
    EXPECT_EQ(ws.session.StatusOf(DataKind::Schedule), applied ? dsChanged : dsNone);
  }
}

TEST(RiceScheduleAdjustment, FullListRefusesAFurtherIrrigation) {
  ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  std::vector<std::pair<int, double>> full;
  // Days 2, 4, … up to 2 x kMaxEvents fill every slot.
  for (int k = 1; k <= kMaxEvents; ++k) full.push_back({2 * k, 10});
  SetEvents(ws.events, full);
  // Day 800 lies past the last event and day 3 falls between days 2 and 4; both would need a new
  // slot, so each is refused with exactly one message.
  for (const char* day : {"800", "3"}) {
    ui.Clear();
    EXPECT_EQ(AdjustRiceScheduleDepth(ws, day, "30", "0.0", false), RiceAdjustment::Rejected);
    EXPECT_EQ(EventsOf(ws.events), full);
    EXPECT_EQ(ui.TextsOf("message").size(), 1u);
  }
  // Day 4 already holds the second event, so changing its depth needs no new slot and is applied
  // in place.
  EXPECT_EQ(AdjustRiceScheduleDepth(ws, "4", "30", "10.0", false), RiceAdjustment::Applied);
  EXPECT_EQ(ws.events.IrrEventDepth[2], 30);
}

}  // namespace
}  // namespace vsk
