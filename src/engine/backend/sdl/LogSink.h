// Where the SDL backend modules write their error lines.
#pragma once

#include <functional>
#include <string>

namespace pivora::sdl {

// Receives one complete error line, without a trailing newline. The runtime passes its own
// log here; the default writes the line to stderr.
using LogSink = std::function<void(const std::string& line)>;

LogSink stderrLogSink();

}  // namespace pivora::sdl
