// The whole report of a session: the sections that have data, in report order, each the same
// text as veskaro-cli gives for its window; and the page rule that keeps a title with its data.
#include <gtest/gtest.h>

#include "clitest.h"
#include "core/vsksession.h"
#include "output/vskschedulewindow.h"
#include "output/vsksessionreport.h"
#include "scheme/vsksessionloader.h"

namespace vsk {
namespace {

// Keeps only each section's part, in report order, so a session's whole layout compares against
// the expected list in one assertion.
std::vector<ReportPart> Parts(const std::vector<SessionReportSection>& sections) {
  std::vector<ReportPart> parts;
  for (const auto& s : sections) parts.push_back(s.part);
  return parts;
}

// Returns the first section of the given part, or nullptr when this session's report has none; the
// pointer stays valid only while the vector is unchanged.
const SessionReportSection* Find(const std::vector<SessionReportSection>& sections,
                                 ReportPart part) {
  for (const auto& s : sections)
    if (s.part == part) return &s;
  return nullptr;
}

TEST(SessionReport, EverySectionWithDataAsTheCommandLineGivesIt) {
  using enum ReportPart;
  // Each case pairs a session with the exact parts its report must hold, in order; the scheme
  // session has Pattern and Scheme sections but no crop, CWR or schedule sections.
  struct Case {
    const char* session;
    std::vector<ReportPart> parts;
  };
  for (const Case& c :
       {Case{"MAIZE.SES",
             {Climate, Rain, ClimateChart, Crop, Soil, Cwr, CwrChart, Schedule, ScheduleChart}},
        Case{"RICE.SES",
             {Climate, Rain, ClimateChart, Crop, Soil, Cwr, CwrChart, Schedule, ScheduleChart}},
        Case{"SCHEME.SES", {Climate, Rain, ClimateChart, Soil, Pattern, Scheme}}}) {
    SilentUi ui;
    Workspace ws(ui, {2026, 12, 10});
    std::vector<SessionReportSection> sections;
    ASSERT_TRUE(SessionReport(ws, test::Example(c.session), ReportOptions{}, sections));
    EXPECT_EQ(Parts(sections), c.parts) << c.session;
    // Only Cwr, Schedule and Scheme have a command to compare with, and a part missing from this
    // session's report is skipped: the crop sessions check cwr and schedule, the scheme session
    // only scheme.
    for (const auto& [part, command] :
         {std::pair{Cwr, "cwr"}, std::pair{Schedule, "schedule"}, std::pair{Scheme, "scheme"}}) {
      const SessionReportSection* s = Find(sections, part);
      if (!s) continue;
      const cli::CliOutput cli = cli::RunCli({command, "--session", test::Example(c.session)});
      ASSERT_EQ(cli.exitCode, 0) << command;
      // The section's lines, joined, must equal the command's standard output exactly, so any
      // difference in spacing or line order fails.
      EXPECT_EQ(JoinLines(SectionLines(s->section)), cli.out) << c.session << " " << command;
    }
  }
}

// A chart section holds the series its chart window would take: the crop water requirements
// of the session's own run (not of a later calculation), the schedule of the session's crop.
TEST(SessionReport, ChartSectionsHoldTheirWindowsSeries) {
  for (const char* session : {"MAIZE.SES", "RICE.SES"}) {
    SilentUi ui;
    Workspace ws(ui, {2026, 12, 10});
    std::vector<SessionReportSection> sections;
    ASSERT_TRUE(SessionReport(ws, test::Example(session), ReportOptions{}, sections));
    const bool rice = std::string(session) == "RICE.SES";

    // An independent workspace opens the same session and runs the windows itself; its series are
    // the reference that the report's charts must equal.
    SilentUi freshUi;
    Workspace fresh(freshUi, {2026, 12, 10});
    SessionLoader loader(fresh);
    ASSERT_TRUE(OpenSession(fresh, loader, test::Example(session)));
    ASSERT_TRUE(ComputeCwrWindow(fresh));
    const CwrChartSeries cwr = CwrChartOf(fresh);
    ScheduleRun run;
    ASSERT_TRUE(ComputeScheduleWindow(fresh, true, run));

    const SessionReportSection* s = Find(sections, ReportPart::CwrChart);
    ASSERT_TRUE(s && s->chart) << session;
    // A chart section carries only its title lines; its data lines stay empty and the series are
    // held in s->chart.
    EXPECT_EQ(s->section.titleLines, (std::vector<std::string>{"", "Crop Water Requirements"}));
    EXPECT_TRUE(s->section.dataLines.empty());
    EXPECT_EQ(s->chart->title, "Crop Water Requirements - " + fresh.crop.CropName);
    ASSERT_EQ(s->chart->cwr.points.size(), cwr.points.size());
    ASSERT_FALSE(cwr.points.empty());
    for (size_t i = 0; i < cwr.points.size(); ++i) {
      EXPECT_EQ(s->chart->cwr.points[i].label, cwr.points[i].label);
      EXPECT_EQ(s->chart->cwr.points[i].irrReq, cwr.points[i].irrReq);
    }
    EXPECT_EQ(s->chart->cwr.irrTitle, "Irr. Req.  mm/dec");

    s = Find(sections, ReportPart::ScheduleChart);
    ASSERT_TRUE(s && s->chart) << session;
    EXPECT_EQ(s->chart->rice, rice);
    EXPECT_EQ(s->section.titleLines[1],
              rice ? "Rice irrigation scheduling graph" : "Irrigation scheduling graph");
    // Rice schedules are checked by the length of the DeplSat store, other crops by the length of
    // the depletion series, both against the fresh run.
    if (rice)
      EXPECT_EQ(s->chart->riceStores.of(RiceSeries::DeplSat).size(),
                RiceScheduleChartOf(run).of(RiceSeries::DeplSat).size());
    else
      EXPECT_EQ(s->chart->dry.depletion.size(), run.depletion.size());

    s = Find(sections, ReportPart::ClimateChart);
    ASSERT_TRUE(s && s->chart) << session;
    EXPECT_EQ(s->chart->title, "Nairobi Dagoretti");
    // The climate chart takes the station name as its title and holds twelve ETo points, one per
    // month.
    EXPECT_EQ(s->chart->climate[ChartQuantity::ETo].points.size(), 12u);
  }
}

TEST(SessionReport, MissingSessionFails) {
  SilentUi ui;
  Workspace ws(ui, {2026, 12, 10});
  std::vector<SessionReportSection> sections;
  // An unreadable session path makes SessionReport return false.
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
           // With 50 left after the first band, 10 + 1 + 38 + 0.76 = 49.76 fits; a data height of
           // 39 needs 10 + 1 + 39 + 0.78 = 50.78, so the second band starts a new page.
           Case{"fits", {{10, 40}, {10, 38}}, {false, false}},
           Case{"the allowances tip it", {{10, 40}, {10, 39}}, {false, true}},
           Case{"a tall section runs on, the next follows it",
                {{10, 150}, {10, 20}},
                {false, false}},
           Case{"first section never breaks", {{10, 200}}, {false}},
       }) {
    // The result holds one flag per band, true where that band starts a new page; the first is
    // false whatever its height.
    EXPECT_EQ(SectionPageStarts(c.bands, 100), c.starts) << c.name;
  }
}

}  // namespace
}  // namespace vsk
