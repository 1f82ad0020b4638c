// The default error sink: one line on stderr.
#include "engine/backend/sdl/LogSink.h"

#include <cstdio>

namespace pivora::sdl {

LogSink stderrLogSink() {
  return [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
}

}  // namespace pivora::sdl
