// Where the help pages of a language are. The pages are HTML files, one folder per language
// code ("en", later perhaps "fr", "es"): help/<code>/ under the user's settings folder (pages a
// user added) and under the program's shipped data folder. A folder counts only when it holds
// the contents page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vsk {

// The contents page of every help folder.
inline constexpr std::string_view kHelpContentsPage = "index.html";

// True for a language code that can name a folder: 1 to 16 letters, digits, "-" or "_" (so
// "en", "pt_BR", "sr-Latn"; never "..", "" or a path).
bool IsHelpLanguageCode(std::string_view code);

// The first of `roots` + "/help/" + code that holds the contents page; empty when none does or
// the code cannot name a folder.
std::string FindHelpFolder(std::span<const std::string> roots, std::string_view code);

// FindHelpFolder for this program: the settings folder first, then the shipped data folder.
// The language code of the "Language" menu goes in; an empty result means that no help pages
// exist for that language.
std::string HelpFolderFor(std::string_view code);

}  // namespace vsk
