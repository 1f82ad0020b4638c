// The settings file's dealings with the file system: the folder lock, bounded reads of regular
// files only, replacement through fresh temporaries, and setting a damaged file aside.
//
// Every POSIX call of the store lives in this header's source, so that a platform without them
// swaps or trims that one file: the browser build, for one, has no advisory locks between tabs
// and no folder to flush (see StoreFile.cpp).
#pragma once

#include <cstddef>
#include <string>

namespace pivora::storefile {

// One game per settings file: an advisory lock on a file beside it, held while this object
// lives. The system drops it when the process ends, however it ends, so a crash never leaves
// the file taken. The lock file is the game's own: opened without following a link, and only a
// regular file is locked.
class FolderLock {
 public:
  enum class State {
    Held,
    Taken,    // another process holds it
    Failed,   // no lock file could be made or opened: `reason()` says why
    Blocked,  // something else stands at its name (a link, a pipe, a folder): `reason()` names it
    Unlockable,  // the file system locks nothing (a network one without a lock service, say)
  };

  FolderLock() = default;  // holds nothing
  explicit FolderLock(const std::string& lockPath);
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }
  const std::string& reason() const { return reason_; }  // why it failed

 private:
  int fd_ = -1;
  State state_ = State::Failed;
  std::string reason_;
};

// The regular file a link at `path` leads to, or `path` itself: the file the settings live in.
std::string settingsTarget(const std::string& path);

// What stands at the settings path, and where writes to it go.
struct Found {
  enum class Kind {
    Nothing,     // a fresh installation
    Text,        // a regular file, read whole into `text`
    TooLarge,    // a regular file longer than the limit; nothing past the limit was read
    NotAFile,    // a folder, a pipe, a device...: `detail` names it
    Unreadable,  // a regular file that cannot be opened or read: `detail` says why
    BrokenLink,  // a link to nothing, or a loop of links: `detail` says which
  };
  Kind kind = Kind::Nothing;
  std::string text;
  std::string detail;
  // The path itself, or the regular file that a link at it leads to: writes replace that file
  // in its own folder and leave the link a link.
  std::string target;
};

// Opens without blocking (a pipe at the path cannot hang the game) and reads at most `limit`
// bytes whatever size the file claims (a link to an endless device cannot fill the memory).
Found read(const std::string& path, size_t limit);

// Writes `text` to a fresh temporary beside `target` (a new name, created exclusively, never
// through a link), flushes it, renames it over `target` and flushes the folder, so that a crash
// leaves either the old file or the new one. The file keeps the permissions it had. False with
// the failed step and its reason in `error`; the old file is then as it was.
bool replace(const std::string& target, const std::string& text, std::string* error);

// The name of a write's temporary: "<target>.tmp-<pid>-<attempt>". The process id keeps
// writers apart; a name already taken is passed over for the next attempt.
std::string temporaryName(const std::string& target, int attempt);
constexpr int kTemporaryAttempts = 100;

// Removes the temporaries that writers of `target` died without renaming. Only the holder of
// the folder lock may call it: another live writer's temporary would go too.
void removeTemporaries(const std::string& target);

// Renames `path` to a free name beginning with `stem`; the name used, or "" with `error` set.
std::string moveAside(const std::string& path, const std::string& stem, std::string* error);

}  // namespace pivora::storefile
