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
  for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.line) << c.text;
}

TEST(CliUi, StandardErrorHasOneLinePerMessageAndJsonKeepsTheText) {
  CliUi ui;
  ui.error("Error reading data from file a.CRM");
  ui.AddDetailToLastError("line 5: \"1.x\"");
  ui.warning("Could not find Soil file s.SOI\rDo you want to look for it?");
  ui.information("Value out of range");
  EXPECT_EQ(ui.StandardErrorText(),
            "error: Error reading data from file a.CRM (line 5: \"1.x\")\n"
            "warning: Could not find Soil file s.SOI. Do you want to look for it?\n"
            "info: Value out of range\n");
  EXPECT_EQ(ui.Messages()[1].text, "Could not find Soil file s.SOI\rDo you want to look for it?");
}

}  // namespace
}  // namespace vsk::cli
