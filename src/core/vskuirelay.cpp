/*
 * Sends each message kind to the matching call on the target Ui, but queues messages while Hold
 * calls outnumber Release calls. The outermost Release adds the error line to the last held error
 * and shows the queue; questions and dialogs show it first.
 */
#include "core/vskuirelay.h"

namespace vsk {

void UiRelay::Show(Kind kind, std::string_view text) {
  switch (kind) {
    case Kind::Error:
      target_.error(text);
      break;
    case Kind::Warning:
      target_.warning(text);
      break;
    case Kind::Information:
      target_.information(text);
      break;
    case Kind::Message:
      target_.message(text);
      break;
  }
}

void UiRelay::Pass(Kind kind, std::string_view text) {
  if (held_ > 0) {
    messages_.push_back({kind, std::string(text)});
  } else {
    Show(kind, text);
  }
}

void UiRelay::Flush() {
  std::vector<Held> messages;
  // Swapping takes the whole queue at once and leaves messages_ empty.
  messages.swap(messages_);
  for (const Held& m : messages) Show(m.kind, m.text);
}

void UiRelay::Release(std::string_view lastErrorLine) {
  // A Release with nothing held does nothing; inner Releases only count down.
  if (held_ == 0 || --held_ > 0) return;
  if (!lastErrorLine.empty()) {
    for (auto it = messages_.rbegin(); it != messages_.rend(); ++it) {
      if (it->kind != Kind::Error) continue;
      it->text.append("\r").append(lastErrorLine);
      break;
    }
  }
  Flush();
}

Answer UiRelay::ask(AskKind kind, std::string_view text, Buttons buttons) {
  Flush();
  return target_.ask(kind, text, buttons);
}

std::optional<FileDialogResult> UiRelay::openFileDialog(const FileDialogRequest& request) {
  Flush();
  return target_.openFileDialog(request);
}

std::optional<FileDialogResult> UiRelay::saveFileDialog(const FileDialogRequest& request) {
  Flush();
  return target_.saveFileDialog(request);
}

}  // namespace vsk
