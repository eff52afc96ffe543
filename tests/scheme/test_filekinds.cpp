// The kinds of data files by extension, and reading and writing through the kind.
#include <gtest/gtest.h>

#include <string>

#include "climate/vskclimatefile.h"
#include "core/vskworkspace.h"
#include "scheme/vskfilekinds.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::ReadText;
using test::TempDir;

// FileKinds must hold exactly these 15 kinds. Each one is looked up in upper case, lower case and
// mixed case, in paths with folders, a relative folder and a dotted folder name.
TEST(FileKinds, EveryExtensionInAnyCase) {
  struct Case {
    const char* ext;
    DataKind kind;
    int eto, rain;
    bool old;
  } cases[] = {
      {"PEM", DataKind::Climate, 3, 0, false},  {"PEC", DataKind::Climate, 2, 0, false},
      {"PED", DataKind::Climate, 1, 0, false},  {"PEN", DataKind::Climate, 3, 0, true},
      {"PMM", DataKind::Climate, 6, 0, false},  {"PMC", DataKind::Climate, 5, 0, false},
      {"PMD", DataKind::Climate, 4, 0, false},  {"CRM", DataKind::Rain, 0, 3, false},
      {"CRC", DataKind::Rain, 0, 2, false},     {"CRD", DataKind::Rain, 0, 1, false},
      {"CLI", DataKind::Rain, 0, 3, true},      {"CRO", DataKind::Crop, 0, 0, false},
      {"SOI", DataKind::Soil, 0, 0, false},     {"PAT", DataKind::Pattern, 0, 0, false},
      {"SCH", DataKind::Schedule, 0, 0, false},
  };
  EXPECT_EQ(FileKinds().size(), std::size(cases));
  for (const Case& c : cases) {
    std::string lower = c.ext, mixed = c.ext;
    // Subtracting 'A' and adding 'a' is only right for upper-case letters, and every extension
    // here consists of them.
    for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
    // For example, "PEM" becomes "PeM".
    mixed[1] = lower[1];
    for (const std::string& path :
         {"/data/x." + std::string(c.ext), "station." + lower, "../a.b/Station." + mixed}) {
      SCOPED_TRACE(path);
      const FileKind* k = FindFileKind(path);
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(k->extension, "." + std::string(c.ext));
      EXPECT_EQ(k->kind, c.kind);
      EXPECT_EQ(k->etoKind, c.eto);
      EXPECT_EQ(k->rainKind, c.rain);
      EXPECT_EQ(k->oldFormat, c.old);
      // The climate reader takes the same kind from the extension.
      if (c.kind == DataKind::Climate) {
        EXPECT_EQ(EtoKindOfFile(path), c.eto);
      }
    }
  }
  // None of these paths matches: an unknown extension, a bare name with no dot, a dot only in a
  // folder name, an empty extension, or one letter too many.
  for (const char* path :
       {"session.SES", "session.ses", "notes.txt", "PEM", "folder.PEM/file", "file.", "", "x.PEMM"})
    EXPECT_EQ(FindFileKind(path), nullptr) << path;
}

// Each example file is read through its kind, written to a copy, and must match byte for byte.
// Starting detail as "stale" checks that a successful read clears it.
TEST(FileKinds, ReadAndWriteThroughTheKind) {
  test::ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  TempDir dir;
  for (const char* name : {"NAIROBI.PEC", "NAIROBI.CRD", "MAIZE.CRO", "CLAY.SOI"}) {
    SCOPED_TRACE(name);
    const std::string path = std::string(VESKARO_EXAMPLES) + "/" + name;
    const FileKind* k = FindFileKind(path);
    ASSERT_NE(k, nullptr);
    std::string detail = "stale";
    ASSERT_TRUE(ReadDataFileOfKind(ws, k->kind, path, &detail));
    EXPECT_EQ(detail, "");
    ASSERT_TRUE(WriteDataFileOfKind(ws, k->kind, dir.File(name)));
    EXPECT_EQ(ReadText(dir.File(name)), ReadText(path));
  }
  EXPECT_TRUE(ui.shown.empty());

  // A file that fails: the reader's message, the place it failed, the kind as it was.
  test::WriteText(dir.File("BAD.SOI"), "VESKARO 8.0 Soil Data\r\nLoam\r\n 1.4E+0002\r\n4x0\r\n");
  std::string detail;
  EXPECT_FALSE(ReadDataFileOfKind(ws, DataKind::Soil, dir.File("BAD.SOI"), &detail));
  // rfind with start position 0 tests that detail begins with the line number and the offending
  // text.
  EXPECT_EQ(detail.rfind("line 4: \"4x0\"", 0), 0u) << detail;
  EXPECT_EQ(ui.TextsOf("error"),
            std::vector<std::string>{"Error reading data from file " + dir.File("BAD.SOI")});
  // The soil status stays saved from the earlier CLAY.SOI read, so the failed read did not change
  // it.
  EXPECT_EQ(ws.session.StatusOf(DataKind::Soil), dsSaved);
}

}  // namespace
}  // namespace vsk
