// Child processes through posix_spawn with three pipes, polled with deadlines.
#include "Subprocess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

// Starts a child with its standard streams on pipes and collects what it writes, with the waits
// for output and exit bounded by deadlines. The constructor leaves a positive PID only if the
// spawn succeeded, and runChild checks that before it sends the input, closes it and waits. Both
// readLine and wait read through pump, which fills the two output strings and sets a descriptor to
// -1 once its pipe ends. The status stays negative until wait has reaped the child, which tells
// the destructor whether to kill it.
extern char** environ;

namespace enginetest {
namespace {
using Clock = std::chrono::steady_clock;

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}
}  // namespace

Child::Child(const std::vector<std::string>& argv, const ChildOptions& options) {
  int inPipe[2], outPipe[2], errPipe[2];
  if (pipe2(inPipe, O_CLOEXEC) != 0) return;
  if (pipe2(outPipe, O_CLOEXEC) != 0) return;
  if (pipe2(errPipe, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, inPipe[0], 0);
  if (options.stdoutFile.empty()) {
    posix_spawn_file_actions_adddup2(&fa, outPipe[1], 1);
  } else {
    // Without O_CREAT the file must already exist, or the spawn fails.
    posix_spawn_file_actions_addopen(&fa, 1, options.stdoutFile.c_str(), O_WRONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&fa, errPipe[1], 2);
  // Actions run in the order added, so a relative stdoutFile is opened before the directory
  // changes.
  if (!options.workingDir.empty())
    posix_spawn_file_actions_addchdir_np(&fa, options.workingDir.c_str());
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<char*> env;
  if (options.env) {
    for (const auto& e : *options.env) env.push_back(const_cast<char*>(e.c_str()));
    env.push_back(nullptr);
  }
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), options.env ? env.data() : environ) ==
      0)
    pid_ = pid;
  // The parent must drop its copies of the child's ends: while it held a write end, reading would
  // never reach end of file.
  posix_spawn_file_actions_destroy(&fa);
  ::close(inPipe[0]);
  ::close(outPipe[1]);
  ::close(errPipe[1]);
  in_ = inPipe[1];
  outFd_ = outPipe[0];
  errFd_ = errPipe[0];
  // A child that stops reading must not block the test on a full pipe.
  signal(SIGPIPE, SIG_IGN);
}

Child::~Child() {
  closeFd(in_);
  if (pid_ > 0 && status_ < 0) {
    ::kill(pid_, SIGKILL);
    int st = 0;
    ::waitpid(pid_, &st, 0);
  }
  closeFd(outFd_);
  closeFd(errFd_);
}

bool Child::send(const std::string& text) {
  size_t done = 0;
  while (in_ >= 0 && done < text.size()) {
    ssize_t n = ::write(in_, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return done == text.size();
}

void Child::closeInput() { closeFd(in_); }

bool Child::pump(int timeoutMs) {
  pollfd fds[2];
  int n = 0;
  if (outFd_ >= 0) fds[n++] = {outFd_, POLLIN, 0};
  if (errFd_ >= 0) fds[n++] = {errFd_, POLLIN, 0};
  if (n == 0) return false;
  int r = ::poll(fds, static_cast<nfds_t>(n), timeoutMs);
  // A timeout or an interrupted poll also returns true, which means only that a pipe is still
  // open.
  if (r <= 0) return true;
  for (int i = 0; i < n; ++i) {
    if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
    char buf[4096];
    ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
    bool isOut = fds[i].fd == outFd_;
    if (got > 0) {
      (isOut ? out_ : err_).append(buf, static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      closeFd(isOut ? outFd_ : errFd_);
    }
  }
  return true;
}

std::optional<std::string> Child::readLine(std::chrono::milliseconds timeout) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    // The search comes before the deadline check, so a line already buffered is returned even with
    // a zero timeout. Consumed text stays in out_: with "ab\ncd\n" the first call returns "ab" and
    // moves lineStart_ to 3.
    size_t nl = out_.find('\n', lineStart_);
    if (nl != std::string::npos) {
      std::string line = out_.substr(lineStart_, nl - lineStart_);
      lineStart_ = nl + 1;
      return line;
    }
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 || outFd_ < 0) return std::nullopt;
    pump(static_cast<int>(left));
  }
}

int Child::wait(std::chrono::milliseconds timeout) {
  if (pid_ <= 0) return -1;
  auto deadline = Clock::now() + timeout;
  while (outFd_ >= 0 || errFd_ >= 0) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    // Both phases share one deadline; each poll lasts at most 200 ms.
    pump(static_cast<int>(std::min<long>(left, 200)));
  }
  for (;;) {
    int st = 0;
    pid_t r = ::waitpid(pid_, &st, WNOHANG);
    if (r == pid_) {
      status_ = st;
      // A child ended by a signal reports 128 plus its number, as shells do: SIGKILL, 9, gives
      // 137.
      return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    if (Clock::now() >= deadline) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, &st, 0);
      status_ = st;
      return -1;
    }
    ::usleep(10000);
  }
}

RunResult runChild(const std::vector<std::string>& argv, const std::string& input,
                   std::chrono::milliseconds timeout, const ChildOptions& options) {
  Child c(argv, options);
  if (!c.started()) return {-1, "", "could not start " + argv[0]};
  c.send(input);
  // Closing the input gives a child that reads to end of file its end; otherwise it would wait
  // until the deadline.
  c.closeInput();
  int code = c.wait(timeout);
  return {code, c.out(), c.err()};
}

}  // namespace enginetest
