/*
 * Tests reading help pages held as HTML strings: plain text with tags and references resolved, the
 * title, links, anchors, and a contents tree of headings and links. It also tests HelpWords, which
 * splits text into lower-case search words, and HelpIndex, which stores pages by name, title and
 * text and ranks them for a query. One sample page, kPage, carries comments, a style block, both
 * quote styles and good and bad character references, so each reader meets every case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/vskhelptext.h"

namespace vsk {
namespace {

// The link inside the HTML comment must be ignored both as text and as a link. &bogus; and &#xZZ;
// cannot be decoded and must stay literal.
const char* const kPage = R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN">
<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Reference evapotranspiration &amp; radiation</title>
<style>p { margin: 0 }</style></head>
<body>
<!-- a comment with <a href="hidden.html">no link</a> -->
<h1 id="top">ET<sub>o</sub> by Penman&#8209;Monteith</h1>
<p>Slope &Delta; in kPa/&deg;C, R<sub>n</sub>&nbsp;=&nbsp;0.77&nbsp;R<sub>s</sub> &minus; R<sub>nl</sub>.</p>
<p><a name="units"></a>See <a href="calc-cwr.html#kc">the crop coefficient</a> and
<a href='data-files.html'>the files</a>; 3 &lt; 4 &#x3E; 2 &bogus; &#xZZ;</p>
<table><tr><td id="cell">a</td><td>b</td></tr></table>
</body></html>)";

TEST(HelpText, PlainTextDropsTagsAndDecodesReferences) {
  const std::string text = HelpPlainText(kPage);
  // Inline tags join their neighbours; block tags separate; style and comments are gone.
  EXPECT_NE(text.find("ETo by Penman\u2011Monteith"), std::string::npos) << text;
  EXPECT_NE(text.find("Slope \u0394 in kPa/\u00B0C, Rn = 0.77 Rs \u2212 Rnl."), std::string::npos)
      << text;
  EXPECT_NE(text.find("3 < 4 > 2 &bogus; &#xZZ;"), std::string::npos) << text;
  // Adjacent table cells come out separated by one space.
  EXPECT_NE(text.find("a b"), std::string::npos) << text;
  EXPECT_EQ(text.find("margin"), std::string::npos);
  EXPECT_EQ(text.find("no link"), std::string::npos);
  EXPECT_EQ(text.find("  "), std::string::npos);
}

TEST(HelpText, TitleLinksAndAnchors) {
  EXPECT_EQ(HelpPageTitle(kPage), "Reference evapotranspiration & radiation");
  // Links keep document order, either quote style and any #fragment. Anchors come from id and name
  // attributes alike.
  EXPECT_EQ(HelpLinks(kPage), (std::vector<std::string>{"calc-cwr.html#kc", "data-files.html"}));
  EXPECT_EQ(HelpAnchors(kPage), (std::set<std::string>{"top", "units", "cell"}));
  // A page without a title element gives an empty title.
  EXPECT_EQ(HelpPageTitle("<p>no title</p>"), "");
}

TEST(HelpText, ContentsTreeOfTheContentsPage) {
  const char* index = R"(<html><head><title>Contents</title></head><body>
<h1>VESKARO help</h1><p>Start with <a href="main-window.html">the main window</a>.</p>
<h2>Input   windows</h2><ul><li><a href="climate-monthly.html">Monthly
 climate/ETo</a></li><li><a href="rain.html#decade">Decade rain</a></li></ul>
<h2>Calculations</h2><ul><li><a href="calc-eto.html">ETo</a></li></ul></body></html>)";
  const std::vector<HelpContentsEntry> entries = HelpContents(index);
  // Six entries: each h2 is a level-0 heading and each link is level 1. The h1 itself is no entry,
  // though the link in its paragraph is. Runs of blanks and line breaks in entry text collapse to
  // one space.
  ASSERT_EQ(entries.size(), 6u);
  EXPECT_EQ(entries[0].level, 1);
  EXPECT_EQ(entries[0].href, "main-window.html");
  EXPECT_EQ(entries[1].level, 0);
  EXPECT_EQ(entries[1].text, "Input windows");
  EXPECT_EQ(entries[2].text, "Monthly climate/ETo");
  EXPECT_EQ(entries[3].href, "rain.html#decade");
  EXPECT_EQ(entries[4].text, "Calculations");
  EXPECT_EQ(entries[5].href, "calc-eto.html");
}

TEST(HelpText, WordsAreLetterAndDigitRuns) {
  // Words are lower-cased runs of letters and digits. "4.5" splits into "4" and "5", Δ and µm
  // count as letters, and ° and × separate words.
  EXPECT_EQ(HelpWords("Penman-Monteith: ETo = 4.5 mm/day, \u0394 in kPa/\u00B0C; 2\u00D73 \u00B5m"),
            (std::vector<std::string>{"penman", "monteith", "eto", "4", "5", "mm", "day", "\u0394",
                                      "in", "kpa", "c", "2", "3", "\u00B5m"}));
  // ≤ is neither letter nor digit, so it separates words and is dropped.
  EXPECT_EQ(HelpWords("r\u00E9sum\u00E9 \u2264 x"),
            (std::vector<std::string>{"r\u00E9sum\u00E9", "x"}));
  EXPECT_TRUE(HelpWords(" ,.;-- ").empty());
  // A byte that starts no UTF-8 character separates words and is not kept.
  EXPECT_EQ(HelpWords("ab\xFF"
                      "cd"),
            (std::vector<std::string>{"ab", "cd"}));
}

TEST(HelpText, SearchFindsPagesHoldingEveryWordBestFirst) {
  HelpIndex index;
  index.Add(
      "calc-eto.html", "Penman-Monteith ETo",
      "The reference evapotranspiration ETo of a grass surface. Net radiation Rn. ETo in mm/day.");
  index.Add("climate-monthly.html", "Monthly climate/ETo window",
            "Type temperatures; the window computes ETo and radiation at once.");
  index.Add("rain.html", "Rain windows", "Rain per month, decade or day; effective rain.");
  ASSERT_EQ(index.Size(), 3u);

  struct Case {
    const char* query;
    std::vector<std::string> pages;
  };
  // Every query word, ignoring case, must begin some word of the page's title or text. An empty or
  // punctuation-only query finds nothing.
  const Case cases[] = {
      {"ETo", {"calc-eto.html", "climate-monthly.html"}},  // in the title of the first
      {"evapo", {"calc-eto.html"}},                        // a word begins with it
      {"RADIATION eto", {"calc-eto.html", "climate-monthly.html"}},
      {"radiation", {"climate-monthly.html", "calc-eto.html"}},  // equal scores: by title
      {"radiation window", {"climate-monthly.html"}},            // every word must be on the page
      {"rain", {"rain.html"}},
      {"effective rain month", {"rain.html"}},
      {"snow", {}},
      {"", {}},
      {" ;; ", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    std::vector<std::string> pages;
    for (const HelpHit& hit : index.Search(c.query)) pages.push_back(hit.page);
    EXPECT_EQ(pages, c.pages);
  }
  const std::vector<HelpHit> hits = index.Search("eto");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].title, "Penman-Monteith ETo");
  EXPECT_EQ(hits[0].score, 12);  // twice in the text, once in the title
  // The monthly page has ETo once in its title and once in its text, one text occurrence fewer
  // than the first page, and scores one less.
  EXPECT_EQ(hits[1].score, 11);
}

}  // namespace
}  // namespace vsk
