// The commands of nenrix-cli. Each one runs the core's functions in the
// order in which the window's handler runs them, guards included, and
// prints the text the window shows.
#pragma once

#include <string>

#include "cli/command_line.h"

namespace nenrix::cli {

struct Outcome {
  std::string out;  // standard output, UTF-8
  std::string err;  // standard error, UTF-8
  int exitCode = 0;
};

inline constexpr int kExitAnswer = 0;
inline constexpr int kExitWarning = 1;  // a warning or an error box of the windows
inline constexpr int kExitUsage = 2;

// Runs a request; "today" is fixed to --today for its duration.
Outcome Run(const Request& request, bool japanese);

}  // namespace nenrix::cli
