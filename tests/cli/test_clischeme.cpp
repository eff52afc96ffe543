/*
 * Runs the `scheme` command on the Nairobi climate and rain examples and the clay soil with a
 * cropping pattern. The checks are that the text report names the pattern and its crops, that the
 * CSV starts with the month header, and that the JSON's monthly scheme total is the area-weighted
 * sum of the crops' monthly supplies. SchemeArgs builds the shared command line, which the tests
 * extend with a format or cut to drop the soil.
 */
#include <gtest/gtest.h>

#include "clitest.h"
#include "support/testfiles.h"

namespace vsk::test {
namespace {

std::vector<std::string> SchemeArgs(const std::string& pattern) {
  // --soil and its file are elements 5 and 6, which the rice test erases by position.
  return {"scheme",
          "--climate",
          Example("NAIROBI.PEM"),
          "--rain",
          Example("NAIROBI.CRM"),
          "--soil",
          Example("CLAY.SOI"),
          "--pattern",
          pattern};
}

TEST(CliScheme, TheExamplePatternInEveryFormat) {
  const auto args = SchemeArgs(Example("NAIROBI.PAT"));
  const cli::CliOutput text = Cli(args);
  ASSERT_EQ(text.exitCode, 0) << text.err;
  EXPECT_NE(text.out.find("\nSCHEME SUPPLY\n"), std::string::npos);
  EXPECT_NE(text.out.find("Cropping pattern: Nairobi scheme"), std::string::npos);
  EXPECT_NE(text.out.find("\n1. Maize (grain)"), std::string::npos);
  EXPECT_NE(text.out.find("\n6. Rice direct sown"), std::string::npos);

  // The lambda copies args, adds the format and is called at once, so args keeps no format for the
  // JSON run.
  const cli::CliOutput csvOut = Cli([&] {
    auto a = args;
    a.push_back("--format=csv");
    return a;
  }());
  EXPECT_EQ(csvOut.out.rfind(",Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec\n", 0), 0u);

  auto jsonArgs = args;
  jsonArgs.push_back("--format=json");
  const Json json = ParseJson(Cli(jsonArgs));
  EXPECT_EQ(json.Keys(),
            Keys({"pattern", "crops", "net_scheme_mm_month", "net_scheme_mm_day",
                  "net_scheme_l_s_ha", "irrigated_area", "actual_area_l_s_ha", "messages"}));
  ASSERT_EQ(json["crops"].items.size(), 6u);
  EXPECT_EQ(json["crops"][0].Keys(),
            Keys({"name", "crop_file", "rice", "area", "planting", "harvest", "monthly_supply"}));
  EXPECT_EQ(json["crops"][0]["crop_file"].text, "MAIZE.CRO");
  EXPECT_EQ(json["crops"][0]["area"].number, 40);
  EXPECT_EQ(json["crops"][0]["planting"].text, "15/03");
  EXPECT_TRUE(json["crops"][4]["rice"].boolean);
  EXPECT_EQ(json["crops"][0]["monthly_supply"].items.size(), 12u);
  // The scheme requirement is the area-weighted sum of the crops' supplies.
  for (size_t m = 0; m < 12; ++m) {
    double sum = 0;
    for (const Json& crop : json["crops"].items) {
      const Json& supply = crop["monthly_supply"][m];
      // area is a percentage: an area of 40 with a supply of 100 mm adds 40 mm. Null supplies,
      // which the crop does not fill, add nothing.
      if (!supply.IsNull()) sum += crop["area"].number * supply.number / 100;
    }
    EXPECT_NEAR(json["net_scheme_mm_month"][m].number, sum, 1e-9) << m;
  }
}

// The rice crops of the pattern need a soil with rice data; without a soil that is said once.
TEST(CliScheme, RiceWithoutSoilIsReportedOnce) {
  auto args = SchemeArgs(Example("NAIROBI.PAT"));
  // Removes elements 5 and 6, the --soil flag and the soil file.
  args.erase(args.begin() + 5, args.begin() + 7);  // no --soil
  const cli::CliOutput text = Cli(args);
  EXPECT_EQ(text.exitCode, cli::kExitDataError);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err,
            "error: Soil data are not OK. Calculation of crop water requirement not possible\n");
  args.push_back("--format=json");
  const Json json = ParseJson(Cli(args));
  EXPECT_EQ(json["error"].text,
            "Soil data are not OK\rCalculation of crop water requirement not possible");
  // The error is one message, even though the pattern holds more than one crop that needs a soil.
  ASSERT_EQ(json["messages"].items.size(), 1u);
  EXPECT_EQ(json["messages"][0]["text"].text, json["error"].text);
}

TEST(CliScheme, APatternWhoseCropFileIsMissing) {
  TempDir dir;
  // The pattern names NONE.CRO, which is not written into the folder, so reading the pattern fails
  // on it.
  WriteText(dir.File("LOST.PAT"),
            "VESKARO 8.0 Crop pattern data\r\n1\r\nLost\r\nNONE.CRO\r\n"
            "15/03/1994\r\n50\r\n");
  const cli::CliOutput out = Cli(SchemeArgs(dir.File("LOST.PAT")));
  EXPECT_EQ(out.exitCode, cli::kExitDataError);
  EXPECT_EQ(out.err.rfind("error: Error in cropping pattern while reading data from file", 0), 0u)
      << out.err;
}

}  // namespace
}  // namespace vsk::test
