// Recursive-descent JSON reading, strict enough to catch a malformed dump.
#include "MiniJson.h"

#include <cstdlib>

namespace enginetest {
namespace {

// Turns JSON text into a tree of Json nodes in one forward pass, without backtracking. Json::parse
// makes a Reader, has value() read the root at depth 0 and then requires atEnd(). value() picks
// the reading method by the first character, and array() and object() call it again for what they
// hold. They share the cursor i_, which moves past whatever was read; a false anywhere abandons
// the whole parse.
class Reader {
 public:
  explicit Reader(const std::string& s) : s_(s) {}

  bool value(Json& out, int depth) {
    // The root has depth 0 and each nesting adds one, so 65 nested arrays pass and a 66th fails,
    // which bounds the recursion.
    if (depth > 64) return false;
    ws();
    if (i_ >= s_.size()) return false;
    char c = s_[i_];
    if (c == '{') return object(out, depth);
    if (c == '[') return array(out, depth);
    if (c == '"') {
      out.type = Json::Type::String;
      return string(out.text);
    }
    if (word("true")) {
      out.type = Json::Type::Bool;
      out.boolean = true;
      return true;
    }
    if (word("false")) {
      out.type = Json::Type::Bool;
      // boolean keeps its default false, so out must be a freshly made Json; null relies on the
      // same for its type.
      return true;
    }
    if (word("null")) return true;
    return number(out);
  }
  bool atEnd() {
    ws();
    return i_ == s_.size();
  }

 private:
  void ws() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\n' || s_[i_] == '\r'))
      ++i_;
  }
  bool word(const char* w) {
    std::string t(w);
    if (s_.compare(i_, t.size(), t) != 0) return false;
    i_ += t.size();
    return true;
  }
  bool number(Json& out) {
    const char* start = s_.c_str() + i_;
    // strtod itself would skip blanks and take a leading plus or a bare inf or nan, so the first
    // character is checked before it runs.
    if (*start != '-' && (*start < '0' || *start > '9')) return false;
    char* end = nullptr;
    out.number = std::strtod(start, &end);
    if (end == start) return false;
    out.type = Json::Type::Number;
    i_ += static_cast<size_t>(end - start);
    return true;
  }
  bool string(std::string& out) {
    ++i_;
    out.clear();
    while (i_ < s_.size()) {
      unsigned char c = static_cast<unsigned char>(s_[i_++]);
      if (c == '"') return true;
      if (c < 0x20) return false;
      if (c >= 0x80) {
        // JSON text is UTF-8: a lead byte and as many continuation bytes as it announces.
        const size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
        // i_ is already past the lead byte, so only n - 1 more bytes have to be there before the
        // loop reads them.
        if (n == 0 || i_ + n - 1 > s_.size()) return false;
        for (size_t k = 0; k + 1 < n; ++k) {
          if ((static_cast<unsigned char>(s_[i_ + k]) & 0xC0) != 0x80) return false;
        }
        if (c == 0xED && static_cast<unsigned char>(s_[i_]) >= 0xA0) return false;  // surrogate
        out += static_cast<char>(c);
        out.append(s_, i_, n - 1);
        i_ += n - 1;
        continue;
      }
      if (c != '\\') {
        out += static_cast<char>(c);
        continue;
      }
      if (i_ >= s_.size()) return false;
      char e = s_[i_++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          if (i_ + 4 > s_.size()) return false;
          unsigned long v = std::strtoul(s_.substr(i_, 4).c_str(), nullptr, 16);
          i_ += 4;
          if (v < 0x80) {
            out += static_cast<char>(v);
          } else if (v < 0x800) {
            out += static_cast<char>(0xC0 | (v >> 6));
            out += static_cast<char>(0x80 | (v & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (v >> 12));
            out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (v & 0x3F));
          }
          break;
        }
        default: return false;
      }
    }
    return false;
  }
  bool array(Json& out, int depth) {
    out.type = Json::Type::Array;
    ++i_;
    ws();
    if (i_ < s_.size() && s_[i_] == ']') {
      ++i_;
      return true;
    }
    for (;;) {
      Json item;
      // After a comma the loop comes back here, so [1,] fails: the closing bracket does not start
      // a value.
      if (!value(item, depth + 1)) return false;
      out.items.push_back(std::move(item));
      ws();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == ']') {
        ++i_;
        return true;
      }
      return false;
    }
  }
  bool object(Json& out, int depth) {
    out.type = Json::Type::Object;
    ++i_;
    ws();
    if (i_ < s_.size() && s_[i_] == '}') {
      ++i_;
      return true;
    }
    for (;;) {
      ws();
      std::string key;
      // string() skips one character without looking at it, so the opening quote must be checked
      // first.
      if (i_ >= s_.size() || s_[i_] != '"' || !string(key)) return false;
      ws();
      if (i_ >= s_.size() || s_[i_] != ':') return false;
      ++i_;
      Json v;
      if (!value(v, depth + 1)) return false;
      // Repeated keys are all kept; Json::get returns the first.
      out.fields.emplace_back(std::move(key), std::move(v));
      ws();
      if (i_ >= s_.size()) return false;
      if (s_[i_] == ',') {
        ++i_;
        continue;
      }
      if (s_[i_] == '}') {
        ++i_;
        return true;
      }
      return false;
    }
  }

  // Only borrowed: the text must outlive the Reader.
  const std::string& s_;
  size_t i_ = 0;
};

}  // namespace

std::optional<Json> Json::parse(const std::string& text) {
  Reader r(text);
  Json out;
  if (!r.value(out, 0) || !r.atEnd()) return std::nullopt;
  return out;
}

}  // namespace enginetest
