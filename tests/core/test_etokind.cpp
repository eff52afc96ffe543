// The kinds of climate/ETo data and their questions, by the codes the files and settings hold.
#include <gtest/gtest.h>

#include "core/vsketokind.h"
#include "core/vsksessionstate.h"

namespace vsk {
namespace {

// Each code maps to a period and two flags; codes 0, 7 and 255 fall outside the known kinds and
// give EtoPeriod::None with both flags false.
TEST(EtoKind, QuestionsOfEveryCode) {
  struct Case {
    int code;
    EtoPeriod period;
    bool measured, pm;
  } cases[] = {
      {0, EtoPeriod::None, false, false},   {1, EtoPeriod::Day, false, true},
      {2, EtoPeriod::Decade, false, true},  {3, EtoPeriod::Month, false, true},
      {4, EtoPeriod::Day, true, false},     {5, EtoPeriod::Decade, true, false},
      {6, EtoPeriod::Month, true, false},   {7, EtoPeriod::None, false, false},
      {255, EtoPeriod::None, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const EtoKind kind = EtoKindOf(c.code);
    // EtoKindCode gives the code back for codes 1 to 6, but 0 for any code without a period, so 7
    // and 255 do not survive the round trip.
    EXPECT_EQ(EtoKindCode(kind), c.period == EtoPeriod::None ? 0 : c.code);
    EXPECT_EQ(PeriodOf(kind), c.period);
    EXPECT_EQ(IsDailyEto(c.code), c.period == EtoPeriod::Day);
    EXPECT_EQ(IsDecadeEto(c.code), c.period == EtoPeriod::Decade);
    EXPECT_EQ(IsMonthlyEto(c.code), c.period == EtoPeriod::Month);
    EXPECT_EQ(IsMeasuredEto(kind), c.measured);
    EXPECT_EQ(IsPenmanMonteith(kind), c.pm);
    // The session keeps the raw code as a byte; Eto() must read it back as the same kind that
    // EtoKindOf gives.
    SessionState s;
    s.EtoKind = static_cast<byte>(c.code);
    EXPECT_EQ(s.Eto(), kind);
  }
}

}  // namespace
}  // namespace vsk
