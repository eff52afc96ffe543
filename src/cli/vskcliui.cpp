#include "cli/vskcliui.h"

#include "core/vskglobal.h"

namespace vsk::cli {

namespace {
// A token (a path, a value read from a file) is shown up to this many characters, a whole
// message up to kMaxMessageChars.
constexpr size_t kMaxTokenChars = 200;
constexpr size_t kMaxMessageChars = 2000;
}  // namespace

std::string ShownMessageText(std::string_view text) {
  return EscapeControls(CutLongTokens(CutText(text, kMaxMessageChars), kMaxTokenChars), true);
}

Answer CliUi::ask(AskKind, std::string_view text, Buttons buttons) {
  Add("warning", text);
  switch (buttons) {
    case Buttons::Ok:
      return Answer::Ok;
    case Buttons::OkCancel:
      return Answer::Cancel;
    default:
      return Answer::No;
  }
}

std::string CliUi::LastError() const {
  for (auto it = messages_.rbegin(); it != messages_.rend(); ++it)
    if (it->kind == "error") return it->text;
  return {};
}

void CliUi::AddDetailToLastError(const std::string& detail) {
  for (auto it = messages_.rbegin(); it != messages_.rend(); ++it)
    if (it->kind == "error") {
      it->detail = EscapeControls(ShownMessageText(detail), false);
      return;
    }
}

std::string CliUi::StandardErrorText() const {
  std::string out;
  for (const CliMessage& m : messages_) {
    out += m.kind == "error" ? "error: " : m.kind == "warning" ? "warning: " : "info: ";
    out += OneLine(m.text);
    if (!m.detail.empty()) out += " (" + m.detail + ")";
    out += '\n';
  }
  return out;
}

std::string OneLine(std::string_view text) {
  // Each line break (CR LF, CR or LF; a run of them counts once) joins the lines as sentences:
  // ". " after a line that does not end a sentence or lead on to the next line, else a blank.
  std::string out;
  bool lineBreak = false;
  for (const char c : text) {
    if (c == '\r' || c == '\n') {
      lineBreak = true;
      continue;
    }
    if (lineBreak) {
      if (c == ' ') continue;  // the blanks that start the next line
      lineBreak = false;
      while (!out.empty() && out.back() == ' ') out.pop_back();
      if (!out.empty()) {
        const char last = out.back();
        out += last == '.' || last == '?' || last == '!' || last == ':' ? " " : ". ";
      }
    }
    out += c;
  }
  return out;
}

}  // namespace vsk::cli
