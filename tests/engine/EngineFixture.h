// Shared pieces of the runtime tests: a fresh world with a quiet log, components that record
// their calls, and unique temp folders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace enginetest {

using namespace pivora;

// The calls, in the order they happened.
struct CallLog {
  std::vector<std::string> calls;
  void add(std::string s) { calls.push_back(std::move(s)); }
  void clear() { calls.clear(); }
  // Index of the first entry equal to s, or -1.
  int indexOf(const std::string& s) const {
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i] == s) return static_cast<int>(i);
    }
    return -1;
  }
  int count(const std::string& s) const {
    int n = 0;
    for (const auto& c : calls) n += c == s;
    return n;
  }
};

// Records every lifecycle call as "<id>.<call>"; optional hooks run after the record.
class Recorder : public Component {
 public:
  Recorder(CallLog* log, std::string id) : log_(log), id_(std::move(id)) {}
  void awake() override { record("awake", onAwake); }
  void start() override { record("start", onStart); }
  void update() override { record("update", onUpdate); }
  void onDestroy() override { record("onDestroy", onDestroyed); }
  const std::string& id() const { return id_; }

  std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroyed;

 private:
  void record(const char* what, const std::function<void(Recorder&)>& hook) {
    log_->add(id_ + "." + what);
    if (hook) hook(*this);
  }
  CallLog* log_;
  std::string id_;
};

// Counts live instances: a routine local of this type proves its frame was destroyed.
struct AliveCounter {
  explicit AliveCounter(int* n) : n_(n) { ++*n_; }
  ~AliveCounter() { --*n_; }
  AliveCounter(const AliveCounter&) = delete;
  AliveCounter& operator=(const AliveCounter&) = delete;
  int* n_;
};

inline std::vector<std::string> errorLines() {
  std::vector<std::string> out;
  for (const auto& l : Log::lines()) {
    if (l.level == LogLevel::Error) out.push_back(l.text);
  }
  return out;
}

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::setEcho(false);
    Log::clear();
  }
  void TearDown() override { Log::setEcho(true); }
  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.step(InputFrame{});
  }
  // An object with one recorder on it.
  Recorder* recorded(const std::string& id, Object* parent = nullptr) {
    return world.createObject(id, parent)->addComponent<Recorder>(&log, id);
  }

  World world;
  CallLog log;
};

// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);
// Names in a folder, sorted, without "." and "..".
std::vector<std::string> listDir(const std::string& path);

}  // namespace enginetest
