// The print selection's rules without a window: the boxes that go into a report in report
// order (charts after the text they belong to, never into a text file), the paper sizes a
// report is printed on as they are, and the sizes of the report font.
#include <gtest/gtest.h>

#include "output/vskprintselection.h"

namespace vsk {
namespace {

TEST(PrintSelection, ChartsFollowTheirTextAndStayOutOfATextFile) {
  using enum PrintBox;
  bool enabled[static_cast<size_t>(Count)];
  bool ticked[static_cast<size_t>(Count)];
  for (size_t i = 0; i < static_cast<size_t>(Count); ++i) enabled[i] = ticked[i] = true;
  ticked[static_cast<size_t>(Soil)] = false;
  enabled[static_cast<size_t>(Scheme)] = false;
  EXPECT_EQ(PrintedBoxes(enabled, ticked, false),
            (std::vector<PrintBox>{Climate, Rain, ClimateChart, Crop, CropPat, Cwr, CwrChart,
                                   Schedule, ScheduleChart}));
  EXPECT_EQ(PrintedBoxes(enabled, ticked, true),
            (std::vector<PrintBox>{Climate, Rain, Crop, CropPat, Cwr, Schedule}));
}

TEST(PrintSelection, PaperSizesTakenAsTheyAre) {
  // System paper codes: 1 Letter .. 17 11x17 and 20 envelope #10 .. 26 E sheet; 18 and 19
  // (note, envelope #9), A6 (70) and custom sizes are replaced.
  for (int code : {1, 9, 17, 20, 26}) EXPECT_TRUE(PaperSizeSupported(code)) << code;
  for (int code : {0, 18, 19, 27, 70, 256}) EXPECT_FALSE(PaperSizeSupported(code)) << code;
}

TEST(PrintSelection, ReportFontFromSixToTwentyPoints) {
  for (double size : {6.0, 10.0, 20.0}) EXPECT_TRUE(ReportFontSizeAllowed(size)) << size;
  for (double size : {0.0, 5.5, 20.5, 72.0}) EXPECT_FALSE(ReportFontSizeAllowed(size)) << size;
}

}  // namespace
}  // namespace vsk
