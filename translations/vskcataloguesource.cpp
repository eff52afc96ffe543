// Writes the message catalogue as C++ source that lupdate reads: one QT_TRANSLATE_NOOP3 entry a
// message, in the context "Msg", with the identifier as its disambiguation. The desktop program
// looks each text up the same way, so every message is one entry of the translation files.
// Texts that never change with the language are left out.
#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '\r':
        out += "\\r";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '"':
        out += "\\\"";
        break;
      default:
        out += c;
    }
  }
  return out + "\"";
}

void Entry(const char* id, std::string_view text) {
  std::printf("    QT_TRANSLATE_NOOP3(\"Msg\", %s, \"%s\"),\n", Quoted(text).c_str(), id);
}

}  // namespace

int main() {
  std::puts("// Made by the build from the message catalogue, for lupdate only.");
  std::puts("static const struct { const char* source; const char* comment; } kCatalogue[] = {");
#define VSK_MSG(id, text) Entry(#id, text);
#define VSK_FIXED(id, text)
#include "core/vskmessages.def"
#undef VSK_FIXED
#undef VSK_MSG
  std::puts("};");
  return 0;
}
