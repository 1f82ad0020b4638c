// A small streaming JSON writer for state dumps.
#pragma once

#include <string>
#include <vector>

namespace pivora {

// Builds JSON in memory through chained calls: open a container, write key and value pairs or bare
// values, close it, then read str().
class JsonWriter {
 public:
  JsonWriter& beginObject();
  JsonWriter& endObject();
  JsonWriter& beginArray();
  JsonWriter& endArray();
  JsonWriter& key(const std::string& k);
  JsonWriter& value(const std::string& s);
  // Without this overload a string literal would convert to bool, not std::string, and print true.
  JsonWriter& value(const char* s) { return value(std::string(s)); }
  JsonWriter& value(double d);
  JsonWriter& value(float f) { return value(static_cast<double>(f)); }
  JsonWriter& value(int i) { return value(static_cast<long long>(i)); }
  JsonWriter& value(long l) { return value(static_cast<long long>(l)); }
  JsonWriter& value(long long i);
  JsonWriter& value(bool b);
  template <class T>
  JsonWriter& field(const std::string& k, const T& v) {
    key(k);
    return value(v);
  }
  const std::string& str() const { return out_; }
  static std::string escape(const std::string& s);

 private:
  void separate();
  std::string out_;
  // One entry per open container, true until its first item is written.
  std::vector<bool> first_;
  bool afterKey_ = false;
};

}  // namespace pivora
