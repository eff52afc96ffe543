// Names are text: read as UTF-8 when a file is valid UTF-8, else as Windows-1252; held as UTF-8;
// written in Windows-1252 when the whole file fits that code page, else in UTF-8; cut by
// characters, never inside one.
#include <gtest/gtest.h>

#include <string>

#include "climate/vskclimatefile.h"
#include "core/vskworkspace.h"
#include "crop/vskcropsoilcalc.h"
#include "output/vskclimateedit.h"
#include "rain/vskraincalc.h"
#include "scheme/vskpatterncalc.h"
#include "support/scriptedui.h"
#include "support/testfiles.h"

namespace vsk {
namespace {

using test::ReadText;
using test::ScriptedUi;
using test::TempDir;
using test::WriteText;

// The example's monthly climate file with other country and station lines.
std::string ClimateText(const std::string& country, const std::string& station) {
  std::string text = ReadText(std::string(VESKARO_EXAMPLES) + "/NAIROBI.PEM");
  text.replace(text.find("Kenya"), 5, country);
  text.replace(text.find("Nairobi Dagoretti"), 17, station);
  return text;
}

struct NamesTest : ::testing::Test {
  ScriptedUi ui;
  Workspace ws{ui, {2026, 12, 10}};
  TempDir dir;
};

TEST(NameText, Windows1252AndUtf8) {
  // Bytes 0x80..0x9F are the code page's characters, the undefined ones stand for themselves.
  EXPECT_EQ(Utf8FromFileText("C\xF4te d'Ivoire"), "C\u00f4te d'Ivoire");
  EXPECT_EQ(Utf8FromFileText("\x80 \x82\x83\x84\x85\x99\x9F"),
            "\u20ac \u201a\u0192\u201e\u2026\u2122\u0178");
  EXPECT_EQ(Utf8FromFileText("\x81\x8D\x8F\x90\x9D"), "\u0081\u008d\u008f\u0090\u009d");
  // Valid UTF-8 stays; one invalid byte makes the whole text Windows-1252.
  EXPECT_EQ(Utf8FromFileText("S\u00e9gou"), "S\u00e9gou");
  EXPECT_EQ(Utf8FromFileText("S\u00e9gou \xE9"), "S\u00c3\u00a9gou \u00e9");
  for (const char* invalid : {"\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
    EXPECT_FALSE(IsValidUtf8(invalid)) << invalid;
  // Mixed text (a report line): UTF-8 sequences stay, every other byte is Windows-1252.
  EXPECT_EQ(Utf8FromMixedText("S\u00e9gou \xE9 \x80 \u00b0C \xE2\x82"),
            "S\u00e9gou \u00e9 \u20ac \u00b0C \u00e2\u201a");
  EXPECT_EQ(Utf8FromMixedText("Nairobi"), "Nairobi");

  // Written back: Windows-1252 when every character fits, else UTF-8 as it is.
  EXPECT_EQ(FileTextFromUtf8("C\u00f4te \u20ac\u0081"), "C\xF4te \x80\x81");
  EXPECT_EQ(FileTextFromUtf8("S\u00e9gou \u5317\u4eac"), "S\u00e9gou \u5317\u4eac");
  EXPECT_EQ(FileTextFromUtf8("\u0080"), "\u0080");  // not in the code page
  // Windows-1252 bytes that would read back as other UTF-8 text: written in UTF-8.
  EXPECT_EQ(FileTextFromUtf8("\u00c3\u00a9t"), "\u00c3\u00a9t");
  EXPECT_EQ(FileTextFromUtf8("\u00c3\u00a9t\u00e9"), "\xC3\xA9t\xE9");  // reads back as it is
  EXPECT_EQ(Utf8FromFileText(FileTextFromUtf8("\u00c3\u00a9")), "\u00c3\u00a9");
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(FileTextFromUtf8(Utf8FromFileText(byte)), byte) << b;
  }

  // Lengths and cuts count characters.
  EXPECT_EQ(Utf8Length("Estação Météo Ségou"), 19u);
  EXPECT_EQ(Utf8Left("Estação Météo Ségou Norte", 20), "Estação Météo Ségou ");
  EXPECT_EQ(Utf8Left("\u5317\u4eac", 1), "\u5317");
  EXPECT_EQ(LeftAlignChars("S\u00e9gou", '.', 8), "S\u00e9gou...");
}

TEST_F(NamesTest, AWindows1252FileReadsAsUtf8AndIsWrittenBackUnchanged) {
  const std::string original = ClimateText("C\xF4te d'Ivoire", "Prix \x80 Bouak\xE9");
  const std::string path = dir.File("CI.PEM");
  WriteText(path, original);
  ASSERT_TRUE(OpenClimateFile(ws, path));
  EXPECT_EQ(ws.climate.Data.Country, "C\u00f4te d'Ivoire");
  EXPECT_EQ(ws.climate.Data.Station, "Prix \u20ac Bouak\u00e9");
  const std::string copy = dir.File("COPY.PEM");
  ASSERT_TRUE(WriteClimateFile(ws, copy));
  EXPECT_EQ(ReadText(copy), original);
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(NamesTest, ANameBeyondWindows1252IsWrittenInUtf8) {
  ws.rain.Data.RainStation = "S\u00e9gou \u5317\u4eac";
  ws.session.RainKind = 3;
  const std::string path = dir.File("R.CRM");
  ASSERT_TRUE(WriteRainFile(ws, path));
  EXPECT_NE(ReadText(path).find("\r\nS\u00e9gou \u5317\u4eac\r\n"), std::string::npos);
  ws.rain.Data.RainStation.clear();
  ASSERT_TRUE(OpenRainFile(ws, path));
  EXPECT_EQ(ws.rain.Data.RainStation, "S\u00e9gou \u5317\u4eac");

  // A name that fits the code page goes back to one byte a character.
  ws.soil.SoilName = "Limon \u00e0 \u20ac";
  EXPECT_EQ(SoilFileText(ws.soil).substr(0, 34), "VESKARO 8.0 Soil Data\r\nLimon \xE0 \x80\r\n");
}

TEST_F(NamesTest, NamesAreCutByCharacters) {
  // Typed: 25 characters, 30 bytes; 20 characters are kept, and a save writes them whole.
  ws.session.EtoKind = 3;
  StationTextEdited(ws, StationField::Station, "Estação Météo Ségou Norte");
  EXPECT_EQ(ws.climate.Data.Station, "Estação Météo Ségou ");
  StationTextEdited(ws, StationField::Country, "Estação Météo Ségou");  // 19, not cut
  EXPECT_EQ(ws.climate.Data.Country, "Estação Météo Ségou");
  ASSERT_TRUE(WriteClimateFile(ws, dir.File("S.PEM")));
  EXPECT_NE(ReadText(dir.File("S.PEM")).find("\r\nEsta\xE7\xE3o M\xE9t\xE9o S\xE9gou \r\n"),
            std::string::npos);

  // Read: a station of 25 characters in UTF-8 keeps 20.
  WriteText(dir.File("U.PEM"), ClimateText("Mali", "S\u00e9gou \u5317\u4eac Nord-Est Station"));
  ASSERT_TRUE(OpenClimateFile(ws, dir.File("U.PEM")));
  EXPECT_EQ(ws.climate.Data.Station, "S\u00e9gou \u5317\u4eac Nord-Est St");

  // A crop name of 20 characters in UTF-8 with the rice mark right after it.
  std::string rice = ReadText(std::string(VESKARO_EXAMPLES) + "/RICE.CRO");
  rice.replace(rice.find("Rice transplanted   Rice"), 24,
               "Riz \u00e0 repiquer \u00e9t\u00e9s Rice");
  WriteText(dir.File("RIZ.CRO"), rice);
  ASSERT_TRUE(OpenCropFile(ws, dir.File("RIZ.CRO")));
  EXPECT_FALSE(ws.session.CropIsDry);
  EXPECT_EQ(ws.crop.CropName, "Riz \u00e0 repiquer \u00e9t\u00e9");
  EXPECT_TRUE(ui.shown.empty());
}

}  // namespace
}  // namespace vsk
