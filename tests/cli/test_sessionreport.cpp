// The whole report of a session: the sections that have data, in report order, each the same
// text as veskaro-cli gives for its window; and the page rule that keeps a title with its data.
#include <gtest/gtest.h>

#include "clitest.h"
#include "output/vsksessionreport.h"

namespace vsk {
namespace {

std::vector<ReportPart> Parts(const std::vector<SessionReportSection>& sections) {
  std::vector<ReportPart> parts;
  for (const auto& s : sections) parts.push_back(s.part);
  return parts;
}

const SessionReportSection* Find(const std::vector<SessionReportSection>& sections,
                                 ReportPart part) {
  for (const auto& s : sections)
    if (s.part == part) return &s;
  return nullptr;
}

TEST(SessionReport, EverySectionWithDataAsTheCommandLineGivesIt) {
  using enum ReportPart;
  struct Case {
    const char* session;
    std::vector<ReportPart> parts;
  };
  for (const Case& c : {Case{"MAIZE.SES", {Climate, Rain, Crop, Soil, Cwr, Schedule}},
                        Case{"RICE.SES", {Climate, Rain, Crop, Soil, Cwr, Schedule}},
                        Case{"SCHEME.SES", {Climate, Rain, Soil, Pattern, Scheme}}}) {
    SilentUi ui;
    Workspace ws(ui, {2026, 12, 10});
    std::vector<SessionReportSection> sections;
    ASSERT_TRUE(SessionReport(ws, test::Example(c.session), ReportOptions{}, sections));
    EXPECT_EQ(Parts(sections), c.parts) << c.session;
    for (const auto& [part, command] :
         {std::pair{Cwr, "cwr"}, std::pair{Schedule, "schedule"}, std::pair{Scheme, "scheme"}}) {
      const SessionReportSection* s = Find(sections, part);
      if (!s) continue;
      const cli::CliOutput cli = cli::RunCli({command, "--session", test::Example(c.session)});
      ASSERT_EQ(cli.exitCode, 0) << command;
      EXPECT_EQ(JoinLines(SectionLines(s->section)), cli.out) << c.session << " " << command;
    }
  }
}

TEST(SessionReport, MissingSessionFails) {
  SilentUi ui;
  Workspace ws(ui, {2026, 12, 10});
  std::vector<SessionReportSection> sections;
  EXPECT_FALSE(SessionReport(ws, "/nonexistent/none.SES", ReportOptions{}, sections));
}

TEST(SessionReport, TitleStaysWithItsData) {
  struct Case {
    const char* name;
    std::vector<BandHeights> bands;
    std::vector<bool> starts;
  };
  // A page of 100: title T and data D need T + T/10 + D + D/50 of the room left.
  for (const Case& c : {
           Case{"fits", {{10, 40}, {10, 38}}, {false, false}},
           Case{"the allowances tip it", {{10, 40}, {10, 39}}, {false, true}},
           Case{"a tall section runs on, the next follows it",
                {{10, 150}, {10, 20}},
                {false, false}},
           Case{"first section never breaks", {{10, 200}}, {false}},
       }) {
    EXPECT_EQ(SectionPageStarts(c.bands, 100), c.starts) << c.name;
  }
}

}  // namespace
}  // namespace vsk
