/*
 * Reads help pages with a small HTML scanner. Walk cuts a page into text runs and parsed tags,
 * Decode turns character references into UTF-8, and CollapseSpaces makes white space single. The
 * public functions each drive Walk with their own callbacks and the state those callbacks share: a
 * skip flag, a title flag, or a pointer to the entry being read. HelpWords splits text into
 * lower-case words. HelpIndex keeps those words for each page and matches the words typed as
 * prefixes.
 */
#include "output/vskhelptext.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace vsk {

namespace {

// Only ASCII letters change; the bytes of multi-byte UTF-8 characters pass through untouched, so
// accented letters keep their case.
char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Zero, values above U+10FFFF and surrogates become U+FFFD. As an example, 0xB0 takes two bytes:
// 0xC0 | (0xB0 >> 6) is C2 and 0x80 | 0x30 is B0.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp == 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The named character references the pages may use.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 40> kEntities{{
    {"amp", '&'},       {"lt", '<'},        {"gt", '>'},       {"quot", '"'},    {"apos", '\''},
    {"nbsp", 0xA0},     {"deg", 0xB0},      {"sup2", 0xB2},    {"sup3", 0xB3},   {"micro", 0xB5},
    {"middot", 0xB7},   {"times", 0xD7},    {"divide", 0xF7},  {"plusmn", 0xB1}, {"frac12", 0xBD},
    {"frac13", 0x2153}, {"frac14", 0xBC},   {"minus", 0x2212}, {"le", 0x2264},   {"ge", 0x2265},
    {"ne", 0x2260},     {"asymp", 0x2248},  {"radic", 0x221A}, {"sum", 0x2211},  {"Delta", 0x394},
    {"delta", 0x3B4},   {"gamma", 0x3B3},   {"phi", 0x3C6},    {"omega", 0x3C9}, {"lambda", 0x3BB},
    {"pi", 0x3C0},      {"sigma", 0x3C3},   {"rarr", 0x2192},  {"larr", 0x2190}, {"ndash", 0x2013},
    {"mdash", 0x2014},  {"hellip", 0x2026}, {"eacute", 0xE9},  {"egrave", 0xE8}, {"uuml", 0xFC},
}};

// Decodes the character references of a text.
std::string Decode(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '&') {
      out += s[i];
      continue;
    }
    // The semicolon has to come within 12 characters of the '&'. Without one, only the '&' is
    // copied and the scan goes on from the next character, so "a & b" stays as it is.
    const size_t semi = s.find(';', i + 1);
    if (semi == std::string_view::npos || semi - i > 12) {
      out += '&';
      continue;
    }
    const std::string_view name = s.substr(i + 1, semi - i - 1);
    bool decoded = false;
    // Numeric references are decimal ("#176") or hexadecimal ("#xB0"). "#" or "#x" with no digits,
    // or any other character, leaves the reference as literal text.
    if (name.size() >= 2 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      std::uint32_t cp = 0;
      const std::string_view digits = name.substr(hex ? 2 : 1);
      bool ok = !digits.empty();
      for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        // The check comes before each multiply, so cp stays well inside 32 bits. A value that ends
        // just above U+10FFFF is turned into U+FFFD by AppendUtf8.
        if (d < 0 || cp > 0x10FFFF) {
          ok = false;
          break;
        }
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      }
      if (ok) {
        AppendUtf8(out, cp);
        decoded = true;
      }
    } else {
      // Names are matched case-sensitively, so "Delta" and "delta" give different letters.
      for (const auto& [entity, cp] : kEntities)
        if (entity == name) {
          AppendUtf8(out, cp);
          decoded = true;
          break;
        }
    }
    // On success the scan resumes after the semicolon. On failure, only the '&' is written and the
    // name itself is copied by the following iterations.
    if (decoded)
      i = semi;
    else
      out += '&';
  }
  return out;
}

// One tag of a page: its lower-case name ("/p" for an end tag) and its attributes.
struct Tag {
  std::string name;
  std::map<std::string, std::string> attributes;  // lower-case names, decoded values
};

Tag ParseTag(std::string_view inside) {
  Tag tag;
  size_t i = 0;
  // The name stops at a blank; a trailing '/' is dropped, so "br/" gives "br".
  while (i < inside.size() && !IsSpace(inside[i]) && inside[i] != '>')
    tag.name += Lower(inside[i++]);
  if (!tag.name.empty() && tag.name.back() == '/') tag.name.pop_back();
  while (i < inside.size()) {
    while (i < inside.size() && (IsSpace(inside[i]) || inside[i] == '/')) ++i;
    std::string name;
    while (i < inside.size() && !IsSpace(inside[i]) && inside[i] != '=' && inside[i] != '/')
      name += Lower(inside[i++]);
    while (i < inside.size() && IsSpace(inside[i])) ++i;
    std::string value;
    if (i < inside.size() && inside[i] == '=') {
      ++i;
      while (i < inside.size() && IsSpace(inside[i])) ++i;
      // A quoted value runs to the matching quote, or to the end of the tag if there is none; an
      // unquoted value runs to the next blank.
      if (i < inside.size() && (inside[i] == '"' || inside[i] == '\'')) {
        const char quote = inside[i++];
        const size_t end = inside.find(quote, i);
        const size_t stop = end == std::string_view::npos ? inside.size() : end;
        value = Decode(inside.substr(i, stop - i));
        i = stop + 1;
      } else {
        const size_t start = i;
        while (i < inside.size() && !IsSpace(inside[i])) ++i;
        value = Decode(inside.substr(start, i - start));
      }
    }
    // An attribute without '=' gets an empty value. For a repeated name, emplace keeps the first
    // value.
    if (!name.empty()) tag.attributes.emplace(std::move(name), std::move(value));
  }
  return tag;
}

