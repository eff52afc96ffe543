/*
 * Checks the JSON writer and quoter behind the command-line output: numbers print precisely enough
 * to parse back to the same double, the missing-value sentinels print as null, and string bytes
 * are either escaped or re-encoded as UTF-8.
 */
#include <gtest/gtest.h>

#include "cli/vskjson.h"
#include "core/vskglobal.h"
#include "minijson.h"

namespace vsk::cli {
namespace {

TEST(JsonWriter, NumbersRoundTripAndMissingValuesAreNull) {
  JsonWriter json;
  json.BeginObject()
      .Key("a")
      .Real(0.1 + 0.2)
      .Key("b")
      .Real(MissingReal)
      .Key("c")
      .Int(MissingInt)
      .Key("d")
      .Int(-5)
      .Key("e")
      .Real(1e-300)
      .Key("list")
      .BeginArray()
      .Real(2)
      .Null()
      .Bool(true)
      .EndArray()
      .EndObject();
  // The sum 0.1 + 0.2 prints with seventeen significant digits, so the parsed number equals the
  // computed double exactly; MissingReal and MissingInt appear as null rather than as their
  // sentinel values.
  EXPECT_EQ(json.Text(),
            "{\"a\": 0.30000000000000004, \"b\": null, \"c\": null, \"d\": -5, "
            "\"e\": 1e-300, \"list\": [2, null, true]}");
  test::Json parsed;
  ASSERT_TRUE(test::JsonParser::Parse(json.Text(), parsed));
  EXPECT_EQ(parsed["a"].number, 0.1 + 0.2);
}

TEST(JsonWriter, StringsAreEscapedAndOtherBytesBecomeUtf8) {
  EXPECT_EQ(JsonQuote("a\"b\\c\rd\x01"), "\"a\\\"b\\\\c\\rd\\u0001\"");
  EXPECT_EQ(JsonQuote("°C"), "\"°C\"");                    // valid UTF-8 stays
  EXPECT_EQ(JsonQuote("Bogot\xE1"), "\"Bogot\xC3\xA1\"");  // a Windows-1252 byte
  EXPECT_EQ(JsonQuote("\xC3"), "\"\xC3\x83\"");            // a cut UTF-8 sequence
  EXPECT_EQ(JsonQuote("\x80 \x93"), "\"\u20ac \u201c\"");  // as Windows-1252, not Latin-1
}

}  // namespace
}  // namespace vsk::cli
