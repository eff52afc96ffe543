// The data status panel's model: what each field shows, when it is shown again, the planting
// date only beside an open crop window, and when the session counts as changed.
#include <gtest/gtest.h>

#include "output/vskstatusmodel.h"

namespace vsk {
namespace {

TEST(StatusModel, FieldsShowTheFileNameInLowerCaseRedWhileChanged) {
  SessionState s;
  DataStatusModel model;
  StatusChanges first = model.Update(s, false);
  EXPECT_TRUE(first.field[0]);
  EXPECT_EQ(model.Field(StatusFieldId::Eto).text, "");
  s.ReaderSucceeded(DataKind::Climate, "/data/NAIROBI.PEM");
  StatusChanges changes = model.Update(s, false);
  EXPECT_TRUE(changes.field[static_cast<size_t>(StatusFieldId::Eto)]);
  EXPECT_FALSE(changes.field[static_cast<size_t>(StatusFieldId::Rain)]);
  EXPECT_EQ(model.Field(StatusFieldId::Eto).text, "nairobi.pem");
  EXPECT_EQ(model.Field(StatusFieldId::Eto).tooltip, "/data/NAIROBI.PEM");
  EXPECT_FALSE(model.Field(StatusFieldId::Eto).red);
  s.UserEdited(DataKind::Climate);
  model.Update(s, false);
  EXPECT_TRUE(model.Field(StatusFieldId::Eto).red);
  // Nothing changed: nothing to show again, unless the kind was forgotten.
  EXPECT_FALSE(model.Update(s, false).field[0]);
  model.Forget(DataKind::Climate);
  EXPECT_TRUE(model.Update(s, false).field[0]);
}

TEST(StatusModel, ScheduleShownOnceItHasAFileOrChanges) {
  SessionState s;
  DataStatusModel model;
  s.StatusOf(DataKind::Schedule) = dsSaved;  // an untitled schedule computed by the program
  model.Update(s, false);
  EXPECT_EQ(model.Field(StatusFieldId::Schedule).text, "");
  s.UserEdited(DataKind::Schedule);
  model.Update(s, false);
  EXPECT_EQ(model.Field(StatusFieldId::Schedule).text, "untitled");
  EXPECT_TRUE(model.Field(StatusFieldId::Schedule).red);
}

TEST(StatusModel, PlantingDateCountsOnlyBesideACropWindow) {
  SessionState s;
  DataStatusModel model;
  s.PlantingDate = *ParseDayMonth("15/03");
  model.Update(s, false);
  EXPECT_EQ(model.Field(StatusFieldId::Planting).text, "");
  EXPECT_EQ(s.SessionChanged, 2);
  const StatusChanges changes = model.Update(s, true);
  EXPECT_TRUE(changes.field[static_cast<size_t>(StatusFieldId::Planting)]);
  EXPECT_EQ(model.Field(StatusFieldId::Planting).text, "15/03");
  EXPECT_TRUE(model.Field(StatusFieldId::Planting).red);
  EXPECT_EQ(s.SessionChanged, 1);
}

TEST(StatusModel, TitleFollowsTheSessionFile) {
  SessionState s;
  DataStatusModel model;
  EXPECT_TRUE(model.Update(s, false).title);
  EXPECT_FALSE(model.Update(s, false).title);
  s.SessionFileName = "/work/maize.ses";
  EXPECT_TRUE(model.Update(s, false).title);
  EXPECT_EQ(model.TitleName(), "/work/maize.ses");
  s.ReaderSucceeded(DataKind::Rain, "/work/rain.CRM");
  EXPECT_TRUE(model.Update(s, false).title);  // the session is now changed
  EXPECT_EQ(s.SessionChanged, 1);
}

}  // namespace
}  // namespace vsk
