// Settings file reading, atomic replacement and recovery from damaged files.
#include "engine/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace pivora {
namespace {
Store* g_store = nullptr;

void appendQuoted(std::string& out, const std::string& s) {
  out += '"';
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
}

// Reads a quoted string at s[i]; advances i past it.
bool readQuoted(const std::string& s, size_t& i, std::string& out) {
  if (i >= s.size() || s[i] != '"') return false;
  ++i;
  out.clear();
  while (i < s.size()) {
    char c = s[i++];
    if (c == '"') return true;
    if (c != '\\') {
      out += c;
      continue;
    }
    if (i >= s.size()) return false;
    char e = s[i++];
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'x': {
        if (i + 2 > s.size()) return false;
        auto hex = [](char h) -> int {
          if (h >= '0' && h <= '9') return h - '0';
          if (h >= 'A' && h <= 'F') return h - 'A' + 10;
          if (h >= 'a' && h <= 'f') return h - 'a' + 10;
          return -1;
        };
        int hi = hex(s[i]), lo = hex(s[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default: return false;
    }
  }
  return false;
}

void skipBlanks(const std::string& s, size_t& i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
}

std::string timestamp() {
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

Store& Store::current() {
  static Store fallback;
  return g_store ? *g_store : fallback;
}
void Store::setCurrent(Store* store) { g_store = store; }

Store::Store(std::string path) : path_(std::move(path)) { load(); }

std::optional<std::map<std::string, Store::Value>> Store::parse(const std::string& text,
                                                                std::string* reason) {
  std::map<std::string, Value> out;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (reason) *reason = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t i = 0;
    skipBlanks(line, i);
    if (i == line.size() || line[i] == '#') continue;
    size_t typeEnd = line.find(' ', i);
    if (typeEnd == std::string::npos) return fail("expected a type, a key and a value");
    std::string type = line.substr(i, typeEnd - i);
    i = typeEnd;
    skipBlanks(line, i);
    std::string key;
    if (!readQuoted(line, i, key)) return fail("expected a quoted key");
    skipBlanks(line, i);
    // The number must reach the end of the line itself: a NUL byte would end it early for strtoll.
    std::string rest = line.substr(i);
    if (type == "int") {
      errno = 0;
      char* end = nullptr;
      long long v = std::strtoll(rest.c_str(), &end, 10);
      if (rest.empty() || errno != 0 || end != rest.c_str() + rest.size() || v < INT32_MIN ||
          v > INT32_MAX)
        return fail("bad integer");
      out[key] = static_cast<int>(v);
    } else if (type == "float") {
      char* end = nullptr;
      float v = std::strtof(rest.c_str(), &end);
      if (rest.empty() || end != rest.c_str() + rest.size()) return fail("bad float");
      out[key] = v;
    } else if (type == "string") {
      size_t j = 0;
      std::string v;
      if (!readQuoted(rest, j, v)) return fail("bad string");
      skipBlanks(rest, j);
      if (j != rest.size()) return fail("text after the string");
      out[key] = v;
    } else {
      return fail("unknown type '" + type + "'");
    }
  }
  // Every line the game writes ends with a newline: a last line without one was cut short,
  // and a number cut short still reads as a number, only a wrong one.
  if (!text.empty() && text.back() != '\n') return fail("the last line is cut short");
  return out;
}

std::string Store::serialize(const std::map<std::string, Value>& values) {
  std::string out = "# Pivora settings: one key per line (type, key, value)\n";
  for (const auto& [key, value] : values) {
    if (std::holds_alternative<int>(value)) {
      out += "int ";
      appendQuoted(out, key);
      out += ' ' + std::to_string(std::get<int>(value));
    } else if (std::holds_alternative<float>(value)) {
      out += "float ";
      appendQuoted(out, key);
      char buf[48];
      std::snprintf(buf, sizeof buf, " %.9g", static_cast<double>(std::get<float>(value)));
      out += buf;
    } else {
      out += "string ";
      appendQuoted(out, key);
      out += ' ';
      appendQuoted(out, std::get<std::string>(value));
    }
    out += '\n';
  }
  return out;
}

void Store::setAside(const std::string& reason) {
  std::string aside = path_ + ".damaged-" + timestamp();
  for (int n = 1; access(aside.c_str(), F_OK) == 0; ++n)
    aside = path_ + ".damaged-" + timestamp() + "-" + std::to_string(n);
  if (std::rename(path_.c_str(), aside.c_str()) == 0) {
    Log::error("Settings file " + path_ + " is damaged (" + reason + "); kept as " + aside +
               ", starting from defaults");
  } else {
    Log::error("Settings file " + path_ + " is damaged (" + reason +
               ") and could not be set aside (" + std::strerror(errno) +
               "); starting from defaults");
  }
}

void Store::load() {
  struct stat st {};
  if (stat(path_.c_str(), &st) != 0) return;  // a fresh installation
  if (S_ISDIR(st.st_mode)) {
    setAside("a folder stands in its place");
    return;
  }
  if (static_cast<size_t>(st.st_size) > kMaxFileSize) {
    setAside("larger than " + std::to_string(kMaxFileSize) + " bytes");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    setAside(std::string("cannot be read: ") + std::strerror(errno));
    return;
  }
  std::ostringstream buf;
  buf << in.rdbuf();
  std::string reason;
  auto parsed = parse(buf.str(), &reason);
  if (!parsed) {
    setAside(reason);
    return;
  }
  values_ = std::move(*parsed);
}

void Store::save() {
  if (path_.empty()) return;
  std::string text = serialize(values_);
  std::string tmp = path_ + ".tmp";
  auto failed = [&](const char* what) {
    if (!writeFailing_) {
      Log::error(std::string("Cannot write settings to ") + path_ + " (" + what + ": " +
                 std::strerror(errno) + "); keeping them in memory");
    }
    writeFailing_ = true;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return failed("create");
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      return failed("write");
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return failed("flush");
  }
  ::close(fd);
  if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return failed("replace");
  }
  // The rename itself reaches the disk only when the folder that holds the entry is flushed.
  size_t slash = path_.find_last_of('/');
  std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path_.substr(0, slash));
  int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  if (writeFailing_) Log::info("Settings are written to " + path_ + " again");
  writeFailing_ = false;
  if (savedHook_) savedHook_();
}

int Store::getInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  if (auto* f = std::get_if<float>(&it->second))
    return std::isfinite(*f) ? static_cast<int>(*f) : d;
  return d;
}

float Store::getFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  if (auto* i = std::get_if<int>(&it->second)) return static_cast<float>(*i);
  return d;
}

std::string Store::getString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return d;
}

void Store::setInt(const std::string& key, int value) {
  values_[key] = value;
  save();
}
void Store::setFloat(const std::string& key, float value) {
  values_[key] = value;
  save();
}
void Store::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  save();
}

}  // namespace pivora
