// The help pages as text: what the help window needs from an HTML page without a browser (its
// title, its words for the search, its links and anchors, the contents tree of the contents
// page) and the full-text search over the pages. The pages are our own plain HTML 4, so a
// small tag reader suffices: tags are dropped, character references decoded.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vsk {

// The text of a page as a reader sees it: tags dropped (inline tags such as <sub> join their
// neighbours, so "ET<sub>o</sub>" reads "ETo"; other tags separate words), the contents of
// <style> and <script> left out, character references decoded to UTF-8, runs of white space
// made one blank.
std::string HelpPlainText(std::string_view html);

// The text of the page's <title>, or empty.
std::string HelpPageTitle(std::string_view html);

// Every href of an <a> tag, in page order, references decoded.
std::vector<std::string> HelpLinks(std::string_view html);

// Every anchor a link can name: the id of any tag and the name of an <a> tag.
std::set<std::string> HelpAnchors(std::string_view html);

// One line of the contents tree: a heading (<h2> of the contents page; no link) or a page
// linked under the heading before it.
struct HelpContentsEntry {
  int level = 0;     // 0 heading, 1 page
  std::string text;  // the heading or the link's text
  std::string href;  // empty for a heading
};

// The contents tree of the contents page: its <h2> headings and the links that follow each.
std::vector<HelpContentsEntry> HelpContents(std::string_view indexHtml);

// The words of a text for the search: runs of letters and digits (a byte of a multi-byte
// UTF-8 character counts as a letter), ASCII letters in lower case.
std::vector<std::string> HelpWords(std::string_view text);

struct HelpHit {
  std::string page;
  std::string title;
  int score = 0;
};

// Full-text search over the pages: the pages that hold every word typed, best first.
class HelpIndex {
 public:
  void Add(std::string page, std::string title, std::string_view plainText);
  // A word typed matches every word of a page that starts with it ("evapo" finds
  // "evapotranspiration"). A page is found when it matches every word typed; its score counts
  // the matches, a match in the title counting ten. Equal scores are ordered by title. An
  // empty query finds nothing.
  std::vector<HelpHit> Search(std::string_view query) const;
  size_t Size() const { return pages_.size(); }

 private:
  struct Page {
    std::string page;
    std::string title;
    std::map<std::string, int> words;  // word -> times it occurs
    std::set<std::string> titleWords;
  };
  std::vector<Page> pages_;
};

}  // namespace vsk
