// The persistent key-value store: integers, floats and strings under string keys.
//
// Every write replaces the settings file before the call returns (new file, flush, rename),
// so a crash never leaves a half-written file; writes made while a `Store::Change` lives reach
// the file together, in one replacement, when it ends. Keys the game does not use are kept. A
// damaged file is set aside under a time-stamped name with an error line, and the game starts from
// defaults; an unwritable folder gives an error line and the values live on in memory.
//
// One store per settings file: it holds a lock on "<file>.lock" beside the file the settings
// live in (the file a link at the path leads to) while it lives, and a store that finds the lock
// held by another process reads nothing and writes nothing (`taken()`). What stands at the
// lock's name in place of a file is set aside like a damaged file; where the file system cannot
// lock at all, the store says so once and saves without the lock.
//
// File format, one key per line, UTF-8; the header line counts the keys, so that a file cut
// at a line end is told from a whole one (files written without the count still load):
//   # Pivora settings: one key per line (type, key, value); 3 keys
//   int "session_count" 3
//   float "some_float" 0.5
//   string "some_text" "escaped \"text\"\n"
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/StoreFile.h"

namespace pivora {

class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  // One player action that changes several keys (a solve, a restart, the migration) as one
  // replacement of the file: while a Change lives, writes change the values in memory only,
  // and the outermost Change writes them all in one file as it ends. A crash in between leaves
  // the file as the action found it, never a part of the action. Reads see the new values at
  // once. Changes nest; the store must outlive its Changes.
  class Change {
   public:
    explicit Change(Store& store = Store::current());
    ~Change();
    Change(const Change&) = delete;
    Change& operator=(const Change&) = delete;

   private:
    Store& store_;
  };

  Store() = default;  // in memory only
  explicit Store(std::string path);
  // Another copy of the game holds the folder: nothing was read, and nothing will be written.
  bool taken() const { return taken_; }
  static Store& current();
  static void setCurrent(Store* store);

  int getInt(const std::string& key, int defaultValue = 0) const;
  float getFloat(const std::string& key, float defaultValue = 0) const;
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
  void setInt(const std::string& key, int value);
  void setFloat(const std::string& key, float value);
  void setString(const std::string& key, const std::string& value);
  const std::map<std::string, Value>& values() const { return values_; }
  const std::string& path() const { return path_; }
  // The file the settings live in: the path, or the file a link at the path leads to.
  const std::string& target() const { return target_; }
  // Told after every settings file that was written whole (a browser copies it to its own
  // storage from there).
  void setSavedHook(std::function<void()> hook) { savedHook_ = std::move(hook); }

  // Parses the text of a settings file; nullopt and a reason when it is damaged.
  static std::optional<std::map<std::string, Value>> parse(const std::string& text,
                                                           std::string* reason);
  static std::string serialize(const std::map<std::string, Value>& values);

  // Far above any file the game writes (a few kilobytes); the writer never goes past it, so
  // the reader never refuses what the game wrote.
  static constexpr size_t kMaxFileSize = 4 * 1024 * 1024;

 private:
  void lock();  // takes the lock beside the target, setting aside what stands in its way
  void load();
  void written();  // after a change in memory: now, or when the outermost Change ends
  void save();
  void setAside(const std::string& reason);
  void writeFailed(const std::string& why);

  std::string path_;
  std::string target_;  // the file writes replace: the path, or the file a link there leads to
  storefile::FolderLock lock_;
  std::string lockPath_;
  std::string lockTrouble_;  // why the lock is not held, for the write's error line
  bool unlockableSaid_ = false;
  std::map<std::string, Value> values_;
  bool taken_ = false;
  bool memoryOnly_ = false;  // a link to nothing at the path: it is left alone
  bool writeFailing_ = false;
  int openChanges_ = 0;
  bool unsaved_ = false;  // written inside a Change that has not ended yet
  std::function<void()> savedHook_;
};

}  // namespace pivora
