// Catalogue texts as Qt strings.
#pragma once

#include <QString>

#include "core/vskworkspace.h"

namespace vsk {

inline QString QText(const Workspace& ws, Msg id) {
  const std::string_view t = ws.text(id);
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Texts of the core (messages, names, cells) are UTF-8.
inline QString QStd(const std::string& s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace vsk
