// Log lines to an in-memory capture, and to stderr as the echo and verbosity say.
#include "engine/Log.h"

#include <cstdio>

#include "engine/World.h"

namespace pivora {
namespace {
std::vector<LogLine>& capture() {
  static std::vector<LogLine> lines;
  return lines;
}
bool& echoFlag() {
  static bool echo = true;
  return echo;
}
bool& verboseFlag() {
  static bool verbose = false;
  return verbose;
}
// A runaway error in an update would otherwise grow the capture without bound.
constexpr size_t kMaxCapturedLines = 200000;

void write(LogLevel level, const std::string& text) {
  long frame = World::hasCurrent() ? World::current().frameCount() : 0;
  if (capture().size() < kMaxCapturedLines) capture().push_back({level, text, frame});
  if (echoFlag() && (level == LogLevel::Error || verboseFlag())) {
    std::fprintf(stderr, "%s %s\n", level == LogLevel::Error ? "[error]" : "[info]", text.c_str());
  }
}
}  // namespace

void Log::info(const std::string& text) { write(LogLevel::Info, text); }
void Log::error(const std::string& text) { write(LogLevel::Error, text); }
const std::vector<LogLine>& Log::lines() { return capture(); }
void Log::clear() { capture().clear(); }
void Log::setEcho(bool echo) { echoFlag() = echo; }
bool Log::echo() { return echoFlag(); }
void Log::setVerbose(bool verbose) { verboseFlag() = verbose; }
bool Log::verbose() { return verboseFlag(); }
long Log::countErrors() {
  long n = 0;
  for (const auto& l : capture()) n += l.level == LogLevel::Error;
  return n;
}

}  // namespace pivora
