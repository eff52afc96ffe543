// The Ui a Workspace talks to: it passes every message, question and dialog on to the Ui of
// the program, and can hold messages back for a while, so that the place where a data file
// failed to read (known only once its reader has shown its message) goes into that message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/vskui.h"

namespace vsk {

class UiRelay : public Ui {
 public:
  explicit UiRelay(Ui& target) : target_(target) {}
  UiRelay(const UiRelay&) = delete;
  UiRelay& operator=(const UiRelay&) = delete;

  void error(std::string_view text) override { Pass(Kind::Error, text); }
  void warning(std::string_view text) override { Pass(Kind::Warning, text); }
  void information(std::string_view text) override { Pass(Kind::Information, text); }
  void message(std::string_view text) override { Pass(Kind::Message, text); }
  // A question or a dialog first shows what was held, so that the order stays.
  Answer ask(AskKind kind, std::string_view text, Buttons buttons) override;
  std::optional<FileDialogResult> openFileDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogResult> saveFileDialog(const FileDialogRequest& request) override;

  // Messages are held from Hold to the matching Release. The outermost Release shows them in
  // order, with `lastErrorLine` (when not empty) as a line of its own after the last error.
  void Hold() { ++held_; }
  void Release(std::string_view lastErrorLine = {});

 private:
  enum class Kind { Error, Warning, Information, Message };
  struct Held {
    Kind kind;
    std::string text;
  };
  void Pass(Kind kind, std::string_view text);
  void Show(Kind kind, std::string_view text);
  void Flush();

  Ui& target_;
  int held_ = 0;
  std::vector<Held> messages_;
};

// Holds the messages of a relay while alive; Release (or the end of the scope) shows them.
class HeldMessages {
 public:
  explicit HeldMessages(UiRelay& relay) : relay_(&relay) { relay.Hold(); }
  ~HeldMessages() { Release(); }
  HeldMessages(const HeldMessages&) = delete;
  HeldMessages& operator=(const HeldMessages&) = delete;
  void Release(std::string_view lastErrorLine = {}) {
    if (relay_) relay_->Release(lastErrorLine);
    relay_ = nullptr;
  }

 private:
  UiRelay* relay_;
};

}  // namespace vsk
