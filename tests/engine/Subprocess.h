// Runs the built executable as a child with pipes, bounded in time; no shell in between.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace enginetest {

// How a child starts, where it differs from the test's own process.
struct ChildOptions {
  std::optional<std::vector<std::string>> env;  // "NAME=value" entries in place of ours
  std::string workingDir;                       // "" keeps ours
  std::string stdoutFile;                       // "" keeps the pipe
};

// A running child with its standard input, output and error on pipes.
class Child {
 public:
  explicit Child(const std::vector<std::string>& argv, const ChildOptions& options = {});
  ~Child();  // kills the child by its PID if it still runs
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool started() const { return pid_ > 0; }
  bool send(const std::string& text);
  void closeInput();
  // One line of standard output (without the newline), or nullopt at the deadline or the end.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout);
  // Waits for the exit code, reading what is left of the output; kills the child at the
  // deadline and returns -1.
  int wait(std::chrono::milliseconds timeout);
  const std::string& out() const { return out_; }
  const std::string& err() const { return err_; }

 private:
  bool pump(int timeoutMs);  // reads what is there; false once both pipes are closed
  pid_t pid_ = -1;
  int in_ = -1, outFd_ = -1, errFd_ = -1;
  std::string out_, err_;
  size_t lineStart_ = 0;
  int status_ = -1;
};

struct RunResult {
  int code;
  std::string out;
  std::string err;
};

// Runs to the end with `input` on standard input.
RunResult runChild(const std::vector<std::string>& argv, const std::string& input = "",
                   std::chrono::milliseconds timeout = std::chrono::seconds(60),
                   const ChildOptions& options = {});

}  // namespace enginetest
