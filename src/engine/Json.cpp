// JSON writing with escaping of control characters; bytes that are not UTF-8 are replaced.
#include "engine/Json.h"

#include <cmath>
#include <cstdio>

#include "engine/Quoted.h"

namespace pivora {

// Appends JSON text to out_ piece by piece, with separate() run before each key, value or opening
// bracket to decide on a comma. The stack first_ and the flag afterKey_ carry the state for that.
// Callers must pair each begin with its end and follow each key with one value.
std::string JsonWriter::escape(const std::string& s) {
  std::string out;
  appendQuoted(out, s, QuoteStyle::Json);
  return out;
}

void JsonWriter::separate() {
  // A value right after its key takes no comma; key() already settled that.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

JsonWriter& JsonWriter::beginObject() {
  separate();
  out_ += '{';
  first_.push_back(true);
  return *this;
}
JsonWriter& JsonWriter::endObject() {
  out_ += '}';
  first_.pop_back();
  return *this;
}
JsonWriter& JsonWriter::beginArray() {
  separate();
  out_ += '[';
  first_.push_back(true);
  return *this;
}
JsonWriter& JsonWriter::endArray() {
  out_ += ']';
  first_.pop_back();
  return *this;
}
JsonWriter& JsonWriter::key(const std::string& k) {
  separate();
  out_ += escape(k);
  out_ += ':';
  afterKey_ = true;
  return *this;
}
JsonWriter& JsonWriter::value(const std::string& s) {
  separate();
  out_ += escape(s);
  return *this;
}
JsonWriter& JsonWriter::value(double d) {
  separate();
  // JSON has no form for NaN or infinity.
  if (!std::isfinite(d)) {
    out_ += "null";
    return *this;
  }
  char buf[40];
  // Seven significant digits hide float widening: 0.1f prints as 0.1, while 12345678 becomes
  // 1.234568e+07.
  std::snprintf(buf, sizeof buf, "%.7g", d);
  out_ += buf;
  return *this;
}
JsonWriter& JsonWriter::value(long long i) {
  separate();
  out_ += std::to_string(i);
  return *this;
}
JsonWriter& JsonWriter::value(bool b) {
  separate();
  out_ += b ? "true" : "false";
  return *this;
}

}  // namespace pivora