// Calls text(chunk) for every run of text and tag(Tag) for every tag, in page order; comments
// and declarations are skipped.
template <class OnText, class OnTag>
void Walk(std::string_view html, OnText text, OnTag tag) {
  size_t i = 0;
  while (i < html.size()) {
    const size_t lt = html.find('<', i);
    if (lt == std::string_view::npos) {
      text(html.substr(i));
      return;
    }
    if (lt > i) text(html.substr(i, lt - i));
    // A comment with no "-->" swallows the rest of the page.
    if (html.substr(lt, 4) == "<!--") {
      const size_t end = html.find("-->", lt + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    // The end of the tag, past quoted attribute values.
    size_t j = lt + 1;
    char quote = 0;
    while (j < html.size() && (quote || html[j] != '>')) {
      if (quote && html[j] == quote)
        quote = 0;
      else if (!quote && (html[j] == '"' || html[j] == '\''))
        quote = html[j];
      ++j;
    }
    const std::string_view inside = html.substr(lt + 1, j - lt - 1);
    // Declarations ("<!DOCTYPE"), processing instructions ("<?") and an empty "<>" give no tag
    // callback.
    if (!inside.empty() && inside[0] != '!' && inside[0] != '?') tag(ParseTag(inside));
    i = j < html.size() ? j + 1 : html.size();
  }
}

bool IsInlineTag(std::string_view name) {
  // End tags are matched by their name without the '/'.
  if (!name.empty() && name[0] == '/') name.remove_prefix(1);
  for (std::string_view t : {"a", "b", "i", "u", "em", "strong", "sub", "sup", "span", "code",
                             "var", "tt", "small", "big", "font"})
    if (name == t) return true;
  return false;
}

// Runs of white space (the no-break space, UTF-8 C2 A0, included) become one blank; none is
// left at either end.
std::string CollapseSpaces(std::string_view s) {
  std::string out;
  bool space = false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool noBreak = static_cast<unsigned char>(s[i]) == 0xC2 && i + 1 < s.size() &&
                         static_cast<unsigned char>(s[i + 1]) == 0xA0;
    if (IsSpace(s[i]) || noBreak) {
      space = true;
      if (noBreak) ++i;
      continue;
    }
    // A blank is written only before the next visible character and never at the start, so "  a \n
    // b " gives "a b".
    if (space && !out.empty()) out += ' ';
    space = false;
    out += s[i];
  }
  return out;
}

// Letters and digits: ASCII ones, and the characters from U+00C0 on (accented letters, Greek)
// except the multiplication and division signs and the punctuation, arrows and mathematical
// signs of U+2000 to U+2BFF. The micro sign counts as a letter.
bool IsWordCharacter(std::uint32_t cp) {
  if (cp < 0x80)
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9');
  if (cp == 0xB5) return true;
  // U+FFFD is excluded so that a broken byte splits words rather than joining them.
  if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7 || cp == 0xFFFD) return false;
  return cp < 0x2000 || cp > 0x2BFF;
}

// The code point at s[i] and its length in bytes; a byte that starts no valid sequence gives the
// replacement character, which is no letter.
std::pair<std::uint32_t, size_t> NextCodePoint(std::string_view s, size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return {b, 1};
  // The lead byte gives the length. A stray continuation byte (0x80 to 0xBF), a byte from 0xF8 up,
  // or a sequence cut short by the end of the text gives U+FFFD, and the scan moves on by one
  // byte.
  const size_t length = b >= 0xF8 ? 0 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > s.size()) return {0xFFFD, 1};
  // Mask of the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for four.
  std::uint32_t cp = b & (0x3F >> (length - 1));
  for (size_t k = 1; k < length; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) return {0xFFFD, 1};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, length};
}

}  // namespace

std::string HelpPlainText(std::string_view html) {
  std::string raw;
  bool skipping = false;  // inside <style> or <script>
  Walk(
      html,
      [&](std::string_view chunk) {
        if (!skipping) raw += Decode(chunk);
      },
      [&](const Tag& tag) {
        // A <style> or <script> without its end tag hides all the text after it. The tags
        // themselves still add a blank, as every block tag does.
        if (tag.name == "style" || tag.name == "script") skipping = true;
        if (tag.name == "/style" || tag.name == "/script") skipping = false;
        if (!IsInlineTag(tag.name)) raw += ' ';
      });
  return CollapseSpaces(raw);
}

