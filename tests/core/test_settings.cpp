/*
 * Checks the settings layer, from the INI text up to the options, folders and session state that a
 * Workspace holds. The IniFile tests fix the reading rules: names match without regard to case,
 * the first section and key win, hex values are limited to 32 bits and only a dot is a decimal
 * separator. They also fix the writing rules: unknown text is kept, lines end in CRLF, and blanks
 * and quotes survive. The settings tests run ReadOptions, WriteOptions, ReadFolders, WriteFolders
 * and WriteWelcomeFlags on files in a temporary folder, and check that a failed read or write
 * leaves both memory and the file on disk as they were. The last tests show that two Workspaces
 * share no state, and how SessionState moves a data kind between none, saved and changed.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "core/vskini.h"
#include "core/vsksettings.h"
#include "core/vskworkspace.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::ReadText;
using test::TempDir;
using test::WriteText;

// CRLF and bare LF endings are both accepted. Section and key names match without case, so the
// later "[main]" is a second copy of "[Main]", and a read never reaches it.
TEST(IniFile, ValuesFollowTheReadingRules) {
  IniFile ini;
  ini.LoadText(
      "[Main]\r\n"
      "Text = \"quoted value\" \r\n"
      "int1=42\n"
      "INT1=7\n"
      "hex=0x1F\n"
      "hexneg=0xFFFFFFFF\n"
      "hexlong=0x123456789\n"
      "bad=12abc\n"
      "real=2.5E-1\n"
      "comma=2,5\n"
      "flag=5\n"
      "[main]\n"
      "other=1\n");
  // The surrounding quotes, the blank after the closing quote and the blanks around "=" are all
  // dropped from the value.
  EXPECT_EQ(ini.ReadString("MAIN", "text", "-"), "quoted value");
  EXPECT_EQ(ini.ReadInteger("main", "Int1", 0), 42);  // the first of two keys counts
  EXPECT_EQ(ini.ReadInteger("main", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInteger("main", "hexneg", 0), -1);  // 32 bits
  // 0x123456789 has nine hex digits, which need 33 bits, so the read falls back to the default 9,
  // just as the trailing letters of "12abc" do.
  EXPECT_EQ(ini.ReadInteger("main", "hexlong", 9), 9);
  EXPECT_EQ(ini.ReadInteger("main", "bad", 9), 9);
  // The exponent form is read: 2.5E-1 is 2.5 × 0.1 = 0.25. "2,5" is no number at all, so the
  // default 3.0 stays.
  EXPECT_DOUBLE_EQ(ini.ReadReal("main", "real", 0), 0.25);
  EXPECT_DOUBLE_EQ(ini.ReadReal("main", "comma", 3.0), 3.0);
  // Any nonzero integer reads as true; here the value is 5.
  EXPECT_TRUE(ini.ReadBool("main", "flag", false));
  EXPECT_EQ(ini.ReadInteger("main", "other", 0), 0);  // only the first section counts
  EXPECT_EQ(ini.ReadString("none", "text", "def"), "def");
}

TEST(IniFile, WritingKeepsUnknownSectionsAndKeys) {
  IniFile ini;
  ini.LoadText(
      "; comment\n[Unknown]\nkeep=me\n\n[Rain options]\nermethod=1\nmine=2\n\n[Tail]\nx=1\n");
  // An existing key is found without case but is rewritten with the spelling of the call, so
  // "ermethod=1" becomes "ERMETHOD=3" while the section header keeps its own spelling. A new key
  // goes after the section's last key and before its blank line. A new section goes at the end,
  // after a blank line. Every line comes out with CRLF, the comment line included.
  ini.WriteInteger("rain options", "ERMETHOD", 3);
  ini.WriteInteger("Rain options", "erfixperc", 70);
  ini.WriteString("New section", "k", "v");
  EXPECT_EQ(ini.Text(),
            "; comment\r\n[Unknown]\r\nkeep=me\r\n\r\n[Rain options]\r\nERMETHOD=3\r\nmine=2\r\n"
            "erfixperc=70\r\n\r\n[Tail]\r\nx=1\r\n\r\n[New section]\r\nk=v\r\n");
}

// Each test gets a scripted UI, a workspace built with a fixed date, and a temporary folder for
// its files.
class SettingsTest : public ::testing::Test {
 protected:
  test::ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  TempDir dir;
};

// A settings file that does not exist is no error. Every option is reset to its default, so the 5
// and 9 set first become deplram 80 and puddletwd 0, and userdefpuddlepercrate becomes 3.0.
TEST_F(SettingsTest, MissingFileGivesDefaultsAndSuccess) {
  Options o;
  o.deplram = 5;
  o.puddletwd = 9;
  EXPECT_TRUE(ReadOptions(dir.File("VESKARO.INI"), o, false, false, ws.texts));
  EXPECT_EQ(o.deplram, 80);
  EXPECT_EQ(o.puddletwd, 0);
  EXPECT_DOUBLE_EQ(o.userdefpuddlepercrate, 3.0);
}

// A settings file that exists but cannot be read (here a regular file whose reading fails)
// is an error and changes nothing; the folders stay as well.
TEST_F(SettingsTest, UnreadableFileFailsAndKeepsTheValuesInMemory) {
  // The assertion makes sure the path exists, so the failure below comes from reading it and not
  // from the missing-file case, which would succeed.
  const std::string unreadable = "/proc/self/mem";
  ASSERT_TRUE(DataFileExists(unreadable));
  Options o;
  o.deplram = 5;
  o.puddletwd = 9;
  o.showetoinfo = false;
  EXPECT_FALSE(ReadOptions(unreadable, o, false, false, ws.texts));
  EXPECT_EQ(o.deplram, 5);
  EXPECT_EQ(o.puddletwd, 9);
  EXPECT_FALSE(o.showetoinfo);
  SessionState session;
  session.DefaultFolder[0] = "/data/climate";
  EXPECT_FALSE(ReadFolders(unreadable, session, ws.texts));
  EXPECT_EQ(session.DefaultFolder[0], "/data/climate");
}

TEST_F(SettingsTest, ReadsEveryTypeWithItsRules) {
  const std::string file = dir.File("VESKARO.INI");
  WriteText(file,
            "[Climate/ETo options]\r\nshowgeneralinfo=0\r\nshowetoinfo=0\r\nestimateall=1\r\n"
            "newtempnotaverage=0\r\nsunshineunit=7\r\nwindaskmday=0\r\n"
            "[Rain options]\r\nermethod=258\r\nraina=0,6\r\nrainc=0.65\r\nrainb=0x10\r\n"
            "[Crop scheduling options]\r\ndeplram=300\r\ntimfixint3=12\r\n"
            "[Rice scheduling options]\r\nricetfixedany31=25\r\nriceafixedany22=3\r\n");
  Options o;
  ASSERT_TRUE(ReadOptions(file, o, false, false, ws.texts));
  EXPECT_FALSE(o.showgeneralinfo);
  EXPECT_FALSE(o.showetoinfo);
  EXPECT_TRUE(o.estimateall);
  EXPECT_TRUE(o.newtempnotaverage);  // forced on by estimateall
  EXPECT_EQ(o.sunshineunit, SunshineUnit::Fraction);
  EXPECT_FALSE(o.windaskmday);
  EXPECT_EQ(o.ermethod, 2);        // 258 modulo 256
  EXPECT_DOUBLE_EQ(o.raina, 0.5);  // a comma is no decimal separator
  EXPECT_DOUBLE_EQ(o.rainc, 0.65);
  EXPECT_EQ(o.rainb, 16);
  // deplram wraps by 256 the same way ermethod does: 300 − 256 = 44.
  EXPECT_EQ(o.deplram, 44);
  // The digits at the end of a key name pick the array element. timfixint3 sets timfixint[3], and
  // ricetfixedany31 sets ricetfixedany1[3], so that name carries both the array and the index.
  EXPECT_EQ(o.timfixint[3], 12);
  EXPECT_EQ(o.ricetfixedany1[3], 25);
  EXPECT_EQ(o.riceafixedany2[2], 3);
  // No land-preparation section: its defaults.
  EXPECT_EQ(o.puddletwd, 0);
  EXPECT_DOUBLE_EQ(o.userdefpuddlepercrate, 3.0);

  // Values are written in their settled form: sunshine unit code 3 for the 7 that was read, raina
  // with a dot, and deplram 44. The land-preparation section, absent from the file that was read,
  // is written with its defaults.
  ASSERT_TRUE(WriteOptions(file, o, ws.texts));
  IniFile ini;
  ASSERT_TRUE(ini.Load(file));
  EXPECT_EQ(ini.ReadString("Climate/ETo options", "sunshineunit", ""), "3");
  EXPECT_EQ(ini.ReadString("Rain options", "raina", ""), "0.5");
  EXPECT_EQ(ini.ReadString("Crop scheduling options", "deplram", ""), "44");
  EXPECT_EQ(ini.ReadString("Land preparation options", "userdefpuddlepercrate", ""), "3");

  // Reading the written file gives the same values again, so a write followed by a read changes
  // nothing.
  Options back;
  ASSERT_TRUE(ReadOptions(file, back, false, false, ws.texts));
  EXPECT_EQ(back.deplram, 44);
  EXPECT_EQ(back.sunshineunit, SunshineUnit::Fraction);
  EXPECT_EQ(back.ricetfixedany1[3], 25);
}

// Each sunshine unit has its code in the file, radiation the fourth; codes are written back as
// read.
TEST_F(SettingsTest, SunshineUnitCodesRoundTrip) {
  const std::string file = dir.File("VESKARO.INI");
  const SunshineUnit units[] = {SunshineUnit::Hours, SunshineUnit::Percent, SunshineUnit::Fraction,
                                SunshineUnit::Radiation};
  // Codes 1 to 4 map in order to Hours, Percent, Fraction and Radiation. Each code is read from a
  // fresh file, written back, and then checked as raw text.
  for (int code = 1; code <= 4; ++code) {
    SCOPED_TRACE(code);
    WriteText(file, "[Climate/ETo options]\r\nsunshineunit=" + std::to_string(code) + "\r\n");
    Options o;
    ASSERT_TRUE(ReadOptions(file, o, false, false, ws.texts));
    EXPECT_EQ(o.sunshineunit, units[code - 1]);
    ASSERT_TRUE(WriteOptions(file, o, ws.texts));
    IniFile ini;
    ASSERT_TRUE(ini.Load(file));
    EXPECT_EQ(ini.ReadString("Climate/ETo options", "sunshineunit", ""), std::to_string(code));
  }
}

TEST_F(SettingsTest, OnlyTheSettingsFileSetsTheWelcomeFlags) {
  const std::string session = dir.File("crops.ses");
  // This file sets both flags to 0, yet ReadOptions leaves them true, because its name is not the
  // settings file name.
  WriteText(session, "[Climate/ETo options]\r\nshowgeneralinfo=0\r\nshowetoinfo=0\r\ntimopt=3\r\n");
  Options o;
  ASSERT_TRUE(ReadOptions(session, o, false, false, ws.texts));
  EXPECT_TRUE(o.showgeneralinfo);
  EXPECT_TRUE(o.showetoinfo);

  const std::string settings = dir.File("veskaro.ini");  // the name is compared without case
  WriteText(settings, "[Climate/ETo options]\r\nshowgeneralinfo=0\r\nshowetoinfo=0\r\n");
  ASSERT_TRUE(ReadOptions(settings, o, false, false, ws.texts));
  EXPECT_FALSE(o.showgeneralinfo);
  EXPECT_FALSE(o.showetoinfo);

  // "Reset to defaults": the stored welcome flag stays, the info flag becomes true.
  o.deplram = 1;
  // With the third argument true, the other options go back to their defaults (deplram from 1 back
  // to 80), while the flags follow the rule in the comment above.
  ASSERT_TRUE(ReadOptions(settings, o, true, false, ws.texts));
  EXPECT_FALSE(o.showgeneralinfo);
  EXPECT_TRUE(o.showetoinfo);
  EXPECT_EQ(o.deplram, 80);

  // Writing options never writes the two flags; WriteWelcomeFlags does.
  const std::string fresh = dir.File("fresh.ini");
  // fresh.ini does not exist before this write, so any flag text in it could only come from one of
  // these two calls.
  ASSERT_TRUE(WriteOptions(fresh, o, ws.texts));
  EXPECT_EQ(ReadText(fresh).find("showgeneralinfo"), std::string::npos);
  ASSERT_TRUE(WriteWelcomeFlags(fresh, o, ws.texts));
  EXPECT_NE(ReadText(fresh).find("showgeneralinfo=0"), std::string::npos);
}

TEST_F(SettingsTest, LandPreparationOnlyLeavesOtherOptions) {
  const std::string file = dir.File("other.ini");
  WriteText(
      file,
      "[Crop scheduling options]\r\ntimopt=5\r\n[Land preparation options]\r\npuddletwd=7\r\n");
  Options o;
  o.timopt = 3;
  // With the fourth argument true, only the land-preparation section is taken. timopt keeps its 3
  // although the file says 5, while puddletwd becomes 7.
  ASSERT_TRUE(ReadOptions(file, o, false, true, ws.texts));
  EXPECT_EQ(o.timopt, 3);
  EXPECT_EQ(o.puddletwd, 7);
}

TEST_F(SettingsTest, FoldersAreReadAndCurrentFoldersFollow) {
  const std::string file = dir.File("VESKARO.INI");
  // The section and key names differ in case from one line to the next, and the soil value has
  // blanks on both sides; both are accepted, and the blanks are dropped.
  WriteText(file,
            "[File Locations]\r\nCrop Directory=/data/crops\r\nsoil directory= /data/soils \r\n");
  ASSERT_TRUE(ReadFolders(file, ws.session, ws.texts));
  EXPECT_EQ(ws.session.Default(FolderKind::Crop), "/data/crops");
  // Reading a default folder also sets the current folder of the same kind. A kind absent from the
  // file leaves its current folder empty.
  EXPECT_EQ(ws.session.Current(FolderKind::Soil), "/data/soils");
  EXPECT_EQ(ws.session.Current(FolderKind::Rain), "");
  ws.session.Default(FolderKind::Reports) = "/data/reports";
  // A default folder set only in memory is written, and a fresh SessionState reads it back
  // together with the folder that came from the file.
  ASSERT_TRUE(WriteFolders(file, ws.session, ws.texts));
  SessionState other;
  ASSERT_TRUE(ReadFolders(file, other, ws.texts));
  EXPECT_EQ(other.Default(FolderKind::Reports), "/data/reports");
  EXPECT_EQ(other.Default(FolderKind::Crop), "/data/crops");
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileWhole) {
  const std::string file = dir.File("VESKARO.INI");
  WriteText(file, "[Rain options]\r\nermethod=1\r\n");
  {
    // The file-size limit makes the write of the new content fail, also for root.
    test::FileSizeLimit limit(64);
    Options o;
    EXPECT_FALSE(WriteOptions(file, o, ws.texts));
  }
  // The old content is intact byte for byte, and the folder holds only that file. So a failed
  // write neither truncates the target nor leaves its temporary copy behind.
  EXPECT_EQ(ReadText(file), "[Rain options]\r\nermethod=1\r\n");
  EXPECT_EQ(test::FilesIn(dir.path()), 1u);  // no temporary file left behind
}

TEST_F(SettingsTest, FailedWriteThroughAMissingFolder) {
  // A folder that cannot hold the temporary file: the write fails and nothing is created.
  const std::string file = dir.File("gone/VESKARO.INI");
  Options o;
  // The parent folder "gone" does not exist. The write reports failure and creates no file.
  EXPECT_FALSE(WriteOptions(file, o, ws.texts));
  EXPECT_FALSE(DataFileExists(file));
}

// A settings file that cannot be one (a folder, a file that is not text, one far larger than
// any settings file) is an error that says why; the options in memory stay.
TEST_F(SettingsTest, FileThatIsNoSettingsFileSaysWhy) {
  const std::string binary = dir.File("binary.INI");
  // The first 28 characters are the two text lines; the last two are a null byte and a control
  // byte, which make the reader call the file not text.
  WriteText(binary, std::string("[Rain options]\r\nermethod=1\r\n\0\x01\x02", 30));
  const std::string large = dir.File("large.INI");
  // 28 bytes of text plus 1 << 20 = 1048576 semicolons give 1048604 bytes, the size that the
  // message below reports against the 1048576-byte read limit.
  WriteText(large, "[Rain options]\r\nermethod=1\r\n" + std::string(1 << 20, ';'));
  const std::string folder = dir.File("folder.INI");
  std::filesystem::create_directory(folder);
  struct Case {
    std::string path;
    std::string message;
  } cases[] = {
      {binary, "Cause: the file is not a text file"},
      {large,
       "Cause: the file holds 1048604 bytes, far more than any VESKARO file (at most "
       "1048576 bytes are read)"},
      {folder, "Cause: Is a directory"},
  };
  for (const Case& c : cases) {
    Options o;
    o.ermethod = 3;
    FileFailure failure;
    // Each case fails before any option is set, so ermethod keeps its 3. SettingsErrorText puts
    // the general read message first and the cause after a carriage return.
    EXPECT_FALSE(ReadOptions(c.path, o, false, false, ws.texts, &failure)) << c.path;
    EXPECT_EQ(o.ermethod, 3);
    EXPECT_EQ(
        SettingsErrorText(Msg::IniReadError, failure, ws.texts),
        "An error occurred trying to read data from a configuration (.ini) file\r" + c.message);
    // Nothing is written over it either.
    EXPECT_FALSE(WriteOptions(c.path, o, ws.texts, &failure)) << c.path;
  }
  EXPECT_EQ(ReadText(binary).size(), 30u);
}

// A value keeps its leading and trailing blanks and its quotes through a write and a read; a
// value with a line break is never written (it would become lines of their own).
TEST(IniFile, ValuesComeBackAsTheyWereWritten) {
  TempDir dir;
  const std::string values[] = {" leading", "trailing ",         "\tboth\t", "\"quoted\"",
                                "plain",    "in \"the\" middle", ""};
  // A value with outer blanks, tabs or quotes is written inside quotes, so that quote stripping on
  // reading gives it back unchanged. A plain value is written bare, as the two find checks show.
  IniFile ini;
  for (size_t i = 0; i < std::size(values); ++i)
    ini.WriteString("S", "k" + std::to_string(i), values[i]);
  ASSERT_TRUE(ini.Save(dir.File("a.ini")));
  IniFile back;
  ASSERT_TRUE(back.Load(dir.File("a.ini")));
  for (size_t i = 0; i < std::size(values); ++i)
    EXPECT_EQ(back.ReadString("S", "k" + std::to_string(i), "-"), values[i]);
  EXPECT_NE(ReadText(dir.File("a.ini")).find("k4=plain\r\n"), std::string::npos);
  EXPECT_NE(ReadText(dir.File("a.ini")).find("k0=\" leading\"\r\n"), std::string::npos);

  // A value with a line break makes Save fail with its own cause. The file on disk keeps its
  // earlier content, with no part of the broken value.
  ini.WriteString("S", "name", "first\nsecond=1");
  FileFailure failure;
  EXPECT_FALSE(ini.Save(dir.File("a.ini"), &failure));
  EXPECT_EQ(FileFailureText(failure, Texts()),
            "Cause: a value holds a line break, which the file cannot keep");
  EXPECT_EQ(ReadText(dir.File("a.ini")).find("second"), std::string::npos);
}

TEST(Workspace, TwoWorkspacesAreIndependent) {
  test::ScriptedUi ui1;
  test::ScriptedUi ui2;
  // Each workspace owns its options, session, texts and climate, so the changes made to a leave b
  // at its defaults: deplram 80, file "untitled", English month names and a missing ETo.
  Workspace a(ui1, {2026, 12, 10});
  Workspace b(ui2, {2024, 2, 29});
  a.options.deplram = 12;
  a.session.ReaderSucceeded(DataKind::Crop, "/x/maize.cro");
  a.texts.Replace(Msg::March, "Maart");
  a.climate.MonthETo[3] = 4.5;
  EXPECT_EQ(b.options.deplram, 80);
  EXPECT_EQ(b.session.File(DataKind::Crop), "untitled");
  EXPECT_EQ(MonthName(b.texts, 3), "March");
  EXPECT_EQ(b.climate.MonthETo[3], MissingReal);
  // b was built with 29 February 2024 and reports 28 February 2024 as DefaultDate, while a keeps
  // the date it was given.
  EXPECT_EQ(b.DefaultDate, EncodeDate(2024, 2, 28));
  EXPECT_EQ(a.DefaultDate, EncodeDate(2026, 12, 10));
}

// A new session has every data kind with no status and the file "untitled", EtoKind 0, RainKind 3,
// a dry crop and no session file name.
TEST(SessionState, Rules) {
  test::ScriptedUi ui;
  Workspace ws(ui, {2026, 12, 10});
  SessionState& s = ws.session;
  for (int k = 0; k < kDataKindCount; ++k) {
    EXPECT_EQ(s.Status[static_cast<size_t>(k)], dsNone);
    EXPECT_EQ(s.FileName[static_cast<size_t>(k)], "untitled");
  }
  EXPECT_EQ(s.EtoKind, 0);
  EXPECT_EQ(s.RainKind, 3);
  EXPECT_TRUE(s.CropIsDry);
  EXPECT_TRUE(s.SessionFileName.empty());

  // A read moves the status from none to saved, an edit moves saved to changed, and a write moves
  // it back to saved. The write also makes the written file's folder the current soil folder.
  // RecordReset returns to none and "untitled".
  s.ReaderSucceeded(DataKind::Soil, "/in/loam.soi");
  EXPECT_EQ(s.StatusOf(DataKind::Soil), dsSaved);
  s.UserEdited(DataKind::Soil);
  EXPECT_EQ(s.StatusOf(DataKind::Soil), dsChanged);
  s.WriterSucceeded(DataKind::Soil, "/out/soils/loam.soi");
  EXPECT_EQ(s.StatusOf(DataKind::Soil), dsSaved);
  EXPECT_EQ(s.Current(FolderKind::Soil), "/out/soils");
  s.RecordReset(DataKind::Soil);
  EXPECT_EQ(s.StatusOf(DataKind::Soil), dsNone);
  EXPECT_EQ(s.File(DataKind::Soil), "untitled");

  // New data edited but never saved: untitled and changed.
  s.UserEdited(DataKind::Rain);
  EXPECT_EQ(s.File(DataKind::Rain), "untitled");
  EXPECT_EQ(s.StatusOf(DataKind::Rain), dsChanged);

  // SessionChanged is 2 while the session still matches the last TakeSnapshot, and 1 once it
  // differs. The update only ever moves 2 to 1, so undoing the planting date keeps 1. After a new
  // snapshot, a successful read of another kind counts as a change.
  s.TakeSnapshot();
  s.UpdateSessionChanged();
  EXPECT_EQ(s.SessionChanged, 2);
  s.PlantingDate = EncodeDate(1994, 3, 15);
  s.UpdateSessionChanged();
  EXPECT_EQ(s.SessionChanged, 1);
  s.PlantingDate = 0;
  s.UpdateSessionChanged();
  EXPECT_EQ(s.SessionChanged, 1);  // never back to 2 by the update
  s.TakeSnapshot();
  s.ReaderSucceeded(DataKind::Climate, "/in/station.pem");
  s.UpdateSessionChanged();
  EXPECT_EQ(s.SessionChanged, 1);
}

}  // namespace
}  // namespace vsk
