// The real game as a process of its own on a private data folder, and what a test reads of it.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Store.h"

extern char** environ;

namespace pivora::test {

namespace fs = std::filesystem;

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// A private folder under the system's temporary folder, removed with the test.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "pivora-durability-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
      throw std::runtime_error(std::string("mkdtemp: ") + std::strerror(errno));
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // A case may have taken permissions away; give them back so the folder can go.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); ++it) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// How a game process starts, where it differs from a plain launch.
struct Launch {
  std::optional<std::pair<uid_t, gid_t>> as;  // drop to this user first
  std::vector<std::string> wrapper;           // a program the game runs under, by its full path
  std::vector<std::string> env;               // "NAME=value" entries in place of ours
};

// The headless game with its output in files; the caller waits or kills it by its PID. With a
// user id, the child drops to that user first (root reads every file whatever its mode).
inline pid_t startGame(const fs::path& dataDir, const fs::path& script, const fs::path& out,
                       const fs::path& err, const Launch& launch) {
  std::vector<std::string> args = launch.wrapper;
  args.insert(args.end(), {PIVORA_EXE, "--headless", "--data-dir", dataDir.string(), "--seed", "5",
                           "--script", script.string()});
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& mine : launch.env)
      replaced =
          replaced || entry.substr(0, entry.find('=') + 1) == mine.substr(0, mine.find('=') + 1);
    if (!replaced) envText.push_back(entry);
  }
  envText.insert(envText.end(), launch.env.begin(), launch.env.end());
  std::vector<char*> envp;
  for (const std::string& e : envText) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  const auto& as = launch.as;
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe calls until exec.
  const int in = open("/dev/null", O_RDONLY);
  const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(126);
  if (as && (setgroups(0, nullptr) != 0 || setgid(as->second) != 0 || setuid(as->first) != 0))
    _exit(126);
  execve(argv[0], argv.data(), envp.data());
  _exit(127);
}

inline pid_t startGame(const fs::path& dataDir, const fs::path& script, const fs::path& out,
                       const fs::path& err,
                       std::optional<std::pair<uid_t, gid_t>> as = std::nullopt) {
  return startGame(dataDir, script, out, err, Launch{as, {}, {}});
}

// Waits for the game to end by itself, at most `seconds`; a game still running then (hung on
// a pipe, say) is killed and the result is nullopt.
inline std::optional<int> waitBounded(pid_t pid, int seconds) {
  for (int i = 0; i < seconds * 100; ++i) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return std::nullopt;
}

inline int errorLines(const std::string& err) {
  int n = 0;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) n += line.rfind("[error]", 0) == 0 ? 1 : 0;
  return n;
}

using Values = std::map<std::string, Store::Value>;

inline std::optional<int> intOf(const Values& v, const std::string& key) {
  auto it = v.find(key);
  if (it == v.end()) return std::nullopt;
  if (const int* i = std::get_if<int>(&it->second)) return *i;
  return std::nullopt;
}

}  // namespace pivora::test