std::string HelpPageTitle(std::string_view html) {
  std::string title;
  bool inTitle = false;
  Walk(
      html,
      [&](std::string_view chunk) {
        if (inTitle) title += Decode(chunk);
      },
      [&](const Tag& tag) {
        // Text is read only between <title> and </title>. Several title elements are joined.
        if (tag.name == "title") inTitle = true;
        if (tag.name == "/title") inTitle = false;
      });
  return CollapseSpaces(title);
}

std::vector<std::string> HelpLinks(std::string_view html) {
  std::vector<std::string> links;
  Walk(
      html, [](std::string_view) {},
      [&](const Tag& tag) {
        // Only <a> tags count; an <a> without href adds nothing. ParseTag has already decoded the
        // values.
        if (tag.name != "a") return;
        const auto href = tag.attributes.find("href");
        if (href != tag.attributes.end()) links.push_back(href->second);
      });
  return links;
}

std::set<std::string> HelpAnchors(std::string_view html) {
  std::set<std::string> anchors;
  Walk(
      html, [](std::string_view) {},
      [&](const Tag& tag) {
        if (const auto id = tag.attributes.find("id"); id != tag.attributes.end())
          anchors.insert(id->second);
        if (tag.name == "a")
          if (const auto name = tag.attributes.find("name"); name != tag.attributes.end())
            anchors.insert(name->second);
      });
  return anchors;
}

std::vector<HelpContentsEntry> HelpContents(std::string_view indexHtml) {
  std::vector<HelpContentsEntry> entries;
  bool inBody = false;
  HelpContentsEntry* open = nullptr;  // the heading or link whose text is being read
  Walk(
      indexHtml,
      [&](std::string_view chunk) {
        if (open) open->text += Decode(chunk);
      },
      [&](const Tag& tag) {
        // Tags before <body> are ignored. Since text is taken only while an entry is open, the
        // head's title never enters the contents.
        if (tag.name == "body") inBody = true;
        if (!inBody) return;
        if (tag.name == "h2") {
          // open is taken after push_back, so a reallocation by this push cannot leave it
          // dangling. An <a> without href (a named anchor) opens no entry.
          entries.push_back({0, {}, {}});
          open = &entries.back();
        } else if (tag.name == "a" && tag.attributes.count("href")) {
          entries.push_back({1, {}, tag.attributes.at("href")});
          open = &entries.back();
        } else if (tag.name == "/h2" || tag.name == "/a") {
          // Only a closed entry has its text collapsed; one still open at the end of the page
          // keeps its raw text.
          if (open) open->text = CollapseSpaces(open->text);
          open = nullptr;
        }
      });
  return entries;
}

std::vector<std::string> HelpWords(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (size_t i = 0; i < text.size();) {
    const auto [cp, length] = NextCodePoint(text, i);
    if (IsWordCharacter(cp)) {
      // Each byte is lowered on its own, which changes only ASCII letters. "ETo-Penman" gives
      // "eto" and "penman".
      for (size_t k = 0; k < length; ++k) word += Lower(text[i + k]);
    } else if (!word.empty()) {
      words.push_back(std::move(word));
      word.clear();
    }
    i += length;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

void HelpIndex::Add(std::string page, std::string title, std::string_view plainText) {
  Page p;
  p.page = std::move(page);
  // Body words are counted, while title words are kept in a separate set without counts. A title
  // word is scored through the page text only if it also appears there.
  for (std::string& w : HelpWords(plainText)) ++p.words[std::move(w)];
  for (std::string& w : HelpWords(title)) p.titleWords.insert(std::move(w));
  p.title = std::move(title);
  pages_.push_back(std::move(p));
}

std::vector<HelpHit> HelpIndex::Search(std::string_view query) const {
  const std::vector<std::string> typed = HelpWords(query);
  std::vector<HelpHit> hits;
  if (typed.empty()) return hits;
  for (const Page& p : pages_) {
    int score = 0;
    bool all = true;
    for (const std::string& w : typed) {
      int found = 0;
      // lower_bound finds the first stored word not less than w; the loop walks on while the words
      // start with w. As an example, "evapo" on a page with "evaporation" twice and
      // "evapotranspiration" three times gives 5, plus 10 for each title word that starts with
      // "evapo".
      for (auto it = p.words.lower_bound(w); it != p.words.end() && it->first.starts_with(w); ++it)
        found += it->second;
      for (auto it = p.titleWords.lower_bound(w); it != p.titleWords.end() && it->starts_with(w);
           ++it)
        found += 10;
      // The first word typed that is missing from the page drops the page, and the remaining words
      // are not tried.
      if (found == 0) {
        all = false;
        break;
      }
      score += found;
    }
    if (all) hits.push_back({p.page, p.title, score});
  }
  // The sort is stable, so hits with the same score and title keep the order in which their pages
  // were added.
  std::stable_sort(hits.begin(), hits.end(), [](const HelpHit& a, const HelpHit& b) {
    return a.score != b.score ? a.score > b.score : a.title < b.title;
  });
  return hits;
}

}  // namespace vsk
