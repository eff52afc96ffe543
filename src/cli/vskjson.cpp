/*
 * Builds JSON text in one string through chained calls. Each open container pushes a flag on
 * empty_, and BeforeValue uses it to put ", " before every element except the first. Key sets
 * afterKey_ so that the value following it gets no separator. Callers must nest calls correctly:
 * the End calls pop without checking, and each Key must be followed by exactly one value.
 */
#include "cli/vskjson.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/vskglobal.h"

namespace vsk::cli {

std::string JsonQuote(std::string_view text) {
  // Names are UTF-8 in memory; any other text (a file name of other bytes) is taken as a file's
  // text is, so that the output is always UTF-8.
  const std::string utf8 = Utf8FromFileText(text);
  std::string out = "\"";
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

std::string ShortestReal(double value) {
  char buf[64];
  // to_chars without a format gives the shortest text that reads back as the same double, so 0.1
  // gives "0.1".
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

void JsonWriter::BeforeValue() {
  // A value that follows a key comes straight after ": ", and clearing the flag lets the next key
  // take its comma.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // With no container open, nothing is put before the value.
  if (!empty_.empty()) {
    if (!empty_.back()) out_ += ", ";
    empty_.back() = false;
  }
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  empty_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  out_ += '}';
  empty_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  empty_.push_back(true);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  out_ += ']';
  empty_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  out_ += JsonQuote(key);
  out_ += ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view text) {
  BeforeValue();
  out_ += JsonQuote(text);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

JsonWriter& JsonWriter::Real(double value) {
  // NaN and infinities have no JSON form, so they become null just as MissingReal does.
  if (value == MissingReal || !std::isfinite(value)) return Null();
  BeforeValue();
  out_ += ShortestReal(value);
  return *this;
}

JsonWriter& JsonWriter::Int(int value) {
  if (value == MissingInt) return Null();
  return Count(value);
}

JsonWriter& JsonWriter::Count(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

}  // namespace vsk::cli
