// POSIX side of the settings file: lock, safe opens, bounded reads, atomic replacement.
#include "engine/StoreFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace pivora::storefile {
namespace {

std::string why() { return std::strerror(errno); }

std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string kindOf(mode_t mode) {
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string temporaryPrefix(const std::string& target) { return nameOf(target) + ".tmp-"; }

// A folder the game may not create files in, said as a player would say it.
bool readOnly(int error) { return error == EACCES || error == EPERM || error == EROFS; }
std::string readOnlyFolder(const std::string& path) {
  return "the folder " + folderOf(path) + " is read-only";
}

bool writeAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

void flushFolder(const std::string& folder) {
#ifndef __EMSCRIPTEN__
  // The rename reaches the disk only when the folder that holds the entry is flushed.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
#else
  (void)folder;  // the browser's file system has no folder to flush
#endif
}

}  // namespace

std::string temporaryName(const std::string& target, int attempt) {
  return target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

FolderLock::FolderLock(const std::string& lockPath) {
#ifdef __EMSCRIPTEN__
  // No advisory locks in the browser's file system; its backend keeps one game per profile.
  (void)lockPath;
  state_ = State::Held;
#else
  // Never through a link, and never waiting on a pipe: only a regular file is locked.
  const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  fd_ = ::open(lockPath.c_str(), O_RDWR | O_CREAT | flags, 0644);
  // A folder the game may not write to can still hold a lock file it may read.
  if (fd_ < 0 && readOnly(errno)) {
    fd_ = ::open(lockPath.c_str(), O_RDONLY | flags);
    if (fd_ < 0 && errno == ENOENT) {
      reason_ = readOnlyFolder(lockPath);
      return;
    }
  }
  struct stat st {};
  if (fd_ < 0) {
    const int error = errno;
    if (::lstat(lockPath.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      state_ = State::Blocked;
      reason_ = kindOf(st.st_mode);
      return;
    }
    errno = error;
    reason_ = "lock file " + lockPath + ": " + why();
    return;
  }
  if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    state_ = State::Blocked;
    reason_ = kindOf(st.st_mode);
    ::close(fd_);
    fd_ = -1;
    return;
  }
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    state_ = State::Held;
    return;
  }
  // Any answer but "held by another" means the file system cannot lock (ENOLCK, EINVAL,
  // EOPNOTSUPP...): nothing can keep a second copy out there.
  state_ = errno == EWOULDBLOCK ? State::Taken : State::Unlockable;
  reason_ = why();
  ::close(fd_);
  fd_ = -1;
#endif
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Failed)),
      reason_(std::move(other.reason_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = std::exchange(other.state_, State::Failed);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

std::string settingsTarget(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string target = resolved;
  std::free(resolved);
  return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? target : path;
}

Found read(const std::string& path, size_t limit) {
  Found out;
  out.target = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    // Nothing there, or no folder to hold it: a fresh start, and the writes will tell.
    if (errno != ENOENT && errno != ENOTDIR) {
      out.kind = Found::Kind::Unreadable;
      out.detail = why();
    }
    return out;
  }
  if (S_ISLNK(st.st_mode)) {
    // Follow the link to its end once, and write there for the whole run.
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved) {
      out.kind = Found::Kind::BrokenLink;
      out.detail = errno == ENOENT  ? "a link to nothing"
                   : errno == ELOOP ? "a loop of links"
                                    : "a link that cannot be followed: " + why();
      return out;
    }
    out.target = resolved;
    std::free(resolved);
  }
  const int fd =
      ::open(out.target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    out.kind = Found::Kind::Unreadable;
    out.detail = why();
    return out;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.kind = Found::Kind::NotAFile;
    out.detail = kindOf(st.st_mode);
    // Whatever a link at the path leads to, only the path's own entry is ever moved aside.
    out.target = path;
    ::close(fd);
    return out;
  }
  // Read to one byte past the limit, whatever size the file reports: that byte tells a file
  // over the limit, and the reading stops there.
  std::string text;
  char buf[65536];
  while (text.size() <= limit) {
    const size_t want = std::min(sizeof buf, limit + 1 - text.size());
    const ssize_t n = ::read(fd, buf, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      out.kind = Found::Kind::Unreadable;
      out.detail = why();
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  if (text.size() > limit) {
    out.kind = Found::Kind::TooLarge;
    return out;
  }
  out.kind = Found::Kind::Text;
  out.text = std::move(text);
  return out;
}

bool replace(const std::string& target, const std::string& text, std::string* error) {
  auto fail = [&](const char* stage) {
    if (error) *error = std::string(stage) + ": " + why();
    return false;
  };
  // The file keeps its permissions; a new one gets the usual ones, less the umask.
  struct stat old {};
  const bool existed = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);

  std::string tmp;
  int fd = -1;
  // O_EXCL fails on anything already at the name, a link or a pipe included, and a name
  // taken by something else is simply passed over.
  for (int n = 1; n <= kTemporaryAttempts && fd < 0; ++n) {
    tmp = temporaryName(target, n);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                0644);
    if (fd < 0 && readOnly(errno)) {
      if (error) *error = readOnlyFolder(target);
      return false;
    }
    if (fd < 0 && errno != EEXIST) return fail("create");
  }
  if (fd < 0) return fail("create");
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EEXIST;
    return fail("create");
  }
  auto abandon = [&](const char* stage) {
    const int saved = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(stage);
  };
  if (existed) ::fchmod(fd, old.st_mode & 07777);
  if (!writeAll(fd, text)) return abandon("write");
  if (::fsync(fd) != 0) return abandon("flush");
  if (::close(fd) != 0) {
    fd = -1;
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("flush");
  }
  if (std::rename(tmp.c_str(), target.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("replace");
  }
  flushFolder(folderOf(target));
  return true;
}

void removeTemporaries(const std::string& target) {
  const std::string folder = folderOf(target);
  const std::string prefix = temporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    // unlink removes the entry itself, never what a link there points to.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0)
      ::unlink((folder + "/" + name).c_str());
  }
  ::closedir(dir);
}

std::string moveAside(const std::string& path, const std::string& stem, std::string* error) {
  std::string aside = stem;
  struct stat st {};
  for (int n = 1; ::lstat(aside.c_str(), &st) == 0; ++n) aside = stem + "-" + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    if (error) *error = why();
    return "";
  }
  return aside;
}

}  // namespace pivora::storefile
