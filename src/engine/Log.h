// Information and error lines, kept for tests and the headless driver's state dump. Errors are
// also written to stderr; information lines only when the player asks for them (--verbose).
#pragma once

#include <string>
#include <vector>

namespace pivora {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
  long frame;
};

class Log {
 public:
  static void info(const std::string& text);
  static void error(const std::string& text);
  static const std::vector<LogLine>& lines();
  static void clear();
  // Tests silence the stderr copy; the capture always records.
  static void setEcho(bool echo);
  static bool echo();
  // Information lines reach stderr too.
  static void setVerbose(bool verbose);
  static bool verbose();
  static long countErrors();
};

}  // namespace pivora
