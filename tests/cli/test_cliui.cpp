// The one-line form of the program's messages on standard error.
#include <gtest/gtest.h>

#include "cli/vskcliui.h"

namespace vsk::cli {
namespace {

TEST(CliUi, LineBreaksJoinSentences) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"ETo data (March)are not OK\rCalculation of irrigation schedule not possible",
       "ETo data (March)are not OK. Calculation of irrigation schedule not possible"},
      {"Could not find ETo file /a/b.PEM\rDo you want to look for this or another ETo file "
       "yourself ?",
       "Could not find ETo file /a/b.PEM. Do you want to look for this or another ETo file "
       "yourself ?"},
      {"File x already exists\r\nDo you want to replace it?\nYes",
       "File x already exists. Do you "
       "want to replace it? Yes"},
      {"Done.\rNext", "Done. Next"},
      {"Stop!\rNext", "Stop! Next"},
      {"Causes:\rNone", "Causes: None"},
      {"Two breaks \r\r  then text", "Two breaks. then text"},
      {"\rLeading and trailing\r", "Leading and trailing"},
      {"No break at all", "No break at all"},
  };
  // Each break (\r, \n or \r\n) becomes ". ", or just a space after ., !, ? or :. A run of breaks
  // with the spaces around them becomes one joint, and breaks at either end are dropped.
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.line) << c.text;
}

TEST(CliUi, StandardErrorHasOneLinePerMessageAndJsonKeepsTheText) {
  CliUi ui;
  ui.error("Error reading data from file a.CRM");
  // The detail is appended in parentheses to the error before it, on the same line.
  ui.AddDetailToLastError("line 5: \"1.x\"");
  ui.warning("Could not find Soil file s.SOI\rDo you want to look for it?");
  ui.information("Value out of range");
  EXPECT_EQ(ui.StandardErrorText(),
            "error: Error reading data from file a.CRM (line 5: \"1.x\")\n"
            "warning: Could not find Soil file s.SOI. Do you want to look for it?\n"
            "info: Value out of range\n");
  // Messages() keeps the text with its \r breaks; only the standard error form is joined into one
  // line.
  EXPECT_EQ(ui.Messages()[1].text, "Could not find Soil file s.SOI\rDo you want to look for it?");
}

// Bytes of a file never reach the terminal as control characters, and no message grows with
// the file: control characters are escaped, long tokens and long messages cut.
TEST(CliUi, MessagesAreSafeForTheTerminal) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"name \x1B]0;title\x07 and \x1B[2J", "name \\x1B]0;title\\x07 and \\x1B[2J"},
      {"tab\there, del\x7F, C1 \xC2\x9B, bad \xFF\xC3",
       "tab\\x09here, del\\x7F, C1 \\u009B, bad \\xFF\\xC3"},
      {"line\rbreak stays, \xC3\xA9 too", "line\rbreak stays, \xC3\xA9 too"},
      {std::string(300, 'a') + " b", std::string(200, 'a') + "... b"},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownMessageText(c.text), c.shown) << c.text;
  // A single 1 MB token still comes out under 300 bytes.
  EXPECT_LT(ShownMessageText(std::string(1 << 20, 'x')).size(), 300u);
  std::string words;
  for (int i = 0; i < 100000; ++i) words += "word ";
  // Many short words give a long message, which is cut as a whole to under 2100 bytes.
  EXPECT_LT(ShownMessageText(words).size(), 2100u);

  CliUi ui;
  ui.error("Error reading data from file \x1B[31mred.PEM");
  ui.AddDetailToLastError("line 1: \"\x1B[2J" + std::string(1 << 20, 'z') + "\"");
  const std::string err = ui.StandardErrorText();
  EXPECT_EQ(err.find('\x1B'), std::string::npos);
  EXPECT_LT(err.size(), 400u);
  // The stored message text is escaped too, so the JSON messages carry no raw control bytes.
  EXPECT_EQ(ui.Messages()[0].text, "Error reading data from file \\x1B[31mred.PEM");
}

}  // namespace
}  // namespace vsk::cli
