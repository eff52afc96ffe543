/*
 * Builds the message catalogue from vskmessages.def as parallel tables of English text, identifier
 * name and fixed flag, each indexed by the Msg value. Texts lays per-language overrides over these
 * defaults.
 */
#include "core/vskmessages.h"

#include <array>

#include "core/vskglobal.h"

namespace vsk {

namespace {
constexpr std::array<std::string_view, static_cast<int>(Msg::Count_)> kTexts = {
#define VSK_MSG(id, text) text,
#include "core/vskmessages.def"
#undef VSK_MSG
};

constexpr std::array<std::string_view, static_cast<int>(Msg::Count_)> kNames = {
#define VSK_MSG(id, text) #id,
#include "core/vskmessages.def"
#undef VSK_MSG
};

// Entries written with VSK_FIXED are marked true here; the same file gives every table the same
// order.
constexpr std::array<bool, static_cast<int>(Msg::Count_)> kFixed = {
#define VSK_MSG(id, text) false,
#define VSK_FIXED(id, text) true,
#include "core/vskmessages.def"
#undef VSK_FIXED
#undef VSK_MSG
};
}  // namespace

std::string_view DefaultText(Msg id) {
  return kTexts[static_cast<int>(id)];
}

std::string_view MsgName(Msg id) {
  return kNames[static_cast<int>(id)];
}

bool IsFixedText(Msg id) {
  return kFixed[static_cast<int>(id)];
}

// Compares with the English defaults only, never with overrides, and returns the lowest matching
// identifier when two entries share a text.
bool FindMsg(std::string_view text, Msg& id) {
  for (size_t i = 0; i < kTexts.size(); ++i) {
    if (kTexts[i] == text) {
      id = static_cast<Msg>(i);
      return true;
    }
  }
  return false;
}

std::string_view Texts::operator()(Msg id) const {
  auto it = overrides_.find(id);
  // The returned view points into the override string and stays valid only until Replace or Clear
  // changes that entry.
  return it != overrides_.end() ? std::string_view(it->second) : DefaultText(id);
}

std::string MonthName(const Texts& texts, int month) {
  // Needs the twelve month entries to follow Msg::January in the catalogue; month 1 gives January
  // and month 12 gives January + 11.
  std::string name(texts(static_cast<Msg>(static_cast<int>(Msg::January) + month - 1)));
  return Utf8Left(name, 33);
}

std::string MonthShortName(const Texts& texts, int month) {
  return std::string(texts(static_cast<Msg>(static_cast<int>(Msg::JanuaryShort) + month - 1)));
}

}  // namespace vsk
