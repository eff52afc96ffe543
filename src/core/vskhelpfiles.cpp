/*
 * Finds the folder that holds one language's help pages. The code is first checked to be a plain
 * name, then each root is tried in order as root/help/<code>, and the first that holds the
 * contents page wins.
 */
#include "core/vskhelpfiles.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/vskdatafolder.h"
#include "core/vsksettings.h"

namespace vsk {

bool IsHelpLanguageCode(std::string_view code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '-' && c != '_') return false;
  }
  return true;
}

std::string FindHelpFolder(std::span<const std::string> roots, std::string_view code) {
  // Checking the code first keeps "..", separators or an empty code out of the built path, so only
  // direct subfolders of help can be found.
  if (!IsHelpLanguageCode(code)) return {};
  for (const std::string& root : roots) {
    if (root.empty()) continue;
    const std::filesystem::path folder = std::filesystem::path(root) / "help" / code;
    std::error_code ec;
    // The error_code overload makes an unreadable or missing path count as absent instead of
    // throwing; a lexically normalised folder such as "/data/help/en" is returned.
    if (std::filesystem::is_regular_file(folder / kHelpContentsPage, ec))
      return folder.lexically_normal().string();
  }
  return {};
}

std::string HelpFolderFor(std::string_view code) {
  const std::vector<std::string> roots = {SettingsFolder(), DataFolder()};
  return FindHelpFolder(roots, code);
}

}  // namespace vsk
