// veskaro-cli batch: every row equals what cwr, schedule and scheme print for its case alone,
// rows stay in manifest order whatever the number of workers, a failing case names its
// reason without stopping the others, and wrong manifests and command lines are refused.
#include <gtest/gtest.h>

#include <filesystem>

#include "batch/vskbatch.h"
#include "cli/vskcli.h"
#include "clitest.h"
#include "minijson.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

// Each test gets a fresh TempDir, and SetUp copies each entry of the examples folder into it under
// the same file name, so the bare names in the manifests below sit in the same folder as the
// manifest itself.
class BatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The iteration is flat: only the top level of the examples folder is copied.
    for (const auto& entry : std::filesystem::directory_iterator(VESKARO_EXAMPLES))
      std::filesystem::copy_file(entry.path(), dir_.File(entry.path().filename().string()));
  }
  // Every call writes to the same cases.csv and returns its path, so each call replaces the
  // manifest of the call before; the loop over wrong manifests relies on this.
  std::string Manifest(const std::string& text) {
    WriteText(dir_.File("cases.csv"), text);
    return dir_.File("cases.csv");
  }
  // A value of a command's JSON for one case alone.
  Json Alone(const std::vector<std::string>& args) { return ParseJson(Cli(args)); }
  TempDir dir_;
};

// Each row of a batch is checked against the JSON that the single commands print for that case
// alone.
TEST_F(BatchTest, RowsEqualTheCommandsForEachCaseAlone) {
  // The rows given by a session leave the other columns empty. The tomato row names its files one
  // by one and passes two options separated by a blank. The last name is quoted because it holds a
  // comma.
  const std::string manifest = Manifest(
      "name,session,climate,rain,crop,soil,pattern,planting,options\n"
      "maize,MAIZE.SES,,,,,,,\n"
      "rice,RICE.SES,,,,,,,\n"
      "scheme,SCHEME.SES,,,,,,,\n"
      "tomato,,NAIROBI.PEM,NAIROBI.CRM,TOMATO.CRO,LOAM.SOI,,01/04,appleff=60 timopt=1\n"
      "\"maize, late\",MAIZE.SES,,,,,,,\n");
  // Two workers here, so that the comparison also covers rows computed in parallel.
  const Json batch = ParseJson(Cli({"batch", manifest, "--format", "json", "--jobs", "2"}));
  const Json& rows = batch["cases"];
  // Five data lines give five rows; the header line is not a case.
  ASSERT_EQ(rows.items.size(), 5u);

  // Only the maize and rice rows are crop cases; the scheme row has its own checks below.
  for (const auto& [row, session] :
       {std::pair<int, const char*>{0, "MAIZE.SES"}, {1, "RICE.SES"}}) {
    const std::string ses = dir_.File(session);
    const Json cwr = Alone({"cwr", "--session", ses, "--format", "json"});
    const Json sch = Alone({"schedule", "--session", ses, "--format", "json"});
    EXPECT_EQ(rows[row]["status"].text, "ok");
    EXPECT_EQ(rows[row]["irr_req"].number, cwr["totals"]["irr_req_mm_dec"].number);
    EXPECT_EQ(rows[row]["net_irrigation"].number, sch["totals"]["net_irrigation"].number);
    EXPECT_EQ(rows[row]["gross_irrigation"].number, sch["totals"]["gross_irrigation"].number);
    // A batch row keeps the element at index 4 of the schedule's yield_reduction array.
    EXPECT_EQ(rows[row]["yield_reduction"].number, sch["yield"]["yield_reduction"][4].number);
    // A crop case has no scheme, so its scheme_peak is null rather than zero.
    EXPECT_TRUE(rows[row]["scheme_peak"].IsNull());
  }
  const Json scheme = Alone({"scheme", "--session", dir_.File("SCHEME.SES"), "--format", "json"});
  double peak = 0;
  // The peak is the largest value of the scheme's series. It starts at 0, so an empty series would
  // give 0.
  for (const Json& v : scheme["net_scheme_l_s_ha"].items) peak = std::max(peak, v.number);
  EXPECT_EQ(rows[2]["scheme_peak"].number, peak);
  // A scheme case has no crop columns, so they come back as null.
  EXPECT_TRUE(rows[2]["irr_req"].IsNull());

  // Options of the row apply over the files' defaults.
  WriteText(dir_.File("opts.INI"), "[Crop scheduling options]\r\nappleff=60\r\ntimopt=1\r\n");
  // The tomato row, replayed alone, reads the row's two options from a settings file instead.
  const Json tomato =
      Alone({"schedule", "--climate", dir_.File("NAIROBI.PEM"), "--rain", dir_.File("NAIROBI.CRM"),
             "--crop", dir_.File("TOMATO.CRO"), "--soil", dir_.File("LOAM.SOI"), "--planting",
             "01/04", "--settings", dir_.File("opts.INI"), "--format", "json"});
  EXPECT_EQ(rows[3]["gross_irrigation"].number, tomato["totals"]["gross_irrigation"].number);
  EXPECT_EQ(rows[3]["yield_reduction"].number, tomato["yield"]["yield_reduction"][4].number);
  // The CSV quoting is removed: the name comes back with its comma.
  EXPECT_EQ(rows[4]["name"].text, "maize, late");
}

