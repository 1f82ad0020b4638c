// Settings file format, the folder lock's use, and recovery from damaged files.
#include "engine/Store.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

#include "engine/Log.h"
#include "engine/Quoted.h"

namespace pivora {
namespace {
Store* g_store = nullptr;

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

// The header line; new files end it with "; N keys", the count of the key lines below it.
constexpr const char* kHeader = "# Pivora settings: one key per line (type, key, value)";

// The key count a header line promises, or -1 when the line carries none.
long promisedKeys(const std::string& line) {
  if (line.rfind(kHeader, 0) != 0) return -1;
  const std::string rest = line.substr(std::strlen(kHeader));  // "; 3 keys"
  if (rest.rfind("; ", 0) != 0) return -1;
  size_t end = 2;
  while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
  if (end == 2 || end > 11) return -1;
  const long n = std::stol(rest.substr(2, end - 2));
  return rest.substr(end) == (n == 1 ? " key" : " keys") ? n : -1;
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

Store::Store(std::string path) : path_(std::move(path)), target_(storefile::settingsTarget(path_)) {
  using State = storefile::FolderLock::State;
  lock();
  if (lock_.state() == State::Taken) {
    taken_ = true;
    return;
  }
  load();
  // A damaged file that a link led to was set aside: the settings now live at the path.
  if (!memoryOnly_ && target_ + ".lock" != lockPath_) {
    lock();
    if (lock_.state() == State::Taken) {
      taken_ = true;
      values_.clear();
      return;
    }
  }
  if (lock_.state() == State::Held && !memoryOnly_) storefile::removeTemporaries(target_);
}

void Store::lock() {
  using State = storefile::FolderLock::State;
  lockPath_ = target_ + ".lock";
  lock_ = storefile::FolderLock(lockPath_);
  if (lock_.state() == State::Blocked) {
    // Something else stands at the lock's name: it is set aside like a damaged file, and the
    // game makes the lock file its own.
    std::string error;
    const std::string aside =
        storefile::moveAside(lockPath_, lockPath_ + ".damaged-" + timestamp(), &error);
    if (aside.empty()) {
      lockTrouble_ =
          "lock file " + lockPath_ + " is " + lock_.reason() + " and cannot be set aside: " + error;
      return;
    }
    Log::error("Lock file " + lockPath_ + " was " + lock_.reason() + "; kept as " + aside +
               ", and the game made its own");
    lock_ = storefile::FolderLock(lockPath_);
  }
  lockTrouble_ = lock_.state() == State::Blocked
                     ? "lock file " + lockPath_ + " is " + lock_.reason()
                     : lock_.reason();
  if (lock_.state() == State::Unlockable && !unlockableSaid_) {
    unlockableSaid_ = true;
    Log::error("The settings file " + target_ + " cannot be locked (" + lock_.reason() +
               "); saving without the lock, so a second copy of the game on it is not kept out");
  }
}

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
  long promised = -1, keyLines = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (lineNo == 1) promised = promisedKeys(line);
    size_t i = 0;
    skipBlanks(line, i);
    if (i == line.size() || line[i] == '#') continue;
    ++keyLines;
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
  // A cut at a line end leaves only whole lines: the header's count tells. Files written before
  // the count still load, but one without a single key was never written by the game.
  auto whole = [&](const std::string& why) {
    if (reason) *reason = why;
    return std::nullopt;
  };
  if (promised >= 0 && keyLines < promised)
    return whole("cut short: " + std::to_string(keyLines) + " of the " + std::to_string(promised) +
                 " keys its header counts");
  if (promised >= 0 && keyLines > promised)
    return whole(std::to_string(keyLines) + " keys where its header counts " +
                 std::to_string(promised));
  if (promised < 0 && keyLines == 0) return whole(text.empty() ? "empty" : "holds no settings");
  return out;
}

std::string Store::serialize(const std::map<std::string, Value>& values) {
  std::string out = std::string(kHeader) + "; " + std::to_string(values.size()) +
                    (values.size() == 1 ? " key\n" : " keys\n");
  for (const auto& [key, value] : values) {
    if (std::holds_alternative<int>(value)) {
      out += "int ";
      appendQuoted(out, key, QuoteStyle::Settings);
      out += ' ' + std::to_string(std::get<int>(value));
    } else if (std::holds_alternative<float>(value)) {
      out += "float ";
      appendQuoted(out, key, QuoteStyle::Settings);
      char buf[48];
      std::snprintf(buf, sizeof buf, " %.9g", static_cast<double>(std::get<float>(value)));
      out += buf;
    } else {
      out += "string ";
      appendQuoted(out, key, QuoteStyle::Settings);
      out += ' ';
      appendQuoted(out, std::get<std::string>(value), QuoteStyle::Settings);
    }
    out += '\n';
  }
  return out;
}

void Store::setAside(const std::string& reason) {
  // Only the entry in the data folder moves: a link there is kept as a link, and the file it
  // leads to is left as it is.
  std::string error;
  const std::string aside = storefile::moveAside(path_, path_ + ".damaged-" + timestamp(), &error);
  if (!aside.empty()) {
    Log::error("Settings file " + path_ + " is damaged (" + reason + "); kept as " + aside +
               ", starting from defaults");
  } else {
    Log::error("Settings file " + path_ + " is damaged (" + reason +
               ") and could not be set aside (" + error + "); starting from defaults");
  }
  target_ = path_;
}

void Store::load() {
  storefile::Found found = storefile::read(path_, kMaxFileSize);
  target_ = found.target;
  using Kind = storefile::Found::Kind;
  switch (found.kind) {
    case Kind::Nothing: return;  // a fresh installation
    case Kind::BrokenLink:
      // The link may lead to a disk that is not there today: it stays, and so does nothing else.
      Log::error("Settings file " + path_ + " is " + found.detail +
                 "; the settings stay in memory for this run");
      memoryOnly_ = true;
      return;
    case Kind::NotAFile: return setAside(found.detail + " stands in its place");
    case Kind::TooLarge: return setAside("larger than " + std::to_string(kMaxFileSize) + " bytes");
    case Kind::Unreadable: return setAside("cannot be read: " + found.detail);
    case Kind::Text: break;
  }
  std::string reason;
  auto parsed = parse(found.text, &reason);
  if (!parsed) return setAside(reason);
  values_ = std::move(*parsed);
}

void Store::writeFailed(const std::string& why) {
  if (!writeFailing_) {
    Log::error("Cannot write settings to " + target_ + " (" + why +
               "); keeping the file as it was and the new values in memory");
  }
  writeFailing_ = true;
}

void Store::save() {
  if (path_.empty() || taken_ || memoryOnly_) return;
  using State = storefile::FolderLock::State;
  if (lock_.state() != State::Held && lock_.state() != State::Unlockable) {
    // The folder may have become writable since the start.
    lock();
    if (lock_.state() == State::Taken) return writeFailed("another copy of the game took the file");
    if (lock_.state() != State::Held && lock_.state() != State::Unlockable)
      return writeFailed(lockTrouble_);
  }
  const std::string text = serialize(values_);
  if (text.size() > kMaxFileSize) {
    return writeFailed("the settings would take " + std::to_string(text.size()) +
                       " bytes, over the limit of " + std::to_string(kMaxFileSize));
  }
  std::string error;
  if (!storefile::replace(target_, text, &error)) return writeFailed(error);
  if (writeFailing_) Log::info("Settings are written to " + target_ + " again");
  writeFailing_ = false;
  if (savedHook_) savedHook_();
}

int Store::getInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  if (auto* f = std::get_if<float>(&it->second)) {
    // A float beyond the integers saturates; converting it as it is would be undefined.
    if (!std::isfinite(*f)) return d;
    if (*f >= 2147483648.0f) return INT32_MAX;
    if (*f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(*f);
  }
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

Store::Change::Change(Store& store) : store_(store) { ++store_.openChanges_; }

Store::Change::~Change() {
  if (--store_.openChanges_ == 0 && store_.unsaved_) {
    store_.unsaved_ = false;
    store_.save();
  }
}

void Store::written() {
  if (openChanges_ > 0) {
    unsaved_ = true;
    return;
  }
  save();
}

void Store::setInt(const std::string& key, int value) {
  values_[key] = value;
  written();
}
void Store::setFloat(const std::string& key, float value) {
  values_[key] = value;
  written();
}
void Store::setString(const std::string& key, const std::string& value) {
  values_[key] = value;
  written();
}

}  // namespace pivora