// The same 40 cases are run with one worker and with four; the two outputs must be identical byte
// for byte.
TEST_F(BatchTest, OrderAndResultsDoNotDependOnTheWorkers) {
  std::string text = "name,session,planting\n";
  // Every third case (i % 3 == 0) uses RICE.SES. Days run 1 to 28, so every date exists in any
  // month. For example, i = 10 gives "case10,MAIZE.SES,11/02".
  for (int i = 0; i < 40; ++i)
    text += "case" + std::to_string(i) + "," + (i % 3 ? "MAIZE.SES" : "RICE.SES") + "," +
            std::to_string(1 + i % 28) + "/0" + std::to_string(1 + i % 9) + "\n";
  const std::string manifest = Manifest(text);
  const cli::CliOutput one = Cli({"batch", manifest, "--jobs", "1"});
  const cli::CliOutput four = Cli({"batch", manifest, "--jobs", "4"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_EQ(four.out, one.out);
  // Forty-one line ends: one header line and one line per case.
  EXPECT_EQ(std::count(one.out.begin(), one.out.end(), '\n'), 41);
}

TEST_F(BatchTest, AFailingCaseNamesItsReasonAndTheOthersRun) {
  // The first four rows each fail in their own way: a crop file that does not exist, 31 February,
  // an unknown option, and both a crop and a session given. The last row must still succeed.
  const std::string manifest = Manifest(
      "name,crop,climate,rain,planting,session,options\n"
      "missing,NONE.CRO,NAIROBI.PEM,NAIROBI.CRM,01/04,,\n"
      "date,MAIZE.CRO,NAIROBI.PEM,NAIROBI.CRM,31/02,,\n"
      "option,,,,,MAIZE.SES,nosuch=1\n"
      "both,MAIZE.CRO,,,,MAIZE.SES,\n"
      "good,MAIZE.CRO,NAIROBI.PEM,NAIROBI.CRM,15/03,,\n");
  const cli::CliOutput out = Cli({"batch", manifest});
  // The exit code is 1 once any case fails, even though every row is still written.
  EXPECT_EQ(out.exitCode, 1);
  const std::string csv = out.out;
  // A failed row has its name, then "error", then five empty value columns, then the reason.
  EXPECT_NE(csv.find("missing,error,,,,,,Error opening file"), std::string::npos) << csv;
  // The reason holds quotes, so CSV doubles them and wraps the whole field in quotes.
  EXPECT_NE(csv.find("date,error,,,,,,\"\"\"31/02\"\" is not a planting date (dd/mm)\""),
            std::string::npos)
      << csv;
  EXPECT_NE(csv.find("option,error,,,,,,\"unknown option \"\"nosuch=1\"\"\""), std::string::npos);
  EXPECT_NE(csv.find("both,error"), std::string::npos);
  // The leading newline anchors the match to the start of a row.
  EXPECT_NE(csv.find("\ngood,ok,"), std::string::npos);
}

TEST_F(BatchTest, WrongManifestsAndCommandLines) {
  struct Case {
    std::string manifest;
    std::string error;
  };
  // Each broken manifest must exit with code 1, put its reason on standard error and write nothing
  // to standard output.
  const Case cases[] = {
      {"", "has no header row"},
      {"session,crop\nMAIZE.SES,\n", "the header has no column \"name\""},
      {"name,colour\nx,red\n", "unknown or repeated column \"colour\""},
      {"name,name\nx,y\n", "unknown or repeated column \"name\""},
      {"name,session\nx,MAIZE.SES,extra\n", "line 2: more fields than the header names"},
  };
  for (const Case& c : cases) {
    const cli::CliOutput out = Cli({"batch", Manifest(c.manifest)});
    EXPECT_EQ(out.exitCode, 1) << c.manifest;
    EXPECT_NE(out.err.find(c.error), std::string::npos) << out.err;
    EXPECT_TRUE(out.out.empty());
  }
  // Command-line mistakes exit with code 2: no manifest, two manifests, zero jobs, or an unknown
  // format.
  EXPECT_EQ(Cli({"batch"}).exitCode, 2);
  EXPECT_EQ(Cli({"batch", "a.csv", "b.csv"}).exitCode, 2);
  EXPECT_EQ(Cli({"batch", "a.csv", "--jobs", "0"}).exitCode, 2);
  EXPECT_EQ(Cli({"batch", "a.csv", "--format", "xml"}).exitCode, 2);
  // A manifest that cannot be opened counts as a data error (code 1), not a usage error.
  EXPECT_EQ(Cli({"batch", dir_.File("none.csv")}).exitCode, 1);
}

// The least-water date of a sweep is the one that single schedule runs, date by date, find.
TEST_F(BatchTest, SweepFindsTheDateThatSingleRunsFind) {
  const std::vector<std::string> files = {
      "--climate", dir_.File("NAIROBI.PEM"), "--rain", dir_.File("NAIROBI.CRM"),
      "--crop",    dir_.File("MAIZE.CRO"),   "--soil", dir_.File("LOAM.SOI")};
  // The sweep crosses the year end. Steps of 7 days from 20/11 stop at 05/03, because the next
  // date, 12/03, is past 10/03.
  std::vector<std::string> sweep = {"sweep",  "--from", "20/11",    "--to", "10/03",
                                    "--step", "7",      "--format", "json"};
  sweep.insert(sweep.end(), files.begin(), files.end());
  const Json result = ParseJson(Cli(sweep));
  const Json& dates = result["dates"];
  ASSERT_EQ(dates.items.size(), 16u);  // 20/11 to 05/03 every 7 days, across the year end
  EXPECT_EQ(dates[0]["planting"].text, "20/11");
  // 20/11 plus 6 × 7 = 42 days: ten days to 30/11, thirty-one to 31/12, and one more to 01/01.
  EXPECT_EQ(dates[6]["planting"].text, "01/01");
  EXPECT_EQ(dates[15]["planting"].text, "05/03");

  std::string least;
  double leastGross = 0;
  for (const Json& d : dates.items) {
    std::vector<std::string> single = {"schedule", "--planting", d["planting"].text, "--format",
                                       "json"};
    single.insert(single.end(), files.begin(), files.end());
    const Json alone = ParseJson(Cli(single));
    const double gross = alone["totals"]["gross_irrigation"].number;
    EXPECT_EQ(d["gross_irrigation"].number, gross) << d["planting"].text;
    // The comparison is strict, so on equal gross irrigation the earliest date in the sweep is
    // kept as the least.
    if (least.empty() || gross < leastGross) {
      least = d["planting"].text;
      leastGross = gross;
    }
  }
  EXPECT_EQ(result["least"].text, least);
  // A sweep given --from without --to is a usage error.
  EXPECT_EQ(Cli({"sweep", "--session", dir_.File("MAIZE.SES"), "--from", "01/01"}).exitCode, 2);
  // 29/02 is refused as a sweep bound, also with exit code 2.
  EXPECT_EQ(Cli({"sweep", "--session", dir_.File("MAIZE.SES"), "--from", "01/01", "--to", "29/02"})
                .exitCode,
            2);
}

}  // namespace
}  // namespace vsk::test
